// The view a host places to show a dashboard: the active cards of one
// CardGridStore in a vertically scrolling area, packed into rows by
// CardPackingLayout. The host decides which store it shows, how each card is
// drawn (a function from a placement to a widget, called again when the
// placement's size changes) and whether the cards draw their own surfaces
// (passed to every card through the environment's CardSurfaceOwnership).
//
// Beyond drawing, it feeds the visible width to the store's containerWidth
// (the store's gap-filling add needs it), keeps the grid at least as tall as
// the visible area, lays the edit overlay over every card while the store's
// isEditing is on, and makes every card a drag source and a drop target for
// reordering and the empty grid area a target that moves the dragged card to
// the end. Drags carry the card's id as plain text and decide everything from
// the store's drag state, never from the payload: a drop while no drag is
// marked is refused. A drag that ends outside every target, or is cancelled,
// ends the drag state and keeps the order the user sees, saved.
//
// A placement whose id has no definition in the store shows the "Unavailable
// card" placeholder (the conformance audit's unknownCard finding promises it).
// The grid never switches edit mode itself.
#pragma once

#include "CardGridKit/CardGridStore.h"
#include "CardGridKit/CardSurfaceOwnership.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QScrollArea>
#include <QSizePolicy>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QDrag;
class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace CardGridViews {

class CardGridEditHighlight;
class CardGridEditOverlay;
class CardPackingLayout;
class CardGridView;

// One placed card: the host's content, the edit overlay, the drag source and
// the drop target that moves the dragged card in front of this one.
class CardGridCell final : public QWidget {
    Q_OBJECT

public:
    CardGridCell(CardGridView& grid, CardGridKit::CardPlacement placement);

    const CardGridKit::CardPlacement& placement() const { return m_placement; }
    QWidget* content() const { return m_content; }
    CardGridEditOverlay* editOverlay() const { return m_overlay; }
    CardGridEditHighlight* editHighlight() const { return m_highlight; }
    bool isDrawnDragged() const { return m_dragged; }
    // 0 when drawn normally, 1 when fully faded and shrunk.
    double dragLook() const { return m_dragLook; }

    void setPlacement(const CardGridKit::CardPlacement& placement);
    void setEditing(bool editing);
    void setDragged(bool dragged, bool animated);
    // Starts a drag of this card, as a press and move in edit mode does.
    void startDrag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void rebuildContent();
    void layoutOverlay();
    // While editing, the small parts of the card that the edit controls lie
    // over (a header's count or badge) step aside, keeping their room, and
    // come back when editing ends.
    void stepAsideUnderControls();
    void stepBack();
    void applyDragLook(double look);

    CardGridView& m_grid;
    CardGridKit::CardPlacement m_placement;
    QWidget* m_content = nullptr;
    CardGridEditHighlight* m_highlight = nullptr;
    CardGridEditOverlay* m_overlay = nullptr;
    QGraphicsOpacityEffect* m_opacity = nullptr;
    QVariantAnimation* m_lookAnimation = nullptr;
    QPoint m_pressPosition;
    bool m_pressed = false;
    bool m_dragged = false;
    double m_dragLook = 0;
    std::vector<std::pair<QPointer<QWidget>, QSizePolicy>> m_steppedAside;
};

class CardGridView : public PeloxComponents::Themed<QScrollArea> {
    Q_OBJECT

public:
    using CardContent = std::function<QWidget*(const CardGridKit::CardPlacement&)>;
    // Runs a drag and returns how it ended; QDrag::exec by default.
    using DragExecutor = std::function<Qt::DropAction(QDrag& drag)>;

    CardGridView(std::shared_ptr<CardGridKit::CardGridStore> store, CardGridKit::CardSurfaceOwnership surfaceOwnership,
                 CardContent cardContent, QWidget* parent = nullptr);
    ~CardGridView() override;

    CardGridKit::CardGridStore& store() const { return *m_store; }
    const std::shared_ptr<CardGridKit::CardGridStore>& sharedStore() const { return m_store; }
    CardGridKit::CardSurfaceOwnership surfaceOwnership() const { return m_ownership; }
    // The grid area inside the scroll area (the end drop target).
    QWidget* canvas() const { return m_canvas; }
    CardPackingLayout* packingLayout() const { return m_layout; }
    // The cells in display order.
    QList<CardGridCell*> cells() const;
    CardGridCell* cell(const QString& id) const;

    void setDragExecutor(DragExecutor executor);

    // The widget shown for a placement whose id the store does not know.
    static QWidget* makeUnavailableCard(const CardGridKit::CardPlacement& placement);

    // Called by the cells.
    QWidget* makeContent(const CardGridKit::CardPlacement& placement);
    void runDrag(CardGridCell& cell);
    bool motionReduced() const;

    void themeDidChange() override;
    // Every card at the width shown: a host with room shows them all.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void storeChanged(CardGridKit::CardGridStore::Property property);
    void syncCells();
    void syncEditing();
    void syncDragging();

    std::shared_ptr<CardGridKit::CardGridStore> m_store;
    CardGridKit::CardSurfaceOwnership m_ownership;
    CardContent m_cardContent;
    DragExecutor m_dragExecutor;
    QWidget* m_canvas;
    CardPackingLayout* m_layout;
    QList<CardGridCell*> m_cells;
    int m_observer = 0;
};

} // namespace CardGridViews
