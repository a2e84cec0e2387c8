# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tessaly.exe's Windows resources, included by src/app: its icon, made here from the window
# icon's committed pixels at 16, 24, 32, 48 and 256 pixels (packaging/windows/make_icon.py); its
# manifest; its version resource (cmake/WindowsMetadata.cmake). And the program shipped stripped:
# its symbols and debug information go into tessaly.exe.debug beside it in the build folder,
# which the program names (.gnu_debuglink), so that gdb finds them for a crash report.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(pixels ${PROJECT_SOURCE_DIR}/src/ui/resources/tessaly-128.argb)
set(TESSALY_WINDOWS_ICON ${PROJECT_BINARY_DIR}/tessaly.ico)
set(TESSALY_WINDOWS_ICON ${TESSALY_WINDOWS_ICON} PARENT_SCOPE)
add_custom_command(
  OUTPUT ${TESSALY_WINDOWS_ICON}
  COMMAND Python3::Interpreter ${windows_dir}/make_icon.py ${pixels} 128 128 ${TESSALY_WINDOWS_ICON}
  DEPENDS ${windows_dir}/make_icon.py ${pixels}
  COMMENT "The Windows icon at 16, 24, 32, 48 and 256 pixels"
  VERBATIM)
set(TESSALY_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/tessaly.manifest)
configure_file(${windows_dir}/tessaly.manifest.in ${TESSALY_WINDOWS_MANIFEST} @ONLY)
configure_file(${windows_dir}/tessaly.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tessaly.rc @ONLY)
target_sources(tessaly PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tessaly.rc ${TESSALY_WINDOWS_ICON})
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tessaly.rc PROPERTIES
                            OBJECT_DEPENDS "${TESSALY_WINDOWS_ICON};${TESSALY_WINDOWS_MANIFEST}")

add_custom_command(
  TARGET tessaly POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:tessaly> $<TARGET_FILE:tessaly>.debug
  COMMAND ${CMAKE_STRIP} --strip-all $<TARGET_FILE:tessaly>
  COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=$<TARGET_FILE:tessaly>.debug $<TARGET_FILE:tessaly>
  VERBATIM)
