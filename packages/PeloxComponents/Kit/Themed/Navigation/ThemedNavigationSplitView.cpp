/*
 * Shows a sidebar and a detail column side by side in a splitter, each under a title row, with a
 * button that hides or shows the sidebar. The view model holds the state: the button only writes a
 * new visibility to it, and sync carries the state into the widgets on the changed signal. Colours
 * used in painting are read from the theme each time, while the splitter palette and the button
 * icon are stored and need tint to renew them. The column backgrounds are painted by this widget
 * beneath the splitter, so they depend on the splitter's current geometry.
 */
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationSplitView.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// Differs from sidebarFirst only in the preferred column; both leave the visibility automatic,
// which counts as showing the sidebar.
ThemedNavigationSplitViewModel ThemedNavigationSplitViewModel::standard(std::optional<QString> sidebarTitle,
                                                                        std::optional<QString> detailTitle) {
    return {ColumnVisibility::automatic, std::move(sidebarTitle), std::move(detailTitle), PreferredColumn::detail};
}
ThemedNavigationSplitViewModel ThemedNavigationSplitViewModel::sidebarFirst(std::optional<QString> sidebarTitle,
                                                                            std::optional<QString> detailTitle) {
    return {ColumnVisibility::automatic, std::move(sidebarTitle), std::move(detailTitle), PreferredColumn::sidebar};
}
ThemedNavigationSplitViewModel ThemedNavigationSplitViewModel::detailOnly(std::optional<QString> detailTitle) {
    return {ColumnVisibility::detailOnly, std::nullopt, std::move(detailTitle), PreferredColumn::detail};
}

SplitViewVisibility splitViewVisibility(ThemedNavigationSplitViewModel::ColumnVisibility visibility) {
    using Visibility = ThemedNavigationSplitViewModel::ColumnVisibility;
    // Automatic leaves the switch and shares the final return with any value outside the
    // enumeration. Without a default label, a compiler can warn when a new enumerator has no case.
    switch (visibility) {
    case Visibility::detailOnly:
        return SplitViewVisibility::detailOnly;
    case Visibility::all:
        return SplitViewVisibility::all;
    case Visibility::automatic:
        break;
    }
    return SplitViewVisibility::automatic;
}

// Only detailOnly hides the sidebar, so automatic and all look the same here. The toggle and sync
// both ask this function, which keeps the button's action and its label in agreement.
bool splitViewShowsSidebar(SplitViewVisibility visibility) { return visibility != SplitViewVisibility::detailOnly; }

const ThemedNavigationSplitViewTheme::SidebarWidth& ThemedNavigationSplitViewTheme::SidebarWidth::narrow() {
    static const SidebarWidth value = fixed(200);
    return value;
}
const ThemedNavigationSplitViewTheme::SidebarWidth& ThemedNavigationSplitViewTheme::SidebarWidth::regular() {
    static const SidebarWidth value = fixed(280);
    return value;
}
const ThemedNavigationSplitViewTheme::SidebarWidth& ThemedNavigationSplitViewTheme::SidebarWidth::wide() {
    static const SidebarWidth value = fixed(360);
    return value;
}

// Fixed and flexible both yield their ideal width, and the constructor uses it as a starting size
// only; the user can still drag the handle. An empty result means no request, leaving the first
// division to the splitter.
std::optional<double> ThemedNavigationSplitViewTheme::SidebarWidth::requestedWidth() const {
    switch (kind) {
    case Kind::fixed:
    case Kind::flexible:
        return ideal;
    case Kind::automatic:
        break;
    }
    return std::nullopt;
}

// The width argument is evaluated once, when the preset is first used, and later calls return the
// same constant object.
#define PELOX_SPLIT_THEME_PRESET(name, style, width)                                                                    \
    const ThemedNavigationSplitViewTheme& ThemedNavigationSplitViewTheme::name() {                                     \
        static const ThemedNavigationSplitViewTheme value{Style::style, width};                                         \
        return value;                                                                                                   \
    }
// The last two presets keep the standard style and change only the width. Their 200 and 360 are
// separate from the numbers in narrow() and wide(), so a change to one does not reach the other.
PELOX_SPLIT_THEME_PRESET(standard, standard, SidebarWidth::automatic())
PELOX_SPLIT_THEME_PRESET(emphasized, emphasized, SidebarWidth::automatic())
PELOX_SPLIT_THEME_PRESET(minimal, minimal, SidebarWidth::automatic())
PELOX_SPLIT_THEME_PRESET(narrowSidebar, standard, SidebarWidth::fixed(200))
PELOX_SPLIT_THEME_PRESET(wideSidebar, standard, SidebarWidth::fixed(360))
#undef PELOX_SPLIT_THEME_PRESET

