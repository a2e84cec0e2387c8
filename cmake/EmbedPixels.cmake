# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Script mode: turns a raw pixel file (4 bytes a pixel, A R G B, rows top to bottom) into a header
# of 32-bit ARGB pixels (0xAARRGGBB, as QImage::Format_ARGB32 holds them in memory). Run by the
# build with `cmake -P`, so that a cross build needs no program built for the target.
#
#   cmake -DINPUT=<in.argb> -DOUTPUT=<out.h> -DWIDTH=<w> -DHEIGHT=<h> -DNAMESPACE=<ns> -P EmbedPixels.cmake
foreach(var INPUT OUTPUT WIDTH HEIGHT NAMESPACE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedPixels: -D${var}=... is missing")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_digits)
math(EXPR expected "${WIDTH} * ${HEIGHT} * 8")
if(NOT hex_digits EQUAL expected)
  math(EXPR bytes "${hex_digits} / 2")
  math(EXPR expected_bytes "${expected} / 2")
  message(FATAL_ERROR
          "EmbedPixels: ${INPUT} holds ${bytes} bytes, not ${expected_bytes} (${WIDTH} x ${HEIGHT} x 4)")
endif()

# Eight hex digits a pixel, eight pixels a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
                     "0x\\1," pixels "${hex}")
string(REGEX REPLACE "((0x........,)(0x........,)(0x........,)(0x........,)(0x........,)(0x........,)(0x........,)(0x........,))"
                     "\\1\n" pixels "${pixels}")

get_filename_component(in_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
     "// Made by cmake/EmbedPixels.cmake from ${in_name}; do not edit.\n#pragma once\n\n"
     "#include <cstdint>\n\nnamespace ${NAMESPACE} {\n\n"
     "inline constexpr int kWidth = ${WIDTH};\ninline constexpr int kHeight = ${HEIGHT};\n"
     "alignas(16) inline constexpr std::uint32_t kArgb[] = {\n${pixels}};\n\n"
     "}  // namespace ${NAMESPACE}\n")
# Replaced only when different, so that an unchanged icon rebuilds nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
