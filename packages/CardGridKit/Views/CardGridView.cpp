/*
 * Shows the cards of a store as a scrolling grid of cells and lets the user resize, remove and
 * reorder them in edit mode. User actions change the store, whose notices come back through
 * storeChanged() to the sync methods, and these bring cells, overlays and drag look in line with
 * it. syncCells() matches cells to placements by id, so cells survive a reorder. During a drag,
 * entering a cell already moves the card in the store; a drop on a cell only ends the drag.
 */
#include "CardGridKit/Views/CardGridView.h"

#include "PeloxComponents/Theme/ScrollContentSize.h"

#include "CardGridKit/Views/CardChrome.h"
#include "CardGridKit/Views/CardGridEditOverlay.h"
#include "CardGridKit/Views/CardPackingLayout.h"
#include "CardGridKit/Views/CardSurfaceOwnershipKey.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QList>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace CardGridViews {

using CardGridKit::CardGridStore;
using CardGridKit::CardPlacement;
using namespace Symbols::Literals;

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// The grid area: the packing layout's widget and the target for drops that
// move the dragged card to the end.
class CardGridCanvas final : public QWidget {
public:
    // Keeps a reference to the grid, so the canvas must not outlive it.
    explicit CardGridCanvas(CardGridView& grid) : m_grid(grid) {
        setObjectName(QStringLiteral("cardGridCanvas"));
        setAcceptDrops(true);
    }

protected:
    // Any drag with text is let in here, even one from elsewhere; dropEvent() turns it away when
    // the store has no dragged card.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasText()) {
            event->acceptProposedAction();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    void dropEvent(QDropEvent* event) override {
        CardGridStore& store = m_grid.store();
        if (!store.draggingCard()) {
            event->ignore();
            return;
        }
        // The move comes before endDrag() because the id is read from the drag state.
        store.moveCard(store.draggingCard()->id, std::nullopt);
        store.endDrag();
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }

private:
    CardGridView& m_grid;
};

} // namespace

