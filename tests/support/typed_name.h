// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>

namespace testsupport {

// A name the operator typed as the panel's texts show it ("Can't open " + typedName("COM7") + ":
// no such port"): as typed when it is printable ASCII alone, else between FIRST STRONG ISOLATE
// and POP DIRECTIONAL ISOLATE (a name with controls in it is not for this helper).
inline std::string typedName(const std::string& name) {
    const bool plain =
        std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return plain ? name : "\xE2\x81\xA8" + name + "\xE2\x81\xA9";
}

}  // namespace testsupport
