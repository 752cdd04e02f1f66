/*
 * Paints one pricing tier as a clickable card, drawing everything itself with no child widgets.
 * pricingLayout stacks the optional badge and the three texts, and both heightForWidth and
 * paintEvent call it with the margin from cardShadowMargin, so the measured height and the painted
 * positions agree. Whatever depends on the selection comes from pricingCardLook, which reads the
 * view model. A click runs handleTap on the view model, and the view model's changed signal
 * schedules the repaint. The card does not own the view model: once that is gone, the card reports
 * a height of 0 and paints nothing.
 */
#include "PeloxComponents/Kit/Cards/PricingCard.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Sets only what the presets share. Corner radii, border width, price font, shadow size and the
// glass flag keep the struct's defaults, so a preset's price is drawn in the 36 point bold system
// font.
PricingCardTheme pricingPreset(double padding, double spacing) {
    PricingCardTheme theme;
    theme.padding = EdgeInsets::all(padding);
    theme.spacing = spacing;
    theme.backgroundColor = SystemColors::gray().opacity(0.12);
    theme.primaryTextColor = SystemColors::label();
    theme.secondaryTextColor = SystemColors::secondaryLabel();
    theme.brandColor = SystemColors::blue();
    theme.primaryBackgroundColor = SystemColors::gray().opacity(0.06);
    theme.headlineFont = ThemeFont::preferred(TextStyle::headline);
    theme.captionFont = ThemeFont::preferred(TextStyle::caption1);
    theme.shadowColor = ThemeColor::black().opacity(0.08);
    return theme;
}

// Layout and painting both take the badge font from here. Measuring with the plain caption font
// would give a box too narrow for the bold text.
QFont pricingBadgeFont(const PricingCardTheme& theme) {
    ThemeFont font = theme.captionFont;
    font.weight = FontWeight::bold;
    return font.toQFont();
}

// The rectangles are in widget coordinates with the shadow margin already added, and height is
// that of the whole widget. Without a badge its rectangle stays null.
struct PricingLines {
    QRectF badge, tier, price, period;
    double height = 0;
};

// Works from the top down, with y as the running position. At width 220, margin 10 and padding 20
// the text column is 220 - 20 - 40 = 160 wide and starts at x = 30. The floor of 10 keeps the
// column positive on a very narrow widget.
PricingLines pricingLayout(const PricingCardTheme& theme, const PricingCardModel& model, double width, double margin) {
    PricingLines lines;
    const double inner = std::max(10.0, width - 2 * margin - theme.padding.leading - theme.padding.trailing);
    const double left = margin + theme.padding.leading;
    double y = margin + theme.padding.top;
    // Places one wrapped text at y and moves y past it. The 1e6 height lets the text wrap to as
    // many lines as it needs, so the order of the calls below is the order on screen.
    const auto block = [&](const QFont& font, const QString& text) {
        const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, inner, 1e6),
                                                               Qt::AlignHCenter | Qt::TextWordWrap, text);
        // An empty text still takes up one line of its font, so the texts below it do not move up.
        const QRectF placed(left, y, inner, std::max(bounds.height(), QFontMetricsF(font).height()));
        y += placed.height() + theme.spacing;
        return placed;
    };
    if (model.badge) {
        const QFontMetricsF metrics(pricingBadgeFont(theme));
        // The extra 20 leaves 10 on each side of the text. An advance of 43.2 gives 44 + 20 = 64,
        // which sits 48 from the left of a 160 wide column; a longer badge stops at the column's
        // width.
        const double badgeWidth = std::min(inner, std::ceil(metrics.horizontalAdvance(*model.badge)) + 20);
        lines.badge = QRectF(left + (inner - badgeWidth) / 2, y, badgeWidth, metrics.height() + 8);
        y += lines.badge.height() + theme.spacing;
    }
    lines.tier = block(theme.headlineFont.toQFont(), model.tierName);
    lines.price = block(theme.priceFont.toQFont(), model.price);
    lines.period = block(theme.captionFont.toQFont(), model.period);
    // The last block has already added a gap below itself, so one spacing is taken off before the
    // bottom padding.
    lines.height = y - theme.spacing + theme.padding.bottom + margin;
    return lines;
}