bool splitViewEmphasizesDetail(ThemedNavigationSplitViewTheme::Style style) {
    return style == ThemedNavigationSplitViewTheme::Style::emphasized;
}

// The caller owns the result: with a null parent, nothing deletes the view model until someone
// adopts it, as the title-based view constructor does.
ThemedNavigationSplitViewViewModel* ThemedNavigationSplitViewViewModel::standard(std::optional<QString> sidebarTitle,
                                                                                 std::optional<QString> detailTitle,
                                                                                 QObject* parent) {
    return new ThemedNavigationSplitViewViewModel(
        ThemedNavigationSplitViewModel::standard(std::move(sidebarTitle), std::move(detailTitle)), parent);
}
ThemedNavigationSplitViewViewModel* ThemedNavigationSplitViewViewModel::sidebarFirst(std::optional<QString> sidebarTitle,
                                                                                     std::optional<QString> detailTitle,
                                                                                     QObject* parent) {
    return new ThemedNavigationSplitViewViewModel(
        ThemedNavigationSplitViewModel::sidebarFirst(std::move(sidebarTitle), std::move(detailTitle)), parent);
}

namespace {

// Adding the widgets to the layouts makes them children of the column, so the column owns title,
// content and header. The column itself has no parent yet and must be handed to one, here the
// splitter.
QWidget* splitColumn(QWidget* title, QWidget* content, QWidget* header = nullptr) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    if (header) {
        row->addWidget(header);
    }
    row->addWidget(title, 1);
    layout->addLayout(row);
    // An empty widget stands in for missing content. It takes the stretch, which keeps the title
    // row at the top instead of letting it spread over the column's height.
    layout->addWidget(content ? content : new QWidget, 1);
    return column;
}

} // namespace

// The view model must not be null, because its changed signal is connected here. It is not
// adopted; whoever passes it in keeps ownership. Sidebar and detail may be null and then become
// empty columns.
ThemedNavigationSplitView::ThemedNavigationSplitView(ThemedNavigationSplitViewViewModel* viewModel,
                                                     ThemedNavigationSplitViewTheme navigationTheme, QWidget* sidebar,
                                                     QWidget* detail, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_navigationTheme(navigationTheme),
      m_splitter(new QSplitter(Qt::Horizontal, this)),
      m_sidebarTitle(new ThemedText({}, FontRole::headline, ColorRole::primaryText)),
      m_detailTitle(new ThemedText({}, FontRole::headline, ColorRole::primaryText)), m_toggle(new QToolButton) {
    setObjectName(QStringLiteral("themed.navigationSplitView"));
    m_splitter->setObjectName(QStringLiteral("themed.navigationSplitView.splitter"));
    m_toggle->setObjectName(QStringLiteral("themed.navigationSplitView.toggle"));
    m_toggle->setAutoRaise(true);
    m_toggle->setCursor(Qt::PointingHandCursor);
    m_sidebarColumn = splitColumn(m_sidebarTitle, sidebar);
    m_detailColumn = splitColumn(m_detailTitle, detail, m_toggle);
    m_sidebarColumn->setObjectName(QStringLiteral("themed.navigationSplitView.sidebar"));
    m_detailColumn->setObjectName(QStringLiteral("themed.navigationSplitView.detail"));
    // The order of these two calls fixes the indexes: sidebar 0, detail 1. The stretch factor and
    // the pair of sizes below rely on it.
    m_splitter->addWidget(m_sidebarColumn);
    m_splitter->addWidget(m_detailColumn);
    m_splitter->setChildrenCollapsible(false);
    // Only the detail column has a stretch factor, so it takes up the change when the window is
    // resized and the sidebar tends to keep its width.
    m_splitter->setStretchFactor(1, 1);
    if (const std::optional<double> width = m_navigationTheme.sidebarWidth.requestedWidth()) {
        const int side = static_cast<int>(std::lround(*width));
        // The splitter scales these sizes to its real width, so 1000 is a nominal total: a sidebar
        // of 280 gives 280 to 720. The lower limit of 1 keeps the detail size positive for
        // requests of 1000 or more.
        m_splitter->setSizes({side, std::max(1, 1000 - side)});
        m_sidebarColumn->resize(side, m_sidebarColumn->height());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    // Both automatic and all switch to detailOnly, and detailOnly switches to all, so after the
    // first click the button does not return to automatic. The columns are not touched here; that
    // is left to sync.
    connect(m_toggle, &QToolButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->setColumnVisibility(splitViewShowsSidebar(m_viewModel->columnVisibility())
                                                 ? SplitViewVisibility::detailOnly
                                                 : SplitViewVisibility::all);
        }
    });
    // Dragging the handle changes the column rectangles that paintEvent fills, so the whole view
    // is repainted to keep the backgrounds beneath their columns.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { update(); });
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedNavigationSplitView::sync);
    // Both run once by hand, since the signals and theme changes that trigger them later have not
    // happened yet. Without them the button would have no icon and the titles would be blank.
    tint();
    sync();
}

