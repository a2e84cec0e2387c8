#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the command given in a network namespace of its own with only loopback up, so that a
# program with a fixed port (flrig serves on 12345) cannot meet another test's copy of it. Its X
# server gets a socket folder (/tmp/.X11-unix) and a /var/lib/xkb of its own too: X servers in
# different network namespaces each have their own abstract socket, and would otherwise replace
# each other's socket file and write the same compiled keymap. The rest of /tmp stays as it is
# (a build or a clone there, the test's own files): the X servers' lock files there keep their
# display numbers apart.
# Listing a test program's tests (as the build does to find them) starts no server: that runs
# as it is, also where no namespace can be made (a package build).
for argument in "$@"; do
  case $argument in --gtest_list_tests) exec "$@" ;; esac
done
exec unshare --net --mount -- sh -c '
  { [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix; } &&
  mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix &&
  { [ ! -d /var/lib/xkb ] || mount -t tmpfs -o mode=755 tmpfs /var/lib/xkb; } &&
  ip link set lo up && exec "$@"' sh "$@"
