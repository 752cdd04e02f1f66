// One line of a dashboard widget's text, laid out once (shaped, measured and,
// when a width is given, cut short with an ellipsis as QFontMetricsF does) and
// drawn from that layout on every paint until its text, font, width or
// direction changes. Drawing follows QPainter::drawText for one line: at a
// baseline, or aligned in a rectangle. What only drawText itself places
// exactly (a line larger than its rectangle, which it clips; spaces at the
// ends; a right-to-left painter) is handed to drawText.
//
// Belongs to one widget and its thread; the painter's pen gives the colour.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

namespace PeloxDesignSystem {

class WidgetTextLine {
public:
    WidgetTextLine();
    ~WidgetTextLine();
    WidgetTextLine(const WidgetTextLine&) = delete;
    WidgetTextLine& operator=(const WidgetTextLine&) = delete;

    // Lays the line out again when any of these differs from last time; a
    // negative width keeps the whole text. The direction is the layout
    // direction of the painter it is drawn with (QPainter::layoutDirection,
    // by default taken from the text).
    void set(const QString& text, const QFont& font, double elideWidth = -1,
             Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

    // The text as laid out (after eliding).
    const QString& shown() const { return m_shown; }
    // Its natural width.
    double width() const { return m_width; }

    // Draws with the left end of the baseline at `baseline`.
    void draw(QPainter& painter, const QPointF& baseline) const;
    // Draws aligned in `rect` by `flags` (horizontal and vertical alignment).
    void draw(QPainter& painter, const QRectF& rect, int flags) const;

private:
    // Whether the layout draws as drawText would with this painter.
    bool followsLayout(const QPainter& painter) const;

    QString m_text;
    QFont m_font;
    double m_elideWidth = -2;
    Qt::LayoutDirection m_direction = Qt::LayoutDirectionAuto;
    QString m_shown;
    double m_width = 0;
    double m_advance = 0;
    bool m_plain = false;
    double m_ascent = 0;
    double m_height = 0;
    std::unique_ptr<QTextLayout> m_layout;
};

} // namespace PeloxDesignSystem
