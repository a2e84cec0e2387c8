# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as it is installed: tessaly.exe at the top of its folder, beside it the Qt
# DLLs it loads and the mingw-w64 runtime, and the plugins it needs in the folders Qt looks in
# (platforms/, styles/), so that no qt.conf is needed; the translations in translations/; the
# licences in licenses/. Both the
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
# The panel's translations in translations/ beside tessaly.exe, where it looks for them
# (ui/translations.h), and beside them Qt's own for the same languages (the buttons of its standard
# dialogs, the text boxes' menus). The SDK has none of Qt's: they are Debian's
# qt6-translations-l10n, of the same Qt 6.4, under the GPL 3 with the Qt Company's exception 1.0,
# whose copyright file goes into licenses/qttranslations/.
install(FILES ${TESSALY_QM_FILES} DESTINATION translations)
set(TESSALY_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
    "Qt's own translations (Debian's qt6-translations-l10n), shipped with the Windows program")
set(TESSALY_QT_TRANSLATIONS_COPYRIGHT /usr/share/doc/qt6-translations-l10n/copyright CACHE FILEPATH
    "The copyright file of Qt's own translations")
foreach(language IN LISTS TESSALY_LANGUAGES)
  set(qt_qm ${TESSALY_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
  if(NOT EXISTS ${qt_qm})
    message(FATAL_ERROR "Qt's own translation ${qt_qm} is missing (qt6-translations-l10n)")
  endif()
  install(FILES ${qt_qm} DESTINATION translations)
endforeach()
install(FILES ${TESSALY_QT_TRANSLATIONS_COPYRIGHT} DESTINATION licenses/qttranslations)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION licenses)
install(DIRECTORY ${tessaly_windows_sdk}/share/windows-sdk/licenses/ DESTINATION licenses)

# The installer's script, with the version and the places of the stage and the licence filled in.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tessaly.nsi.in
               ${PROJECT_BINARY_DIR}/tessaly.nsi @ONLY)
