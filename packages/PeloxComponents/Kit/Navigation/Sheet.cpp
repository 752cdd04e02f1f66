/*
 * Computes a sheet's heights, presets and look, and draws the panel around the caller's content.
 * sheetLook() condenses theme, model and disabled state into one value. apply() takes from it what
 * Qt has to hold between paints, namely the margins, the content's palette and the opacity effect,
 * while paintEvent() computes it again for the background and the handle. Changes of the view
 * model or the theme run apply(), which also schedules the repaint.
 */
#include "PeloxComponents/Kit/Navigation/Sheet.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Navigation/SpreadShadow.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Starting values for the presets. glass() and dark() override a few fields each, so an edit here
// reaches them too.
SheetTheme sheetPresetBase() {
    SheetTheme theme;
    theme.cornerRadius = 12;
    theme.padding = EdgeInsets::all(0);
    theme.spacing = 0;
    theme.handleWidth = 40;
    theme.handleHeight = 5;
    theme.handlePaddingTop = 8;
    theme.handlePaddingBottom = 16;
    theme.backgroundColor = ThemeColor::white();
    theme.foregroundColor = SystemColors::label();
    theme.handleColor = SystemColors::gray().opacity(0.5);
    theme.shadowColor = ThemeColor::black().opacity(0.1);
    theme.shadowRadius = 0;
    theme.shadowOffset = {0, 0};
    theme.animation = ThemeAnimation::easeInOut(0.2);
    theme.usesGlassEffect = false;
    return theme;
}

} // namespace

double sheetDetentHeight(PresentationDetent detent, double available) {
    return detent == PresentationDetent::medium ? available / 2 : available;
}

// With 800 available, {medium} gives 400 and {medium, large} gives 800. The empty set needs its
// own answer because the loop would leave the height at 0.
double sheetPresentedHeight(const std::set<PresentationDetent>& detents, double available) {
    if (detents.empty()) {
        return available;
    }
    double tallest = 0;
    for (PresentationDetent detent : detents) {
        tallest = std::max(tallest, sheetDetentHeight(detent, available));
    }
    return tallest;
}

SheetModel SheetModel::default_() {
    return preset<SheetModel>([] {
        return SheetModel{true, {PresentationDetent::medium, PresentationDetent::large}, std::nullopt};
    });
}

SheetModel SheetModel::fullHeight() {
    return preset<SheetModel>([] { return SheetModel{false, {PresentationDetent::large}, std::nullopt}; });
}

SheetModel SheetModel::compact() {
    return preset<SheetModel>([] { return SheetModel{true, {PresentationDetent::medium}, std::nullopt}; });
}

// Built afresh on each call, since the result depends on the argument.
SheetModel SheetModel::withHandle(std::set<PresentationDetent> detents) {
    return {true, std::move(detents), std::nullopt};
}

SheetModel SheetModel::withoutHandle(std::set<PresentationDetent> detents) {
    return {false, std::move(detents), std::nullopt};
}

// The handle's measures have no source in the theme and repeat those of sheetPresetBase(); change
// both together, or themed and preset sheets will place their content differently.
SheetTheme SheetTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    SheetTheme derived;
    derived.cornerRadius = theme.corners()->large();
    derived.padding = EdgeInsets::all(0);
    derived.spacing = 0;
    derived.handleWidth = 40;
    derived.handleHeight = 5;
    derived.handlePaddingTop = 8;
    derived.handlePaddingBottom = 16;
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.handleColor = colors->tertiaryText();
    // Only the colour of the small shadow: a sheet's shadow never spreads.
    derived.shadowColor = theme.shadows()->small().color;
    derived.shadowRadius = 0;
    derived.shadowOffset = {0, 0};
    derived.animation = theme.animations()->fast();
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

SheetTheme SheetTheme::default_() {
    return preset<SheetTheme>([] { return sheetPresetBase(); });
}

// sheetLook() reads neither the background colour nor the shadow once glass is on, but the handle
// and the corner radius still apply.
SheetTheme SheetTheme::glass() {
    return preset<SheetTheme>([] {
        SheetTheme theme = sheetPresetBase();
        theme.backgroundColor = ThemeColor::clear();
        theme.handleColor = ThemeColor::white().opacity(0.6);
        theme.usesGlassEffect = true;
        return theme;
    });
}

SheetTheme SheetTheme::dark() {
    return preset<SheetTheme>([] {
        SheetTheme theme = sheetPresetBase();
        theme.backgroundColor = ThemeColor(QColor::fromRgbF(0.11f, 0.11f, 0.12f));
        theme.foregroundColor = ThemeColor::white();
        theme.handleColor = ThemeColor::white().opacity(0.3);
        return theme;
    });
}

