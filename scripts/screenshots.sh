#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the panel and its About box offscreen (no display needed) and writes them to
# docs/screenshots/window.png and docs/screenshots/about.png.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
cmake --preset screenshots >/dev/null
cmake --build --preset screenshots --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ./build-screenshots/ui_screenshots docs/screenshots
