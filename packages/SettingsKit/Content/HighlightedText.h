// A row title with every occurrence of the search text in bold. The match is
// case-insensitive and literal: unlike the search itself, spaces, "&", "-"
// and "_" of the query must stand in the text as typed. Matches never
// overlap and are marked left to right; nothing else changes.
#pragma once

#include <QLabel>
#include <QList>
#include <QString>

namespace SettingsKit {

// The ranges of `text` to draw in bold for `query`: (start, length) pairs.
struct HighlightRange {
    qsizetype start;
    qsizetype length;
    bool operator==(const HighlightRange&) const = default;
};
QList<HighlightRange> highlightRanges(const QString& text, const QString& query);
// The text as rich text with the ranges in <b>, everything else escaped.
QString highlightedMarkup(const QString& text, const QString& query);

class HighlightedText : public QLabel {
    Q_OBJECT
public:
    HighlightedText(QString text, QString query, QWidget* parent = nullptr);

    const QString& plainText() const { return m_text; }
    const QString& query() const { return m_query; }

private:
    QString m_text;
    QString m_query;
};

} // namespace SettingsKit
