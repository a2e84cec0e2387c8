// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cat/line_settings.h"

namespace platform {

using ControlLines = cat::ControlLines;

// What every line opened from now on asks for, locally and at the far end of rfc2217://. Set
// once at start (tessaly --dtr on), before the first line opens.
void setControlLines(ControlLines lines);
ControlLines controlLines();

}  // namespace platform
