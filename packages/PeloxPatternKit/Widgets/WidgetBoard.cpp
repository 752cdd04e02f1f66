/*
 * Places children on a column grid whose arithmetic lives in the geometry helpers. Each child
 * carries its brick as a dynamic property, which the layout reads afresh whenever it needs a
 * height or frames. Both then use the column count for the width at hand, so the height reported
 * to the parent fits the frames set later. The board widget wraps the layout and tells its own
 * parent that its height depends on its width.
 */
#include "PeloxPatternKit/Widgets/WidgetBoard.h"

#include "PeloxPatternKit/Data/WidgetBoardGeometry.h"

#include <algorithm>
#include <cmath>

namespace PeloxPatternKit {

namespace Geometry = WidgetBoardGeometry;

// A null widget, as from a spacer or nested layout item, and a widget without the mark both give
// the default.
WidgetBrick WidgetBrickLayoutKey::read(const QWidget* widget) {
    const QVariant value = widget == nullptr ? QVariant() : widget->property(property);
    return value.isValid() ? static_cast<WidgetBrick>(value.toInt()) : defaultValue;
}

QWidget* widgetBrick(QWidget* widget, WidgetBrick brick) {
    widget->setProperty(WidgetBrickLayoutKey::property, static_cast<int>(brick));
    return widget;
}

WidgetBoardLayout::WidgetBoardLayout(int columns, QWidget* parent) : QLayout(parent), m_columns(columns) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(static_cast<int>(Geometry::spacing));
}

// A count below 1 is raised to 1, because 0 means that no narrow form is set. Invalidating makes
// the new columns take effect at the next layout pass.
void WidgetBoardLayout::setNarrowColumns(int columns, int belowWidth) {
    m_narrowColumns = std::max(columns, 1);
    m_narrowBelow = belowWidth;
    invalidate();
}

// The limit itself is still wide: with 600 given, 599 uses the narrow columns and 600 the normal
// ones.
int WidgetBoardLayout::columnsAt(int width) const {
    return m_narrowColumns > 0 && width < m_narrowBelow ? m_narrowColumns : m_columns;
}

// The layout owns its items, and QLayout leaves their deletion to the subclass. takeAt returns
// null once the list is empty, which ends the loop. The widgets belong to their parent and are not
// deleted here.
WidgetBoardLayout::~WidgetBoardLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void WidgetBoardLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* WidgetBoardLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

// The item leaves the list and the caller then owns it.
QLayoutItem* WidgetBoardLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

// One brick per item in the same order; setGeometry relies on this when it matches frames to items
// by index.
std::vector<WidgetBrick> WidgetBoardLayout::bricks() const {
    std::vector<WidgetBrick> result;
    result.reserve(static_cast<std::size_t>(m_items.size()));
    for (const QLayoutItem* item : m_items) {
        result.push_back(WidgetBrickLayoutKey::read(item->widget()));
    }
    return result;
}

QSize WidgetBoardLayout::sizeHint() const {
    const double width = Geometry::idealWidth(m_columns);
    return {static_cast<int>(std::ceil(width)), heightForWidth(static_cast<int>(std::ceil(width)))};
}

// Sets no lower bound from the children, so the board can be made as narrow as its surroundings
// ask.
QSize WidgetBoardLayout::minimumSize() const {
    return {0, 0};
}

int WidgetBoardLayout::heightForWidth(int width) const {
    return static_cast<int>(std::ceil(Geometry::height(bricks(), columnsAt(width), width)));
}

void WidgetBoardLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const std::vector<Geometry::Frame> frames = Geometry::frames(bricks(), columnsAt(rect.width()), rect.width());
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const Geometry::Frame& frame = frames[static_cast<std::size_t>(i)];
        const QRectF placed(rect.left() + frame.x, rect.top() + frame.y, frame.width, frame.height);
        // Exactly the frame: the child is not asked how big it wants to be.
        if (QWidget* widget = m_items[i]->widget()) {
            // Rounds the edges rather than the width, so children that share an edge still meet.
            // The 1 is taken off because QRect counts its bottom-right corner as inside. A left of
            // 10.4 and a width of 100.4 give the pixels 10 to 110, which is 101 wide.
            widget->setGeometry(QRect(QPoint(static_cast<int>(std::lround(placed.left())),
                                             static_cast<int>(std::lround(placed.top()))),
                                      QPoint(static_cast<int>(std::lround(placed.right())) - 1,
                                             static_cast<int>(std::lround(placed.bottom())) - 1)));
        } else {
            m_items[i]->setGeometry(placed.toRect());
        }
    }
}

WidgetBoard::WidgetBoard(QWidget* parent) : QWidget(parent), m_layout(new WidgetBoardLayout(Geometry::columnCount, this)) {
    setObjectName(QStringLiteral("widgetBoard"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a parent layout would not ask for the height at a given width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WidgetBoard::addWidget(QWidget* widget) {
    m_layout->addWidget(widget);
}

void WidgetBoard::addWidget(QWidget* widget, WidgetBrick brick) {
    // Marks the child before it enters the layout, so the first pass already sees its brick.
    m_layout->addWidget(widgetBrick(widget, brick));
}

} // namespace PeloxPatternKit

#include "moc_WidgetBoard.cpp"
