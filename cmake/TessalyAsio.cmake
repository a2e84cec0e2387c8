# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Standalone Asio (Debian's libasio-dev, header-only) as the target tessaly::asio: TCP with
# deadlines the same way on every system the panel is built for. A cross build for Windows finds
# the build machine's copy, whose headers serve every system, through a folder of its own that
# holds only Asio (the rest of /usr/include is the build machine's C library).
find_path(TESSALY_ASIO_INCLUDE_DIR asio.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          DOC "The folder that holds standalone Asio's asio.hpp")
if(NOT TESSALY_ASIO_INCLUDE_DIR)
  message(FATAL_ERROR "Standalone Asio (asio.hpp) not found: install Debian's libasio-dev")
endif()
add_library(tessaly_asio INTERFACE)
add_library(tessaly::asio ALIAS tessaly_asio)
target_compile_definitions(tessaly_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
if(CMAKE_CROSSCOMPILING AND TESSALY_ASIO_INCLUDE_DIR STREQUAL "/usr/include")
  set(asio_only ${PROJECT_BINARY_DIR}/asio-include)
  file(MAKE_DIRECTORY ${asio_only})
  file(CREATE_LINK ${TESSALY_ASIO_INCLUDE_DIR}/asio.hpp ${asio_only}/asio.hpp SYMBOLIC)
  file(CREATE_LINK ${TESSALY_ASIO_INCLUDE_DIR}/asio ${asio_only}/asio SYMBOLIC)
  target_include_directories(tessaly_asio SYSTEM INTERFACE ${asio_only})
elseif(NOT TESSALY_ASIO_INCLUDE_DIR STREQUAL "/usr/include")
  target_include_directories(tessaly_asio SYSTEM INTERFACE ${TESSALY_ASIO_INCLUDE_DIR})
endif()
if(WIN32)
  # Windows 10 and later: the sockets' cancellation (CancelIoEx) and SIO_TCP_INFO.
  target_compile_definitions(tessaly_asio INTERFACE _WIN32_WINNT=0x0A00)
  target_link_libraries(tessaly_asio INTERFACE ws2_32 mswsock)
else()
  target_link_libraries(tessaly_asio INTERFACE Threads::Threads)
endif()
