# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as it is installed: tessaly.exe at the top of its folder, beside it the Qt
# DLLs it loads and the mingw-w64 runtime, and the plugins it needs in the folders Qt looks in
# (platforms/, styles/), so that no qt.conf is needed; the licences in licenses/. Both the
# installer (packaging/windows/tessaly.nsi) and the portable .zip are made from this install:
#
#   cmake --install build-windows --prefix build-windows/stage
#
# Nothing else of the SDK ships: tessaly.exe links Qt Core, Gui and Widgets only (its TCP link is
# on Winsock, its serial line on the Win32 communications API).
set(TESSALY_WINDOWS_DLLS Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll
                         libwinpthread-1.dll)
set(TESSALY_WINDOWS_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll)

get_filename_component(tessaly_windows_sdk "${Qt6_DIR}/../../.." ABSOLUTE)

install(TARGETS tessaly RUNTIME DESTINATION .)
foreach(dll IN LISTS TESSALY_WINDOWS_DLLS)
  install(FILES ${tessaly_windows_sdk}/bin/${dll} DESTINATION .)
endforeach()
foreach(plugin IN LISTS TESSALY_WINDOWS_PLUGINS)
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${tessaly_windows_sdk}/plugins/${plugin} DESTINATION ${folder})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION licenses)
install(DIRECTORY ${tessaly_windows_sdk}/share/windows-sdk/licenses/ DESTINATION licenses)

# The installer's script, with the version and the places of the stage and the licence filled in.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tessaly.nsi.in
               ${PROJECT_BINARY_DIR}/tessaly.nsi @ONLY)
