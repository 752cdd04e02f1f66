/*
 * Finds the places where a query occurs in a title and turns them into bold rich text for a label.
 * The label's constructor runs the whole chain once: ranges, then markup, then setText.
 */
#include "SettingsKit/Content/HighlightedText.h"

namespace SettingsKit {

QList<HighlightRange> highlightRanges(const QString& text, const QString& query) {
    QList<HighlightRange> ranges;
    // An empty needle would match without moving the search forward, so the loop below would never
    // end.
    if (query.isEmpty()) {
        return ranges;
    }
    const QString needle = query.toLower();
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype found = text.indexOf(needle, from, Qt::CaseInsensitive);
        if (found < 0) {
            break;
        }
        ranges.append({found, needle.size()});
        // Resuming behind the match prevents overlaps: "ana" in "banana" gives only {1, 3}, as the
        // search goes on from 4.
        from = found + needle.size();
    }
    return ranges;
}

QString highlightedMarkup(const QString& text, const QString& query) {
    QString markup;
    qsizetype at = 0;
    for (const auto& range : highlightRanges(text, query)) {
        // Ranges count characters of the raw text, so cutting comes first and escaping second;
        // escaping first would shift the offsets, as "&" becomes "&amp;".
        markup += text.mid(at, range.start - at).toHtmlEscaped();
        markup += QStringLiteral("<b>") + text.mid(range.start, range.length).toHtmlEscaped() + QStringLiteral("</b>");
        at = range.start + range.length;
    }
    markup += text.mid(at).toHtmlEscaped();
    return markup;
}

HighlightedText::HighlightedText(QString text, QString query, QWidget* parent)
    : QLabel(parent), m_text(std::move(text)), m_query(std::move(query)) {
    setObjectName(QStringLiteral("highlightedText"));
    setTextFormat(Qt::RichText);
    // Rich text keeps runs of spaces as typed.
    setText(QStringLiteral("<span style=\"white-space: pre\">") + highlightedMarkup(m_text, m_query) +
            QStringLiteral("</span>"));
    setAccessibleName(m_text);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

} // namespace SettingsKit

#include "moc_HighlightedText.cpp"
