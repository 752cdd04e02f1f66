// Small pieces the two calendar views share: a symbol button on a square
// hit area, a one-line divider, the keyboard-focus ring and label ink.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QFrame>

class QLabel;
class QPainter;

namespace PeloxComponents::Kit {

class CalendarSymbolButton final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    CalendarSymbolButton(QString symbol, ColorRole ink, int side, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ColorRole m_ink;
    int m_side;
};

class CalendarDivider final : public Themed<QFrame> {
    Q_OBJECT

public:
    explicit CalendarDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

void paintCalendarFocus(QPainter& painter, const QRectF& frame, const QColor& colour, double radius);
QFont calendarTileFont();
void setLabelInk(QLabel* label, const QColor& ink);

} // namespace PeloxComponents::Kit
