#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shipped language has every text of the sources translated and none the sources no longer
# have: lupdate runs over a scratch copy of translations/*.ts (scripts/translations.sh check), so
# the tree is left as it is. `bash scripts/translations.sh update` brings new texts in.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec bash scripts/translations.sh check
