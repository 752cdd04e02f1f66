/*
 * Paints a statistic by hand: an icon tile and a trend pill in the top row, then the value and its
 * label. statsCardLook turns the view model and an appear fraction into texts, opacities, a scale
 * and an offset, and paintEvent places them. Repaints come from two sources: the m_appear
 * animation, which stores its value in m_appearProgress, and the changed signal of the bound view
 * model. setViewModel can swap the view model, and bind moves the connection and the names over.
 * sizeHint repeats the vertical sums of paintEvent, so the two must change together.
 */
#include "PeloxComponents/Kit/Cards/StatsCard.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QVariantAnimation>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Fields not set here, such as the value font and the icon sizes, keep the struct's defaults.
StatsCardTheme statsPreset(ThemeColor fill, ThemeColor accent, ThemeColor trend) {
    StatsCardTheme theme;
    theme.backgroundColor = std::move(fill);
    theme.foregroundColor = SystemColors::label();
    theme.accentColor = std::move(accent);
    theme.trendColor = std::move(trend);
    theme.labelFont = ThemeFont::preferred(TextStyle::caption1);
    theme.trendFont = ThemeFont::preferred(TextStyle::caption1);
    theme.shadowColor = ThemeColor::black().opacity(0.08);
    return theme;
}

} // namespace

// Accent and trend take the same button colour, so under an app theme the icon and the pill match.
// The value font and the icon sizes are not derived and keep the struct's defaults.
StatsCardTheme StatsCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    StatsCardTheme derived;
    derived.cornerRadius = theme.corners()->medium();
    derived.padding = EdgeInsets::all(theme.layout()->spacingMedium());
    derived.spacing = theme.layout()->spacingSmall();
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.accentColor = colors->buttonPrimary();
    derived.trendColor = colors->buttonPrimary();
    derived.labelFont = theme.typography()->caption();
    derived.trendFont = theme.typography()->caption();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.animation = theme.animations()->fast();
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

// The one preset whose trend colour, green, differs from its accent, blue.
StatsCardTheme StatsCardTheme::default_() {
    return preset<StatsCardTheme>(
        [] { return statsPreset(SystemColors::blue().opacity(0.1), SystemColors::blue(), SystemColors::green()); });
}
StatsCardTheme StatsCardTheme::success() {
    return preset<StatsCardTheme>(
        [] { return statsPreset(SystemColors::green().opacity(0.1), SystemColors::green(), SystemColors::green()); });
}
StatsCardTheme StatsCardTheme::warning() {
    return preset<StatsCardTheme>([] {
        return statsPreset(SystemColors::orange().opacity(0.1), SystemColors::orange(), SystemColors::orange());
    });
}
StatsCardTheme StatsCardTheme::error() {
    return preset<StatsCardTheme>(
        [] { return statsPreset(SystemColors::red().opacity(0.1), SystemColors::red(), SystemColors::red()); });
}

// Pure function of its arguments. At an appear fraction of 0.5 the icon scale is 0.8 + 0.1 = 0.9,
// both opacities are 0.5 and the value sits 5 below its place. A view model that is not visible
// counts as 0 whatever the fraction: scale 0.8, transparent text, offset 10.
StatsCardLook statsCardLook(const StatsCardViewModel& viewModel, double appearProgress) {
    const StatsCardModel& model = viewModel.model();
    const double shown = viewModel.isVisible() ? std::clamp(appearProgress, 0.0, 1.0) : 0.0;
    StatsCardLook look;
    look.showsIcon = model.icon.has_value();
    // A missing trend and an empty one are treated alike: no pill, and nothing added to the
    // accessible name.
    look.showsTrend = model.trend && !model.trend->isEmpty();
    look.iconScale = 0.8 + 0.2 * shown;
    look.trendOpacity = shown;
    look.valueOpacity = shown;
    look.valueOffset = 10 * (1 - shown);
    // The painted value is the animated text, while the accessible name below uses the model's
    // final one, so it does not change with each step of the animation.
    look.value = viewModel.animatedValue();
    look.accessibilityIdentifier = model.accessibilityIdentifier.value_or(QStringLiteral("StatsCard"));
    QStringList content{model.value, model.label};
    if (look.showsTrend) {
        content << *model.trend;
    }
    // Drops empty parts so the joined name has no stray commas: value "42" with an empty label
    // gives "42", not "42, ".
    content.removeAll(QString());
    look.accessibleName = content.join(QStringLiteral(", "));
    return look;
}

