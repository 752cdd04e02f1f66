// What a card shows in edit mode, in two widgets the grid lays over the card:
// - CardGridEditHighlight: a rounded border in the brand colour over a faint
//   brand tint, covering the whole card and letting every pointer event
//   through to the card's own controls;
// - CardGridEditOverlay: in the top trailing corner, a size menu (only when
//   the card allows two or more sizes; the current size is checked) and a
//   remove control with the tooltip "Remove from dashboard".
// The overlay changes nothing itself: it reports the chosen size (also when it
// is the current one) and each press of remove through its two callbacks.
#pragma once

#include "CardGridKit/CardPlacement.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QToolButton>
#include <QWidget>

#include <functional>
#include <vector>

class QMenu;

namespace CardGridViews {

// A 24-point circle in a fill colour with a small symbol on it, a ring in the
// background colour and the theme's small shadow.
class CardCircleGlyphButton : public PeloxComponents::Themed<QToolButton> {
    Q_OBJECT

public:
    CardCircleGlyphButton(QString symbol, PeloxComponents::ColorRole fill, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    PeloxComponents::ColorRole m_fill;
};

class CardGridEditHighlight : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit CardGridEditHighlight(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CardGridEditOverlay : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    CardGridEditOverlay(CardGridKit::CardPlacement placement, std::vector<CardGridKit::CardSize> allowedSizes,
                        std::function<void(CardGridKit::CardSize)> onResize, std::function<void()> onRemove,
                        QWidget* parent = nullptr);

    QToolButton* sizeMenuButton() const { return m_sizeButton; }
    QToolButton* removeButton() const { return m_removeButton; }
    QMenu* sizeMenu() const { return m_menu; }

    void themeDidChange() override;

private:
    void rebuildMenu();

    CardGridKit::CardPlacement m_placement;
    std::vector<CardGridKit::CardSize> m_allowedSizes;
    std::function<void(CardGridKit::CardSize)> m_onResize;
    std::function<void()> m_onRemove;
    QToolButton* m_sizeButton = nullptr;
    QToolButton* m_removeButton = nullptr;
    QMenu* m_menu = nullptr;
};

} // namespace CardGridViews
