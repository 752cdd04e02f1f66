#pragma once

// The photo gallery card: an edge-to-edge mosaic of gradient tiles that
// grows with the size (one tile up to two rows of four), placeholders in the
// slots without a tile, an empty state without any, and a round add button
// in the top-trailing corner while the pointer is over a filled mosaic and
// the host can add photos.

#include <functional>
#include <vector>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/PhotoGalleryModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QPushButton;

namespace CardGridOverview {

class PhotoGalleryCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    PhotoGalleryCard(CardGridKit::CardSize size, std::vector<PhotoTile> tiles, std::function<void()> onAdd = {},
                     QWidget* parent = nullptr);
    // Shows or hides the add button as the pointer would.
    void setHovered(bool hovered);
    bool addButtonShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CardGridKit::CardSize m_size;
    std::vector<PhotoTile> m_visible;
    std::function<void()> m_onAdd;
    bool m_hovered = false;
    QPushButton* m_add = nullptr;
};

} // namespace CardGridOverview