SheetViewModel::SheetViewModel(SheetModel model, bool isPresented, bool isDisabled, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isPresented(isPresented), m_isDisabled(isDisabled) {}

// The static is created on the first call and never deleted. Its state is shared as well:
// presenting or disabling it does so for every sheet that uses it. A sheet that needs state of its
// own needs its own SheetViewModel.
SheetViewModel* SheetViewModel::default_() {
    static SheetViewModel* const shared = new SheetViewModel(SheetModel::default_());
    return shared;
}

SheetViewModel* SheetViewModel::fullHeight() {
    static SheetViewModel* const shared = new SheetViewModel(SheetModel::fullHeight());
    return shared;
}

SheetViewModel* SheetViewModel::compact() {
    static SheetViewModel* const shared = new SheetViewModel(SheetModel::compact());
    return shared;
}

// The handle's measures are filled in even when the handle is hidden; SheetLook::contentTop() is
// what leaves them out of the layout.
SheetLook sheetLook(const SheetTheme& theme, const SheetModel& model, bool isDisabled) {
    SheetLook look;
    look.showsHandle = model.showHandle;
    look.handleSize = {theme.handleWidth, theme.handleHeight};
    look.handleTop = theme.handlePaddingTop;
    look.handleBottom = theme.handlePaddingBottom;
    look.handleColor = theme.handleColor;
    look.foreground = theme.foregroundColor;
    if (theme.usesGlassEffect) {
        // The material alone: no colour, no clip, no shadow.
        look.background = {true, false, GlassShape::rect(theme.cornerRadius), ThemeColor::clear(), std::nullopt,
                           ThemeColor::clear(), 0, QSizeF()};
    } else {
        look.background = {false, false, GlassShape::rect(theme.cornerRadius), theme.backgroundColor, std::nullopt,
                           kitSpreadShadowColor(theme.shadowColor, theme.shadowRadius, theme.shadowOffset),
                           theme.shadowRadius, theme.shadowOffset};
    }
    look.opacity = isDisabled ? 0.6 : 1.0;
    return look;
}

// A null view model gives an enabled sheet with the default model. The column layout must exist
// before the closing apply(), which sets its margins.
Sheet::Sheet(SheetViewModel* viewModel, QWidget* content, std::optional<SheetTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_content(content) {
    const std::optional<QString> identifier = viewModel ? viewModel->model().accessibilityIdentifier : std::nullopt;
    setObjectName(identifier.value_or(QStringLiteral("sheet")));
    m_column = new QVBoxLayout(this);
    m_column->setSpacing(0);
    if (m_content) {
        m_content->setParent(this);
        // Replaces the content's own size policy, so that it fills the space below the handle in
        // both directions.
        m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_column->addWidget(m_content);
    } else {
        m_column->addStretch(1);
    }
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, [this] { apply(); });
    }
    apply();
}

SheetTheme Sheet::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// The look is computed on each call, not cached, so it cannot lag behind the theme or the view
// model. A missing view model counts as not disabled.
SheetLook Sheet::look() const {
    return sheetLook(effective(), m_viewModel ? m_viewModel->model() : SheetModel::default_(),
                     m_viewModel && m_viewModel->isDisabled());
}

void Sheet::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void Sheet::apply() {
    const SheetLook shown = look();
    // The top margin reserves the handle's band: the default preset gives 8 + 5 + 16 = 29 pixels,
    // and a sheet without a handle gives 0.
    m_column->setContentsMargins(0, static_cast<int>(std::lround(shown.contentTop())), 0, 0);
    if (m_content) {
        // Starts from the content's current palette so that roles other than these two survive.
        // Labels draw with WindowText, and text inputs with Text.
        QPalette palette = m_content->palette();
        const QColor ink = shown.foreground.resolved(theme().colorScheme());
        palette.setColor(QPalette::WindowText, ink);
        palette.setColor(QPalette::Text, ink);
        m_content->setPalette(palette);
    }
    // A graphics effect covers the widget together with its children, so the content dims along
    // with the background. An opacity effect that is already installed is reused.
    if (shown.opacity < 1.0) {
        auto* dimming = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!dimming) {
            dimming = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(dimming);
        }
        dimming->setOpacity(shown.opacity);
    } else if (graphicsEffect()) {
        // Qt deletes the effect when it is replaced by null, so an enabled sheet paints directly
        // again, without the detour through an offscreen image.
        setGraphicsEffect(nullptr);
    }
    update();
}

// The background goes first and the handle on top of it. The content is a child widget, which Qt
// paints after this.
void Sheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SheetLook shown = look();
    const ColorScheme scheme = theme().colorScheme();
    const QRectF frame(rect());
    const GlassBackground background = shown.background.resolved(scheme);
    background.paintBehind(painter, frame, scheme);
    background.paintOver(painter, frame);
    if (shown.showsHandle) {
        // Centred horizontally: a 40-wide handle on a 400-wide sheet starts at 180.
        const QRectF handle((frame.width() - shown.handleSize.width()) / 2, shown.handleTop, shown.handleSize.width(),
                            shown.handleSize.height());
        // Half the height rounds the ends fully and makes a capsule: 2.5 for a height of 5.
        const double radius = handle.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(shown.handleColor.resolved(scheme));
        painter.drawRoundedRect(handle, radius, radius);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_Sheet.cpp"
