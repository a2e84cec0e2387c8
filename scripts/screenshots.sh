#!/usr/bin/env bash
# Draws the panel and its About box offscreen (no display needed) and writes them to
# docs/screenshots/window.png and docs/screenshots/about.png.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build-screenshots -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_TESTS=ON >/dev/null
cmake --build build-screenshots --parallel "$(nproc)" --target ui_screenshots
QT_QPA_PLATFORM=offscreen ./build-screenshots/ui_screenshots docs/screenshots
