/*
 * Draws a whole-card button and decides when it may be pressed. The theme and the view model are
 * folded into an InteractiveCardLook, which paintEvent uses together with the theme to draw the
 * surface, the rows, the spinner and the focus ring. A change in the view model or the theme goes
 * through refresh(), which sets the enabled state, the spinner and the press animation, then asks
 * for a new layout and a repaint. A click starts performAction() on the view model. sizeHint and
 * paintEvent work out the rows separately, so a change to rows, spacing or shadow margin has to be
 * made in both.
 */
#include "PeloxComponents/Kit/Cards/InteractiveCard.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Both presets share this body and differ in the glass flag alone. Corner radius, padding,
// spacing, shadow radius and offset, animation and press scale are not set here, so they keep the
// defaults declared in the struct.
InteractiveCardTheme interactivePreset(bool glass) {
    InteractiveCardTheme theme;
    theme.backgroundColor = SystemColors::blue();
    theme.foregroundColor = ThemeColor::white();
    theme.borderColor = ThemeColor::clear();
    theme.titleFont = ThemeFont::preferred(TextStyle::headline);
    theme.subtitleFont = ThemeFont::preferred(TextStyle::subheadline);
    theme.shadowColor = ThemeColor::black().opacity(0.1);
    theme.usesGlassEffect = glass;
    return theme;
}

// The semibold weight replaces whatever weight the theme's title font carries. Measuring and
// painting both take the font from here, so the height reserved for the title matches the text
// drawn.
QFont interactiveTitleFont(const InteractiveCardTheme& theme) {
    ThemeFont font = theme.titleFont;
    font.weight = FontWeight::semibold;
    return font.toQFont();
}

constexpr double interactiveSpinnerSide = kitSpinnerSide * 0.8;

// The room kept for the shadow, the same whether or not it shows now, so
// the card does not move when it dims.
double interactiveShadowMargin(const InteractiveCardTheme& theme) {
    // The shadow fields come from the theme and not from the look, because the look clears the
    // shadow colour while the card is busy or disabled.
    KitBackground background;
    background.shadowColor = theme.shadowColor;
    background.shadowRadius = theme.shadowRadius;
    background.shadowOffset = theme.shadowOffset;
    return cardShadowMargin(background);
}

} // namespace

InteractiveCardTheme InteractiveCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto layout = theme.layout();
    const ThemeShadow shadow = theme.shadows()->small();
    InteractiveCardTheme derived;
    derived.cornerRadius = theme.corners()->medium();
    derived.padding = {layout->spacingMedium(), layout->spacingLarge(), layout->spacingMedium(), layout->spacingLarge()};
    derived.spacing = layout->spacingSmall();
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.borderColor = ThemeColor::clear();
    derived.titleFont = theme.typography()->headline();
    derived.subtitleFont = theme.typography()->subheadline();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    // The theme keeps the offset as a point, the card as a size, so x becomes the width and y the
    // height.
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.animation = theme.animations()->fast();
    // Press scale and haptics are not read from the theme; they are fixed here at the same values
    // as the struct's defaults.
    derived.pressScale = 0.95;
    derived.usesGlassEffect = theme.usesGlassEffect();
    derived.enableHaptics = true;
    return derived;
}

InteractiveCardTheme InteractiveCardTheme::default_() {
    return preset<InteractiveCardTheme>([] { return interactivePreset(false); });
}

InteractiveCardTheme InteractiveCardTheme::glass() {
    return preset<InteractiveCardTheme>([] { return interactivePreset(true); });
}

InteractiveCardViewModel::InteractiveCardViewModel(InteractiveCardModel model, bool isDisabled, KitAction action,
                                                   QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled), m_action(std::move(action)) {}

QCoro::Task<> InteractiveCardViewModel::performAction() {
    // canPerformAction() does not ask whether there is an action, so a card without one looks idle
    // and takes clicks, and the click ends here. The loading test turns away a second call while a
    // first one is still marked as running.
    if (m_isDisabled || m_isLoading || !m_action) {
        co_return;
    }
    co_await runWhileBusy(this, &InteractiveCardViewModel::setLoading, m_action);
}

