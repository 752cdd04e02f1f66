/*
 * Shows a tree of titled rows, each with an optional symbol and detail text, in a QTreeView
 * coloured from the current theme. setNodes turns the caller's nodes into items of a
 * QStandardItemModel, with the optional parts stored under custom data roles. The row delegate
 * reads those roles back to measure and paint, and asks the view for its look on each call, so it
 * holds no colour or font that could go stale. When the theme changes, apply refreshes the tree's
 * palette and font and lays the rows out again.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedOutlineGroup.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/Symbols.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using OutlineStyle = ThemedOutlineGroupTheme::Style;
using OutlineDensity = ThemedOutlineGroupTheme::Density;

// The braces fill the fields in the order the theme struct declares them, so the two orders must
// change together.
ThemedOutlineGroupTheme outlinePreset(OutlineStyle style, OutlineDensity density, bool indicator) {
    return {style, density, indicator};
}

} // namespace

ThemedOutlineGroupTheme ThemedOutlineGroupTheme::default_() {
    return preset<ThemedOutlineGroupTheme>([] { return outlinePreset(OutlineStyle::automatic, OutlineDensity::comfortable, true); });
}
ThemedOutlineGroupTheme ThemedOutlineGroupTheme::sidebar() {
    return preset<ThemedOutlineGroupTheme>([] { return outlinePreset(OutlineStyle::sidebar, OutlineDensity::comfortable, true); });
}
ThemedOutlineGroupTheme ThemedOutlineGroupTheme::plain() {
    return preset<ThemedOutlineGroupTheme>([] { return outlinePreset(OutlineStyle::plain, OutlineDensity::comfortable, true); });
}
ThemedOutlineGroupTheme ThemedOutlineGroupTheme::compact() {
    return preset<ThemedOutlineGroupTheme>([] { return outlinePreset(OutlineStyle::automatic, OutlineDensity::compact, true); });
}
ThemedOutlineGroupTheme ThemedOutlineGroupTheme::spacious() {
    return preset<ThemedOutlineGroupTheme>([] { return outlinePreset(OutlineStyle::automatic, OutlineDensity::spacious, true); });
}
ThemedOutlineGroupTheme ThemedOutlineGroupTheme::noDisclosureIndicator() {
    return preset<ThemedOutlineGroupTheme>([] { return outlinePreset(OutlineStyle::automatic, OutlineDensity::comfortable, false); });
}

// Padding for one side of a row. sizeHint counts it twice, so compact adds 8 to the height and
// spacious adds 24.
double themedOutlineRowPadding(ThemedOutlineGroupTheme::Density density) {
    switch (density) {
    case OutlineDensity::compact:
        return 4;
    case OutlineDensity::comfortable:
        return 8;
    case OutlineDensity::spacious:
        return 12;
    }
    // Reached only by a value outside the three enumerators, which then gets the comfortable
    // padding.
    return 8;
}

ThemedOutlineLook themedOutlineLook(const ThemedOutlineGroupTheme& outlineTheme, const ResolvedTheme& theme) {
    ThemedOutlineLook look;
    look.rowPadding = themedOutlineRowPadding(outlineTheme.density);
    look.spacing = theme.layout().spacingSmall();
    look.text = theme.color(ColorRole::primaryText);
    look.symbol = theme.color(ColorRole::brandPrimary);
    // Only the sidebar style has a ground of its own; automatic and plain share the primary
    // background.
    look.background = outlineTheme.style == OutlineStyle::sidebar ? theme.color(ColorRole::secondaryBackground)
                                                                  : theme.color(ColorRole::primaryBackground);
    look.font = theme.font(FontRole::body);
    // The tint is flattened onto the background because the detail colour below is chosen against
    // the fill itself. Symbol and background must therefore be set before this line, and selection
    // before detail.
    look.selection = opaqueOver(wrapperOpacity(look.symbol, 0.18), look.background);
    // A row's detail (a size, a count) is quieter than its title but reads on
    // the row, selected or not.
    look.detail = readableOnGrounds(theme.color(ColorRole::secondaryText), look.text, look.background,
                                    {look.background, look.selection});
    return look;
}

namespace {

constexpr int outlineSymbolSide = 16;
// The three roles must stay distinct, since one item can hold a value under each. A role that was
// never set reads back as an invalid QVariant, which is how a missing symbol is recognised.
constexpr int outlineSubtitleRole = Qt::UserRole + 1;
constexpr int outlineSymbolRole = Qt::UserRole + 2;
constexpr int outlineIdRole = Qt::UserRole;

// Borrows the outline view to ask for its look. The delegate is a child of the tree, which is
// itself a child of that view.
class OutlineRowDelegate final : public QStyledItemDelegate {
public:
    OutlineRowDelegate(const ThemedOutlineGroupView* outline, QObject* parent)
        : QStyledItemDelegate(parent), m_outline(outline) {}

    // The height depends on the look alone and not on the index, which the tree's uniform row
    // heights rely on. With a font 15 high and compact padding it is max(15, 16) + 2 * 4 = 24.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const ThemedOutlineLook look = m_outline->look();
        const QFontMetrics metrics(look.font);
        const QString title = index.data(Qt::DisplayRole).toString();
        const QString subtitle = index.data(outlineSubtitleRole).toString();
        int width = metrics.horizontalAdvance(title);
        if (!subtitle.isEmpty()) {
            width += static_cast<int>(look.spacing) + metrics.horizontalAdvance(subtitle);
        }
        if (index.data(outlineSymbolRole).isValid()) {
            width += outlineSymbolSide + static_cast<int>(look.spacing);
        }
        const int content = std::max(metrics.height(), outlineSymbolSide);
        // The extra 8 covers the 2 that paint leaves at the left and some room at the right. With
        // spacing 8, a title 60 wide, a detail 20 wide and a symbol, the width is 60 + 28 + 24 + 8
        // = 120.
        return {width + 8, content + static_cast<int>(std::lround(2 * look.rowPadding))};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ThemedOutlineLook look = m_outline->look();
        // The view uses one painter for many rows, so the font and pen set here must not leak into
        // the next one.
        painter->save();
        if (option.state & QStyle::State_Selected) {
            painter->fillRect(option.rect, look.selection);
        }
        double x = option.rect.left() + 2;
        const QVariant symbol = index.data(outlineSymbolRole);
        if (symbol.isValid()) {
            // QRect::center counts the bottom row of pixels as inside, hence the added half. In a
            // row 25 high starting at 0 the centre is 12, so the symbol starts at 4.5 and leaves
            // 4.5 above and below.
            painter->drawPixmap(QPointF(x, option.rect.center().y() - outlineSymbolSide / 2.0 + 0.5),
                                Symbols::pixmap(symbol.toString(), outlineSymbolSide, look.symbol,
                                                painter->device()->devicePixelRatioF()));
            x += outlineSymbolSide + look.spacing;
        }
        // Title and detail share this rectangle, one aligned to each end. It begins after the
        // symbol, or at the left inset when there is none.
        const QRectF text(x, option.rect.top() + look.rowPadding, option.rect.right() - x,
                          option.rect.height() - 2 * look.rowPadding);
        painter->setFont(look.font);
        painter->setPen(look.text);
        const QString title = index.data(Qt::DisplayRole).toString();
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, title);
        const QString subtitle = index.data(outlineSubtitleRole).toString();
        if (!subtitle.isEmpty()) {
            painter->setPen(look.detail);
            painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, subtitle);
        }
        painter->restore();
    }

private:
    const ThemedOutlineGroupView* m_outline;
};

// Recurses once per level of the tree; an empty list adds nothing, so a leaf ends the descent.
void appendOutlineNodes(QStandardItem* parent, const std::vector<ThemedOutlineNode>& nodes) {
    for (const ThemedOutlineNode& node : nodes) {
        auto* item = new QStandardItem(node.row.title);
        item->setEditable(false);
        item->setData(node.id, outlineIdRole);
        if (node.row.subtitle) {
            item->setData(*node.row.subtitle, outlineSubtitleRole);
        }
        if (node.row.symbol) {
            item->setData(*node.row.symbol, outlineSymbolRole);
        }
        // The subtree is built while the item is still outside the model, so a whole branch
        // arrives with a single row insertion.
        appendOutlineNodes(item, node.children);
        parent->appendRow(item);
    }
}

} // namespace

ThemedOutlineGroupView::ThemedOutlineGroupView(ThemedOutlineGroupTheme outlineTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_outlineTheme(outlineTheme), m_view(new QTreeView(this)) {
    setObjectName(QStringLiteral("themedOutlineGroup"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    m_view->setObjectName(QStringLiteral("themedOutlineGroup.tree"));
    m_view->setHeaderHidden(true);
    m_view->setFrameShape(QFrame::NoFrame);
    // Lets the tree measure one row and use its height for the others; a height that varied by row
    // would break this.
    m_view->setUniformRowHeights(true);
    m_view->setModel(new QStandardItemModel(m_view));
    m_view->setItemDelegate(new OutlineRowDelegate(this, m_view));
    // Comes last because it lays out the tree, which needs the model and delegate in place.
    apply();
}

void ThemedOutlineGroupView::setNodes(const std::vector<ThemedOutlineNode>& nodes) {
    auto* model = static_cast<QStandardItemModel*>(m_view->model());
    model->clear();
    // The root is fetched after clear, which replaces it; a pointer taken earlier would dangle.
    // The reset also drops the tree's expansion state, so groups start collapsed after each call.
    appendOutlineNodes(model->invisibleRootItem(), nodes);
}

void ThemedOutlineGroupView::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void ThemedOutlineGroupView::apply() {
    const ThemedOutlineLook shown = look();
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, shown.background);
    palette.setColor(QPalette::Text, shown.text);
    m_view->setPalette(palette);
    m_view->setFont(shown.font);
    // Font and padding can both alter the row height, so the rows are measured again and not
    // merely repainted.
    m_view->doItemsLayout();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedOutlineGroup.cpp"
