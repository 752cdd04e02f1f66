/*
 * Sets a bar against one edge of a view and gives the view the remaining space. The modifier wraps
 * the bar in a surface that paints the background, then place() puts surface and view into a
 * two-cell grid according to the view model's edge, alignment and spacing. Model and theme changes
 * run place() again on the same widgets, so bar and view keep their state. From the inset theme
 * the modifier takes just the background; the helper functions at the end build a modifier with a
 * view model of its own.
 */
#include "PeloxComponents/Kit/Themed/Layout/ThemedSafeAreaInset.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <memory>

namespace PeloxComponents::Kit {

// Keeps the horizontal half of an alignment: bottomLeading gives leading here and bottom in
// verticalProjection(). place() uses this half for bars on the top or bottom edge, where the bar
// can only shift sideways.
HorizontalAlignment horizontalProjection(Alignment alignment) {
    switch (alignment) {
    case Alignment::topLeading:
    case Alignment::leading:
    case Alignment::bottomLeading:
        return HorizontalAlignment::leading;
    case Alignment::topTrailing:
    case Alignment::trailing:
    case Alignment::bottomTrailing:
        return HorizontalAlignment::trailing;
    case Alignment::top:
    case Alignment::center:
    case Alignment::bottom:
        // Leaves the switch for the shared center return, which would also catch a value not
        // listed above.
        break;
    }
    return HorizontalAlignment::center;
}

// The other half, used for bars on the leading or trailing edge: topTrailing gives top, while
// trailing alone gives center.
VerticalAlignment verticalProjection(Alignment alignment) {
    switch (alignment) {
    case Alignment::topLeading:
    case Alignment::top:
    case Alignment::topTrailing:
        return VerticalAlignment::top;
    case Alignment::bottomLeading:
    case Alignment::bottom:
    case Alignment::bottomTrailing:
        return VerticalAlignment::bottom;
    case Alignment::leading:
    case Alignment::center:
    case Alignment::trailing:
        break;
    }
    return VerticalAlignment::center;
}

const ThemedSafeAreaInsetModel& ThemedSafeAreaInsetModel::default_() { return of(Edge::bottom); }
const ThemedSafeAreaInsetModel& ThemedSafeAreaInsetModel::of(Edge edge) {
    // Looked up by the numeric value of the edge without a range check, so the entries must stay
    // in the order of the Edge enumerators.
    static const std::array<ThemedSafeAreaInsetModel, 4> values = {
        ThemedSafeAreaInsetModel{Edge::top, Alignment::center, std::nullopt},
        ThemedSafeAreaInsetModel{Edge::leading, Alignment::center, std::nullopt},
        ThemedSafeAreaInsetModel{Edge::bottom, Alignment::center, std::nullopt},
        ThemedSafeAreaInsetModel{Edge::trailing, Alignment::center, std::nullopt}};
    return values[static_cast<std::size_t>(edge)];
}

// The edge and background arguments are bare enumerator names that the macro puts behind Edge::
// and Kind::, so a misspelt one fails to compile.
#define PELOX_INSET_THEME_PRESET(name, edge, background)                                                                \
    const ThemedSafeAreaInsetTheme& ThemedSafeAreaInsetTheme::name() {                                                 \
        static const ThemedSafeAreaInsetTheme value{Edge::edge, Alignment::center, std::nullopt,                        \
                                                    BackgroundStyle::of(BackgroundStyle::Kind::background)};            \
        return value;                                                                                                   \
    }
PELOX_INSET_THEME_PRESET(default_, bottom, clear)
PELOX_INSET_THEME_PRESET(top, top, clear)
PELOX_INSET_THEME_PRESET(bottom, bottom, clear)
PELOX_INSET_THEME_PRESET(leading, leading, clear)
PELOX_INSET_THEME_PRESET(trailing, trailing, clear)
PELOX_INSET_THEME_PRESET(bottomBar, bottom, secondary)
PELOX_INSET_THEME_PRESET(topBar, top, primary)
#undef PELOX_INSET_THEME_PRESET

QColor safeAreaBarColor(const ThemedSafeAreaInsetTheme::BackgroundStyle& style, const ResolvedTheme& theme) {
    using Kind = ThemedSafeAreaInsetTheme::BackgroundStyle::Kind;
    switch (style.kind) {
    case Kind::custom:
        return style.color;
    case Kind::clear:
        // Shares the transparent return below, so a clear bar lets whatever lies behind it show
        // through.
        break;
    case Kind::primary:
        return theme.color(ColorRole::primaryBackground);
    case Kind::secondary:
        return theme.color(ColorRole::secondaryBackground);
    case Kind::tertiary:
        return theme.color(ColorRole::tertiaryBackground);
    }
    return Qt::transparent;
}

namespace {

// One slot for each edge, indexed by the Edge value as in ThemedSafeAreaInsetModel::of();
// resetShared() casts the index back to an Edge and relies on the same order.
std::array<std::unique_ptr<ThemedSafeAreaInsetViewModel>, 4>& sharedInsetModels() {
    static std::array<std::unique_ptr<ThemedSafeAreaInsetViewModel>, 4> instances;
    return instances;
}

// The bar's surface: its background fills the whole edge strip.
class SafeAreaBarSurface final : public Themed<QWidget> {
public:
    explicit SafeAreaBarSurface(QWidget* parent) : Themed<QWidget>(parent) {}
    ThemedSafeAreaInsetTheme::BackgroundStyle style;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Looks the colour up on each paint instead of storing it, so after a theme change a
        // repaint is enough to show the new one.
        painter.fillRect(rect(), safeAreaBarColor(style, theme()));
    }
};

} // namespace

