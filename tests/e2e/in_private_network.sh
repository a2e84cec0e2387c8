#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the command given in a network namespace of its own with only loopback up, so that a
# program with a fixed port (flrig serves on 12345) cannot meet another test's copy of it.
exec unshare --net -- sh -c 'ip link set lo up && exec "$@"' sh "$@"
