// The form a settings search compares texts in: lower case, decomposed, with
// diacritics dropped, so "Ångström" matches "angstrom".
#pragma once

class QString;

namespace SettingsKit {

QString foldedForSearch(const QString& text);

} // namespace SettingsKit
