#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every relative link of the Markdown files (README.md, docs/, tests/, bench/, fuzz/, ...)
# resolves: the file or folder exists in the tree and an anchor names a heading of that file, by
# GitHub's rules for heading ids. Reads the tree only; takes another tree as its argument.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
exec python3 "$here/scripts/lib/markdown_links.py" "${1:-$here}"
