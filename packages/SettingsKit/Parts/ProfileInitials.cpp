/*
 * Takes the leading graphemes of a name's first pieces with Qt's boundary finder, joins them and
 * upper-cases the result.
 */
#include "SettingsKit/Parts/ProfileInitials.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace SettingsKit {

namespace {

// The first `count` user-perceived characters of `text`.
QString leadingCharacters(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        // toNextBoundary() returns -1 once the text is used up: for "A" with a count of 2 the
        // first step sets end to 1, the second breaks, and "A" is returned.
        if (next < 0) {
            break;
        }
        end = next;
    }
    return text.left(end);
}

} // namespace

QString profileInitials(const QString& name) {
    const QStringList pieces = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) {
        return QStringLiteral("?");
    }
    if (pieces.size() == 1) {
        return leadingCharacters(pieces.front(), 2).toUpper();
    }
    return (leadingCharacters(pieces.at(0), 1) + leadingCharacters(pieces.at(1), 1)).toUpper();
}

} // namespace SettingsKit
