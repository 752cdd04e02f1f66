/*
 * Paints the text fields, push buttons and error banner of a sign-in form from the current theme,
 * on top of ordinary Qt widgets that supply editing, clicks and focus. Each field wraps a line
 * edit and follows its focus with one progress value from 0 to 1, which a paint turns into stroke
 * width and colours. The buttons run a stored action behind a virtual gate and show a spinner
 * while loading. Sizes are measured with the theme values the painting uses, so a change to a font
 * or spacing has to be made in both places. Fonts, icons and margins held by child widgets are
 * copies, and restyle() refreshes them when the theme changes.
 */
#include "PeloxAuthDesktop/ThemedAuthComponents.h"

#include "PeloxAuthChrome/OfflineStatusBanner.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <cmath>

namespace PeloxAuthDesktop {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ResolvedTheme;
using namespace Symbols::Literals;

namespace {

// The symbol column of the fields and the fields' top and bottom padding.
constexpr int symbolColumn = 22;
constexpr int fieldVerticalPadding = 16;
// Used for the fixed height and for both size hints, and also as the smallest width, so a button
// can shrink to a square of 44 by 44.
constexpr int buttonHeight = 44;

// Rounds to the nearest whole number, halves away from zero, so 10.5 becomes 11 where a plain cast
// would give 10.
int px(double points) {
    return static_cast<int>(std::lround(points));
}

// Mixes each channel linearly, alpha included: from alpha 0.2 to 1.0 at progress 0.5 gives 0.6.
// The progress is not clamped here, so callers keep it between 0 and 1.
QColor blend(const QColor& from, const QColor& to, double progress) {
    const auto mix = [progress](float a, float b) { return static_cast<float>(a + (b - a) * progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

// Scales the alpha the colour already has instead of replacing it: a colour at 0.5 with opacity
// 0.2 ends at 0.1.
QColor withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

// Works on its own copy, so the font passed in keeps its weight.
QFont weighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

// A symbol drawn at the height of a font's capitals and descenders.
int symbolSizeFor(const QFont& font) {
    // A font 16 high gives 13.6, rounded to 14. The floor of 10 keeps symbols legible beside very
    // small fonts.
    return std::max(10, px(QFontMetricsF(font).height() * 0.85));
}

QPainterPath roundedShape(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Qt centres a stroke on its path, so callers inset the shape by half the width where the line
// must stay inside the widget.
QPen outlinePen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

// A borderless symbol button inside a control, tinted from the theme.
QToolButton* symbolButton(const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // A click on the button leaves the keyboard focus in the entry, so typing can go on and the
    // field's focus outline stays as it is.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet({});
    return button;
}

// The colour is baked into the icon, so this has to run again whenever the theme or the symbol
// changes. The fixed size leaves 3 around the symbol on each side: a symbol of 14 gives a button
// of 20.
void tintSymbolButton(QToolButton* button, const QString& symbol, const QColor& colour, const QFont& font) {
    const int size = symbolSizeFor(font);
    button->setIcon(Symbols::icon(symbol, colour));
    button->setIconSize(QSize(size, size));
    button->setFixedSize(size + 6, size + 6);
}

} // namespace

// ---- Entry fields

MacEntryField::MacEntryField(QString icon, const QString& placeholder, QWidget* parent)
    : Themed<QWidget>(parent), m_icon(std::move(icon)), m_edit(new QLineEdit(this)), m_row(new QHBoxLayout(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    m_edit->setObjectName(QStringLiteral("entry"));
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(placeholder);
    // The line edit receives the focus events, not this widget, so the field watches them through
    // the filter to drive its outline.
    m_edit->installEventFilter(this);
    // Calling setFocus() on the field hands the focus to the line edit inside it.
    setFocusProxy(m_edit);
    // A click anywhere on the field, the symbol included, focuses the entry.
    setFocusPolicy(Qt::ClickFocus);
    // The stretch of 1 gives the entry all the spare width, while widgets added later by
    // addTrailing() keep their own.
    m_row->addWidget(m_edit, 1);
    connect(m_edit, &QLineEdit::textChanged, this, &MacEntryField::textChanged);
    connect(m_edit, &QLineEdit::returnPressed, this, &MacEntryField::returnPressed);
    // Only initial values: setFocused() replaces both before each run.
    m_focusAnimation.setStartValue(0.0);
    m_focusAnimation.setEndValue(1.0);
    connect(&m_focusAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_focusProgress = value.toDouble();
        update();
    });
    // Virtual dispatch in a constructor does not reach a subclass, so this styles just the common
    // part. MacSecureField runs its own restyle() once its button exists.
    MacEntryField::restyle();
}

QString MacEntryField::text() const {
    return m_edit->text();
}

void MacEntryField::setText(const QString& text) {
    // Only real changes, so a caller that mirrors its own value back does not
    // move the cursor of the field being typed in.
    if (m_edit->text() != text) {
        m_edit->setText(text);
    }
}

QString MacEntryField::placeholder() const {
    return m_edit->placeholderText();
}

// Widgets line up after the entry in the order they are added, and paintEvent() needs no change
// because the symbol it draws sits in the left margin.
void MacEntryField::addTrailing(QWidget* widget) {
    m_row->addWidget(widget, 0, Qt::AlignVCenter);
}

// Refreshes what was copied out of the theme. The colours used in paintEvent() need no such step,
// since they are read again at each paint.
void MacEntryField::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

void MacEntryField::restyle() {
    const ResolvedTheme& resolved = theme();
    const auto& layout = resolved.layout();
    const int spacing = px(layout.spacingSmall() + layout.spacingXS());
    m_row->setSpacing(spacing);
    // The left margin reserves room for the symbol, which is painted and not part of the layout.
    // With a medium spacing of 16 and a gap of 12, the entry starts at 16 + 22 + 12 = 50.
    m_row->setContentsMargins(px(layout.spacingMedium()) + symbolColumn + spacing, fieldVerticalPadding,
                              px(layout.spacingMedium()), fieldVerticalPadding);
    m_edit->setFont(resolved.font(FontRole::body));
    QPalette palette = m_edit->palette();
    // The line edit must not fill its own background, or it would cover the rounded one painted
    // beneath it.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, resolved.color(ColorRole::primaryText));
    palette.setColor(QPalette::PlaceholderText, resolved.color(ColorRole::placeholderText));
    m_edit->setPalette(palette);
    // The theme gives seconds and Qt wants whole milliseconds: 0.15 becomes 150. Qt refuses
    // negative durations, hence the floor, and a result of 0 makes setFocused() jump without
    // animating.
    m_focusAnimation.setDuration(std::max(0, px(resolved.animations().fastDuration() * 1000)));
    m_focusAnimation.setEasingCurve(QEasingCurve::OutCubic);
}

// Only observes. The event goes on to the base class and its answer is returned, so the line edit
// still handles its own focus changes.
bool MacEntryField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn) {
            setFocused(true);
        } else if (event->type() == QEvent::FocusOut) {
            setFocused(false);
        }
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

void MacEntryField::setFocused(bool focused) {
    if (m_focused == focused) {
        return;
    }
    m_focused = focused;
    // The old run must end first, or its next tick could overwrite the progress set below.
    m_focusAnimation.stop();
    const double target = focused ? 1.0 : 0.0;
    // Without motion the final look is set at once, and update() is called by hand because no
    // animation tick will do it.
    if (m_focusAnimation.duration() <= 0 || PeloxDesignSystem::effectiveReduceMotion(this)) {
        m_focusProgress = target;
        update();
        return;
    }
    // Starts from the progress reached so far, so a quick change of focus turns back smoothly:
    // leaving at 0.4 runs from 0.4 to 0 instead of jumping to 1 first.
    m_focusAnimation.setStartValue(m_focusProgress);
    m_focusAnimation.setEndValue(target);
    m_focusAnimation.start();
}

void MacEntryField::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is 1 wide at rest and 2 wide with full focus.
    const double strokeWidth = 1 + m_focusProgress;
    const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = resolved.corners().medium();
    painter.fillPath(roundedShape(shape, radius), resolved.color(ColorRole::inputBackground));
    const QColor stroke =
        blend(resolved.color(ColorRole::inputBorder), resolved.color(ColorRole::brandPrimary), m_focusProgress);
    painter.setPen(outlinePen(stroke, strokeWidth));
    painter.setBrush(Qt::NoBrush);
    // The inset grows with the stroke so that its outer edge stays put and it thickens inwards. At
    // width 1 the line is centred 1 from the widget's edge, at width 2 it is centred 1.5 from it,
    // and in both cases it ends at 0.5, so nothing is clipped.
    painter.drawPath(roundedShape(shape.adjusted(strokeWidth / 2 - 0.5, strokeWidth / 2 - 0.5,
                                                  0.5 - strokeWidth / 2, 0.5 - strokeWidth / 2),
                                  radius));

    const QFont symbolFont = weighted(resolved.font(FontRole::body), QFont::Medium);
    const int size = symbolSizeFor(symbolFont);
    const QColor tint =
        blend(resolved.color(ColorRole::tertiaryText), resolved.color(ColorRole::brandPrimary), m_focusProgress);
    // Centres the symbol in its column: a symbol of 14 in the 22 wide column gets 4 on each side.
    // The start must match the left margin set in restyle().
    const double left = resolved.layout().spacingMedium() + (symbolColumn - size) / 2.0;
    painter.drawPixmap(QPointF(left, (height() - size) / 2.0),
                       Symbols::pixmap(m_icon, size, tint, devicePixelRatioF()));
}

MacTextField::MacTextField(QString icon, const QString& placeholder, QWidget* parent)
    : MacEntryField(std::move(icon), placeholder, parent) {}

MacSecureField::MacSecureField(QString icon, const QString& placeholder, QWidget* parent)
    : MacEntryField(std::move(icon), placeholder, parent), m_reveal(symbolButton(QStringLiteral("reveal"), this)) {
    lineEdit()->setEchoMode(QLineEdit::Password);
    addTrailing(m_reveal);
    connect(m_reveal, &QToolButton::clicked, this, [this] { setShowPassword(!m_showPassword); });
    // The base constructor has already styled the entry, but the reveal button did not exist then
    // and still needs its icon and labels.
    MacSecureField::restyle();
}

void MacSecureField::setShowPassword(bool shown) {
    if (m_showPassword == shown) {
        return;
    }
    // Has to be set before restyle(), which picks the symbol and tooltip from it. The signal comes
    // last, so receivers find the field already switched.
    m_showPassword = shown;
    lineEdit()->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    restyle();
    emit showPasswordChanged(shown);
}

// The symbol shows the present state, an open eye while the password is readable, whereas the
// tooltip names what a click will do. restyle() repeats both names, so a change here belongs there
// too.
QString MacSecureField::revealSymbol() const {
    return m_showPassword ? QStringLiteral("eye.fill") : QStringLiteral("eye.slash.fill");
}

void MacSecureField::restyle() {
    MacEntryField::restyle();
    if (!m_reveal) {
        return;
    }
    const ResolvedTheme& resolved = theme();
    // Both names are written out so the symbol table's check sees them.
    const char* symbol = m_showPassword ? "eye.fill"_symbol : "eye.slash.fill"_symbol;
    tintSymbolButton(m_reveal, QString::fromLatin1(symbol), resolved.color(ColorRole::tertiaryText),
                     resolved.font(FontRole::subheadline));
    m_reveal->setToolTip(m_showPassword ? tr("Hide password") : tr("Show password"));
    // The button has no text, so the tooltip doubles as its name for screen readers.
    m_reveal->setAccessibleName(m_reveal->toolTip());
}

// ---- Buttons

MacActionButton::MacActionButton(const QString& title, std::function<void()> action, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_action(std::move(action)) {
    setText(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(buttonHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(900);
    // Repeats without end, one turn every 900 milliseconds, until updateSpinner() stops it.
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // Mouse, keyboard and click() all arrive here, so the virtual gate covers each of them. It
    // guards only the stored action: code connected directly to clicked is still called while the
    // button is loading.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (acceptsPresses() && m_action) {
            m_action();
        }
    });
}

bool MacActionButton::acceptsPresses() const {
    return !m_loading;
}

void MacActionButton::setLoading(bool loading) {
    if (m_loading == loading) {
        return;
    }
    // updateSpinner() reads this flag, so it must change first.
    m_loading = loading;
    setAccessibleDescription(loading ? tr("In progress") : QString());
    updateSpinner();
    update();
}

// Decides from the current state alone, so it can be called after any change. A hidden button does
// not keep a timer running, and under reduced motion the spinner is still painted but stands
// still.
void MacActionButton::updateSpinner() {
    if (m_loading && isVisible() && !PeloxDesignSystem::effectiveReduceMotion(this)) {
        m_spin.start();
    } else {
        m_spin.stop();
    }
}

// A button set to loading before it is shown starts its spinner here, because isVisible() was
// still false when setLoading() ran.
void MacActionButton::showEvent(QShowEvent* event) {
    Themed<QAbstractButton>::showEvent(event);
    updateSpinner();
}

void MacActionButton::hideEvent(QHideEvent* event) {
    Themed<QAbstractButton>::hideEvent(event);
    updateSpinner();
}

// The width depends on labelWidth(), which each kind of button computes from its own title font
// and icon.
QSize MacActionButton::sizeHint() const {
    return {labelWidth() + 2 * px(theme().layout().spacingMedium()), buttonHeight};
}

QSize MacActionButton::minimumSizeHint() const {
    return {buttonHeight, buttonHeight};
}

void MacActionButton::paintSpinner(QPainter& painter, const QColor& colour) const {
    // The platform's small circular indicator (about 20 points) at 0.7.
    const double diameter = 20 * 0.7;
    const QRectF ring(width() / 2.0 - diameter / 2, height() / 2.0 - diameter / 2, diameter, diameter);
    QPen track(withOpacity(colour, 0.25), 2);
    painter.setPen(track);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    QPen arc(colour, 2);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. 90 * 16 is
    // the top, and the negated spin turns clockwise: at a spin of 90 the arc starts at 1440 - 1440
    // = 0, three o'clock. The negative span draws 100 degrees clockwise from there.
    const int start = static_cast<int>(-m_spin.currentValue().toDouble() * 16);
    painter.drawArc(ring, 90 * 16 + start, -100 * 16);
}

MacPrimaryButton::MacPrimaryButton(const QString& title, std::function<void()> action, QWidget* parent)
    : MacActionButton(title, std::move(action), parent) {}

// Sets a flag of its own and leaves Qt's enabled state alone, so the button can still take focus
// and emit clicked. acceptsPresses() is what holds the action back.
void MacPrimaryButton::setButtonEnabled(bool enabled) {
    if (m_buttonEnabled == enabled) {
        return;
    }
    m_buttonEnabled = enabled;
    update();
}

bool MacPrimaryButton::acceptsPresses() const {
    return m_buttonEnabled && MacActionButton::acceptsPresses();
}

int MacPrimaryButton::labelWidth() const {
    // Must use the font paintEvent() draws with, or the size hint would not fit the title.
    return QFontMetrics(weighted(theme().font(FontRole::subheadline), QFont::DemiBold)).horizontalAdvance(text());
}

void MacPrimaryButton::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill follows the button's own flag only: loading keeps the brand.
    // The white title reads at 4.5:1 from the lighter top of the gradient
    // down: the brand is darkened where it is too light for that.
    const QColor top = m_buttonEnabled
                           ? PeloxDesignSystem::darkenedBehind(resolved.color(ColorRole::brandPrimary).lighter(112),
                                                               Qt::white, 4.5)
                           : resolved.color(ColorRole::buttonSecondary).lighter(112);
    // Derived from the top that was already darkened, so the contrast with white only grows
    // towards the bottom. The unavailable button works the other way round, with the plain colour
    // at the bottom and a lighter top.
    const QColor base = m_buttonEnabled ? top.darker(112) : resolved.color(ColorRole::buttonSecondary);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, base);
    const QRectF shape(rect());
    const double radius = resolved.corners().medium();
    painter.fillPath(roundedShape(shape, radius), gradient);
    if (hasFocus()) {
        // The ring is 2 wide and its path is inset by 1, so its outer edge meets the button's edge
        // without being cut off.
        painter.setPen(outlinePen(resolved.resolve(resolved.states().focusRingColor()), 2));
        painter.drawPath(roundedShape(shape.adjusted(1, 1, -1, -1), radius));
    }
    if (isLoading()) {
        // The spinner takes the place of the title. The size hint still counts the title, so the
        // button does not change size while loading.
        paintSpinner(painter, Qt::white);
        return;
    }
    // White on the neutral fill vanishes where that fill is near white (light
    // themes), so an unavailable button's title takes the secondary text colour.
    painter.setPen(m_buttonEnabled ? QColor(Qt::white) : resolved.color(ColorRole::secondaryText));
    painter.setFont(weighted(resolved.font(FontRole::subheadline), QFont::DemiBold));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

MacSecondaryButton::MacSecondaryButton(const QString& title, QString icon, std::function<void()> action,
                                       QWidget* parent)
    : MacActionButton(title, std::move(action), parent), m_icon(std::move(icon)) {}

int MacSecondaryButton::labelWidth() const {
    const ResolvedTheme& resolved = theme();
    int width = QFontMetrics(weighted(resolved.font(FontRole::subheadline), QFont::Medium)).horizontalAdvance(text());
    // The gap counts only together with an icon, as in paintEvent(), so a title without one stays
    // centred with no stray space.
    if (!m_icon.isEmpty()) {
        width += symbolSizeFor(resolved.font(FontRole::caption)) + px(resolved.layout().spacingSmall());
    }
    return width;
}

void MacSecondaryButton::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(rect());
    const double radius = resolved.corners().medium();
    painter.fillPath(roundedShape(shape, radius), resolved.color(ColorRole::buttonSecondary));
    if (hasFocus()) {
        painter.setPen(outlinePen(resolved.resolve(resolved.states().focusRingColor()), 2));
        painter.drawPath(roundedShape(shape.adjusted(1, 1, -1, -1), radius));
    }
    const QColor foreground = resolved.color(ColorRole::primaryText);
    if (isLoading()) {
        paintSpinner(painter, foreground);
        return;
    }
    const QFont titleFont = weighted(resolved.font(FontRole::subheadline), QFont::Medium);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(text());
    const int symbol = m_icon.isEmpty() ? 0 : symbolSizeFor(weighted(resolved.font(FontRole::caption), QFont::Medium));
    const int gap = m_icon.isEmpty() ? 0 : px(resolved.layout().spacingSmall());
    // Centres symbol, gap and title as one group. In a button 200 wide, a symbol of 12, a gap of 8
    // and a title of 80 start at x = 50, and the title follows at 70.
    double x = (width() - (symbol + gap + titleWidth)) / 2.0;
    if (symbol > 0) {
        painter.drawPixmap(QPointF(x, (height() - symbol) / 2.0),
                           Symbols::pixmap(m_icon, symbol, foreground, devicePixelRatioF()));
        x += symbol + gap;
    }
    painter.setPen(foreground);
    painter.setFont(titleFont);
    // The rectangle is one wider than the measured title, which leaves some slack against clipping
    // its last letter.
    painter.drawText(QRectF(x, 0, titleWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text());
}

// ---- Error banner

MacErrorBanner::MacErrorBanner(QString message, std::function<void()> onDismiss, QWidget* parent)
    : Themed<QWidget>(parent), m_message(std::move(message)), m_dismiss(symbolButton(QStringLiteral("dismiss"), this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(m_message);
    m_dismiss->setToolTip(tr("Dismiss"));
    m_dismiss->setAccessibleName(tr("Dismiss"));
    // A click only runs the callback: the banner neither hides itself nor clears its message, so
    // that is up to its owner. With an empty callback the click does nothing.
    connect(m_dismiss, &QToolButton::clicked, this, [onDismiss = std::move(onDismiss)] {
        if (onDismiss) {
            onDismiss();
        }
    });
    restyle();
}

void MacErrorBanner::setMessage(const QString& message) {
    m_message = message;
    setAccessibleName(message);
    // A new message may wrap to a different number of lines, so the layout is told to ask for the
    // height again before the repaint.
    updateGeometry();
    update();
}

void MacErrorBanner::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

void MacErrorBanner::restyle() {
    const ResolvedTheme& resolved = theme();
    tintSymbolButton(m_dismiss, QString::fromLatin1("xmark.circle.fill"_symbol),
                     resolved.color(ColorRole::tertiaryText), resolved.font(FontRole::subheadline));
    // Tinting may have resized the button, so it is placed again afterwards to keep its distance
    // from the trailing edge.
    placeDismissButton();
}

int MacErrorBanner::padding() const {
    return px(theme().layout().spacingSmall() + 2);
}

int MacErrorBanner::symbolSize() const {
    return symbolSizeFor(theme().font(FontRole::subheadline));
}

// The width left for text once both margins, the symbol, the button and three paddings are taken
// off. With a medium spacing of 16, a symbol of 14, a button of 20 and a padding of 10, a banner
// of 380 leaves 380 - 32 - 14 - 20 - 30 = 284. One padding separates symbol and text, the other
// two keep the text off the button. The floor of 1 keeps the result positive in a very narrow
// banner.
int MacErrorBanner::textWidth(int width) const {
    const int horizontal = px(theme().layout().spacingMedium());
    return std::max(1, width - 2 * horizontal - symbolSize() - m_dismiss->width() - 3 * padding());
}

// Breaks the message for the present width with the same font and helper as heightForWidth(), so
// the lines painted are the lines measured at that width.
QStringList MacErrorBanner::visibleLines() const {
    return PeloxAuthChrome::OfflineStatusBanner::visibleLines(
        m_message, weighted(theme().font(FontRole::caption), QFont::Medium), textWidth(width()));
}

int MacErrorBanner::heightForWidth(int width) const {
    const QFont font = weighted(theme().font(FontRole::caption), QFont::Medium);
    const auto lines = PeloxAuthChrome::OfflineStatusBanner::visibleLines(m_message, font, textWidth(width));
    // An empty message still counts as one line, so the banner does not collapse.
    const int text = std::max<int>(1, static_cast<int>(lines.size())) * QFontMetrics(font).lineSpacing();
    // The tallest of text, symbol and button decides. Three lines of 15 make 45, and with a
    // padding of 10 above and below the banner is 65 high.
    return std::max({text, symbolSize(), m_dismiss->height()}) + 2 * padding();
}

QSize MacErrorBanner::sizeHint() const {
    // The height depends on the width, so the hint assumes a width of 380 and wraps the message
    // for that.
    return {380, heightForWidth(380)};
}

QSize MacErrorBanner::minimumSizeHint() const {
    return {160, heightForWidth(380)};
}

// The button is in no layout, so it has to be moved by hand whenever the banner changes size.
void MacErrorBanner::resizeEvent(QResizeEvent*) {
    placeDismissButton();
}

void MacErrorBanner::placeDismissButton() {
    // At the trailing edge, centred vertically, whatever the banner's size.
    const int horizontal = px(theme().layout().spacingMedium());
    m_dismiss->move(width() - horizontal - m_dismiss->width(), (height() - m_dismiss->height()) / 2);
}

void MacErrorBanner::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor error = resolved.color(ColorRole::error);
    // The half-pixel inset puts the outline, 1 wide, fully inside the widget and keeps its
    // straight edges crisp.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = resolved.corners().medium();
    painter.fillPath(roundedShape(shape, radius), withOpacity(error, 0.1));
    painter.setPen(outlinePen(withOpacity(error, 0.2), 1));
    painter.drawPath(roundedShape(shape, radius));

    const int horizontal = px(resolved.layout().spacingMedium());
    const int symbol = symbolSize();
    painter.drawPixmap(QPointF(horizontal, (height() - symbol) / 2.0),
                       Symbols::pixmap(QString::fromLatin1("exclamationmark.triangle.fill"_symbol), symbol, error,
                                       devicePixelRatioF()));
    const QFont font = weighted(resolved.font(FontRole::caption), QFont::Medium);
    const QFontMetrics metrics(font);
    const QStringList lines = visibleLines();
    const int textHeight = static_cast<int>(lines.size()) * metrics.lineSpacing();
    // Margin, symbol and one padding, the same parts textWidth() subtracts on this side. The two
    // have to change together, or the text could run under the button.
    const double left = horizontal + symbol + padding();
    double top = (height() - textHeight) / 2.0;
    painter.setFont(font);
    painter.setPen(resolved.color(ColorRole::primaryText));
    for (const auto& line : lines) {
        // Drawing at a point places the baseline there, not the top of the text, so the ascent is
        // added. With a top of 10, an ascent of 12 and a line spacing of 15, the baselines fall at
        // 22, 37 and so on.
        painter.drawText(QPointF(left, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}

} // namespace PeloxAuthDesktop

#include "moc_ThemedAuthComponents.cpp"
