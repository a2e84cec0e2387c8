#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the command given in a network namespace of its own with only loopback up, so that a
# program with a fixed port (flrig serves on 12345) cannot meet another test's copy of it. Its X
# server gets a /tmp and a /var/lib/xkb of its own too: X servers in different network
# namespaces can both take display 0 (each has its own abstract socket), and would then replace
# each other's socket file in /tmp/.X11-unix and write the same compiled keymap.
# Listing a test program's tests (as the build does to find them) starts no server: that runs
# as it is, also where no namespace can be made (a package build).
for argument in "$@"; do
  case $argument in --gtest_list_tests) exec "$@" ;; esac
done
exec unshare --net --mount -- sh -c '
  mount -t tmpfs -o mode=1777 tmpfs /tmp &&
  { [ ! -d /var/lib/xkb ] || mount -t tmpfs -o mode=755 tmpfs /var/lib/xkb; } &&
  ip link set lo up && exec "$@"' sh "$@"
