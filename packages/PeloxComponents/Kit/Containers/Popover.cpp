/*
 * Draws a rounded, shadowed surface around one content widget and keeps the content inside it.
 * apply() derives m_shadowMargin from the effective theme and adds the padding to get the layout's
 * margins; surface() takes the same margin off the widget's rectangle to find where paintEvent()
 * draws. A theme change therefore has to go through apply() before the next paint, or content and
 * surface would drift apart.
 */
#include "PeloxComponents/Kit/Containers/Popover.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// The presets vary only in the shadow's opacity, blur radius and downward offset; padding 16,
// corner radius 12 and a sideways offset of 0 are common to them.
PopoverTheme popoverPreset(double opacity, double radius, double y) {
    return {16, 12, {ThemeColor::black().opacity(opacity), radius, 0, y}, false};
}

} // namespace

PopoverTheme PopoverTheme::fromTheme(const Theme& theme) {
    const ThemeShadow shadow = theme.shadows()->large();
    return {theme.layout()->spacingMedium(), theme.corners()->medium(),
            {shadow.color, shadow.radius, shadow.offset.x(), shadow.offset.y()}, theme.usesGlassEffect()};
}

PopoverTheme PopoverTheme::default_() { return preset<PopoverTheme>([] { return popoverPreset(0.2, 8, 4); }); }
PopoverTheme PopoverTheme::subtle() { return preset<PopoverTheme>([] { return popoverPreset(0.1, 4, 2); }); }
PopoverTheme PopoverTheme::elevated() { return preset<PopoverTheme>([] { return popoverPreset(0.3, 12, 6); }); }

QString popoverIdentifier(const PopoverModel& model) {
    return model.accessibilityIdentifier.value_or(QStringLiteral("popover"));
}

Popover::Popover(PopoverViewModel* viewModel, QWidget* content, std::optional<PopoverTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_content(content) {
    setObjectName(popoverIdentifier(viewModel ? viewModel->model() : PopoverModel::top()));
    auto* layout = new QVBoxLayout(this);
    if (m_content) {
        m_content->setParent(this);
        layout->addWidget(m_content);
    }
    // Makes the size hint the upper limit, so a surrounding layout may shrink the popover but not
    // stretch it past its content.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // Needs the layout installed above, because apply() uses layout() unchecked.
    apply();
}

PopoverTheme Popover::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void Popover::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void Popover::apply() {
    const PopoverTheme shown = effective();
    // The room covers the blur plus the larger offset. The default theme gives 8 + 4 = 12, and
    // with the padding of 16 an inset of 28; the elevated one gives 12 + 6 = 18 and an inset of
    // 34.
    m_shadowMargin = static_cast<int>(
        std::ceil(shown.shadow.radius + std::max(std::abs(shown.shadow.x), std::abs(shown.shadow.y))));
    const int inset = m_shadowMargin + static_cast<int>(std::lround(shown.padding));
    layout()->setContentsMargins(inset, inset, inset, inset);
    update();
}

QRectF Popover::surface() const {
    return QRectF(rect()).adjusted(m_shadowMargin, m_shadowMargin, -m_shadowMargin, -m_shadowMargin);
}

void Popover::paintEvent(QPaintEvent*) {
    const PopoverTheme shown = effective();
    const ColorScheme scheme = theme().colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = surface();
    const GlassShape shape = GlassShape::rect(shown.cornerRadius);
    // Goes first so that the background painted below lies over the shadow.
    paintShadow(painter, shape.path(frame), shown.shadow.color.resolved(scheme), shown.shadow.radius,
                QPointF(shown.shadow.x, shown.shadow.y));
    GlassBackground background;
    background.shape = shape;
    if (shown.usesGlassEffect) {
        background.usesGlassEffect = true;
    } else {
        // The fill comes from the current theme and not from PopoverTheme, so an explicit popover
        // theme changes the shape and shadow but not this colour.
        background.backgroundColor = theme().color(ColorRole::primaryBackground);
    }
    background.paintBehind(painter, frame, scheme);
}

} // namespace PeloxComponents::Kit

#include "moc_Popover.cpp"
