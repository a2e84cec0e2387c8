# Installing like a desktop program: the programs in bin, the menu entry, the icon in the hicolor
# theme, the AppStream metadata and the manual page; and the Debian package CPack builds from
# that install.
#
#   cmake --install build [--prefix ~/.local]      # straight onto this machine
#   cd build && cpack -G DEB                        # build/tessaly_<version>_<arch>.deb
#
# The one version number is the CMake project's: the package, the metainfo and the manual page
# take it from here.
include(GNUInstallDirs)

# tessaly.example.org is a placeholder domain, used consistently: the AppStream id is its reverse,
# and the homepage and the screenshot's address live under it (the screenshot mirrors the repo's
# docs/screenshots/window.png). Change the domain here and the id below together.
set(TESSALY_HOMEPAGE_URL "https://tessaly.example.org" CACHE STRING
    "Project address for the AppStream metadata and the Debian package (no trailing slash)")
set(TESSALY_APP_ID "org.example.tessaly")
# The day the version named by project() was released; moves with that version.
set(TESSALY_RELEASE_DATE "2026-12-20")

# Installed directories are 755 whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The panel and the virtual radio that ships beside it.
install(TARGETS tessaly tessaly-virtual-rig RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

  # The manual page, compressed as Debian keeps them (-n: no name or time stamp inside).
  find_program(GZIP_EXECUTABLE gzip)
  if(GZIP_EXECUTABLE)
    configure_file(${packaging_dir}/tessaly.1.in ${generated_dir}/tessaly.1 @ONLY)
    add_custom_command(
      OUTPUT ${generated_dir}/tessaly.1.gz
      COMMAND ${GZIP_EXECUTABLE} -9nkf ${generated_dir}/tessaly.1
      DEPENDS ${generated_dir}/tessaly.1
      VERBATIM)
    add_custom_target(tessaly-manpage ALL DEPENDS ${generated_dir}/tessaly.1.gz)
    install(FILES ${generated_dir}/tessaly.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()

# The licence, where Debian looks for it, once the project states one.
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
endif()

# The Debian package (cpack -G DEB); elsewhere a plain archive of the install.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
else()
  set(CPACK_GENERATOR ZIP)
endif()
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VENDOR "The Tessaly developers")
set(CPACK_PACKAGE_CONTACT "The Tessaly developers <tessaly@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "control panel for Yaesu FT-857 and FT-817 transceivers")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessaly drives the radio over its CAT cable: pick the serial port and the
baud rate, open the port, and the buttons set the operating mode (FM, CW,
DIG, USB, LSB), the frequency in kHz or Hz, lock, VFO A/B and split. It only
sends; it never reads the radio's state.

To open a serial port, the user has to be in the dialout group.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TESSALY_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps. What it cannot see: the window's font, and the Qt
# platform plugins without which the panel has no window on a desktop (libqt6gui6 only
# recommends them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
# No maintainer scripts: the package changes no groups and no permissions, and sets no setuid.
include(CPack)
