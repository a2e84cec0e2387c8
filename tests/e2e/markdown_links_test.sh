#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/checks/links.sh, the check that every relative link of the Markdown files resolves:
#   on a scratch copy of this tree it passes, and fails once a link, an anchor, or the heading an
#   anchor names is broken there, naming each broken link by file and line;
#   on a small tree of its own it follows GitHub's ids for headings (code, punctuation, a
#   repeated heading, setext headings, letters beyond ASCII) and skips what is not a link.
# Usage: markdown_links_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
check=$source_dir/scripts/checks/links.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Runs the check on a tree; its status in $status, its output in $out.
run_check() {
  status=0
  out=$(bash "$check" "$1" 2>&1) || status=$?
}

# A copy of the tree as it is (without its git data and build folders).
copy=$work/copy
mkdir "$copy"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$copy" -xf -
run_check "$copy"
[ "$status" -eq 0 ] || fail "the tree as it is: status $status: $out"

# Three faults: a file that is not there, an anchor that names no heading, and a heading renamed
# under a link from another file.
readme_line=$(grep -n '](docs/user-guide.md)' "$copy/README.md" | head -n 1 | cut -d: -f1)
sed -i "${readme_line}s|](docs/user-guide.md)|](docs/user-guid.md)|" "$copy/README.md"
guide_line=$(grep -n '](#tuning)' "$copy/docs/user-guide.md" | head -n 1 | cut -d: -f1)
sed -i "${guide_line}s|](#tuning)|](#tunning)|" "$copy/docs/user-guide.md"
sed -i 's|^## System code$|## Code by system|' "$copy/docs/architecture.md"
developer_line=$(grep -n '](architecture.md#system-code)' "$copy/docs/developer-guide.md" | cut -d: -f1)
run_check "$copy"
[ "$status" -eq 1 ] || fail "three broken links: status $status, not 1"
for expected in "README.md:$readme_line: docs/user-guid.md: no such file" \
  "docs/user-guide.md:$guide_line: #tunning: no heading with the id 'tunning'" \
  "docs/developer-guide.md:$developer_line: architecture.md#system-code: no heading"; do
  grep -qF -- "$expected" <<<"$out" || fail "not reported: $expected; the check said: $out"
done
[ "$(grep -c ': no \| outside' <<<"$out")" -eq 3 ] || fail "more than the three reported: $out"

# GitHub's ids, and what is not a link.
tree=$work/tree
mkdir -p "$tree/docs" "$tree/src"
printf 'int main() {}\n' >"$tree/src/main.cpp"
printf 'image\n' >"$tree/docs/picture.png"
cat >"$tree/docs/target.md" <<'MD'
# The `src/cat` folder
## What the status box tells you
## Command line, signals and screen readers
## Raspberry Pi — Debian 13 & Wayland!
## Tuning
## Tuning
## Über die Sprache
## **Bold** and [linked](https://example.org) text
Setext heading
--------------
<a name="explicit"></a>
```sh
# not a heading
```
MD
# Each case: a link, and whether the check must take it (ok) or report it (broken).
cases=(
  "target.md#the-srccat-folder ok"
  "target.md#what-the-status-box-tells-you ok"
  "target.md#command-line-signals-and-screen-readers ok"
  "target.md#raspberry-pi--debian-13--wayland ok"
  "target.md#tuning ok"
  "target.md#tuning-1 ok"
  "target.md#tuning-2 broken"
  "target.md#%C3%BCber-die-sprache ok"
  "target.md#bold-and-linked-text ok"
  "target.md#setext-heading ok"
  "target.md#explicit ok"
  "target.md#not-a-heading broken"
  "target.md#Tuning broken"
  "picture.png ok"
  "missing.png broken"
  "../src/main.cpp#L1 ok"
  "../src/main.cpp#main broken"
  "../src ok"
  "../src#main broken"
  "../../outside.md broken"
  "https://example.org/nowhere.md ok"
  "mailto:nobody@example.org ok"
)
: >"$tree/docs/links.md"
for entry in "${cases[@]}"; do
  printf 'See [this](%s).\n\n' "${entry% *}" >>"$tree/docs/links.md"
done
cat >>"$tree/docs/links.md" <<'MD'
Not links: `[code](nowhere.md)` and

```
[fenced](nowhere.md)
```

![An image](picture.png) and [![a linked image](missing-inner.png)](target.md#tuning),
a reference [here][ref], and <a href="gone.md">HTML</a>.

[ref]: ref-gone.md
MD
run_check "$tree"
[ "$status" -eq 1 ] || fail "the case tree: status $status, not 1: $out"
line=0
for entry in "${cases[@]}"; do
  line=$((line + 2))
  target=${entry% *}
  reported=no
  grep -qF -- "docs/links.md:$((line - 1)): $target:" <<<"$out" && reported=yes
  case "${entry##* }:$reported" in
    ok:yes) fail "$target was reported: $(grep -F -- ": $target:" <<<"$out")" ;;
    broken:no) fail "$target was not reported" ;;
  esac
done
for target in missing-inner.png ref-gone.md gone.md; do
  grep -qF -- ": $target: no such file" <<<"$out" || fail "$target was not reported: $out"
done
! grep -qF nowhere.md <<<"$out" || fail "a link in code was followed: $out"

[ "$failures" -eq 0 ] || exit 1
echo "markdown links: every case as expected"
