# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing like a desktop program: the programs in bin, the panel's translations, the menu
# entry, the icon in the hicolor theme, the AppStream metadata and the manual pages. The Debian packages (debian/, built with
# dpkg-buildpackage) are made from this install.
#
#   cmake --install build [--prefix ~/.local]      # straight onto this machine
#
# The one version number is the CMake project's: the metainfo and the manual pages take it from
# here, and debian/changelog names the same one (scripts/checks/package.sh compares them).
include(GNUInstallDirs)

# tessaly.example.org is a placeholder domain, used consistently: the AppStream id is its reverse,
# and the homepage (TESSALY_HOMEPAGE_URL, CMakeLists.txt) and the screenshot's address live under
# it (the screenshot mirrors the repo's docs/screenshots/window.png). Change the domain there and
# the id below together.
set(TESSALY_APP_ID "org.example.tessaly")
# The day the version named by project() was released; moves with that version.
set(TESSALY_RELEASE_DATE "2026-12-20")

# Installed directories are 755 whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The panel and the virtual radio that ships beside it.
install(TARGETS tessaly tessaly-virtual-rig RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The panel's translations, where it looks for them from bin/ (ui/translations.h).
install(FILES ${TESSALY_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaly/translations)

# The freedesktop pieces: menus, icon themes and software centres on Linux and the BSDs.
if(UNIX AND NOT APPLE)
  set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
  set(generated_dir ${PROJECT_BINARY_DIR}/packaging)

  install(FILES ${packaging_dir}/${TESSALY_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  configure_file(${packaging_dir}/${TESSALY_APP_ID}.metainfo.xml.in
                 ${generated_dir}/${TESSALY_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${generated_dir}/${TESSALY_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The menu entry names its icon "tessaly"; the theme looks it up by size under hicolor.
  set(icon_dir ${PROJECT_SOURCE_DIR}/src/ui/resources)
  set(hicolor_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icon_dir}/tessaly.svg DESTINATION ${hicolor_dir}/scalable/apps)
  install(FILES ${icon_dir}/tessaly-128.png DESTINATION ${hicolor_dir}/128x128/apps
          RENAME tessaly.png)

  # The manual pages, compressed as Debian keeps them (-n: no name or time stamp inside).
  find_program(GZIP_EXECUTABLE gzip)
  if(GZIP_EXECUTABLE)
    foreach(page tessaly tessaly-virtual-rig)
      configure_file(${packaging_dir}/${page}.1.in ${generated_dir}/${page}.1 @ONLY)
      add_custom_command(
        OUTPUT ${generated_dir}/${page}.1.gz
        COMMAND ${GZIP_EXECUTABLE} -9nkf ${generated_dir}/${page}.1
        DEPENDS ${generated_dir}/${page}.1
        VERBATIM)
      add_custom_target(${page}-manpage ALL DEPENDS ${generated_dir}/${page}.1.gz)
      install(FILES ${generated_dir}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
  endif()
endif()
