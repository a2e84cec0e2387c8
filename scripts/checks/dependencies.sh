#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Dependencies that point one way: every folder under src/ and tools/ uses only what its row of
# the folder table in docs/architecture.md names (the table is the one list; this reads it). It
# looks at every `#include "X/..."` of one of our libraries, every `#include <Q...>` (the Qt
# module whose headers hold it) and every target_link_libraries() in the folder's CMake files.
# A folder without a row, or a row naming no library of ours, fails too. The table "System code"
# beside it names, per folder, the files that may include POSIX or Win32 headers; any other file
# under src/ or tools/ that includes one fails, and so does a public header (include/) of a
# folder that is built for both systems.
#
#   dependencies.sh        checks this tree, then shows on scratch copies of it that each kind
#                          of violation is caught
#   dependencies.sh DIR    checks the tree at DIR only
set -euo pipefail
cd "$(dirname "$0")/../.."

check() {
  python3 - "$1" <<'PY'
import fnmatch
import glob
import os
import re
import subprocess
import sys

root = sys.argv[1]
errors = []


def rel(path):
    return os.path.relpath(path, root)


folders = sorted(rel(d) for pattern in ("src/*", "tools/*")
                 for d in glob.glob(os.path.join(root, pattern)) if os.path.isdir(d))
# A library is named by its folder's name, which is also its include prefix (include/<name>/).
by_name = {os.path.basename(f): f for f in folders}
include_prefix = {}
for f in folders:
    for d in glob.glob(os.path.join(root, f, "include", "*")):
        if os.path.isdir(d):
            include_prefix[os.path.basename(d)] = f


def files_of(folder, wanted):
    for dirpath, _, names in os.walk(os.path.join(root, folder)):
        for name in sorted(names):
            if wanted(name):
                yield os.path.join(dirpath, name)


def is_cmake(name):
    return name == "CMakeLists.txt" or name.endswith(".cmake")


def is_source(name):
    return re.search(r"\.(c|cc|cpp|cxx|h|hh|hpp|in)$", name) is not None


def cmake_text(path):
    with open(path, encoding="utf-8") as f:
        return re.sub(r"#[^\n]*", "", f.read())


# Which folder defines each CMake target.
target_folder = {}
for f in folders:
    for path in files_of(f, is_cmake):
        for m in re.finditer(r"\b(?:qt_)?add_(?:library|executable)\(\s*([\w.+-]+)",
                             cmake_text(path)):
            target_folder[m.group(1)] = f

# The table: the last cell of each row for a folder under src/ or tools/.
qt_modules = ["Core", "Gui", "Widgets", "SerialPort", "Test", "Network", "DBus"]
brings = {"Widgets": {"Gui", "Core"}, "Gui": {"Core"}}
allowed = {}
system_rows = {}
table = os.path.join(root, "docs/architecture.md")
with open(table, encoding="utf-8") as f:
    section = ""
    for number, line in enumerate(f, 1):
        if line.startswith("## "):
            section = line[3:].strip()
        if section == "System code":
            m = re.match(r"\|\s*`((?:src|tools)/[^`]+)`\s*\|([^|]*)\|([^|]*)\|\s*$", line)
            if m:
                system_rows[m.group(1).rstrip("/")] = tuple(
                    "every" if "every file" in cell else re.findall(r"`([^`]+)`", cell)
                    for cell in (m.group(2), m.group(3)))
            continue
        m = re.match(r"\|\s*`((?:src|tools)/[^`]+)`\s*\|.*\|([^|]*)\|\s*$", line)
        if not m:
            continue
        folder, uses = m.group(1).rstrip("/"), m.group(2)
        libraries = set(re.findall(r"`([^`]+)`", uses))
        for name in sorted(libraries - set(by_name)):
            errors.append(f"docs/architecture.md:{number}: the row of {folder} names `{name}`, "
                          "which is no folder under src/ or tools/")
        qt = set(re.findall(r"\bQt (" + "|".join(qt_modules) + r")\b", uses))
        for module in list(qt):
            qt |= brings.get(module, set())
        if qt:
            qt.add("Core")
        allowed[folder] = (libraries, qt)

for f in folders:
    if f not in allowed:
        errors.append(f"{f}: no row in the folder table of docs/architecture.md")
        allowed[f] = (set(), set())

qt_headers = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"], check=True,
                            capture_output=True, text=True).stdout.strip()
qt_module_dirs = [d for d in os.listdir(qt_headers) if d.startswith("Qt")]


def modules_of_header(header):
    if "/" in header:
        return {header.split("/")[0][2:]}
    return {d[2:] for d in qt_module_dirs if os.path.exists(os.path.join(qt_headers, d, header))}


def use(folder, where, library, what):
    """A use of our library `library` (a folder) at `where`."""
    if library == folder:
        return
    name = os.path.basename(library)
    if name not in allowed[folder][0]:
        errors.append(f"{where}: {folder} may not use {name} ({what})")


def use_qt(folder, where, modules, what):
    if modules and not modules & allowed[folder][1]:
        names = " or ".join("Qt " + m for m in sorted(modules))
        errors.append(f"{where}: {folder} may not use {names} ({what})")


# The system headers looked for: POSIX's (and Linux's own) and Win32's.
posix_header = re.compile(r"^(unistd|fcntl|poll|termios|pty|netdb|dirent|pwd|grp|spawn|signal|"
                          r"utmp|dlfcn|pthread)\.h$|^(sys|netinet|arpa|linux)/")
win32_header = re.compile(r"^(windows|winsock2?|ws2tcpip|iphlpapi|setupapi|devguid|winbase|"
                          r"winerror|winreg|winuser|shellapi|shlobj|tlhelp32|psapi)\.h$", re.I)