CardGridCell::CardGridCell(CardGridView& grid, CardPlacement placement)
    : m_grid(grid), m_placement(std::move(placement)) {
    setObjectName(QStringLiteral("cardGridCell"));
    setProperty("cardId", qt(m_placement.id));
    setAcceptDrops(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(1);
    // The effect is enabled only during a drag look, since an active effect makes Qt render the
    // whole cell through an extra buffer.
    m_opacity->setEnabled(false);
    setGraphicsEffect(m_opacity);
    // Last, because it adds the content to the layout created above.
    rebuildContent();
}

void CardGridCell::rebuildContent() {
    QWidget* fresh = m_grid.makeContent(m_placement);
    if (m_content != nullptr) {
        layout()->removeWidget(m_content);
        // Deletion waits for the event loop, so content that caused its own rebuild is not
        // destroyed in the middle of a call.
        m_content->deleteLater();
    }
    m_content = fresh;
    // makeContent() may return null, and the cell then stays empty.
    if (m_content != nullptr) {
        m_content->setParent(this);
        layout()->addWidget(m_content);
        m_content->show();
    }
    // Newly parented content lands on top of its siblings, so the highlight and then the controls
    // are put back above it.
    if (m_highlight != nullptr) {
        m_highlight->raise();
    }
    if (m_overlay != nullptr) {
        m_overlay->raise();
    }
}

void CardGridCell::setPlacement(const CardPlacement& placement) {
    const bool resized = placement.size != m_placement.size;
    m_placement = placement;
    // Content is rebuilt only for a new size; any other change of the placement just replaces the
    // stored copy.
    if (resized) {
        rebuildContent();
        // The overlay marks the current size.
        if (m_overlay != nullptr) {
            // The overlay reads the placement once, when it is built, so it is taken down and made
            // again to mark the new size.
            setEditing(false);
            setEditing(true);
        }
    }
}

void CardGridCell::setEditing(bool editing) {
    // The overlay's existence is the editing state, so repeated calls with the same value end
    // here.
    if (editing == (m_overlay != nullptr)) {
        return;
    }
    if (!editing) {
        // Parts hidden under the controls have to come back before the controls go, or they would
        // stay hidden outside edit mode.
        stepBack();
        delete m_overlay;
        delete m_highlight;
        m_overlay = nullptr;
        m_highlight = nullptr;
        return;
    }
    CardGridStore& store = m_grid.store();
    const auto* definition = store.definition(m_placement.id);
    // The callbacks hold a copy of the id and a share of the store, not the cell, so the queued
    // removal still works if the cell is gone by then.
    const std::string id = m_placement.id;
    auto shared = m_grid.sharedStore();
    m_highlight = new CardGridEditHighlight(this);
    m_overlay = new CardGridEditOverlay(
        m_placement, definition != nullptr ? definition->allowedSizes : std::vector<CardGridKit::CardSize>{},
        [shared, id](CardGridKit::CardSize size) { shared->resizeCard(id, size); },
        // Removing deletes this cell; let the click finish first.
        [shared, id] { QMetaObject::invokeMethod(qApp, [shared, id] { shared->removeCard(id); }, Qt::QueuedConnection); },
        this);
    layoutOverlay();
    m_highlight->show();
    m_overlay->show();
}

void CardGridCell::layoutOverlay() {
    if (m_highlight != nullptr) {
        m_highlight->setGeometry(rect());
        m_highlight->raise();
    }
    if (m_overlay != nullptr) {
        m_overlay->adjustSize();
        // Keeps the controls flush with the top right corner: in a cell 300 wide, an overlay 60
        // wide starts at x = 240.
        m_overlay->move(width() - m_overlay->width(), 0);
        m_overlay->raise();
        // Once the card's own layout has placed its parts at this size.
        QMetaObject::invokeMethod(this, [this] { stepAsideUnderControls(); }, Qt::QueuedConnection);
    }
}

void CardGridCell::stepAsideUnderControls() {
    // Earlier hidden parts are shown again first, so each pass judges the whole content at its
    // present size.
    stepBack();
    if (m_overlay == nullptr || m_content == nullptr) {
        return;
    }
    // Only the buttons' own rectangles count, not the padding around them in the overlay.
    QRect controls;
    for (const QAbstractButton* button : m_overlay->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(m_overlay)) {
            controls |= QRect(button->mapTo(this, QPoint(0, 0)), button->size());
        }
    }
    if (controls.isEmpty()) {
        return;
    }
    // The outermost parts that fit the rule step aside whole (a badge with its text); the others are
    // looked into.
    QList<QWidget*> parts = m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Works through a queue: a part is either hidden, dropped or replaced by its direct children.
    // All positions are mapped to the cell, so parts from different depths compare directly.
    while (!parts.isEmpty()) {
        QWidget* part = parts.takeFirst();
        if (!part->isVisibleTo(this)) {
            continue;
        }
        const QRect shape(part->mapTo(this, QPoint(0, 0)), part->size());
        const QRect covered = shape & controls;
        // A part clear of the controls is dropped with everything inside it, since children are
        // clipped to their parent.
        if (covered.isEmpty()) {
            continue;
        }
        // Only a small part, a quarter or more of it under the controls: a count, a badge, a byline;
        // never the card's picture, its figures or its body.
        if (shape.width() > 2 * controls.width() || shape.height() > controls.height() ||
            4LL * covered.width() * covered.height() < static_cast<long long>(shape.width()) * shape.height()) {
            // With controls of 64 by 32, a part 200 wide exceeds the limit of 128, so it stays
            // visible and its children are tried instead.
            parts.append(part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
            continue;
        }
        // With controls of 64 by 32, a badge of 40 by 20 covered on 20 by 10 gets here: 4 × 200
        // equals its area of 800, exactly a quarter.
        QSizePolicy keepsRoom = part->sizePolicy();
        // The original policy is stored before the copy is changed, so that stepBack() can restore
        // it.
        m_steppedAside.emplace_back(part, keepsRoom);
        // The hidden part goes on taking up its room in the layout. Otherwise its neighbours would
        // move, perhaps under the controls themselves.
        keepsRoom.setRetainSizeWhenHidden(true);
        part->setSizePolicy(keepsRoom);
        part->hide();
    }
}

void CardGridCell::stepBack() {
    for (const auto& [part, policy] : m_steppedAside) {
        if (part != nullptr) {
            part->show();
            part->setSizePolicy(policy);
        }
    }
    // Emptying the list makes a second call harmless and keeps later changes to these parts from
    // being overwritten.
    m_steppedAside.clear();
}

void CardGridCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutOverlay();
}