// Works from the theme and the view model alone, without a widget, so a state can be compared
// through operator== without painting it.
InteractiveCardLook interactiveCardLook(const InteractiveCardTheme& theme, const InteractiveCardViewModel& viewModel) {
    // False for a disabled card and for a busy one alike: both get opacity 0.6 and a clear shadow.
    // The spinner depends on loading alone, so a card that is just disabled is dimmed without one.
    const bool idle = viewModel.canPerformAction();
    InteractiveCardLook look;
    look.background = {theme.usesGlassEffect,
                       true,
                       GlassShape::rect(theme.cornerRadius),
                       theme.backgroundColor,
                       theme.borderColor,
                       idle ? theme.shadowColor : ThemeColor::clear(),
                       theme.shadowRadius,
                       theme.shadowOffset};
    look.opacity = idle ? 1.0 : 0.6;
    look.showsSpinner = viewModel.isLoading();
    look.showsIcon = viewModel.model().icon.has_value();
    look.showsSubtitle = viewModel.model().subtitle.has_value();
    look.pressScale = theme.pressScale;
    return look;
}

// The view model must not be null here, since its model is read at once. The card holds it through
// a QPointer and does not own it, so the other methods allow for it having been deleted.
InteractiveCard::InteractiveCard(InteractiveCardViewModel* viewModel, std::optional<InteractiveCardTheme> theme,
                                 QWidget* parent)
    : Themed<QAbstractButton>(parent),
      m_viewModel(viewModel),
      m_explicitTheme(std::move(theme)),
      m_press(new KitPressTracker(this)),
      m_spinner(new KitLoop(this, LoopSpec{0, 1, 900})) {
    // The model has no setter, so the object name and the accessible name are set once here and
    // not in refresh().
    setObjectName(viewModel->model().accessibilityIdentifier.value_or(QStringLiteral("interactiveCard")));
    setAccessibleName(
        cardAccessibleName({viewModel->model().title, viewModel->model().subtitle.value_or(QString())}));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_press, &KitPressTracker::pressedChanged, this, [this] { update(); });
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    // The guard is a QPointer copied into the handler, so a click after the view model is gone
    // does nothing.
    connect(this, &QAbstractButton::clicked, this, [guard = QPointer<InteractiveCardViewModel>(viewModel)] {
        if (guard) {
            startDetached(guard->performAction());
        }
    });
    // No change signal has arrived yet, so the view model's starting state is applied by hand.
    refresh();
}

// Worked out on each call rather than stored, so there is no derived copy that a theme change
// could leave stale.
InteractiveCardTheme InteractiveCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

InteractiveCardLook InteractiveCard::look() const {
    return m_viewModel ? interactiveCardLook(effective(), *m_viewModel) : InteractiveCardLook{};
}

bool InteractiveCard::spinnerRuns() const { return m_spinner->isRunning(); }

void InteractiveCard::refresh() {
    const bool canAct = m_viewModel && m_viewModel->canPerformAction();
    // A disabled QAbstractButton emits no clicks from the user, so a busy card is stopped here
    // before performAction() makes its own test.
    setEnabled(canAct);
    m_spinner->setWanted(m_viewModel && m_viewModel->isLoading());
    m_press->setAnimation(effective().animation);
    // Fonts, spacing and shadow feed the size hint, so layouts must ask for it again after a theme
    // change.
    updateGeometry();
    update();
}

void InteractiveCard::themeDidChange() {
    refresh();
    Themed<QAbstractButton>::themeDidChange();
}

QSize InteractiveCard::sizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    const InteractiveCardTheme current = effective();
    const InteractiveCardModel& model = m_viewModel->model();
    const double margin = interactiveShadowMargin(current);
    QList<double> rows;
    if (model.icon) {
        rows.append(current.titleFont.pointSize);
    }
    rows.append(QFontMetricsF(interactiveTitleFont(current)).height());
    if (model.subtitle) {
        rows.append(QFontMetricsF(current.subtitleFont.toQFont()).height());
    }
    // Room for the spinner is always kept, so the card does not jump.
    rows.append(interactiveSpinnerSide);
    double height = current.padding.top + current.padding.bottom;
    for (double row : rows) {
        height += row;
    }
    // One gap fewer than there are rows. A title alone makes two rows with the spinner and so one
    // gap; with icon and subtitle there are four rows and three gaps, 24 in all at the default
    // spacing of 8.
    height += current.spacing * (rows.size() - 1);
    // The vertical policy is Fixed, so the layout gives exactly this height and a row left out
    // above would have no room. Rounding up keeps fractional font heights from being cut.
    return {240, static_cast<int>(std::ceil(height + 2 * margin))};
}

