/*
 * Folds text by one of two paths: ASCII is only lower-cased, anything else is decomposed, stripped
 * of combining marks and case-folded.
 */
#include "SettingsKit/Parts/SearchFolding.h"

#include <QString>

namespace SettingsKit {

QString foldedForSearch(const QString& text) {
    // Plain ASCII needs no decomposition; most names and addresses are.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return text.toLower();
    }
    // Splits "Å" into "A" and a combining ring, which the loop drops. A letter without a
    // decomposition, such as "ø", stays itself.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const auto category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing) {
            kept.append(c);
        }
    }
    return kept.toCaseFolded();
}

} // namespace SettingsKit