// The look runs from 0 (at rest) to 1 (dragged). At 1 a cell of 400 by 200 gets margins of 10 and
// 5 on each side, leaving 380 by 190 for the content at half opacity.
void CardGridCell::applyDragLook(double look) {
    m_dragLook = look;
    m_opacity->setEnabled(look > 0);
    m_opacity->setOpacity(1 - 0.5 * look);
    // A dragged card shrinks to 95 % about its centre.
    const int dx = static_cast<int>(std::lround(width() * 0.025 * look));
    const int dy = static_cast<int>(std::lround(height() * 0.025 * look));
    layout()->setContentsMargins(dx, dy, dx, dy);
}

void CardGridCell::setDragged(bool dragged, bool animated) {
    if (dragged == m_dragged) {
        return;
    }
    m_dragged = dragged;
    const double target = dragged ? 1.0 : 0.0;
    // A running animation has to stop first, or its next step would overwrite the look set below.
    if (m_lookAnimation != nullptr) {
        m_lookAnimation->stop();
    }
    if (!animated) {
        applyDragLook(target);
        return;
    }
    // Made once and reused, so valueChanged is connected a single time.
    if (m_lookAnimation == nullptr) {
        m_lookAnimation = new QVariantAnimation(this);
        m_lookAnimation->setDuration(200);
        m_lookAnimation->setEasingCurve(QEasingCurve::InOutQuad);
        connect(m_lookAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { applyDragLook(value.toDouble()); });
    }
    // Starts from the look currently shown, so a drag that ends halfway through the fade turns
    // back without a jump.
    m_lookAnimation->setStartValue(m_dragLook);
    m_lookAnimation->setEndValue(target);
    m_lookAnimation->start();
}

// Presses arrive here only when the content under the pointer leaves them unhandled, so a card's
// own buttons don't start drags.
void CardGridCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPosition = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void CardGridCell::mouseMoveEvent(QMouseEvent* event) {
    // The held button is tested as well because m_pressed is not cleared when the button is
    // released.
    if (m_pressed && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag starts, because the drag takes over the pointer and further
        // moves must not start a second one.
        m_pressed = false;
        startDrag();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CardGridCell::startDrag() {
    // Outside edit mode a drag carries nothing and marks nothing.
    if (!m_grid.store().isEditing()) {
        return;
    }
    m_grid.runDrag(*this);
}

void CardGridCell::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasText()) {
        return;
    }
    CardGridStore& store = m_grid.store();
    // Entering another cell moves the card at once, so the grid rearranges under the pointer. The
    // dragged card's own cell is skipped, as there is nothing to move.
    if (store.draggingCard() && store.draggingCard()->id != m_placement.id) {
        store.moveCard(store.draggingCard()->id, m_placement.id);
    }
    event->acceptProposedAction();
}

