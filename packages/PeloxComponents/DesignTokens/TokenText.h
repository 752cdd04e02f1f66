// The small text rules that every reader of token documents shares: which
// white space a key or a colour text may carry around it, which keys are
// notes, and how a whole number is read from a colour text.
//
// Trimming takes off horizontal white space only (the Unicode space
// separators and the tab); a line break stays, so a key that begins with one
// is never a note. Integer reading accepts nothing but an optional sign and
// digits, and refuses a value outside 64 bits rather than wrapping it.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace PeloxComponents::TokenText {

bool isHorizontalSpace(QChar character);

// The text without horizontal white space at either end.
QString trimmedHorizontally(const QString& text);

// A member that a reader passes over whatever its value: its key, trimmed,
// begins with "//" (a comment) or "$" (a tool's own entry).
bool isNoteKey(const QString& key);

// A whole signed integer in the radix (2 to 36): optional sign, digits 0-9
// then letters; nothing on any other character, an empty text or overflow.
std::optional<qint64> parseIntWithRadix(const QString& text, int radix);

} // namespace PeloxComponents::TokenText
