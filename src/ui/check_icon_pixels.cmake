# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Test: the committed raw icon pixels are the PNG's, decoded again by icon_pixels (through the
# cross build's emulator where there is one). On a mismatch the message says how to renew them.
#
#   cmake -DDECODER=<icon_pixels> -DPNG=<in.png> -DRAW=<committed.argb> -DOUT=<scratch.argb>
#         [-DEMULATOR=<qemu>] -P check_icon_pixels.cmake
execute_process(COMMAND ${EMULATOR} "${DECODER}" "${PNG}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "icon_pixels could not decode ${PNG} (status ${status})")
endif()
file(SHA256 "${OUT}" decoded)
file(SHA256 "${RAW}" committed)
if(NOT decoded STREQUAL committed)
  message(FATAL_ERROR "${RAW} is not the pixels of ${PNG}: renew it with "
                      "`icon_pixels ${PNG} ${RAW}` (the build folder's src/ui/icon_pixels)")
endif()
file(REMOVE "${OUT}")
