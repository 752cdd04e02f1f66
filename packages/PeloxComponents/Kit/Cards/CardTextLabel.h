// A card text of at most `lineLimit` lines (0: as many as it needs), the
// last one cut with an ellipsis. Plain text, shown verbatim; the height
// follows the width it is given, so it wraps inside box layouts.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace PeloxComponents::Kit {

// The lines `text` takes in `font` at `width`: at most `lineLimit` (0 for
// no limit), the last cut with an ellipsis when text is left over.
QStringList cardTextLines(const QString& text, const QFont& font, double width, int lineLimit);

class CardTextLabel final : public QWidget {
    Q_OBJECT

public:
    CardTextLabel(const QString& objectName, int lineLimit, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setStyle(const QFont& font, const QColor& ink);
    const QColor& ink() const { return m_ink; }
    int lineLimit() const { return m_lineLimit; }
    // The lines drawn at the label's current width.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_lineLimit;
    QColor m_ink;
};

} // namespace PeloxComponents::Kit
