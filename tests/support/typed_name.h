// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace testsupport {

// A name the operator typed as the panel's texts show it, between FIRST STRONG ISOLATE and POP
// DIRECTIONAL ISOLATE ("Can't open " + typedName("COM7") + ": no such port").
inline std::string typedName(const std::string& name) {
    return "\xE2\x81\xA8" + name + "\xE2\x81\xA9";
}

}  // namespace testsupport