void InteractiveCard::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const InteractiveCardTheme current = effective();
    const InteractiveCardLook shown = look();
    const ResolvedTheme& resolved = theme();
    const double margin = interactiveShadowMargin(current);
    const QRectF frame = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const double scale = m_press->scale(shown.pressScale);
    // Moves the centre to the origin, scales and moves back, so the card shrinks about its middle
    // instead of towards the top left. With a centre at x 120 and a scale of 0.95, x 120 stays put
    // and x 0 moves to 6.
    painter.translate(frame.center());
    painter.scale(scale, scale);
    painter.translate(-frame.center());
    painter.setOpacity(shown.opacity);
    const GlassBackground glass = shown.background.resolved(resolved.colorScheme());
    // The surface is painted in two passes, this one under the content and paintOver on top of it,
    // so the rows have to be drawn between the two.
    glass.paintBehind(painter, frame, resolved.colorScheme());
    const QRectF inner = frame.adjusted(current.padding.leading, current.padding.top, -current.padding.trailing,
                                        -current.padding.bottom);
    const QColor ink = resolved.resolve(current.foregroundColor);
    const InteractiveCardModel& model = m_viewModel->model();
    // Each row drawn moves y on by its height and one spacing, so a missing icon or subtitle
    // leaves no gap.
    double y = inner.top();
    if (model.icon) {
        // The symbol follows the title's point size, in whole pixels and never below 8: a size of
        // 17.4 gives 17, a size of 5 gives 8.
        const int side = std::max(8, static_cast<int>(std::round(current.titleFont.pointSize)));
        painter.drawPixmap(QPointF(inner.left(), y), Symbols::pixmap(*model.icon, side, ink, devicePixelRatioF()));
        y += side + current.spacing;
    }
    const QFont titleFont = interactiveTitleFont(current);
    const double titleHeight = QFontMetricsF(titleFont).height();
    painter.setFont(titleFont);
    painter.setPen(ink);
    painter.drawText(QRectF(inner.left(), y, inner.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(titleFont).elidedText(model.title, Qt::ElideRight, inner.width()));
    y += titleHeight + current.spacing;
    if (model.subtitle) {
        const QFont subtitleFont = current.subtitleFont.toQFont();
        const double subtitleHeight = QFontMetricsF(subtitleFont).height();
        painter.setFont(subtitleFont);
        painter.setPen(cardSecondaryInk(ink));
        painter.drawText(QRectF(inner.left(), y, inner.width(), subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(subtitleFont).elidedText(*model.subtitle, Qt::ElideRight, inner.width()));
        y += subtitleHeight + current.spacing;
    }
    if (shown.showsSpinner) {
        const double side = interactiveSpinnerSide;
        // The 2 wide pen straddles the outline, so the box is inset by 1 on each side. For a side
        // of 16 the box is 14 wide and the stroke fills the 16.
        const QRectF arc(inner.center().x() - side / 2, y + 1, side - 2, side - 2);
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the minus sign
        // turns the spinner clockwise. A value of 0.25 starts the arc at -1440, a quarter turn on;
        // the span of 270 degrees leaves a quarter open.
        painter.drawArc(arc, static_cast<int>(-m_spinner->value() * 360 * 16), 270 * 16);
    }
    glass.paintOver(painter, frame);
    if (hasFocus()) {
        QColor ring = resolved.color(ColorRole::brandPrimary);
        ring.setAlphaF(0.7);
        // Lifts the card's own opacity, so the ring is drawn at its 0.7 alpha alone.
        painter.setOpacity(1);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), current.cornerRadius, current.cornerRadius);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_InteractiveCard.cpp"
