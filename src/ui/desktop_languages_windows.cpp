// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <QStringList>

#include "ui/translations.h"

namespace Project4 {

// The display languages in the order the user put them (Settings > Time & language), as Windows
// gives them to Qt (GetUserPreferredUILanguages).
QStringList Translations::desktopLanguages() { return QLocale::system().uiLanguages(); }

}  // namespace Project4
