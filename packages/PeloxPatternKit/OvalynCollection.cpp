/*
 * Shows a list of caller-built cell widgets as one scrolling row or as an adaptive grid. The
 * collection supplies the item width and gap from the current theme, while its canvas holds the
 * cells and asks for those values on every pass, so no metrics are cached. One routine both
 * measures and places, which keeps the size hints in step with the geometry. New cells and theme
 * changes take the same path: the canvas is sized by hand in row mode, then laid out again.
 */
#include "PeloxPatternKit/OvalynCollection.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxPatternKit {

namespace {

// Applies at text scale 1; minimumItemWidth() multiplies it, so a scale of 1.5 gives 192.
constexpr double baseItemWidth = 128;

// The width matters only to cells whose height depends on it; the others report the height of
// their size hint.
int cellHeight(QWidget* cell, int width) {
    return cell->hasHeightForWidth() ? cell->heightForWidth(width) : cell->sizeHint().height();
}

} // namespace

// Places the cells of a collection: side by side at the fixed width, or in
// the adaptive grid.
class CollectionCanvas : public QWidget {
public:
    CollectionCanvas(OvalynCollection* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

    QList<QWidget*> cells;

    bool hasHeightForWidth() const override { return m_owner->layout() == OvalynCollectionLayout::grid; }

    int heightForWidth(int width) const override { return arrange(width, false); }

    QSize sizeHint() const override {
        if (m_owner->layout() == OvalynCollectionLayout::grid) {
            // The current width can be less than one item, so the height is measured for at least
            // one column of the minimum width.
            const int width = std::max(this->width(), static_cast<int>(m_owner->minimumItemWidth()));
            return {width, heightForWidth(width)};
        }
        // arrange() ignores its width argument in row mode, so 0 serves here.
        return {rowWidth(), arrange(0, false)};
    }

    QSize minimumSizeHint() const override {
        if (m_owner->layout() == OvalynCollectionLayout::row) {
            return sizeHint();
        }
        // A grid may be squeezed below one item, while a row keeps its full extent for the scroll
        // area to move over.
        return {0, 0};
    }

    // Needed beside resizeEvent() because new cells or a new theme can leave the canvas at the
    // same size, and then no resize event comes. updateGeometry() makes an enclosing layout ask
    // for the hints again.
    void relayout() {
        arrange(width(), true);
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(width(), true); }

private:
    int rowWidth() const {
        const double item = m_owner->minimumItemWidth();
        const double gap = m_owner->spacing();
        const auto n = static_cast<double>(cells.size());
        // Three cells of 128 with gaps of 16 need 3 * 128 + 2 * 16 = 416. Without the zero case an
        // empty row would come out as minus one gap.
        return static_cast<int>(std::ceil(n == 0 ? 0 : n * item + (n - 1) * gap));
    }

    // Lays the cells out (when `place`) and returns the height they need.
    int arrange(int width, bool place) const {
        const double gap = m_owner->spacing();
        const double item = m_owner->minimumItemWidth();
        if (m_owner->layout() == OvalynCollectionLayout::row) {
            int height = 0;
            for (QWidget* cell : cells) {
                height = std::max(height, cellHeight(cell, static_cast<int>(item)));
            }
            if (place) {
                for (qsizetype i = 0; i < cells.size(); ++i) {
                    // Top-aligned, each exactly the item width.
                    const int h = cellHeight(cells[i], static_cast<int>(item));
                    cells[i]->setGeometry(QRectF(static_cast<double>(i) * (item + gap), 0, item, h).toRect());
                }
            }
            return height;
        }
        const CollectionGrid grid = collectionGrid(width, item, gap);
        double y = 0;
        // Steps by whole rows, so it relies on at least one column. With 3 columns and 7 cells the
        // rows start at 0, 3 and 6, and the last holds one cell.
        for (qsizetype start = 0; start < cells.size(); start += grid.columns) {
            const qsizetype end = std::min(cells.size(), start + grid.columns);
            int rowHeight = 0;
            for (qsizetype i = start; i < end; ++i) {
                rowHeight = std::max(rowHeight, cellHeight(cells[i], static_cast<int>(grid.columnWidth)));
            }
            if (place) {
                for (qsizetype i = start; i < end; ++i) {
                    const int h = cellHeight(cells[i], static_cast<int>(grid.columnWidth));
                    const double x = static_cast<double>(i - start) * (grid.columnWidth + gap);
                    // A cell shorter than its row is centred: 40 high in a row of 60, it starts 10
                    // lower.
                    cells[i]->setGeometry(QRectF(x, y + (rowHeight - h) / 2.0, grid.columnWidth, h).toRect());
                }
            }
            // The gap goes only between rows: heights of 60 and 40 with a gap of 16 give 60 + 16 +
            // 40 = 116.
            y += rowHeight + (end < cells.size() ? gap : 0);
        }
        return static_cast<int>(std::ceil(y));
    }

    OvalynCollection* m_owner;
};

OvalynCollection::OvalynCollection(OvalynCollectionLayout layout, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_layout(layout), m_canvas(nullptr) {
    setObjectName(QStringLiteral("ovalynCollection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_layout == OvalynCollectionLayout::row) {
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("ovalynCollectionScroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area leaves the canvas at its own size, so designThemeDidChange() has to set
        // it.
        m_scroll->setWidgetResizable(false);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_canvas = new CollectionCanvas(this, m_scroll);
        m_scroll->setWidget(m_canvas);
        column->addWidget(m_scroll);
    } else {
        m_canvas = new CollectionCanvas(this, this);
        column->addWidget(m_canvas);
    }
}

const QList<QWidget*>& OvalynCollection::cells() const {
    return m_canvas->cells;
}

// The old cells are deleted before the new list is stored, so the new list must not contain any of
// them. The canvas becomes the parent of each new cell.
void OvalynCollection::setCells(const QList<QWidget*>& cells) {
    qDeleteAll(m_canvas->cells);
    m_canvas->cells = cells;
    for (QWidget* cell : cells) {
        cell->setParent(m_canvas);
        // Reparenting hides a widget, so each cell has to be shown again.
        cell->show();
    }
    designThemeDidChange();
}

double OvalynCollection::minimumItemWidth() const {
    return baseItemWidth * PeloxDesignSystem::designTheme(this).typography.textScale();
}

double OvalynCollection::spacing() const {
    return collectionSpacing(PeloxDesignSystem::designTheme(this).density);
}

void OvalynCollection::designThemeDidChange() {
    // m_scroll is null in grid mode, where the enclosing layout sizes the canvas.
    if (m_scroll != nullptr) {
        m_canvas->resize(m_canvas->sizeHint());
        // Room for the horizontal bar is kept even while it is hidden; with vertical scrolling
        // off, a bar that appeared would otherwise take height from the cells.
        m_scroll->setFixedHeight(m_canvas->sizeHint().height() + m_scroll->horizontalScrollBar()->sizeHint().height());
    }
    m_canvas->relayout();
    DesignThemed<QWidget>::designThemeDidChange();
}

} // namespace PeloxPatternKit

#include "moc_OvalynCollection.cpp"
