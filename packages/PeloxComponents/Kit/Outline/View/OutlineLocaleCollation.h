// The outline's text order in the user's language: a collation over
// QCollator for a locale (the user's by default), case-insensitive, so
// "Émile" sorts before "Zoe" and "apple" before "Banana" as the language
// orders them. Hand it to the sort options that compare texts
// (OutlineSortOption::byTitle, byString, OutlineSortConfiguration::standard).
//
// The collation may be called from any thread, as sort comparators are: its
// one collator is guarded by a lock.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"

#include <QLocale>

namespace PeloxComponents::Outline {

OutlineTextCollation outlineLocaleCollation(const QLocale& locale = QLocale());

} // namespace PeloxComponents::Outline
