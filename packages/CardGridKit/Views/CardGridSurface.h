// A card's own surface, drawn behind the widgets inside it when the card owns
// its surface (the environment's CardSurfaceOwnership) and stepping aside
// entirely when the host owns it.
//
// The standard surface, from the bottom up: the two-layer shadow (a layer
// beside the card, CardElevation), the card outline filled with the theme's
// surfaceCard colour, the gradient wash clipped to the outline, the content,
// and the edge stroked inside the outline in the card edge colour and width.
// The artwork surface, for content that fills the card with pictures, has only
// the shadow and the edge. Geometry comes from CardChromeMetrics; colours and
// the shadow from the card's theme.
//
// Child widgets are not clipped to the rounded corners (Qt clips children to
// rectangles only); card content stays inside the padding, and edge-to-edge
// content rounds its own painting with CardChromeMetrics::cornerRadius().
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace CardGridViews {

class CardElevation;
class CardGradientWash;

class CardGridSurface : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    enum class Kind { standard, artwork };

    explicit CardGridSurface(QWidget* parent = nullptr, Kind kind = Kind::standard);
    ~CardGridSurface() override;

    Kind kind() const { return m_kind; }
    // A transparent card keeps its layout but draws no surface at all.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }
    // True when this card draws its surface now: not transparent and card-owned.
    bool drawsSurface() const;

    CardGradientWash* wash() const { return m_wash; }
    CardElevation* elevation() const { return m_elevation; }
    // The widget beside the card that draws its shadow; null without a parent.
    QWidget* elevationLayer() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refreshSurface();

    Kind m_kind;
    bool m_transparent = false;
    CardGradientWash* m_wash = nullptr;
    CardElevation* m_elevation = nullptr;
    QWidget* m_edge = nullptr;
};

} // namespace CardGridViews
