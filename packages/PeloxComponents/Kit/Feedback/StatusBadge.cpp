/*
 * Sizes and paints a short text on a tinted rounded rectangle. The model carries text, style and
 * fill, and the theme maps style and fill to foreground, background and ring colours. The
 * constructor connects the view model's changed signal to a new accessible name, a new size and a
 * repaint. sizeHint() and paintEvent() resolve the same theme and the same medium-weight font,
 * which keeps the measured box and the drawn text in step. The view model is held weakly; without
 * one the badge paints nothing and measures just its padding and line height.
 */
#include "PeloxComponents/Kit/Feedback/StatusBadge.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace PeloxComponents::Kit {

using BadgeStyle = StatusBadgeModel::Style;
using BadgeFill = StatusBadgeModel::Fill;

// Matched to the fields by position: five style colours, the two text colours, then font, radius,
// paddings, glass, soft opacity and ring width. Several neighbours share a type, so a swapped pair
// would still compile.
StatusBadgeTheme StatusBadgeTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    return {colors->success(),
            colors->warning(),
            colors->error(),
            colors->info(),
            colors->secondaryBackground(),
            colors->onBrandPrimary(),
            colors->secondaryText(),
            theme.typography()->caption2(),
            theme.corners()->small(),
            theme.layout()->spacingSmall(),
            theme.layout()->spacingXS(),
            theme.usesGlassEffect(),
            0.2,
            1};
}

// Fixed values in the same field order as fromTheme(), built from system colours instead of a
// theme.
StatusBadgeTheme StatusBadgeTheme::default_() {
    return preset<StatusBadgeTheme>([] {
        return StatusBadgeTheme{SystemColors::green(),
                                SystemColors::orange(),
                                SystemColors::red(),
                                SystemColors::blue(),
                                SystemColors::gray().opacity(0.2),
                                ThemeColor::white(),
                                SystemColors::secondaryLabel(),
                                ThemeFont::preferred(TextStyle::caption2),
                                6,
                                8,
                                4,
                                false,
                                0.2,
                                1};
    });
}

// The full-strength colour of a style, from which the background, the ring and the text of soft
// badges are derived.
ThemeColor StatusBadgeTheme::color(BadgeStyle style) const {
    switch (style) {
    case BadgeStyle::success:
        return successColor;
    case BadgeStyle::warning:
        return warningColor;
    case BadgeStyle::error:
        return errorColor;
    case BadgeStyle::info:
        return infoColor;
    case BadgeStyle::neutral:
        return neutralColor;
    }
    // Reached when the value matches no enumerator. Having no default case lets compilers warn
    // when a new style is not handled above.
    return neutralColor;
}

// Neutral is decided before the fill, so its text colour is the same on solid and soft badges. For
// the others, a solid error badge uses textColor and a soft one uses errorColor.
ThemeColor StatusBadgeTheme::foregroundColor(BadgeStyle style, BadgeFill fill) const {
    if (style == BadgeStyle::neutral) {
        return neutralTextColor;
    }
    return fill == BadgeFill::solid ? textColor : color(style);
}

// A soft fill is the style's own colour at softFillOpacity, 0.2 in both built-in themes.
ThemeColor StatusBadgeTheme::backgroundColor(BadgeStyle style, BadgeFill fill) const {
    return fill == BadgeFill::solid ? color(style) : color(style).opacity(softFillOpacity);
}

// Uses the same tint as the soft background; paintEvent() draws it on top of that background,
// along the edge.
ThemeColor StatusBadgeTheme::ringColor(BadgeStyle style, BadgeFill fill) const {
    return fill == BadgeFill::soft ? color(style).opacity(softFillOpacity) : ThemeColor::clear();
}

namespace {

// Shared by the five named factories below; the caller owns the result unless it passes a parent.
StatusBadgeViewModel* solidBadge(const QString& text, BadgeStyle style, QObject* parent) {
    return new StatusBadgeViewModel({text, style, BadgeFill::solid}, parent);
}

// Changes the weight on a copy, leaving the theme's font as it was. Measuring and painting must
// both go through here, or the text could outgrow its box.
ThemeFont statusBadgeFont(const StatusBadgeTheme& theme) {
    ThemeFont font = theme.font;
    font.weight = FontWeight::medium;
    return font;
}

} // namespace

