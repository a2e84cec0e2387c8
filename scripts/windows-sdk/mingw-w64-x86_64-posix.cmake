# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CMake toolchain file: Windows x86_64 with Debian's mingw-w64 (posix thread model).
#
# Compilers come from Debian's g++-mingw-w64-x86-64-posix; binutils (ar, ranlib,
# windres, ...) are found by CMake from the x86_64-w64-mingw32- prefix.
#
# Use:
#   cmake -S . -B build-win -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=/path/to/mingw-w64-x86_64-posix.cmake \
#     -DCMAKE_PREFIX_PATH=/path/to/windows-sdk-x86_64 \
#     -DQT_HOST_PATH=/usr
#
# Every CMAKE_PREFIX_PATH entry is added to CMAKE_FIND_ROOT_PATH, so
# find_package()/find_library() look in the SDK and in the mingw-w64 sysroot only,
# never in the Linux system (/usr/lib/x86_64-linux-gnu). Programs (moc, rcc, uic
# from qt6-base-dev-tools, wine) are always taken from the host.
#
# If wine64 is installed (Debian package wine64: /usr/lib/wine/wine64), it becomes
# CMAKE_CROSSCOMPILING_EMULATOR, so add_test(NAME x COMMAND target) runs under
# wine from ctest. Pass -DCMAKE_CROSSCOMPILING_EMULATOR= (empty) to switch that off.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
foreach(_mingw_prefix IN LISTS CMAKE_PREFIX_PATH)
  if(_mingw_prefix)
    list(APPEND CMAKE_FIND_ROOT_PATH "${_mingw_prefix}")
  endif()
endforeach()
unset(_mingw_prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(MINGW_WINE64 NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  if(MINGW_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${MINGW_WINE64}")
  endif()
endif()
