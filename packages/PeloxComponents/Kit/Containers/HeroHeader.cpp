/*
 * Paints a linear gradient behind one content widget in a header of fixed height. The constructor
 * reads the model once, for the object name and the height, and puts the content in a layout
 * without margins. Colours are not stored: paintEvent() works out the effective theme and colour
 * scheme on every paint and takes the gradient's area from the content's current geometry, so it
 * follows both theme and layout.
 */
#include "PeloxComponents/Kit/Containers/HeroHeader.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// Builds three colours ending in clear, which paintEvent() places at 0, 0.5 and 1 along the line
// from top left to bottom right: the first tint passes into the second by the middle and then
// fades out.
HeroHeaderTheme heroPreset(const ThemeColor& first, double firstOpacity, const ThemeColor& second,
                           double secondOpacity) {
    return {{first.opacity(firstOpacity), second.opacity(secondOpacity), ThemeColor::clear()}, {0, 0}, {1, 1}, false};
}

} // namespace

HeroHeaderTheme HeroHeaderTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    return {{colors->brandPrimary().opacity(0.3), colors->brandSecondary().opacity(0.2), ThemeColor::clear()},
            {0, 0},
            {1, 1},
            theme.usesGlassEffect()};
}

HeroHeaderTheme HeroHeaderTheme::default_() {
    return preset<HeroHeaderTheme>([] { return heroPreset(SystemColors::blue(), 0.3, SystemColors::purple(), 0.2); });
}
HeroHeaderTheme HeroHeaderTheme::subtle() {
    return preset<HeroHeaderTheme>([] { return heroPreset(SystemColors::blue(), 0.15, SystemColors::purple(), 0.1); });
}
HeroHeaderTheme HeroHeaderTheme::vivid() {
    return preset<HeroHeaderTheme>([] { return heroPreset(SystemColors::blue(), 0.5, SystemColors::purple(), 0.4); });
}
HeroHeaderTheme HeroHeaderTheme::warm() {
    return preset<HeroHeaderTheme>([] { return heroPreset(SystemColors::orange(), 0.3, SystemColors::red(), 0.2); });
}
HeroHeaderTheme HeroHeaderTheme::cool() {
    return preset<HeroHeaderTheme>([] { return heroPreset(SystemColors::cyan(), 0.3, SystemColors::blue(), 0.2); });
}
HeroHeaderTheme HeroHeaderTheme::sunny() {
    return preset<HeroHeaderTheme>([] { return heroPreset(SystemColors::orange(), 0.3, SystemColors::yellow(), 0.2); });
}

// Only an absent identifier gets the fallback; an empty string is returned as it is.
QString heroHeaderIdentifier(const HeroHeaderModel& model) {
    return model.accessibilityIdentifier.value_or(QStringLiteral("heroheader"));
}

HeroHeader::HeroHeader(HeroHeaderViewModel* viewModel, QWidget* content, std::optional<HeroHeaderTheme> theme,
                       QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_content(content) {
    // A null view model gives the standard model, so the header is then 300 high.
    const HeroHeaderModel model = viewModel ? viewModel->model() : HeroHeaderModel::standard();
    setObjectName(heroHeaderIdentifier(model));
    // The cast drops any fraction: 250.9 becomes 250.
    setFixedHeight(static_cast<int>(model.height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_content) {
        m_content->setParent(this);
        layout->addWidget(m_content);
    }
}

HeroHeaderTheme HeroHeader::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void HeroHeader::paintEvent(QPaintEvent*) {
    // The painted area is the content's, so without content there is nothing to cover.
    if (!m_content) {
        return;
    }
    const HeroHeaderTheme shown = effective();
    const ColorScheme scheme = theme().colorScheme();
    // A child's geometry is in its parent's coordinates, which are the ones this painter uses, so
    // no mapping is needed.
    const QRectF area = m_content->geometry();
    // Scales the theme's unit points to the area. For content 400 by 300 at the origin, (0, 0)
    // stays there and (1, 1) becomes (400, 300), so the gradient's angle follows the content's
    // proportions.
    QLinearGradient gradient(area.left() + area.width() * shown.gradientStartPoint.x(),
                             area.top() + area.height() * shown.gradientStartPoint.y(),
                             area.left() + area.width() * shown.gradientEndPoint.x(),
                             area.top() + area.height() * shown.gradientEndPoint.y());
    const auto count = shown.gradientColors.size();
    for (qsizetype index = 0; index < count; ++index) {
        // Spreads the colours evenly from 0 to 1. A single colour goes to 0, since count - 1 would
        // make the division 0 by 0.
        gradient.setColorAt(count == 1 ? 0.0 : static_cast<double>(index) / static_cast<double>(count - 1),
                            shown.gradientColors[index].resolved(scheme));
    }
    QPainter painter(this);
    painter.fillRect(area, gradient);
    // Drawn after the gradient so that the glass lies over it, with square corners to match the
    // filled rectangle.
    if (shown.usesGlassEffect) {
        GlassBackground glass;
        glass.usesGlassEffect = true;
        glass.shape = GlassShape::rect(0);
        glass.paintBehind(painter, area, scheme);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_HeroHeader.cpp"