// The view model must not be null, since its visibility is read at the end. It is not owned and
// may be destroyed before the card.
StatsCard::StatsCard(StatsCardViewModel* viewModel, std::optional<StatsCardTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent),
      m_viewModel(viewModel),
      m_explicitTheme(std::move(theme)),
      m_appear(new QVariantAnimation(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_appear->setStartValue(0.0);
    m_appear->setEndValue(1.0);
    m_appear->setDuration(600);
    m_appear->setEasingCurve(QEasingCurve::OutCubic);
    // Keeps the animation's value in a member, because look and paintEvent may run at other times
    // than its ticks.
    connect(m_appear, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_appearProgress = value.toDouble();
        update();
    });
    bind();
    // A view model that is already visible has made its entrance, perhaps in another card, so this
    // one starts in the end state.
    if (viewModel->isVisible()) {
        m_appearProgress = 1;
    }
}

// Drops the old connection first, so a replaced view model no longer repaints this card and
// repeated calls do not stack up connections. On the first call there is nothing to drop.
void StatsCard::bind() {
    disconnect(m_changed);
    if (!m_viewModel) {
        return;
    }
    // The fraction passed makes no difference here: only the identifier and the accessible name
    // are read, and neither depends on it.
    const StatsCardLook shown = statsCardLook(*m_viewModel, 1);
    setObjectName(shown.accessibilityIdentifier);
    setAccessibleName(shown.accessibleName);
    m_changed = connect(m_viewModel, &KitViewModel::changed, this, [this] { update(); });
}

// Null is ignored and the current view model stays. Passing the same one again does nothing
// either, so it causes no value change.
void StatsCard::setViewModel(StatsCardViewModel* viewModel) {
    if (viewModel == m_viewModel || viewModel == nullptr) {
        return;
    }
    // Must be read before m_viewModel is replaced. It stays empty when the old view model is gone,
    // and then there is no earlier value to compare with.
    const std::optional<QString> shownValue =
        m_viewModel ? std::optional<QString>(m_viewModel->model().value) : std::nullopt;
    m_viewModel = viewModel;
    bind();
    // The new view model is told of a change only if the text on the card differs, for example
    // from "12" to "15". A swap that keeps the same value passes quietly.
    if (shownValue && *shownValue != viewModel->model().value) {
        viewModel->handleValueChange();
    }
    updateGeometry();
    update();
}

StatsCardTheme StatsCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

StatsCardLook StatsCard::look() const {
    return m_viewModel ? statsCardLook(*m_viewModel, m_appearProgress) : StatsCardLook{};
}

void StatsCard::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (!m_viewModel) {
        return;
    }
    // Read before handleAppear, which may change it; the entrance should play only on the first
    // appearance.
    const bool wasVisible = m_viewModel->isVisible();
    const bool animated = !reducesMotion(this);
    m_viewModel->handleAppear(animated);
    if (!wasVisible && animated) {
        m_appear->start();
    } else {
        // Under reduced motion, or when the view model was visible before, the card goes straight
        // to the end state.
        m_appearProgress = 1;
    }
}

// Each text takes one line and is elided, so the height depends on the fonts and the theme but not
// on the texts or the width. With padding 16, a top row of 40, spacing 8, a value line of 30 and a
// label line of 15 it is 16 + 40 + 8 + 30 + 4 + 15 + 16 = 129, plus twice the shadow margin.
QSize StatsCard::sizeHint() const {
    const StatsCardTheme current = effective();
    const KitBackground background{false, false, {}, current.backgroundColor, std::nullopt, current.shadowColor,
                                   current.shadowRadius, current.shadowOffset};
    const double margin = cardShadowMargin(background);
    const double top = std::max(current.iconContainerSize, QFontMetricsF(current.trendFont.toQFont()).height() + 8);
    const double value = QFontMetricsF(current.valueFont.toQFont()).height();
    const double label = QFontMetricsF(current.labelFont.toQFont()).height();
    const double height = current.padding.top + top + current.spacing + value + 4 + label + current.padding.bottom;
    return {200, static_cast<int>(std::ceil(height + 2 * margin))};
}

