// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace text {

// A text the operator typed (a port's name), made fit to stand inside the panel's own words in
// any language: between FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE (U+2069), so
// that whichever way its letters run, they can neither reorder the words around it nor be
// reordered by them; and with every character that would act instead of showing made visible,
// so that it can neither end the isolate early, hide, nor break the line:
//   - C0 controls and DEL as their pictures (U+2400 to U+241F, U+2421: "␀", "␛", "␊");
//   - C1 controls, the bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E,
//     U+2066 to U+2069) and the line and paragraph separators (U+2028, U+2029) as "\uXXXX";
//   - each byte that is not UTF-8 as U+FFFD.
// Everything else, letters of any script included, stays as typed. A text of printable ASCII
// alone can move nothing around it and is given back as it is, so that the panel's texts for
// every ordinary name ("Can't open /dev/ttyUSB0: ...") stay as they always were. UTF-8 in and out.
std::string isolated_typed_text(std::string_view utf8);

}  // namespace text
