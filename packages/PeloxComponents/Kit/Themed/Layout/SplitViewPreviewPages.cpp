// The further sample pages of the navigation split view: its styles and
// sidebar widths as tabs, and the interactive demo whose detail column
// follows the item chosen in the sidebar.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationSplitView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QIcon>
#include <QObject>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;
using namespace Symbols::Literals;

namespace {

using SplitStyle = ThemedNavigationSplitViewTheme::Style;
using SidebarWidth = ThemedNavigationSplitViewTheme::SidebarWidth;

// The size every split view sample is drawn at.
constexpr QSize splitPreviewSize(900, 600);

// A scrolling column of links "Item 1" ... "Item <count>"; `chosen`, when
// set, hears which item was clicked.
QWidget* splitSidebar(int count, const std::function<void(int)>& chosen = {}) {
    // Without a parent until setWidget hands it to the scroll area, which then owns it and every
    // link in it.
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int number = 1; number <= count; ++number) {
        auto* link = new ThemedNavigationLink(QObject::tr("Item %1").arg(number), ThemedNavigationLinkTheme::compact(), {});
        // The names are unique within one sidebar, but a tabbed page holds several sidebars with
        // the same names, so a lookup by name there has to start from the sidebar that is meant.
        link->setObjectName(QStringLiteral("splitDemo.item%1").arg(number));
        // An empty function tests false, and calling one would throw, so a sidebar made without a
        // listener gets no connection.
        if (chosen) {
            // The listener is captured by copy because the parameter may refer to a temporary that
            // is gone long before a click. The link is also the context object, so the connection
            // ends with it.
            QObject::connect(link, &QAbstractButton::clicked, link, [chosen, number] { chosen(number); });
        }
        column->addWidget(link);
    }
    // Keeps the links together at the top when they are shorter than the sidebar.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    return scroll;
}

// The equal stretches above and below the views share the spare height, which centres the group:
// with 400 points left over, 200 go above and 200 below. Each view keeps its own width and is
// centred horizontally.
QWidget* centredColumn(int spacing, int padding, const QList<QWidget*>& views) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(spacing);
    layout->addStretch(1);
    for (QWidget* view : views) {
        layout->addWidget(view, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    return box;
}

// Returns a new widget on each call, because every tab's split view needs a detail column of its
// own.
QWidget* sampleDetail() {
    return centredColumn(0, 0, {previewText(QObject::tr("Select an item from the sidebar"), FontRole::title3,
                                            ColorRole::secondaryText)});
}

// Builds the split view that both the tabbed pages and the interactive demo use, starting with
// automatic column visibility and the detail as the preferred column. The sidebar and detail are
// handed over to the split view.
ThemedNavigationSplitView* splitSample(const QString& sidebarTitle, ThemedNavigationSplitViewTheme theme, QWidget* sidebar,
                                       QWidget* detail) {
    auto* viewModel = new ThemedNavigationSplitViewViewModel(
        ThemedNavigationSplitViewModel{ThemedNavigationSplitViewModel::ColumnVisibility::automatic, sidebarTitle,
                                       QObject::tr("Detail"), ThemedNavigationSplitViewModel::PreferredColumn::detail});
    auto* split = new ThemedNavigationSplitView(viewModel, theme, sidebar, detail);
    // The split view's constructor needs the view model first, so the parent can be set only now.
    // From here the view model is deleted with the split view, and as a child it outlives the
    // split view's own destructor.
    viewModel->setParent(split);
    return split;
}

// One tab of a sample page. The label is used twice, on the tab and as the sidebar's title. The
// symbol is a pointer that owns nothing, so its text must last until the page is built.
struct SplitTab {
    QString label;
    const char* symbol;
    ThemedNavigationSplitViewTheme theme;
};

QWidget* splitTabsPage(const QString& id, const QList<SplitTab>& tabs) {
    auto* view = new QTabWidget;
    view->setDocumentMode(true);
    for (const SplitTab& tab : tabs) {
        // A symbol the icon table lacks leaves the tab with its title alone.
        const QString symbol = QString::fromLatin1(tab.symbol);
        const QIcon icon = Symbols::isKnown(symbol) ? Symbols::icon(symbol, previewSystemColor("gray")) : QIcon();
        // Each tab gets its own sidebar of twenty links and its own hint. No listener is passed,
        // so clicking a link leaves the detail as it is.
        ThemedNavigationSplitView* split = splitSample(tab.label, tab.theme, splitSidebar(20), sampleDetail());
        // Applies to automatic widths alone, so that a width fixed by the theme is not overridden
        // here.
        if (tab.theme.sidebarWidth.kind == SidebarWidth::Kind::automatic) {
            // Room for the item titles; the splitter stays movable.
            split->splitter()->setSizes({240, splitPreviewSize.width() - 240});
        }
        view->addTab(split, icon, tab.label);
    }
    // The size covers the tab bar as well, so the split views themselves are slightly lower than
    // 600.
    view->setFixedSize(splitPreviewSize);
    return previewPage(id, 0, {}, {view});
}

// The split view of twenty items whose detail shows the chosen one, or a
// "Select an item" hint before any choice.
class InteractiveSplitViewDemo final : public ThemedSurface {
public:
    // Builds both detail pages up front. A click in the sidebar runs choose(), which fills the
    // second page and switches the stack to it.
    InteractiveSplitViewDemo() : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(QStringLiteral("themed-navigation-split-view.interactive-preview"));
        m_detail = new QStackedWidget;
        m_detail->setObjectName(QStringLiteral("splitDemo.detail"));
        auto* hint = new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("hand.tap"_symbol)),
                                     ThemedImageTheme{{50, 50}, ThemedImageTheme::TintStyle::of(ThemedImageTheme::TintStyle::Kind::secondary), true});
        // Added first, so it has index 0 and is the page the stack shows at the start.
        m_detail->addWidget(centredColumn(12, 0, {hint, previewText(QObject::tr("Select an item"), FontRole::title2,
                                                                    ColorRole::secondaryText)}));
        // The title and text start out empty and stay out of sight on the second page until
        // choose() sets them.
        m_itemTitle = new ThemedText({}, FontRole::title1, ColorRole::primaryText);
        m_itemTitle->setObjectName(QStringLiteral("splitDemo.itemTitle"));
        m_itemText = new ThemedText({}, FontRole::body, ColorRole::secondaryText);
        m_itemText->setObjectName(QStringLiteral("splitDemo.itemText"));
        // An empty holder that keeps the symbol's place above the title; choose() puts a new
        // symbol into its layout each time.
        m_itemImage = new QWidget;
        m_itemImage->setLayout(new QVBoxLayout);
        m_itemImage->layout()->setContentsMargins(0, 0, 0, 0);
        // Must stay the second page added, because choose() selects it by index 1.
        m_detail->addWidget(centredColumn(20, previewPadding, {m_itemImage, m_itemTitle, m_itemText}));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The callback captures this, which holds because the sidebar's links are descendants of
        // the demo and their connections go with them.
        auto* split = splitSample(QObject::tr("Items"), ThemedNavigationSplitViewTheme::standard(),
                                  splitSidebar(20, [this](int number) { choose(number); }), m_detail);
        // The two numbers add up to 840, less than the demo's 900, so they act as weights of 2 to
        // 5 for the width that is really there.
        split->splitter()->setSizes({240, 600});
        layout->addWidget(split);
        // A minimum and not a fixed size, so this demo can grow, unlike the tabbed samples.
        setMinimumSize(splitPreviewSize);
    }