ThemedSafeAreaInsetViewModel& ThemedSafeAreaInsetViewModel::shared(Edge edge) {
    auto& slot = sharedInsetModels()[static_cast<std::size_t>(edge)];
    // Created on first request and kept, so later calls for the same edge return the same object,
    // with any changes made to it since.
    if (!slot) {
        slot = std::make_unique<ThemedSafeAreaInsetViewModel>(ThemedSafeAreaInsetModel::of(edge));
    }
    return *slot;
}

void ThemedSafeAreaInsetViewModel::resetShared() {
    auto& instances = sharedInsetModels();
    for (std::size_t index = 0; index < instances.size(); ++index) {
        // Skips edges never requested. The others get their model set in place, so modifiers
        // connected to them stay connected.
        if (instances[index]) {
            instances[index]->setModel(ThemedSafeAreaInsetModel::of(static_cast<Edge>(index)));
        }
    }
}

// The widget tree is built once here: the bar becomes a child of the surface and the view a child
// of the modifier, so both are destroyed with it. A null bar leaves an empty surface. The view
// model is not taken over.
ThemedSafeAreaInsetModifier::ThemedSafeAreaInsetModifier(ThemedSafeAreaInsetViewModel* viewModel,
                                                         ThemedSafeAreaInsetTheme insetTheme, QWidget* bar,
                                                         QWidget* view, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_insetTheme(std::move(insetTheme)), m_bar(bar), m_view(view),
      m_grid(new QGridLayout(this)) {
    setObjectName(QStringLiteral("themed.safeAreaInset"));
    auto* surface = new SafeAreaBarSurface(this);
    surface->setObjectName(QStringLiteral("themed.safeAreaInset.bar"));
    surface->style = m_insetTheme.backgroundColor;
    m_barSurface = surface;
    auto* inner = new QGridLayout(surface);
    // Without this the style's default margins would stand between the bar and the edges of its
    // surface.
    inner->setContentsMargins(0, 0, 0, 0);
    if (bar) {
        inner->addWidget(bar, 0, 0);
    }
    m_grid->setContentsMargins(0, 0, 0, 0);
    if (!view) {
        m_view = new QWidget;
    }
    m_view->setParent(this);
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedSafeAreaInsetModifier::place);
    place();
}

void ThemedSafeAreaInsetModifier::themeDidChange() {
    // The spacing is resolved against the theme, so the gap has to be worked out anew.
    place();
    Themed<QWidget>::themeDidChange();
}