// The values are positional, so their order must follow the fields of KitBackground. Measuring and
// painting share this function and so get the same shadow margin.
KitBackground pricingBackground(const PricingCardTheme& theme) {
    return {theme.usesGlassEffect, false,        GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
            std::nullopt,          theme.shadowColor, theme.shadowRadius,           theme.shadowOffset};
}

} // namespace

// Padding and the selected border width are fixed numbers here; the other values come from the app
// theme. The shadow's x and y offsets become the width and height of a QSizeF.
PricingCardTheme PricingCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    PricingCardTheme derived;
    derived.cornerRadius = theme.corners()->large();
    derived.badgeCornerRadius = theme.buttonSizes()->buttonCornerRadius();
    derived.padding = EdgeInsets::all(20);
    derived.spacing = theme.layout()->spacingSmall();
    derived.selectedBorderWidth = 2;
    derived.backgroundColor = colors->secondaryBackground();
    derived.primaryTextColor = colors->primaryText();
    derived.secondaryTextColor = colors->secondaryText();
    derived.brandColor = colors->brandPrimary();
    derived.primaryBackgroundColor = colors->primaryBackground();
    derived.headlineFont = theme.typography()->headline();
    derived.priceFont = theme.typography()->title2();
    derived.captionFont = theme.typography()->caption();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

// The trailing underscore is there because default is a C++ keyword.
PricingCardTheme PricingCardTheme::default_() {
    return preset<PricingCardTheme>([] { return pricingPreset(20, 8); });
}

// For texts that wrap the same way, a card without a badge is 16 shorter than the default one: 12
// from the two paddings and 2 from each of the two gaps.
PricingCardTheme PricingCardTheme::compact() {
    return preset<PricingCardTheme>([] { return pricingPreset(14, 6); });
}