void CardGridCell::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CardGridCell::dropEvent(QDropEvent* event) {
    CardGridStore& store = m_grid.store();
    if (!store.draggingCard()) {
        event->ignore();
        return;
    }
    // The order was already settled by dragEnterEvent(), so only the drag state is left to end.
    store.endDrag();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// The layout is built on the canvas and reads its settings through m_store, as the parameter has
// been moved from by then. Both members must therefore be initialised before m_layout.
CardGridView::CardGridView(std::shared_ptr<CardGridStore> store, CardGridKit::CardSurfaceOwnership surfaceOwnership,
                           CardContent cardContent, QWidget* parent)
    : Themed<QScrollArea>(parent),
      m_store(std::move(store)),
      m_ownership(surfaceOwnership),
      m_cardContent(std::move(cardContent)),
      m_dragExecutor([](QDrag& drag) { return drag.exec(Qt::MoveAction); }),
      m_canvas(new CardGridCanvas(*this)),
      m_layout(new CardPackingLayout(m_store->engine(), m_store->columnCount(), m_store->minColumnWidth(),
                                     m_store->adaptiveColumns(), m_store->rowUnitHeight(), m_canvas)) {
    setObjectName(QStringLiteral("cardGridView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The host's background shows through.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // Set before any cell exists, so that cards find the ownership in their environment from the
    // start.
    SharedInterfaces::setEnvironment<CardSurfaceOwnershipKey>(m_canvas, m_ownership);
    setWidget(m_canvas);
    // The scroll area makes its widget opaque; the grid lets the host's background show.
    m_canvas->setAutoFillBackground(false);
    // The callback captures this view, so the destructor has to remove it; the store is shared and
    // may live longer.
    m_observer = m_store->addObserver([this](CardGridStore::Property property) { storeChanged(property); });
    // Sets whether the layout animates before the first cells are added.
    themeDidChange();
    // The observer reports later changes only, so the cards already in the store are picked up
    // here.
    syncCells();
}

CardGridView::~CardGridView() {
    m_store->removeObserver(m_observer);
}

// Reads the order from the layout rather than from m_cells, so the result is what the layout
// currently holds.
QList<CardGridCell*> CardGridView::cells() const {
    QList<CardGridCell*> ordered;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto* cell = qobject_cast<CardGridCell*>(m_layout->itemAt(i)->widget())) {
            ordered.append(cell);
        }
    }
    return ordered;
}

CardGridCell* CardGridView::cell(const QString& id) const {
    for (CardGridCell* cell : m_cells) {
        if (qt(cell->placement().id) == id) {
            return cell;
        }
    }
    return nullptr;
}

// runDrag() calls the executor without testing it, so it must not be empty.
void CardGridView::setDragExecutor(DragExecutor executor) {
    m_dragExecutor = std::move(executor);
}

bool CardGridView::motionReduced() const {
    return PeloxComponents::themeManager(this).reduceMotion();
}

void CardGridView::themeDidChange() {
    Themed<QScrollArea>::themeDidChange();
    m_layout->setAnimated(!motionReduced());
}

QWidget* CardGridView::makeUnavailableCard(const CardPlacement& placement) {
    auto* text = new QLabel(QCoreApplication::translate("CardGridKit", "This card is not available.") + "\n" + qt(placement.id));
    // The id is shown as it is; without this the label could take markup-like text in it for rich
    // text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    auto* chrome = new CardChrome(QCoreApplication::translate("CardGridKit", "Unavailable card"),
                                  "exclamationmark.triangle"_symbol, std::nullopt, false, false, text);
    chrome->setObjectName(QStringLiteral("unavailableCard"));
    return chrome;
}

// A card the store has no definition for gets a placeholder naming its id. A known card gets
// whatever the callback returns, or null when no callback is set.
QWidget* CardGridView::makeContent(const CardPlacement& placement) {
    if (m_store->definition(placement.id) == nullptr) {
        return makeUnavailableCard(placement);
    }
    return m_cardContent ? m_cardContent(placement) : nullptr;
}