// Lays out everything from scratch, so it can run any number of times and after any change of
// edge. Without a view model it leaves the last layout as it is.
void ThemedSafeAreaInsetModifier::place() {
    if (!m_viewModel) {
        return;
    }
    const ThemedSafeAreaInsetModel& model = m_viewModel->model();
    while (m_grid->count() > 0) {
        // Deletes only the layout item, which does not own its widget; bar surface and view live
        // on and are added again below.
        delete m_grid->takeAt(0);
    }
    for (int index = 0; index < 3; ++index) {
        // Stretches outlive the removed items. Going from bottom to top without this reset would
        // leave row 0 at 1 beside row 1 at 1, and the bar would take a share of the view's extra
        // height.
        m_grid->setRowStretch(index, 0);
        m_grid->setColumnStretch(index, 0);
    }
    const std::optional<double> spacing = m_viewModel->resolvedSpacing(theme());
    // A spacing of 7.5 rounds to 8. With no spacing, -1 makes the grid fall back to the default of
    // its style.
    const int gap = spacing ? static_cast<int>(std::lround(*spacing)) : -1;
    m_grid->setSpacing(gap);
    // The cast holds because the constructor gives the surface a QGridLayout; another layout type
    // there would break it.
    auto* innerGrid = static_cast<QGridLayout*>(m_barSurface->layout());
    const bool horizontalEdge = model.edge == Edge::top || model.edge == Edge::bottom;
    if (m_bar) {
        // A bar that stretches along its edge (a row with a spacer) takes the
        // whole edge; the alignment places a bar of its own size.
        const QSizePolicy::Policy along =
            horizontalEdge ? m_bar->sizePolicy().horizontalPolicy() : m_bar->sizePolicy().verticalPolicy();
        // Expanding and MinimumExpanding carry this flag, Preferred does not. An empty alignment
        // lets the bar fill its cell, whereas a set one keeps it at its size hint, so a Preferred
        // bar on the bottom edge with topTrailing sits at the trailing end.
        const bool stretches = (along & QSizePolicy::ExpandFlag) != 0;
        innerGrid->setAlignment(m_bar, stretches ? Qt::Alignment()
                                       : horizontalEdge ? qtAlignment(horizontalProjection(model.alignment))
                                                        : qtAlignment(verticalProjection(model.alignment)));
    }
    switch (model.edge) {
    case Edge::top:
        m_grid->addWidget(m_barSurface, 0, 0);
        m_grid->addWidget(m_view, 1, 0);
        // Stretch goes to the view's row alone, so the bar keeps the height it asks for and the
        // view takes the rest. The other edges follow the same pattern, with columns for leading
        // and trailing.
        m_grid->setRowStretch(1, 1);
        break;
    case Edge::bottom:
        m_grid->addWidget(m_view, 0, 0);
        m_grid->addWidget(m_barSurface, 1, 0);
        m_grid->setRowStretch(0, 1);
        break;
    case Edge::leading:
        m_grid->addWidget(m_barSurface, 0, 0);
        m_grid->addWidget(m_view, 0, 1);
        m_grid->setColumnStretch(1, 1);
        break;
    case Edge::trailing:
        m_grid->addWidget(m_view, 0, 0);
        m_grid->addWidget(m_barSurface, 0, 1);
        m_grid->setColumnStretch(0, 1);
        break;
    }
    m_barSurface->update();
}

ThemedSafeAreaInsetModifier* themedSafeAreaInset(QWidget* view, Edge edge, Alignment alignment,
                                                 std::optional<StackSpacing> spacing,
                                                 const ThemedSafeAreaInsetTheme& theme, QWidget* bar, QWidget* parent) {
    auto* viewModel = new ThemedSafeAreaInsetViewModel(ThemedSafeAreaInsetModel{edge, alignment, spacing});
    auto* modifier = new ThemedSafeAreaInsetModifier(viewModel, theme, bar, view, parent);
    // The modifier needs the view model to be built, so ownership is handed over afterwards; from
    // then on the view model is destroyed with the modifier.
    viewModel->setParent(modifier);
    return modifier;
}

// The edge passed here places the bar; the bottomBar() preset contributes its secondary
// background.
ThemedSafeAreaInsetModifier* themedBottomBar(QWidget* view, QWidget* bar, QWidget* parent) {
    return themedSafeAreaInset(view, Edge::bottom, Alignment::center, std::nullopt, ThemedSafeAreaInsetTheme::bottomBar(),
                               bar, parent);
}

ThemedSafeAreaInsetModifier* themedTopBar(QWidget* view, QWidget* bar, QWidget* parent) {
    return themedSafeAreaInset(view, Edge::top, Alignment::center, std::nullopt, ThemedSafeAreaInsetTheme::topBar(), bar,
                               parent);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedSafeAreaInset.cpp"
