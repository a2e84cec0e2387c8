# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel's half of the press-to-frame benchmark on a named line, built alike for Linux (the
# bench preset) and for Windows (the windows preset), so that bench/windows.sh runs the same
# measurement for both in one run. Built only when asked for by name.
add_executable(bench_press_on_port EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/press_on_port.cpp)
target_link_libraries(bench_press_on_port PRIVATE ui cat Qt6::Test)
tessaly_target_defaults(bench_press_on_port)
