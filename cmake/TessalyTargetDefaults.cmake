# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Our warnings, as errors when TESSALY_WARNINGS_AS_ERRORS is on: for every target of ours,
# build tools included.
function(tessaly_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -pedantic)
  if(TESSALY_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# What every target of ours that ships or is tested gets, and nothing else's: the warnings above,
# the sanitizers when TESSALY_SANITIZE is on.
function(tessaly_target_defaults target)
  tessaly_target_warnings(${target})
  if(TESSALY_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
