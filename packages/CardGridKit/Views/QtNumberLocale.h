// The card grid's number locale (CardGridKit::NumberLocale) taken from a
// QLocale: its separators, minus sign, and where and how it writes a currency
// symbol. The locale's own currency uses its own symbol; other codes a small
// table of common symbols, else the code itself. The C locale (no conventions
// of its own) gives the English locale.
#pragma once

#include "CardGridKit/NumberLocale.h"

#include <QLocale>

namespace CardGridViews {

CardGridKit::NumberLocale numberLocale(const QLocale& locale = QLocale());

} // namespace CardGridViews
