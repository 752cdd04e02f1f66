/*
 * Builds the sample widgets shown for registry components. componentPreviewBuilder maps a
 * component id to a builder, and nothing is created until that builder is called with a parent. A
 * builder either assembles a kit component from sample content here, wraps a page of the themed
 * gallery, or hands the id to makeComponentMockup. The kit samples share a pattern: previewColumn
 * lays out the content, the component is made from a view model and that content, and a view model
 * made for one sample is then parented to the component so that both are destroyed together.
 */
#include "PeloxComponents/ComponentRegistry/ComponentPreviews.h"

#include "PeloxComponents/ComponentRegistry/PreviewMockups.h"
#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/Cards/Card.h"
#include "PeloxComponents/Kit/Containers/HeroHeader.h"
#include "PeloxComponents/Kit/Containers/Popover.h"
#include "PeloxComponents/Kit/Help/HelpViews.h"
#include "PeloxComponents/Kit/Navigation/Sheet.h"
#include "PeloxComponents/Kit/Navigation/Sidebar.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents {

using namespace Symbols::Literals;

namespace {

// A text in a theme font (with an optional weight) and a fixed colour, or a
// symbol at a point size.
class PreviewFixedInk final : public Themed<QWidget> {
public:
    // Leaves m_symbol empty, which is what makes sizeHint and paintEvent treat the widget as text.
    PreviewFixedInk(QString text, FontRole font, QFont::Weight weight, QColor color, QWidget* parent)
        : Themed<QWidget>(parent), m_text(std::move(text)), m_font(font), m_weight(weight), m_color(color) {}
    // Expects a non-empty symbol name; with an empty one the widget would measure and paint itself
    // as an empty text.
    PreviewFixedInk(QString symbol, double side, QColor color, QWidget* parent)
        : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_side(side), m_color(color) {}

    QSize sizeHint() const override {
        if (!m_symbol.isEmpty()) {
            // Rounds up so that a fractional side has room: 20.3 asks for 21, while painting
            // rounds to the nearest and draws 20.
            const int side = static_cast<int>(std::ceil(m_side));
            return {side, side};
        }
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(m_text) + 2, metrics.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!m_symbol.isEmpty()) {
            const int side = static_cast<int>(std::lround(m_side));
            // Centres the symbol in whatever size the layout gave: 60 in a width of 80 starts at
            // 10. The device pixel ratio is passed along so the pixmap can suit high-density
            // screens.
            painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0),
                               Symbols::pixmap(m_symbol, side, m_color, devicePixelRatioF()));
            return;
        }
        painter.setFont(font());
        painter.setPen(m_color);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
    }

private:
    // Hides QWidget::font() within this class, so measuring and painting use the same theme font
    // and weight. It asks the theme on each call instead of storing a font.
    QFont font() const {
        QFont shown = theme().font(m_font);
        shown.setWeight(m_weight);
        return shown;
    }

    QString m_text;
    FontRole m_font = FontRole::body;
    QFont::Weight m_weight = QFont::Normal;
    QString m_symbol;
    double m_side = 0;
    QColor m_color;
};

// Takes ownership of the children by making them children of the column, in list order from the
// top. The alignment keeps each child at its preferred width instead of stretching it. With a null
// parent the caller must pass the column on to an owner.
QWidget* previewColumn(QWidget* parent, Qt::Alignment alignment, int spacing, int padding,
                       std::initializer_list<QWidget*> children) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(spacing);
    for (QWidget* child : children) {
        child->setParent(column);
        layout->addWidget(child, 0, alignment);
    }
    return column;
}

QWidget* previewPopover(QWidget* parent) {
    auto* viewModel = new Kit::PopoverViewModel(Kit::PopoverModel{Qt::TopEdge, std::nullopt});
    QWidget* content = previewColumn(nullptr, Qt::AlignHCenter, 12, 0,
                                     {new ThemedText(QObject::tr("Popover Content"), FontRole::headline,
                                                     ColorRole::primaryText),
                                      new ThemedText(QObject::tr("Glass effect with shadow"), FontRole::caption,
                                                     ColorRole::secondaryText)});
    auto* popover = new Kit::Popover(viewModel, content, Kit::PopoverTheme::default_(), parent);
    // The view model has to exist before the popover, whose constructor takes it, so it can get
    // its parent only afterwards.
    viewModel->setParent(popover);
    popover->setFixedSize(200, 100);
    return popover;
}

QWidget* previewHeroHeader(QWidget* parent) {
    auto* viewModel = new Kit::HeroHeaderViewModel(Kit::HeroHeaderModel{300, true, std::nullopt});
    QWidget* content = previewColumn(
        nullptr, Qt::AlignHCenter, 12, 0,
        {new PreviewFixedInk(QString::fromLatin1("sparkles"_symbol), 60, Qt::white, nullptr),
         new PreviewFixedInk(QObject::tr("Hero Header"), FontRole::largeTitle, QFont::Bold, Qt::white, nullptr)});
    // Equal stretches above and below the two children centre them vertically. The cast is needed
    // because layout() returns a plain QLayout, and it holds because previewColumn installs a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(content->layout())->insertStretch(0, 1);
    static_cast<QVBoxLayout*>(content->layout())->addStretch(1);
    auto* header = new Kit::HeroHeader(viewModel, content, Kit::HeroHeaderTheme::default_(), parent);
    viewModel->setParent(header);
    return header;
}