// Paints from back to front: background, icon, trend, texts, then the glass overlay. Each animated
// part sits between save and restore, so its scale, opacity or offset does not reach the next one.
void StatsCard::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const StatsCardTheme current = effective();
    const StatsCardLook shown = look();
    const ResolvedTheme& resolved = theme();
    const KitBackground background{current.usesGlassEffect, false, GlassShape::rect(current.cornerRadius),
                                   current.backgroundColor, std::nullopt, current.shadowColor,
                                   current.shadowRadius,    current.shadowOffset};
    const double margin = cardShadowMargin(background);
    const QRectF frame = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const GlassBackground glass = background.resolved(resolved.colorScheme());
    glass.paintBehind(painter, frame, resolved.colorScheme());

    const QRectF inner = frame.adjusted(current.padding.leading, current.padding.top, -current.padding.trailing,
                                        -current.padding.bottom);
    const QFont trendFont = current.trendFont.toQFont();
    // The row is as high as the taller of the icon tile and the pill, and both are centred in it.
    // It is reserved even when neither is shown, so the value sits at the same height on cards
    // with the same theme.
    const double topHeight = std::max(current.iconContainerSize, QFontMetricsF(trendFont).height() + 8);
    const QColor accent = resolved.resolve(current.accentColor);
    if (shown.showsIcon) {
        const double side = current.iconContainerSize;
        const QRectF square(inner.left(), inner.top() + (topHeight - side) / 2, side, side);
        painter.save();
        // Moves the origin to the tile's centre, scales, and moves it back, so the icon grows from
        // its middle and not from the widget's corner.
        painter.translate(square.center());
        painter.scale(shown.iconScale, shown.iconScale);
        painter.translate(-square.center());
        QPainterPath path;
        // Slightly tighter than the card's own corners, and held at 0 for a card radius below 4.
        const double radius = std::max(0.0, current.cornerRadius - 4);
        path.addRoundedRect(square, radius, radius);
        QColor tint = accent;
        tint.setAlphaF(accent.alphaF() * 0.15);
        painter.fillPath(path, tint);
        const int iconSide = static_cast<int>(std::round(current.iconSize));
        // Halving as a floating point number keeps an icon with an odd side centred. The device
        // pixel ratio is passed on so the symbol can be sharp on high density screens.
        painter.drawPixmap(QPointF(square.center().x() - iconSide / 2.0, square.center().y() - iconSide / 2.0),
                           Symbols::pixmap(*m_viewModel->model().icon, iconSide, accent, devicePixelRatioF()));
        painter.restore();
    }
    if (shown.showsTrend) {
        const QColor trend = resolved.resolve(current.trendColor);
        const QFontMetricsF metrics(trendFont);
        const QString text = *m_viewModel->model().trend;
        // Adds 8 on each side of the text and 4 above and below. The same 8 in height is counted
        // in topHeight, so the pill fits the row.
        const QSizeF pill(std::ceil(metrics.horizontalAdvance(text)) + 16, metrics.height() + 8);
        const QRectF pillRect(inner.right() - pill.width(), inner.top() + (topHeight - pill.height()) / 2,
                              pill.width(), pill.height());
        painter.save();
        painter.setOpacity(shown.trendOpacity);
        QPainterPath capsule;
        capsule.addRoundedRect(pillRect, pill.height() / 2, pill.height() / 2);
        QColor tint = trend;
        tint.setAlphaF(trend.alphaF() * 0.15);
        painter.fillPath(capsule, tint);
        painter.setFont(trendFont);
        // The trend's words read on the pale tint of their own colour.
        // A see-through card lays its own fill under the tint too.
        const QColor ground = glass.backgroundColor.alpha() == 255 ? opaqueOver(tint, glass.backgroundColor)
                                                                    : tintOverFill(tint, glass.backgroundColor);
        painter.setPen(readableOnTint(trend, ground, resolved));
        painter.drawText(pillRect, Qt::AlignCenter, text);
        painter.restore();
    }
    painter.save();
    painter.setOpacity(shown.valueOpacity);
    // Value and label share this offset and opacity, so they rise the last 10 and fade in as one
    // block.
    painter.translate(0, shown.valueOffset);
    const QFont valueFont = current.valueFont.toQFont();
    const double valueHeight = QFontMetricsF(valueFont).height();
    double y = inner.top() + topHeight + current.spacing;
    painter.setFont(valueFont);
    painter.setPen(resolved.resolve(current.foregroundColor));
    // A value too wide for the card is cut with an ellipsis, since a second line would run into
    // the label.
    painter.drawText(QRectF(inner.left(), y, inner.width(), valueHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(valueFont).elidedText(shown.value, Qt::ElideRight, inner.width()));
    // The gap of 4 is also counted in sizeHint.
    y += valueHeight + 4;
    const QFont labelFont = current.labelFont.toQFont();
    painter.setFont(labelFont);
    painter.setPen(cardSecondaryInk(resolved.color(ColorRole::primaryText)));
    painter.drawText(QRectF(inner.left(), y, inner.width(), QFontMetricsF(labelFont).height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(labelFont).elidedText(m_viewModel->model().label, Qt::ElideRight, inner.width()));
    painter.restore();
    // Drawn after the restore, so the overlay has full opacity and no offset while the texts are
    // still moving.
    glass.paintOver(painter, frame);
}

} // namespace PeloxComponents::Kit

#include "moc_StatsCard.cpp"
