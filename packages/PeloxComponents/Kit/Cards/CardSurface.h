// What every card of the kit stands on: a themed widget whose children sit
// in a column inside the card's padding, on the kit's glass background
// painted behind them. A card computes its surface look (KitCardLook) from
// its effective theme and view model at paint time; refreshSurface()
// re-reads it after a change. A dimmed card draws, children and background
// alike, at the look's opacity; its children stay usable.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QStringList>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QVBoxLayout;

namespace PeloxComponents::Kit {

struct KitCardLook {
    KitBackground background;
    EdgeInsets padding;
    double spacing = 8;
    double opacity = 1;
    // Extra room outside the surface on each edge (an overlay card's inset).
    EdgeInsets outerInset;
    bool operator==(const KitCardLook&) const = default;
};

// The room a shadow needs beside the surface.
double cardShadowMargin(const KitBackground& background);

class CardSurface : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit CardSurface(QWidget* parent = nullptr);

    virtual KitCardLook cardLook() const = 0;
    QVBoxLayout* column() const { return m_column; }
    // The surface's frame inside the widget.
    QRectF surfaceFrame() const;
    double shownOpacity() const;

    void themeDidChange() override;

protected:
    // Sets the labels' fonts and colours; called on every refresh.
    virtual void styleContent() {}
    void refreshSurface();
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_column;
    QGraphicsOpacityEffect* m_dimming = nullptr;
};

// What a screen reader says for a card: its texts in reading order, the
// empty ones left out, joined by ", ". A card's accessibility identifier is
// its object name instead, for automation, never read out.
QString cardAccessibleName(const QStringList& texts);

// A label for a card text: shown verbatim (plain text), optionally wrapped.
QLabel* makeCardLabel(const QString& objectName, bool wraps, QWidget* parent);
void styleCardLabel(QLabel* label, const QFont& font, const QColor& ink);
// The platform's secondary hierarchical style: the ink at reduced opacity.
QColor cardSecondaryInk(const QColor& ink);

} // namespace PeloxComponents::Kit