// m_isSelected is read from m_model because the parameter has been moved from by then, which
// relies on m_model being declared first. Later toggles change m_isSelected alone, so
// model().isSelected keeps the starting value.
PricingCardViewModel::PricingCardViewModel(PricingCardModel model, KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isSelected(m_model.isSelected), m_action(std::move(action)) {}

QCoro::Task<> PricingCardViewModel::performAction() {
    if (!m_action) {
        co_return;
    }
    // Copied: the view model may go while the action runs.
    const KitAction action = m_action;
    co_await action();
}

// The selection flips before the action is awaited, so a slow action does not hold back the visual
// change. Nothing here flips it back if the action fails.
QCoro::Task<> PricingCardViewModel::handleTap() {
    toggleSelection();
    co_await performAction();
}

// Selection is taken from the view model, not from the model's isSelected, which only holds the
// initial state.
PricingCardLook pricingCardLook(const PricingCardTheme& theme, const PricingCardViewModel& viewModel) {
    const PricingCardModel& model = viewModel.model();
    PricingCardLook look;
    look.showsBadge = model.badge.has_value();
    look.showsBorder = viewModel.isSelected();
    look.priceColor = viewModel.isSelected() ? theme.brandColor : theme.primaryTextColor;
    // White on the brand fill, unless the brand is too light for white text.
    look.badgeInk = readableInk(ThemeColor::white(), theme.brandColor);
    // Gives for example "Pro, $10 per month". The three texts are filled in by a single arg call,
    // so a percent sign inside one of them is not taken for a placeholder.
    look.accessibleName = QCoreApplication::translate("PricingCard", "%1, %2 %3").arg(model.tierName, model.price, model.period);
    look.accessibilityIdentifier =
        model.accessibilityIdentifier.value_or(QStringLiteral("PricingCard-") + model.tierName);
    return look;
}

// The view model is not owned. The object name and accessible name are worked out once here; a
// later change only repaints.
PricingCard::PricingCard(PricingCardViewModel* viewModel, std::optional<PricingCardTheme> theme, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    const PricingCardLook initial = look();
    setObjectName(initial.accessibilityIdentifier);
    setAccessibleName(initial.accessibleName);
    // Selection lives in the view model, so the button's own checked state is left out of it.
    setCheckable(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth when this flag is set; texts that wrap in a narrow card need
    // the extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(viewModel, &KitViewModel::changed, this, [this] { update(); });
    // The guard turns null when the view model is destroyed, so a click after that does nothing.
    // The slot cannot await, hence the detached start.
    connect(this, &QAbstractButton::clicked, this, [guard = QPointer<PricingCardViewModel>(viewModel)] {
        if (guard) {
            startDetached(guard->handleTap());
        }
    });
}

PricingCardTheme PricingCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

PricingCardLook PricingCard::look() const {
    return m_viewModel ? pricingCardLook(effective(), *m_viewModel) : PricingCardLook{};
}

int PricingCard::heightForWidth(int width) const {
    if (!m_viewModel) {
        return 0;
    }
    const PricingCardTheme current = effective();
    const double margin = cardShadowMargin(pricingBackground(current));
    // Rounded up, so a fractional height does not cut off the bottom.
    return static_cast<int>(std::ceil(pricingLayout(current, m_viewModel->model(), width, margin).height));
}

QSize PricingCard::sizeHint() const { return {220, heightForWidth(220)}; }

void PricingCard::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const PricingCardTheme current = effective();
    const PricingCardLook shown = look();
    const ResolvedTheme& resolved = theme();
    const KitBackground background = pricingBackground(current);
    const double margin = cardShadowMargin(background);
    // The frame is the visible card; the margin around it is room for the shadow.
    const QRectF frame = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const GlassBackground glass = background.resolved(resolved.colorScheme());
    glass.paintBehind(painter, frame, resolved.colorScheme());
    const PricingCardModel& model = m_viewModel->model();
    // Takes the full widget width, not the frame's, because pricingLayout subtracts the margin
    // itself.
    const PricingLines lines = pricingLayout(current, model, width(), margin);
    const QColor brand = resolved.resolve(current.brandColor);
    if (shown.showsBadge) {
        QPainterPath badge;
        badge.addRoundedRect(lines.badge, current.badgeCornerRadius, current.badgeCornerRadius);
        painter.fillPath(badge, brand);
        painter.setFont(pricingBadgeFont(current));
        painter.setPen(resolved.resolve(shown.badgeInk));
        painter.drawText(lines.badge, Qt::AlignCenter, *model.badge);
    }
    const int wrap = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    painter.setFont(current.headlineFont.toQFont());
    painter.setPen(resolved.resolve(current.primaryTextColor));
    painter.drawText(lines.tier, wrap, model.tierName);
    painter.setFont(current.priceFont.toQFont());
    painter.setPen(resolved.resolve(shown.priceColor));
    painter.drawText(lines.price, wrap, model.price);
    painter.setFont(current.captionFont.toQFont());
    painter.setPen(resolved.resolve(current.secondaryTextColor));
    painter.drawText(lines.period, wrap, model.period);
    glass.paintOver(painter, frame);
    if (shown.showsBorder) {
        // A stroke is centred on its path. Moving the path in by half the pen width, 1 for a
        // border of 2, keeps the whole border inside the frame.
        const double half = current.selectedBorderWidth / 2;
        painter.setPen(QPen(brand, current.selectedBorderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(half, half, -half, -half), current.cornerRadius, current.cornerRadius);
    }
    // The ring lies 4 inside the frame, so its 2 wide stroke covers 3 to 5 and stays clear of a
    // selected border of 2. The dashes and half opacity also set it apart.
    if (hasFocus()) {
        QColor ring = brand;
        ring.setAlphaF(0.5);
        painter.setPen(QPen(ring, 2, Qt::DashLine));
        painter.drawRoundedRect(frame.adjusted(4, 4, -4, -4), current.cornerRadius - 2, current.cornerRadius - 2);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_PricingCard.cpp"