def may_include(folder, path, system):
    """Whether `path` of `folder` may include a header of `system` (0 POSIX, 1 Win32)."""
    allowed_files = system_rows.get(folder, ([], []))[system]
    if allowed_files == "every":
        return True
    if f"{os.sep}include{os.sep}" in rel(path):
        return False
    name = os.path.basename(path)
    return any(fnmatch.fnmatch(name, pattern) for pattern in allowed_files)


include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# A file built for one system says so in its name (name_posix.cpp, name_linux.cpp,
# name_windows.cpp); it asks no #if which system it is on.
per_system_file = re.compile(r"_(posix|linux|windows)\.(cpp|h)$")
system_test = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(Q_OS_\w+|__linux__|__unix__|_WIN32|_WIN64|"
                         r"WIN32|__APPLE__|__FreeBSD__|__MINGW\w*)\b")
for f in folders:
    for path in files_of(f, is_source):
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                if per_system_file.search(path) and system_test.match(line):
                    errors.append(f"{rel(path)}:{number}: a file built for one system tests the "
                                  "system with #if")
                m = include.match(line)
                if not m:
                    continue
                where = f"{rel(path)}:{number}"
                kind, header = m.groups()
                prefix = header.split("/")[0]
                if kind == '"' and "/" in header and prefix in include_prefix:
                    use(f, where, include_prefix[prefix], f'#include "{header}"')
                elif kind == "<" and header.startswith("Q"):
                    use_qt(f, where, modules_of_header(header), f"#include <{header}>")
                elif kind == "<":
                    for system, (pattern, name) in enumerate(
                            ((posix_header, "POSIX"), (win32_header, "Win32"))):
                        if pattern.search(header) and not may_include(f, path, system):
                            errors.append(f"{where}: a {name} header (#include <{header}>) "
                                          "outside the files the table \"System code\" names")

    for path in files_of(f, is_cmake):
        text = cmake_text(path)
        for m in re.finditer(r"\btarget_link_libraries\(([^)]*)\)", text):
            where = f"{rel(path)}:{text.count(chr(10), 0, m.start()) + 1}"
            items = m.group(1).split()[1:]
            for item in items:
                item = item.strip('"')
                # A generator expression names its libraries after its last ':' or ','.
                names = re.split(r"[:,]", item.strip("$<>")) if item.startswith("$<") else [item]
                for name in names:
                    qt = re.fullmatch(r"Qt6?::(\w+)", name)
                    if qt:
                        use_qt(f, where, {qt.group(1)}, f"links {name}")
                    elif name in target_folder:
                        use(f, where, target_folder[name], f"links {name}")

if errors:
    print("\n".join(errors))
    sys.exit(1)
print(f"dependencies: {len(folders)} folders use only what docs/architecture.md allows them")
PY
}

if [ $# -gt 0 ]; then
  check "$1"
  exit
fi
check .

# Each kind of violation, planted in a scratch copy of the tree, must fail the check and be
# named in what it prints.
source scripts/lib/planted_faults.sh
copy() {
  mkdir -p "$1/docs"
  cp -r src tools "$1/"
  cp docs/architecture.md "$1/docs/"
}
violations=(
  'cat includes line|src/cat/bcd.cpp:|echo "#include \"line/port.h\"" >>src/cat/bcd.cpp'
  'host includes line (an arrow back up)|src/host/known_servers.cpp:|echo "#include \"line/port.h\"" >>src/host/known_servers.cpp'
  'a codec links the transport|src/protocols/CMakeLists.txt:|echo "target_link_libraries(rigctld_reply PRIVATE transport)" >>src/protocols/CMakeLists.txt'
  'the virtual rig includes ui|tools/virtual-rig/main.cpp:|echo "#include \"ui/MyForm1.h\"" >>tools/virtual-rig/main.cpp'
  'cat links line|src/cat/CMakeLists.txt:|echo "target_link_libraries(cat PRIVATE line)" >>src/cat/CMakeLists.txt'
  'pty links ui in a generator expression over lines|may not use ui|printf "target_link_libraries(pty\n  PRIVATE \"\$<LINK_LIBRARY:WHOLE_ARCHIVE,ui>\")\n" >>src/pty/CMakeLists.txt'
  'panel includes a widget|Qt Widgets|echo "#include <QPushButton>" >>src/panel/panel.cpp'
  'panel links Qt Widgets|links Qt6::Widgets|echo "target_link_libraries(panel PRIVATE Qt6::Widgets)" >>src/panel/CMakeLists.txt'
  'a folder without a row|src/extra: no row|mkdir src/extra && touch src/extra/extra.cpp'
  'cat includes a POSIX header|src/cat/bcd.cpp:|echo "#include <unistd.h>" >>src/cat/bcd.cpp'
  'shared line code includes windows.h|a Win32 header|echo "#include <windows.h>" >>src/line/port.cpp'
  'a public header includes poll.h|src/line/include/line/line.h:|echo "#include <poll.h>" >>src/line/include/line/line.h'
  'a per-system file tests the system|tests the system with #if|printf "#ifdef __linux__\n#endif\n" >>src/host/device_holders_linux.cpp'
  'a Windows file includes a POSIX header|src/net/socket_layer_windows.cpp:|echo "#include <sys/socket.h>" >>src/net/socket_layer_windows.cpp'
  'a row naming no library|names `nowhere`|sed -i "s#^| \`src/text\` |\(.*\)| the standard library |#| \`src/text\` |\1| \`nowhere\` |#" docs/architecture.md'
)
planted_faults dependencies copy check "${violations[@]}"
