# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every relative link of the tree's Markdown files resolves: the file or folder it names exists
inside the tree, and an anchor (`file.md#section`, `#section`) names a heading of that file by
GitHub's rules for heading ids. Links with a scheme (https:, mailto:) are not followed.

Usage: markdown_links.py [ROOT]   (ROOT: the tree, the current folder when not given)
Prints each broken link as FILE:LINE: TARGET: why, and exits 1 when there is one."""

import os
import re
import sys
import unicodedata
from urllib.parse import unquote

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
ATX = re.compile(r"^ {0,3}(#{1,6})(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
SETEXT = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
# [text](target "title") and ![alt](target), an image inside a link's text too: each "](" starts
# a target, which is <...> or runs to the first space or unbalanced ')'.
INLINE = re.compile(r"\]\(\s*(<[^>]*>|(?:[^\s()]|\([^\s()]*\))*)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML = re.compile(r"""<(?:a|img)\b[^>]*?\b(?:href|src)\s*=\s*["']([^"']*)["']""", re.I)
HTML_ID = re.compile(r"""<[a-z][^>]*?\b(?:id|name)\s*=\s*["']([^"']+)["']""", re.I)
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
GITHUB_LINE = re.compile(r"^L\d+(-L\d+)?$")


def lines_outside_code(text):
    """(line number, line) for each line not inside a fenced code block."""
    fence = None
    for number, line in enumerate(text.split("\n"), 1):
        match = FENCE.match(line)
        if fence:
            if match and match.group(1)[0] == fence[0] and len(match.group(1)) >= len(fence):
                fence = None
            continue
        if match:
            fence = match.group(1)
            continue
        yield number, line


def heading_text(raw):
    """A heading's text as GitHub renders it: code spans, links and emphasis give their text."""
    text = CODE_SPAN.sub(lambda m: m.group(2).strip(), raw)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    text = re.sub(r"(\*+|(?<!\w)_+|_+(?!\w))", "", text)
    return text.strip()


def slug(text):
    """GitHub's id for a heading: lower case, punctuation and symbols dropped (letters, digits,
    '-' and '_' kept), each space a '-'."""
    kept = []
    for char in text.lower():
        if char in "-_ " or unicodedata.category(char)[0] in "LNM":
            kept.append(char)
    return "".join(kept).replace(" ", "-")


def anchors(text):
    """Every id a link may name in this Markdown text: the headings' (a repeated one gets -1,
    -2, ... as GitHub numbers them) and explicit HTML ids."""
    seen = {}
    ids = set()
    previous = None
    for _, line in lines_outside_code(text):
        titles = []
        match = ATX.match(line)
        if match:
            titles.append(match.group(2) or "")
        elif SETEXT.match(line) and previous and previous.strip() and not previous.startswith(
            ("    ", "\t", "|", "-", "*", ">")
        ):
            titles.append(previous.strip())
        for title in titles:
            base = slug(heading_text(title))
            count = seen.get(base, 0)
            seen[base] = count + 1
            ids.add(base if count == 0 else f"{base}-{count}")
        ids.update(HTML_ID.findall(line))
        previous = line
    return ids


def links(text):
    """(line number, target) for each link in the text outside code."""
    for number, line in lines_outside_code(text):
        bare = CODE_SPAN.sub("", line)
        for target in INLINE.findall(bare) + REFERENCE.findall(bare) + HTML.findall(bare):
            target = target.strip()
            if target.startswith("<") and target.endswith(">"):
                target = target[1:-1]
            yield number, target


def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            name for name in subfolders if not name.startswith((".", "build"))
        )
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def broken_links(root):
    root = os.path.realpath(root)
    cache = {}

    def ids_of(path):
        if path not in cache:
            with open(path, encoding="utf-8") as handle:
                cache[path] = anchors(handle.read())
        return cache[path]

    for path in markdown_files(root):
        shown = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as handle:
            text = handle.read()
        for number, target in links(text):
            if not target or SCHEME.match(target) or target.startswith("//"):
                continue
            part, _, anchor = target.partition("#")
            part, anchor = unquote(part), unquote(anchor)
            if not part:
                resolved = path
            elif part.startswith("/"):
                resolved = os.path.normpath(os.path.join(root, part.lstrip("/")))
            else:
                resolved = os.path.normpath(os.path.join(os.path.dirname(path), part))
            if part and os.path.commonpath([root, os.path.realpath(resolved)]) != root:
                yield shown, number, target, "points outside the tree"
                continue
            if not os.path.exists(resolved):
                yield shown, number, target, f"no such file: {os.path.relpath(resolved, root)}"
                continue
            if not anchor:
                continue
            if os.path.isdir(resolved):
                yield shown, number, target, "an anchor on a folder"
            elif resolved.endswith(".md"):
                if anchor not in ids_of(resolved):
                    where = os.path.relpath(resolved, root)
                    yield shown, number, target, f"no heading with the id '{anchor}' in {where}"
            elif not GITHUB_LINE.match(anchor):
                yield shown, number, target, "an anchor other than a line (#L12) on a file that is not Markdown"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = list(broken_links(root))
    for shown, number, target, why in found:
        print(f"{shown}:{number}: {target}: {why}")
    if found:
        print(f"links: {len(found)} broken link(s) in the Markdown files", file=sys.stderr)
        return 1
    count = sum(1 for _ in markdown_files(root))
    print(f"links: every relative link of {count} Markdown files resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main())
