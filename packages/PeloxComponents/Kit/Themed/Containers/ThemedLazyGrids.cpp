/*
 * Turns a grid's layout choice into concrete columns or rows and places cell widgets in them. The
 * path runs from themedLazyGridItems(), which makes the item list, through themedGridTracks(),
 * which turns items and a cross-axis length into tracks, to LazyGridFlowLayout, which recomputes
 * the tracks whenever it measures or places cells. A LazyGridFlow widget wraps one such layout and
 * refills it from the grid's choices when the theme changes. ThemedLazyGrid hands these flows to
 * ThemedLazyStack as ordinary views, so scrolling, the gaps between flows and pinning come from
 * there.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyGrids.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QLayout>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// Generated items carry the spacing themselves, so themedGridTracks() does not need its fallback
// for them. Custom items keep their own optional spacing, and an unset one is filled in there.
std::vector<ThemedGridItem> themedLazyGridItems(const ThemedLazyGridLayout& layout, double spacing) {
    std::vector<ThemedGridItem> items;
    switch (layout.kind) {
    case ThemedLazyGridLayout::Kind::fixed:
        for (int index = 0; index < layout.count; ++index) {
            ThemedGridItem item = ThemedGridItem::flexible(10);
            item.spacing = spacing;
            items.push_back(item);
        }
        break;
    case ThemedLazyGridLayout::Kind::adaptive: {
        ThemedGridItem item = ThemedGridItem::adaptive(layout.minimumSize);
        item.spacing = spacing;
        items.push_back(item);
        break;
    }
    case ThemedLazyGridLayout::Kind::custom:
        items = layout.items;
        break;
    }
    return items;
}

// The first pass sums fixed lengths and gaps, the second assigns starts and lengths. With 320
// available, a gap of 10 and the items fixed(50), flexible, flexible, the share is (320 - 50 - 20)
// / 2 = 125, giving tracks at 0, 60 and 195. Space that an item gives up at its maximum is not
// handed to the others, and minimums can push the tracks past the available length.
std::vector<ThemedGridTrack> themedGridTracks(const std::vector<ThemedGridItem>& items, double available,
                                              double spacing) {
    std::vector<ThemedGridTrack> tracks;
    if (items.empty()) {
        return tracks;
    }
    const auto gapAfter = [spacing](const ThemedGridItem& item) {
        return std::max(0.0, item.spacing.value_or(spacing));
    };
    double fixedLength = 0;
    double gaps = 0;
    int sharing = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].size == ThemedGridItem::Size::fixed) {
            fixedLength += std::max(0.0, items[index].minimum);
        } else {
            ++sharing;
        }
        // The last item's gap is left out here and in the second pass, so the share and the starts
        // agree.
        if (index + 1 < items.size()) {
            gaps += gapAfter(items[index]);
        }
    }
    const double share = sharing > 0 ? std::max(0.0, (available - fixedLength - gaps) / sharing) : 0;
    double at = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const ThemedGridItem& item = items[index];
        const double gap = gapAfter(item);
        const double minimum = std::max(0.0, item.minimum);
        // std::clamp needs a lower bound no greater than the upper one, so a maximum below the
        // minimum is raised to it.
        const double maximum = std::max(minimum, item.maximum);
        switch (item.size) {
        case ThemedGridItem::Size::fixed:
            tracks.push_back({at, minimum, item.alignment});
            at += minimum;
            break;
        case ThemedGridItem::Size::flexible: {
            const double length = std::clamp(share, minimum, maximum);
            tracks.push_back({at, length, item.alignment});
            at += length;
            break;
        }
        case ThemedGridItem::Size::adaptive: {
            // The floor of 1 keeps the divisor in the next step above zero when the minimum and
            // the gap are both 0.
            const double unit = std::max(1.0, minimum);
            // A run of n tracks holds n units but n - 1 gaps, so one gap is added to the share
            // before dividing. A share of 350 with minimum 100 and gap 10 gives floor(360 / 110) =
            // 3 tracks of (350 - 20) / 3 = 110, starting at 0, 120 and 240.
            const int count = std::max(1, static_cast<int>(std::floor((share + gap) / (unit + gap))));
            const double length = std::clamp((share - gap * (count - 1)) / count, minimum, maximum);
            for (int track = 0; track < count; ++track) {
                tracks.push_back({at, length, item.alignment});
                at += length + (track + 1 < count ? gap : 0);
            }
            break;
        }
        }
        if (index + 1 < items.size()) {
            at += gap;
        }
    }
    return tracks;
}

namespace {

// The vertical and horizontal themes are unrelated types with the same field names, so a template
// can fill either.
template <typename GridTheme>
GridTheme lazyGridPreset(ThemedLazyGridLayout layout, ThemedLazySpacing spacing, Qt::Alignment alignment) {
    GridTheme theme;
    theme.layout = std::move(layout);
    theme.alignment = alignment;
    theme.spacing = spacing;
    theme.pinHeaders = false;
    theme.pinFooters = false;
    return theme;
}

} // namespace

// The arguments expand inside a member function of Type, which is why Layout and Spacing resolve
// to the aliases declared there. The lambda captures nothing, so the values must be expressions
// that stand on their own.
#define PELOX_LAZY_GRID_PRESET(Type, name, layoutValue, spacingValue, alignmentValue)                                \
    Type Type::name() {                                                                                             \
        return preset<Type>([] { return lazyGridPreset<Type>(layoutValue, spacingValue, alignmentValue); });        \
    }
// The presets align across the axis alone: AlignHCenter within columns, AlignVCenter within rows.
// The other direction is left open, so arrange() stretches a cell to its line's length, up to the
// cell's maximum size.
PELOX_LAZY_GRID_PRESET(ThemedLazyVGridTheme, default_, Layout::fixed(2), Spacing::comfortable(), Qt::AlignHCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyVGridTheme, twoColumns, Layout::fixed(2), Spacing::comfortable(), Qt::AlignHCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyVGridTheme, threeColumns, Layout::fixed(3), Spacing::comfortable(), Qt::AlignHCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyVGridTheme, fourColumns, Layout::fixed(4), Spacing::comfortable(), Qt::AlignHCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyVGridTheme, adaptive, Layout::adaptive(100), Spacing::comfortable(), Qt::AlignHCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyVGridTheme, compact, Layout::fixed(2), Spacing::compact(), Qt::AlignHCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyVGridTheme, spacious, Layout::fixed(2), Spacing::spacious(), Qt::AlignHCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyHGridTheme, default_, Layout::fixed(2), Spacing::comfortable(), Qt::AlignVCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyHGridTheme, twoRows, Layout::fixed(2), Spacing::comfortable(), Qt::AlignVCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyHGridTheme, threeRows, Layout::fixed(3), Spacing::comfortable(), Qt::AlignVCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyHGridTheme, fourRows, Layout::fixed(4), Spacing::comfortable(), Qt::AlignVCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyHGridTheme, adaptive, Layout::adaptive(100), Spacing::comfortable(), Qt::AlignVCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyHGridTheme, compact, Layout::fixed(2), Spacing::compact(), Qt::AlignVCenter)
PELOX_LAZY_GRID_PRESET(ThemedLazyHGridTheme, spacious, Layout::fixed(2), Spacing::spacious(), Qt::AlignVCenter)
#undef PELOX_LAZY_GRID_PRESET

namespace {

// Cells flowed over the grid's tracks, line after line; the line gap is the
// grid's spacing. Along the axis a line is as long as its longest cell.
class LazyGridFlowLayout final : public QLayout {
public:
    LazyGridFlowLayout(Qt::Orientation orientation, Qt::Alignment alignment, QWidget* parent)
        : QLayout(parent), m_orientation(orientation), m_alignment(alignment) {
        // arrange() uses the whole rectangle and reads no margins, so they have to be zero.
        setContentsMargins(0, 0, 0, 0);
    }
    // The layout owns its items and must delete them; the widgets they refer to belong to their
    // parent widget.
    ~LazyGridFlowLayout() override {
        while (!m_cells.isEmpty()) {
            delete m_cells.takeLast();
        }
    }

    // Until this has supplied items there are no tracks, and arrange() gives cells no room.
    // invalidate() has Qt lay the cells out again with the new values.
    void setResolved(std::vector<ThemedGridItem> items, double spacing) {
        m_items = std::move(items);
        m_spacing = std::max(0.0, spacing);
        invalidate();
    }

    void addItem(QLayoutItem* item) override { m_cells.append(item); }
    int count() const override { return static_cast<int>(m_cells.size()); }
    // An index out of range gives null, which is how Qt's layout code detects the end of the
    // items.
    QLayoutItem* itemAt(int index) const override { return m_cells.value(index); }
    // Ownership of the returned item passes to the caller.
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < m_cells.size() ? m_cells.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return m_orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical; }
    bool hasHeightForWidth() const override { return m_orientation == Qt::Vertical; }
    // Measures with a dry run of arrange(), rounded up so that a fractional length does not cut
    // the last line.
    int heightForWidth(int width) const override { return static_cast<int>(std::ceil(arrange(width, false))); }

    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override {
        if (m_orientation == Qt::Vertical) {
            // The narrowest the tracks go: their minimums and gaps.
            double width = 0;
            // With 0 available, flexible items fall to their minimum and an adaptive one to a
            // single track. Two flexible items of minimum 10 with a gap of 12 give 10 + 12 + 10 =
            // 32.
            for (const ThemedGridTrack& track : themedGridTracks(m_items, 0, m_spacing)) {
                width = std::max(width, track.start + track.length);
            }
            return {static_cast<int>(std::ceil(width)), heightForWidth(std::max(1, geometry().width()))};
        }
        // While the layout has no height there is nothing to divide into rows, so 200 is used for
        // measuring. The height returned is 0, so the rows' minimums do not hold the widget open.
        const int cross = std::max(1, geometry().height() > 0 ? geometry().height() : 200);
        return {static_cast<int>(std::ceil(arrange(cross, false))), 0};
    }

    void setGeometry(const QRect& rect) override {
        // The base call stores the rectangle that minimumSize() later reads through geometry().
        QLayout::setGeometry(rect);
        arrange(m_orientation == Qt::Vertical ? rect.width() : rect.height(), true, rect.topLeft());
    }

private:
    // Places (or measures) the cells for a cross-axis length; returns the
    // length along the axis.
    double arrange(int cross, bool place, QPoint origin = {}) const {
        const bool vertical = m_orientation == Qt::Vertical;
        const std::vector<ThemedGridTrack> tracks = themedGridTracks(m_items, cross, m_spacing);
        const int perLine = static_cast<int>(tracks.size());
        // An empty custom list or a count of 0 or less ends here. Going on would loop forever,
        // since the line loop advances by perLine.
        if (perLine == 0) {
            for (QLayoutItem* cell : m_cells) {
                if (place && cell->widget()) {
                    cell->widget()->setGeometry(QRect());
                }
            }
            return 0;
        }
        double along = 0;
        // Five cells over two tracks make lines of 2, 2 and 1 cells.
        for (int first = 0; first < m_cells.size(); first += perLine) {
            const int last = std::min<int>(static_cast<int>(m_cells.size()), first + perLine);
            double line = 0;
            // The line is measured in full before placing, because its slots all take the length
            // of the longest cell. In a vertical grid, a cell whose height depends on its width is
            // asked at the track's rounded width, the same width its slot gets.
            for (int index = first; index < last; ++index) {
                const QLayoutItem* cell = m_cells[index];
                const ThemedGridTrack& track = tracks[index - first];
                const int trackLength = static_cast<int>(std::lround(track.length));
                line = std::max<double>(line, vertical ? (cell->hasHeightForWidth() ? cell->heightForWidth(trackLength)
                                                                                   : cell->sizeHint().height())
                                                       : cell->sizeHint().width());
            }
            if (place) {
                for (int index = first; index < last; ++index) {
                    QLayoutItem* cell = m_cells[index];
                    const ThemedGridTrack& track = tracks[index - first];
                    // Track starts and `along` stay fractional and are rounded here per slot, so
                    // rounding errors do not add up from line to line.
                    const QRect slot = vertical ? QRect(origin.x() + static_cast<int>(std::lround(track.start)),
                                                        origin.y() + static_cast<int>(std::lround(along)),
                                                        static_cast<int>(std::lround(track.length)),
                                                        static_cast<int>(std::lround(line)))
                                                : QRect(origin.x() + static_cast<int>(std::lround(along)),
                                                        origin.y() + static_cast<int>(std::lround(track.start)),
                                                        static_cast<int>(std::lround(line)),
                                                        static_cast<int>(std::lround(track.length)));
                    // A track's alignment replaces the grid's outright. AlignTop on a column
                    // therefore leaves the horizontal direction open, and its cells fill the
                    // column's width.
                    const Qt::Alignment alignment = track.alignment.value_or(m_alignment);
                    QSize size = cell->sizeHint().boundedTo(slot.size());
                    // Along an axis the alignment leaves open, or one the cell
                    // expands along, the cell fills its slot.
                    const Qt::Orientations expands = cell->expandingDirections();
                    if (!(alignment & Qt::AlignHorizontal_Mask) || expands.testFlag(Qt::Horizontal)) {
                        size.setWidth(std::min(slot.width(), cell->maximumSize().width()));
                    }
                    if (!(alignment & Qt::AlignVertical_Mask) || expands.testFlag(Qt::Vertical)) {
                        size.setHeight(std::min(slot.height(), cell->maximumSize().height()));
                    }
                    // The fixed LeftToRight keeps AlignLeft on the left whatever the widget's
                    // layout direction is.
                    cell->setGeometry(QStyle::alignedRect(Qt::LeftToRight, alignment, size, slot));
                }
            }
            along += line + (last < m_cells.size() ? m_spacing : 0);
        }
        return along;
    }

    Qt::Orientation m_orientation;
    Qt::Alignment m_alignment;
    std::vector<ThemedGridItem> m_items;
    double m_spacing = 0;
    QList<QLayoutItem*> m_cells;
};

// Holds one LazyGridFlowLayout and a pointer to the grid it does not own. The choices are read
// through that pointer each time resolve() runs, while the orientation and alignment are fixed at
// construction.
class LazyGridFlow final : public Themed<QWidget> {
public:
    LazyGridFlow(const ThemedLazyGrid* grid, QWidget* parent) : Themed<QWidget>(parent), m_grid(grid) {
        setObjectName(QStringLiteral("themedLazyGrid.flow"));
        m_layout = new LazyGridFlowLayout(grid->gridChoices().orientation, grid->gridChoices().alignment, this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(grid->gridChoices().orientation == Qt::Vertical);
        setSizePolicy(policy);
        // Comes after m_layout is created, because resolve() writes into it.
        resolve();
    }

    void addCell(QWidget* cell) { m_layout->addWidget(cell); }

    // A spacing step may have another value under the new theme, so the items are rebuilt before
    // the base class handles the change.
    void themeDidChange() override {
        resolve();
        Themed<QWidget>::themeDidChange();
    }

private:
    void resolve() {
        const ThemedLazyGrid::GridChoices& choices = m_grid->gridChoices();
        const double spacing = themedLazySpacingValue(choices.spacing, theme());
        m_layout->setResolved(themedLazyGridItems(choices.layout, spacing), spacing);
    }

    const ThemedLazyGrid* m_grid;
    LazyGridFlowLayout* m_layout;
};

} // namespace

// The stack gets an empty alignment on purpose: with one set, its box layouts would shrink a flow
// to its size hint instead of giving it the full cross-axis length to divide. The grid's own
// alignment applies to cells inside their slots. The base is initialized first, so `choices` is
// still intact when read there and is moved from afterwards.
ThemedLazyGrid::ThemedLazyGrid(ThemedViewModel* viewModel, GridChoices choices, QWidget* parent)
    : ThemedLazyStack(viewModel, {choices.orientation, Qt::Alignment(), choices.spacing, choices.pinHeaders, choices.pinFooters},
                      parent),
      m_gridChoices(std::move(choices)) {
    setObjectName(QStringLiteral("themedLazyGrid"));
}

// The flow starts without a parent; addView() or addSection() gives it one by putting it into a
// layout.
QWidget* ThemedLazyGrid::makeFlow(const QList<QWidget*>& cells) {
    auto* flow = new LazyGridFlow(this, nullptr);
    for (QWidget* cell : cells) {
        flow->addCell(cell);
    }
    return flow;
}

// Loose cells share one flow, created by the first call and kept at that position. If a section is
// added between two calls, the second cell still joins the first one's flow, above or before the
// section.
void ThemedLazyGrid::addCell(QWidget* cell) {
    if (!m_loose) {
        m_loose = makeFlow({});
        addView(m_loose);
    }
    // The cast holds because m_loose is assigned from makeFlow() alone, which creates a
    // LazyGridFlow.
    static_cast<LazyGridFlow*>(m_loose)->addCell(cell);
}

// The cells form one flow that is the section's single view, so the header and footer lie outside
// the tracks and do not take up cell slots.
void ThemedLazyGrid::addGridSection(QWidget* header, const QList<QWidget*>& cells, QWidget* footer) {
    addSection(header, {makeFlow(cells)}, footer);
}

// Computed afresh on each call from the grid's own theme, not read back from the flows.
std::vector<ThemedGridItem> ThemedLazyGrid::items() const {
    return themedLazyGridItems(m_gridChoices.layout, themedLazySpacingValue(m_gridChoices.spacing, theme()));
}

// The object name set here replaces those the two base constructors set before it, so the most
// derived name is the one that stays.
ThemedLazyVGrid::ThemedLazyVGrid(ThemedLazyVGridViewModel* viewModel, ThemedLazyVGridTheme gridTheme, QWidget* parent)
    : ThemedLazyGrid(viewModel,
                     {Qt::Vertical, gridTheme.layout, gridTheme.alignment, gridTheme.spacing, gridTheme.pinHeaders,
                      gridTheme.pinFooters},
                     parent) {
    setObjectName(QStringLiteral("themedLazyVGrid"));
}

// Delegates with a view model it creates itself and then calls adoptViewModel(); the constructor
// above does not make that call for a view model passed in.
ThemedLazyVGrid::ThemedLazyVGrid(ThemedLazyVGridTheme gridTheme, QWidget* parent)
    : ThemedLazyVGrid(new ThemedLazyVGridViewModel(), std::move(gridTheme), parent) {
    adoptViewModel();
}

// Same mapping as the vertical grid with the axis turned: the layout's tracks become rows, and
// lines of cells advance to the right.
ThemedLazyHGrid::ThemedLazyHGrid(ThemedLazyHGridViewModel* viewModel, ThemedLazyHGridTheme gridTheme, QWidget* parent)
    : ThemedLazyGrid(viewModel,
                     {Qt::Horizontal, gridTheme.layout, gridTheme.alignment, gridTheme.spacing, gridTheme.pinHeaders,
                      gridTheme.pinFooters},
                     parent) {
    setObjectName(QStringLiteral("themedLazyHGrid"));
}

// Creates and adopts its own view model, as the vertical grid's matching constructor does.
ThemedLazyHGrid::ThemedLazyHGrid(ThemedLazyHGridTheme gridTheme, QWidget* parent)
    : ThemedLazyHGrid(new ThemedLazyHGridViewModel(), std::move(gridTheme), parent) {
    adoptViewModel();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedLazyGrids.cpp"