private:
    void choose(int number) {
        m_selected = number;
        // On the first choice the pointer is null and the delete does nothing. Later it removes
        // the previous symbol from the holder and its layout, so there is never more than one. The
        // pointer is replaced on the next line, before anything can use it.
        delete m_symbol;
        // The symbol is built anew for each number, whereas the two texts are updated in place.
        m_symbol = numberedCircleSymbol(number, 60, previewSystemColor("blue"));
        m_symbol->setObjectName(QStringLiteral("splitDemo.itemSymbol"));
        m_itemImage->layout()->addWidget(m_symbol);
        m_itemTitle->setText(QObject::tr("Item %1").arg(number));
        m_itemText->setText(QObject::tr("This is the detail view for item %1").arg(number));
        // Switches only after the symbol and texts are set, so the page appears already filled. On
        // later choices the page is already current and this changes nothing.
        m_detail->setCurrentIndex(1);
    }

    QStackedWidget* m_detail = nullptr;
    QWidget* m_itemImage = nullptr;
    // Owned by the holder's widget tree, not by this pointer; null until the first choice.
    QWidget* m_symbol = nullptr;
    ThemedText* m_itemTitle = nullptr;
    ThemedText* m_itemText = nullptr;
    std::optional<int> m_selected;
};

} // namespace

// The tabs share the same content and differ in the theme preset. The symbol names are plain
// strings here, and splitTabsPage checks them against the icon table before asking for an icon.
QWidget* makeThemedNavigationSplitViewStylesPreview() {
    return splitTabsPage(QStringLiteral("themed-navigation-split-view.styles-preview"),
                         {{QObject::tr("Standard"), "1.circle", ThemedNavigationSplitViewTheme::standard()},
                          {QObject::tr("Emphasized"), "2.circle", ThemedNavigationSplitViewTheme::emphasized()},
                          {QObject::tr("Minimal"), "3.circle", ThemedNavigationSplitViewTheme::minimal()}});
}

// The style is held at standard so that the sidebar width alone varies: 200 fixed, automatic,
// which splitTabsPage starts at 240, and 360 fixed.
QWidget* makeThemedNavigationSplitViewSidebarWidthsPreview() {
    return splitTabsPage(QStringLiteral("themed-navigation-split-view.sidebar-widths-preview"),
                         {{QObject::tr("Narrow"), "sidebar.left"_symbol, {SplitStyle::standard, SidebarWidth::fixed(200)}},
                          {QObject::tr("Default"), "sidebar.leading"_symbol, {SplitStyle::standard, SidebarWidth::automatic()}},
                          {QObject::tr("Wide"), "sidebar.trailing"_symbol, {SplitStyle::standard, SidebarWidth::fixed(360)}}});
}

// The demo is the page itself and is not wrapped by previewPage, which is why its constructor sets
// the page's object name. The caller receives it without a parent.
QWidget* makeThemedNavigationSplitViewInteractivePreview() { return new InteractiveSplitViewDemo; }

} // namespace PeloxComponents::Kit
