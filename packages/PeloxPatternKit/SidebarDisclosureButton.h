// The heading row of a sidebar group in the floating sidebar: the group's
// artwork and title, a flexible gap of at least 4 points, and a circular
// chevron badge on the theme's fill that points up while the group is open
// and down while it is closed. The badge pads the chevron by 12 points (8 at
// compact density); the whole row is the hit area; the row is drawn at 0.7
// opacity while pressed. Title and badge are in the theme's secondary text
// colour.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPixmap>

#include <functional>

namespace PeloxPatternKit {

class SidebarDisclosureButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    // Draws the heading's artwork into a square of the given side; empty for none.
    using Artwork = std::function<void(QPainter&, const QRectF&)>;

    SidebarDisclosureButton(const QString& title, Artwork artwork, QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QString chevronSymbol() const;
    // The badge's side: the chevron glyph plus its padding on both sides.
    double badgeSide() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork m_artwork;
    bool m_expanded = false;
};

} // namespace PeloxPatternKit