QWidget* previewCard(QWidget* parent) {
    auto* viewModel = new Kit::CardViewModel(Kit::CardModel{QObject::tr("Card Title"), std::nullopt, std::nullopt}, false);
    QWidget* content = previewColumn(nullptr, Qt::AlignLeft, 8, 0,
                                     {new ThemedText(QObject::tr("Card Content"), FontRole::body, ColorRole::primaryText),
                                      new ThemedText(QObject::tr("With glass effect support"), FontRole::caption,
                                                     ColorRole::secondaryText)});
    // Lets the content take the width on offer, with its texts kept at the left edge by the
    // column's alignment.
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The card sits in a holder that adds a margin of 16 on each side. The holder is what gets
    // returned, while the view model belongs to the card.
    auto* padded = new QWidget(parent);
    auto* layout = new QVBoxLayout(padded);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* card = new Kit::Card(viewModel, content, Kit::CardTheme::standard(), padded);
    viewModel->setParent(card);
    layout->addWidget(card);
    return padded;
}

// Unlike the other kit samples, this one does not parent its view model to the component: it is
// shared, and tying it to one sheet would destroy it along with that sheet while others still use
// it.
QWidget* previewSheet(QWidget* parent) {
    const Kit::SheetTheme theme = Kit::SheetTheme::default_();
    // The preset's white sheet keeps its text readable in a dark theme too.
    const QColor fill = theme.backgroundColor.resolved(ColorScheme::light);
    auto* title = new Kit::KitRoleText(QObject::tr("Sheet Content"), FontRole::title2, ColorRole::primaryText);
    title->setWeight(QFont::DemiBold);
    auto* note = new Kit::KitRoleText(QObject::tr("Supports glass effects and theming"), FontRole::body,
                                      ColorRole::secondaryText);
    // Both texts are matched to the light fill actually behind them, whatever scheme the
    // surrounding theme has.
    for (Kit::KitRoleText* text : {title, note}) text->setReadableOn(fill);
    QWidget* content = previewColumn(nullptr, Qt::AlignHCenter, 16, 16, {title, note});
    // Every sheet preview shares the one default sheet view model.
    return new Kit::Sheet(Kit::SheetViewModel::default_(), content, theme, parent);
}

QWidget* previewSidebar(QWidget* parent) {
    auto* viewModel = new Kit::SidebarViewModel(Kit::SidebarModel{QObject::tr("Sidebar"), std::nullopt}, false);
    // Starts empty because the items are made in the loop, each with the column as its parent.
    QWidget* content = previewColumn(nullptr, Qt::AlignLeft, 12, 16, {});
    for (int number = 1; number <= 5; ++number) {
        auto* item = new ThemedText(QObject::tr("Item %1").arg(number), FontRole::body, ColorRole::primaryText, content);
        // With 4 below one item, the column's spacing of 12 and 4 above the next, the contents of
        // neighbouring items lie 20 apart.
        item->setContentsMargins(0, 4, 0, 4);
        content->layout()->addWidget(item);
    }
    auto* sidebar = new Kit::Sidebar(viewModel, content, Kit::SidebarTheme::default_(), parent);
    viewModel->setParent(sidebar);
    return sidebar;
}

// The themed wrappers' gallery pages, centred 20 apart, padded, full width.
ComponentPreviewBuilder previewThemedPage(const char* previewId) {
    // Captures the pointer, not the characters, so the id must outlive the builder; the callers
    // here pass string literals. The page is looked up when the builder runs, not when it is made.
    return [previewId](QWidget* parent) -> QWidget* {
        const Kit::ThemedPreviewEntry* page = Kit::findThemedPreview(QString::fromLatin1(previewId));
        // An id the gallery does not know gives a null widget, so whoever runs the builder must
        // allow for null.
        if (!page) return nullptr;
        auto* holder = new QWidget(parent);
        holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(20);
        // The page is built without a parent; adding it to the layout makes it a child of the
        // holder.
        layout->addWidget(page->build(), 0, Qt::AlignHCenter);
        return holder;
    };
}

} // namespace

// Ids are matched exactly, including case. An unknown id gives an empty builder, which the caller
// must test for before calling it.
ComponentPreviewBuilder componentPreviewBuilder(const QString& id) {
    if (id == u"sheet") return previewSheet;
    if (id == u"sidebar") return previewSidebar;
    if (id == u"themed-picker") return previewThemedPage("themed-picker");
    if (id == u"themed-slider") return previewThemedPage("themed-slider");
    // The gallery spells this id and the date picker's with one more hyphen than the registry
    // does, so the two forms must not be made alike here.
    if (id == u"themed-progressview") return previewThemedPage("themed-progress-view");
    if (id == u"themed-datepicker") return previewThemedPage("themed-date-picker");
    if (id == u"popover") return previewPopover;
    if (id == u"hero-header") return previewHeroHeader;
    if (id == u"card") return previewCard;
    if (id == u"pelox-helpkit") {
        return [](QWidget* parent) -> QWidget* { return Kit::PeloxHelpTitleRow::registryPreview(parent); };
    }
    // Built once and shared by later calls. An id has to be listed here to reach
    // makeComponentMockup.
    static const QStringList mockups{QStringLiteral("form-components"), QStringLiteral("image-picker"),
                                     QStringLiteral("timeout-async-image"), QStringLiteral("search-bar"),
                                     QStringLiteral("message-view"), QStringLiteral("analytics-artwork"),
                                     QStringLiteral("safari-analytics-artwork"), QStringLiteral("artwork-view")};
    if (mockups.contains(id)) {
        // Captures a copy of the id, because the builder can run long after the reference passed
        // in has gone.
        return [id](QWidget* parent) -> QWidget* { return makeComponentMockup(id, parent); };
    }
    return {};
}

} // namespace PeloxComponents