ThemedNavigationSplitView::ThemedNavigationSplitView(std::optional<QString> sidebarTitle,
                                                     std::optional<QString> detailTitle,
                                                     ThemedNavigationSplitViewTheme navigationTheme, QWidget* sidebar,
                                                     QWidget* detail, QWidget* parent)
    : ThemedNavigationSplitView(ThemedNavigationSplitViewViewModel::standard(std::move(sidebarTitle), std::move(detailTitle)),
                                navigationTheme, sidebar, detail, parent) {
    // The view model was created without a parent, so the view adopts it and it is deleted with
    // the view.
    m_viewModel->setParent(this);
}

// Uses isHidden and not isVisible, because a widget counts as not visible until its window is
// shown. This way the answer is right even before the first show.
bool ThemedNavigationSplitView::isSidebarShown() const { return !m_sidebarColumn->isHidden(); }

// Stored colours are renewed before the base class handles the change.
void ThemedNavigationSplitView::themeDidChange() {
    tint();
    Themed<QWidget>::themeDidChange();
}

void ThemedNavigationSplitView::tint() {
    const QColor brand = theme().color(ColorRole::brandPrimary);
    // Starts from this widget's own palette and replaces two roles, so the other colours are kept.
    // The result is set on the splitter, from where its child widgets inherit it.
    QPalette tinted = palette();
    tinted.setColor(QPalette::Highlight, brand);
    tinted.setColor(QPalette::Link, brand);
    m_splitter->setPalette(tinted);
    m_toggle->setIcon(Symbols::icon(QString::fromLatin1("sidebar.left"_symbol), brand));
}

void ThemedNavigationSplitView::sync() {
    if (!m_viewModel) {
        return;
    }
    const bool shows = splitViewShowsSidebar(m_viewModel->columnVisibility());
    m_sidebarColumn->setVisible(shows);
    // The text names what the next click will do, not the current state. The button shows only an
    // icon, so the same text also serves as its accessible name.
    m_toggle->setToolTip(shows ? tr("Hide Sidebar") : tr("Show Sidebar"));
    m_toggle->setAccessibleName(m_toggle->toolTip());
    // Titles are shown as given; an absent one is empty.
    static_cast<ThemedText*>(m_sidebarTitle)->setText(m_viewModel->model().sidebarTitle.value_or(QString()));
    // The cast holds because the constructor fills both title members with ThemedText objects;
    // putting another type there would break it.
    static_cast<ThemedText*>(m_detailTitle)->setText(m_viewModel->model().detailTitle.value_or(QString()));
    update();
}

void ThemedNavigationSplitView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme().color(ColorRole::primaryBackground));
    // Column geometry is relative to the splitter, so it is shifted by the splitter's position to
    // match this painter. A hidden sidebar keeps its old rectangle, which is why it must be
    // skipped.
    if (isSidebarShown()) {
        painter.fillRect(m_sidebarColumn->geometry().translated(m_splitter->pos()),
                         theme().color(ColorRole::secondaryBackground));
    }
    if (splitViewEmphasizesDetail(m_navigationTheme.style)) {
        // The prominent detail column: a raised surface of its own.
        const QRectF detail = QRectF(m_detailColumn->geometry().translated(m_splitter->pos())).adjusted(4, 4, -4, -4);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme().color(ColorRole::separator), 1));
        painter.setBrush(theme().color(ColorRole::secondaryBackground));
        painter.drawRoundedRect(detail, theme().corners().medium(), theme().corners().medium());
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedNavigationSplitView.cpp"