StatusBadgeViewModel* StatusBadgeViewModel::success(const QString& text, QObject* parent) {
    return solidBadge(text, BadgeStyle::success, parent);
}
StatusBadgeViewModel* StatusBadgeViewModel::warning(const QString& text, QObject* parent) {
    return solidBadge(text, BadgeStyle::warning, parent);
}
StatusBadgeViewModel* StatusBadgeViewModel::error(const QString& text, QObject* parent) {
    return solidBadge(text, BadgeStyle::error, parent);
}
StatusBadgeViewModel* StatusBadgeViewModel::info(const QString& text, QObject* parent) {
    return solidBadge(text, BadgeStyle::info, parent);
}
StatusBadgeViewModel* StatusBadgeViewModel::neutral(const QString& text, QObject* parent) {
    return solidBadge(text, BadgeStyle::neutral, parent);
}

// Does not take ownership of the view model, and null is accepted. The fixed size policy holds the
// badge to its sizeHint() in a layout.
StatusBadge::StatusBadge(StatusBadgeViewModel* viewModel, std::optional<StatusBadgeTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    setObjectName(QStringLiteral("statusBadge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_viewModel) {
        // A new text changes the width, so the layout is told through updateGeometry() before the
        // repaint. Having the badge as context object ends the connection when the badge is
        // destroyed.
        connect(m_viewModel, &KitViewModel::changed, this, [this] {
            setAccessibleName(m_viewModel->model().text);
            updateGeometry();
            update();
        });
        // The signal reports later changes, so the starting text is set here.
        setAccessibleName(m_viewModel->model().text);
    }
}

// The view model is created without a parent because the badge does not exist yet; parenting it
// afterwards makes the badge delete it.
StatusBadge* StatusBadge::create(StatusBadgeModel model, std::optional<StatusBadgeTheme> theme, QWidget* parent) {
    auto* viewModel = new StatusBadgeViewModel(std::move(model));
    auto* badge = new StatusBadge(viewModel, std::move(theme), parent);
    viewModel->setParent(badge);
    return badge;
}

StatusBadgeTheme StatusBadge::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Padding counts on both sides, and the sums are rounded up so that the text is not cut. With
// paddings of 8 and 4, a text 30.4 wide and 13 high gives 46.4 by 21, so 47 by 21.
QSize StatusBadge::sizeHint() const {
    const StatusBadgeTheme shown = effective();
    const QFontMetricsF metrics(statusBadgeFont(shown).toQFont());
    const QString text = m_viewModel ? m_viewModel->model().text : QString();
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text) + 2 * shown.horizontalPadding)),
            static_cast<int>(std::ceil(metrics.height() + 2 * shown.verticalPadding))};
}

void StatusBadge::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const StatusBadgeTheme shown = effective();
    const StatusBadgeModel& model = m_viewModel->model();
    const ColorScheme scheme = theme().colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    // Painted first, so that the ring and the text lie over it.
    const KitBackground background{shown.usesGlassEffect, false, GlassShape::rect(shown.cornerRadius),
                                   shown.backgroundColor(model.style, model.fill), std::nullopt, ThemeColor::clear(), 0,
                                   QSizeF()};
    background.resolved(scheme).paintBehind(painter, frame, scheme);
    if (model.fill == BadgeFill::soft) {
        // A pen is centred on its path, so the outline moves in by half the ring width to stay
        // inside the widget. With a width of 1 and a radius of 6, the path is inset by 0.5 and has
        // radius 5.5, which puts the ring's outer edge on the badge's own corner.
        const double half = shown.ringWidth / 2;
        painter.setPen(QPen(shown.ringColor(model.style, model.fill).resolved(scheme), shown.ringWidth));
        painter.setBrush(Qt::NoBrush);
        // The radius stops at 0 when half the ring is wider than the corner radius.
        painter.drawRoundedRect(frame.adjusted(half, half, -half, -half), std::max(0.0, shown.cornerRadius - half),
                                std::max(0.0, shown.cornerRadius - half));
    }
    painter.setFont(statusBadgeFont(shown).toQFont());
    // Text on a solid fill stays readable whatever the theme's colours.
    const ThemeColor ink = model.fill == BadgeFill::solid
                               ? readableInk(shown.foregroundColor(model.style, model.fill),
                                             shown.backgroundColor(model.style, model.fill))
                               : shown.foregroundColor(model.style, model.fill);
    // A soft or outlined badge's words read on the tint under them.
    painter.setPen(model.fill == BadgeFill::solid
                       ? ink.resolved(scheme)
                       : readableOnTint(ink.resolved(scheme),
                                        shown.backgroundColor(model.style, model.fill).resolved(scheme), theme()));
    // Centred in the whole widget, so a badge larger than its hint keeps equal space on opposite
    // sides.
    painter.drawText(frame, Qt::AlignCenter, model.text);
}

} // namespace PeloxComponents::Kit

#include "moc_StatusBadge.cpp"
