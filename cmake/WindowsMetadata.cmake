# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows files say of themselves: tessaly.exe's version resource and manifest
# (cmake/WindowsResources.cmake), the installer's and the uninstaller's version resource and the
# uninstall entry (packaging/windows/tessaly.nsi.in). The version is the build's one version.
set(TESSALY_PUBLISHER "The Tessaly developers")
set(TESSALY_DESCRIPTION "Tessaly, control panel for Yaesu FT-857 and FT-817 transceivers")
set(TESSALY_COPYRIGHT "Copyright (C) 2026 The Tessaly developers")
set(TESSALY_LICENCE "Free software under the GNU General Public License, version 3 or later")
# Windows' four-part numbers: x.y.z.0.
set(TESSALY_VERSION_DOTS "${TESSALY_VERSION}.0")
string(REPLACE "." "," TESSALY_VERSION_COMMAS "${TESSALY_VERSION_DOTS}")
