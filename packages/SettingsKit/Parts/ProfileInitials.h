// The initials a profile picture shows when there is no picture: the name is
// split at spaces (empty pieces dropped); no piece gives "?", one piece its
// first two characters, two or more the first character of the first two
// pieces, upper-cased without regard to the user's language. A character is
// what the reader sees as one (a letter with its accents, an emoji), never
// half of one.
#pragma once

#include <QString>

namespace SettingsKit {

QString profileInitials(const QString& name);

} // namespace SettingsKit
