// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/font_warm_up.h"

#include <system_error>

#if defined(TESSALY_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace Project4 {

FontWarmUp::FontWarmUp() {
#if defined(TESSALY_HAVE_FONTCONFIG)
    try {
        // fontconfig is thread-safe; should the toolkit ask before this is done, it waits for
        // nothing and reads the configuration itself, and one of the two copies is dropped.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration when it needs it.
    }
#endif
}

}  // namespace Project4
