// The frame of a card that lays out its own content: a column inset by the
// card content padding, filling the cell from the top, on the card's surface
// (none when the host owns it). With `surface` false (a card embedded in
// another one) the column has no inset and no surface of its own.
#pragma once

#include "CardGridKit/Views/CardGridSurface.h"

class QVBoxLayout;

namespace CardGridCards {

class CardBox : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    enum class Inset { contentPadding, dense, none };
    // `spacing` between the column's items. A card whose parts pad
    // themselves asks for no inset.
    CardBox(double spacing, bool surface = true, QWidget* parent = nullptr, Inset inset = Inset::contentPadding);

    QVBoxLayout* body() const { return m_body; }
    bool hasSurface() const { return m_surface; }
    void themeDidChange() override;

private:
    void applyMetrics();

    QVBoxLayout* m_body;
    bool m_surface;
    Inset m_inset;
};

} // namespace CardGridCards