void CardGridView::runDrag(CardGridCell& cell) {
    // A copy, because the store changes during the drag and the cell's own placement may change
    // with it.
    const CardPlacement placement = cell.placement();
    // Must come before the executor runs, since the drop targets look up the dragged card in the
    // store.
    m_store->beginDrag(placement);
    auto* drag = new QDrag(&cell);
    auto* data = new QMimeData;
    data->setText(qt(placement.id));
    drag->setMimeData(data);
    const QPixmap picture = cell.grab();
    if (!picture.isNull()) {
        // The picture under the pointer is half the size of the card and held at its middle. The
        // minimum of 1 keeps a very narrow card from being scaled to nothing.
        drag->setPixmap(picture.scaledToWidth(std::max(1, picture.width() / 2), Qt::SmoothTransformation));
        drag->setHotSpot(QPoint(drag->pixmap().width() / 2, drag->pixmap().height() / 2));
    }
    QPointer<CardGridView> self(this);
    // Events go on being handled while the drag runs, so the code after it works with this local
    // share of the store instead of the member.
    const auto store = m_store;
    m_dragExecutor(*drag);
    drag->deleteLater();
    // No target took the drop (it landed outside the grid or was cancelled):
    // end the drag state and keep, and save, the order the user sees.
    if (store->draggingCard() && store->draggingCard()->id == placement.id) {
        store->abandonDrag();
    }
}

QSize CardGridView::sizeHint() const {
    return PeloxComponents::scrollContentSizeHint(*this);
}

bool CardGridView::event(QEvent* event) {
    // Cards come and go and change size: the height asked for follows them.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return Themed<QScrollArea>::event(event);
}

void CardGridView::resizeEvent(QResizeEvent* event) {
    Themed<QScrollArea>::resizeEvent(event);
    // The viewport's width leaves out a visible scroll bar. It is read after the base class has
    // handled the resize, so it is the new one.
    m_store->setContainerWidth(viewport()->width());
    // The cards' rows, and so the height asked for, follow the width.
    if (event->size().width() != event->oldSize().width()) updateGeometry();
}

void CardGridView::storeChanged(CardGridStore::Property property) {
    switch (property) {
    case CardGridStore::Property::activeCards: syncCells(); break;
    case CardGridStore::Property::isEditing: syncEditing(); break;
    case CardGridStore::Property::draggingCard: syncDragging(); break;
    default: break;
    }
}

// With cells A, B, C and placements C, A, D, the cells for C and A are reused, D gets a new one,
// and B is left in spare and removed.
void CardGridView::syncCells() {
    const auto& placements = m_store->activeCards();
    QList<CardGridCell*> ordered;
    QList<CardGridCell*> spare = m_cells;
    for (const auto& placement : placements) {
        const auto found = std::find_if(spare.begin(), spare.end(),
                                        [&](CardGridCell* cell) { return cell->placement().id == placement.id; });
        CardGridCell* cell = nullptr;
        if (found != spare.end()) {
            cell = *found;
            // Taking the match out of spare keeps a cell from being used twice and leaves only
            // cells without a placement for the removal below.
            spare.erase(found);
            cell->setPlacement(placement);
        } else {
            cell = new CardGridCell(*this, placement);
            m_layout->addCard(cell, m_store->layoutItem(placement));
            cell->show();
        }
        // A reused cell may have a new size, so its layout item is refreshed as well.
        m_layout->setItem(cell, m_store->layoutItem(placement));
        ordered.append(cell);
    }
    for (CardGridCell* gone : std::as_const(spare)) {
        m_layout->removeWidget(gone);
        // Deletion is deferred, so the cell is hidden now to vanish at once.
        gone->hide();
        gone->deleteLater();
    }
    // Has to be replaced before the two sync calls below, which walk m_cells and would otherwise
    // miss new cells and reach removed ones.
    m_cells = ordered;
    QList<QWidget*> widgets(ordered.begin(), ordered.end());
    m_layout->reorder(widgets);
    // New cells start outside edit mode and undragged, so both states are applied again; cells
    // already in the right state return at once.
    syncEditing();
    syncDragging();
}

void CardGridView::syncEditing() {
    for (CardGridCell* cell : std::as_const(m_cells)) {
        cell->setEditing(m_store->isEditing());
    }
}

void CardGridView::syncDragging() {
    const auto& dragging = m_store->draggingCard();
    // All cells are visited, not just the dragged one, so that a cell whose drag has ended goes
    // back to its normal look.
    for (CardGridCell* cell : std::as_const(m_cells)) {
        cell->setDragged(dragging && dragging->id == cell->placement().id, !motionReduced());
    }
}

} // namespace CardGridViews

#include "moc_CardGridView.cpp"
