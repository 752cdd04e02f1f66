/*
 * Paints and lays out the text field, search field and switch from the current theme. Both fields
 * funnel a theme change or a text change that alters their layout into applyLook(), which sets
 * font, palette and margins; painting then reads the theme again and draws the filled shape, with
 * the border from currentFocusBorder(). The text field wraps a separate editor and watches its
 * focus through an event filter, while the search field is itself the editor and draws beneath its
 * text. The switch keeps its drawn position in m_knob, which a motion object updates, so its paint
 * code follows that number and not the checked state.
 */
#include "PeloxDesignSystem/FieldStyles.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/StyleShapes.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxDesignSystem {

namespace {

// The shape's fill, then the focus border stroked inside its edge.
void paintFieldShape(QPainter& painter, const QRectF& frame, double radius, const DesignTheme& theme,
                     const FocusBorder& border) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedShape(frame, radius), theme.fill);
    // A width of zero means no border; the test matters because a QPen of width 0 still draws a
    // one-pixel line.
    if (border.width > 0) {
        strokeInside(painter, frame, radius, QPen(border.inputTint ? theme.inputTint : theme.text, border.width));
    }
}

// The editor's look: the action font with its tracking, the text colour,
// the input tint for the selection, and no background of its own.
void applyEditorLook(QLineEdit* edit, const DesignTheme& theme) {
    // Tracking is set as absolute spacing on the font itself, so the editor's own text layout,
    // cursor positions and selection all include it.
    QFont font = theme.font(DesignTypographyRole::action);
    font.setLetterSpacing(QFont::AbsoluteSpacing, roleTracking(DesignTypographyRole::action));
    edit->setFont(font);
    // Starts from the widget's existing palette, so roles not named here keep their colours.
    QPalette palette = edit->palette();
    // With a transparent base the filled shape painted behind the editor stays visible.
    setEnabledColor(palette, QPalette::Base, Qt::transparent);
    setEnabledColor(palette, QPalette::Text, theme.text);
    setEnabledColor(palette, QPalette::PlaceholderText, theme.tertiaryText);
    setEnabledColor(palette, QPalette::Highlight, theme.inputTint);
    // Selected text takes its colour from the tint it sits on, so it follows when a theme brings a
    // different tint.
    setEnabledColor(palette, QPalette::HighlightedText, readableForeground(theme.inputTint));
    edit->setPalette(palette);
}

// Rounds to the nearest whole number for Qt's integer geometry, with halves going away from zero:
// 7.5 becomes 8.
int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// The search field's clear button: the close glyph in the text colour,
// padded by 4 points, with no chrome of its own.
class SearchClearButton : public DesignThemed<QAbstractButton> {
public:
    explicit SearchClearButton(QWidget* parent) : DesignThemed<QAbstractButton>(parent) {
        setObjectName(QStringLiteral("clearSearchButton"));
        setAccessibleName(tr("Clear search"));
        // Without its own cursor the button would inherit the text cursor of the line edit it sits
        // in.
        setCursor(Qt::ArrowCursor);
        // Clicking the button leaves keyboard focus where it was, so a person can clear the text
        // and go on typing.
        setFocusPolicy(Qt::NoFocus);
        // The glyph plus padding on both sides. BrandSearchField::applyLook() reserves this same
        // sum in its trailing margin, so the two must change together.
        const int side = rounded(searchGlyphSide + 2 * searchClearPadding);
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isDown()) {
            painter.setOpacity(0.6);
        }
        // Shrinking the rectangle by the padding leaves a square of the glyph's size; the padding
        // around it still takes clicks.
        DesignGlyph::paint(painter, QRectF(rect()).adjusted(searchClearPadding, searchClearPadding, -searchClearPadding,
                                                             -searchClearPadding),
                           QString::fromLatin1(DesignGlyph::close), currentDesignTheme().text);
    }
};

} // namespace

// Combines the focus state with two sources of increased contrast, the theme manager's setting and
// the environment value for this widget, so a single field can be previewed in high contrast.
FocusBorder currentFocusBorder(const QWidget* field, bool focused) {
    return focusBorder(focused, PeloxComponents::themeManager(field).increaseContrast(),
                       SharedInterfaces::environment<DesignSystemIncreasedContrastKey>(field));
}

// The label and editor are created without a parent and become children of the field when they are
// added to its layout. The closing applyLook() reads the stack, label and editor, so it has to
// stay after all three exist.
BrandTextField::BrandTextField(const QString& title, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_titleText(title) {
    setObjectName(QStringLiteral("brandTextField"));
    m_stack = new QVBoxLayout(this);
    m_stack->setSpacing(0);
    m_title = new DesignLabel(title, DesignTypographyRole::caption, DesignLabel::Tone::tertiary);
    m_title->setObjectName(QStringLiteral("textFieldTitle"));
    m_title->setWordWrap(false);
    // The editor carries the title as its name, so the label is not read twice.
    m_title->setAccessibleName(QString());
    // Mouse events over the title go to the field beneath it instead of stopping at the label.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("textFieldEdit"));
    m_edit->setFrame(false);
    m_edit->setAccessibleName(title);
    // Focus lands on the inner editor, so the field gets no focus event of its own for it; the
    // filter is how it learns to redraw its border and title.
    m_edit->installEventFilter(this);
    m_stack->addWidget(m_title);
    m_stack->addWidget(m_edit);
    setFocusProxy(m_edit);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Text set from code emits this signal too, so the title appears or goes without any typing.
    connect(m_edit, &QLineEdit::textChanged, this, [this] { applyLook(); });
    applyLook();
}

bool BrandTextField::showsTitle() const {
    return textFieldShowsTitle(m_edit->hasFocus(), !m_edit->text().isEmpty());
}

StyleInsets BrandTextField::currentInsets() const {
    return textFieldInsets(currentDesignTheme().density, showsTitle());
}

double BrandTextField::cornerRadius() const {
    const DesignTheme theme = currentDesignTheme();
    return textFieldCornerRadius(theme.density, theme.controlRadius);
}

void BrandTextField::designThemeDidChange() {
    applyLook();
    DesignThemed<QWidget>::designThemeDidChange();
}

// The insets and the title's visibility both come from showsTitle(), so they change in one step.
// The final update() is needed because the box and border are painted by this widget, not by the
// children changed above.
void BrandTextField::applyLook() {
    applyEditorLook(m_edit, currentDesignTheme());
    const StyleInsets inset = currentInsets();
    m_stack->setContentsMargins(rounded(inset.horizontal), rounded(inset.vertical), rounded(inset.horizontal),
                                rounded(inset.vertical));
    m_title->setVisible(showsTitle());
    update();
}

bool BrandTextField::eventFilter(QObject* watched, QEvent* event) {
    // Qt moves the focus before it sends either event, so hasFocus() inside applyLook() already
    // gives the new state. The event is then passed on, since the editor still has to handle it.
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        applyLook();
    }
    return DesignThemed<QWidget>::eventFilter(watched, event);
}

void BrandTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFieldShape(painter, QRectF(rect()), cornerRadius(), currentDesignTheme(),
                    currentFocusBorder(this, m_edit->hasFocus()));
}

BrandSearchField::BrandSearchField(QWidget* parent) : DesignThemed<QLineEdit>(parent) {
    setObjectName(QStringLiteral("brandSearchField"));
    setFrame(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button must exist before the first applyLook(), which shows or hides it and places it.
    m_clear = new SearchClearButton(this);
    m_clear->hide();
    // The text is emptied before the caller's action runs, so an action that reads the field finds
    // it empty. Either part works alone.
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        if (m_clearsText) {
            clear();
        }
        if (m_clearAction) {
            m_clearAction();
        }
    });
    // With only a clear action set, the button shows whatever the text is, so typing cannot change
    // the layout and the work is skipped.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_clearsText) {
            applyLook();
        }
    });
    applyLook();
}

void BrandSearchField::setClearAction(std::function<void()> action) {
    m_clearAction = std::move(action);
    applyLook();
}

void BrandSearchField::setClearsText(bool clears) {
    m_clearsText = clears;
    applyLook();
}

// A clear action keeps the button up even over an empty field; without one, the button needs both
// m_clearsText and some text.
bool BrandSearchField::hasClearButton() const {
    return static_cast<bool>(m_clearAction) || (m_clearsText && !text().isEmpty());
}

StyleInsets BrandSearchField::currentInsets() const {
    return searchFieldInsets(currentDesignTheme().density, hasClearButton());
}

// The height is the tallest of the text line, the magnifier and, when shown, the clear button,
// plus the vertical inset twice. For example, a 16-point line, a 20-point button and an inset of 6
// give 20 + 12 = 32. Rounding up keeps fractional font heights from being cut.
QSize BrandSearchField::sizeHint() const {
    const StyleInsets inset = currentInsets();
    double content = std::max(QFontMetricsF(font()).height(), searchGlyphSide);
    if (hasClearButton()) {
        content = std::max(content, searchGlyphSide + 2 * searchClearPadding);
    }
    return {240, static_cast<int>(std::ceil(content + 2 * inset.vertical))};
}

QSize BrandSearchField::minimumSizeHint() const {
    return {120, sizeHint().height()};
}

void BrandSearchField::designThemeDidChange() {
    applyLook();
    DesignThemed<QLineEdit>::designThemeDidChange();
}

// In a left-to-right layout the text starts after the inset, magnifier and spacing, and ends
// before the clear button when there is one. The button is placed again here because the inset can
// change without a resize, and updateGeometry() tells the parent layout that sizeHint() may
// differ.
void BrandSearchField::applyLook() {
    applyEditorLook(this, currentDesignTheme());
    const StyleInsets inset = currentInsets();
    const bool clears = hasClearButton();
    m_clear->setVisible(clears);
    const double leading = inset.horizontal + searchGlyphSide + searchFieldSpacing;
    const double trailing =
        inset.horizontal + (clears ? searchGlyphSide + 2 * searchClearPadding + searchFieldSpacing : 0);
    setTextMargins(rounded(leading), 0, rounded(trailing), 0);
    placeClearButton();
    updateGeometry();
    update();
}

// Works out the left-to-right position first, then mirrors it. With a width of 240, an inset of 12
// and a button of 20, x is 208; right to left it becomes 240 - 208 - 20 = 12.
void BrandSearchField::placeClearButton() {
    const StyleInsets inset = currentInsets();
    const int x = rounded(width() - inset.horizontal - m_clear->width());
    m_clear->move(layoutDirection() == Qt::RightToLeft ? width() - x - m_clear->width() : x,
                  (height() - m_clear->height()) / 2);
}

void BrandSearchField::resizeEvent(QResizeEvent* event) {
    DesignThemed<QLineEdit>::resizeEvent(event);
    placeClearButton();
}

// Focus changes the border but not the insets, so a repaint is enough and applyLook() is not
// needed.
void BrandSearchField::focusInEvent(QFocusEvent* event) {
    DesignThemed<QLineEdit>::focusInEvent(event);
    update();
}

void BrandSearchField::focusOutEvent(QFocusEvent* event) {
    DesignThemed<QLineEdit>::focusOutEvent(event);
    update();
}

void BrandSearchField::paintEvent(QPaintEvent* event) {
    const DesignTheme theme = currentDesignTheme();
    {
        // This painter must be destroyed before QLineEdit::paintEvent() runs, because that opens
        // its own painter on the same widget and Qt allows one at a time. The inner scope ends it.
        QPainter painter(this);
        const QRectF frame(rect());
        // Half the height as the radius makes both ends full semicircles at any height.
        paintFieldShape(painter, frame, frame.height() / 2, theme, currentFocusBorder(this, hasFocus()));
        const StyleInsets inset = currentInsets();
        double x = inset.horizontal;
        if (layoutDirection() == Qt::RightToLeft) {
            x = width() - inset.horizontal - searchGlyphSide;
        }
        DesignGlyph::paint(painter, QRectF(x, (height() - searchGlyphSide) / 2, searchGlyphSide, searchGlyphSide),
                           QString::fromLatin1(DesignGlyph::search), theme.text);
    }
    // Text, cursor, selection and placeholder come last, so they lie over the capsule.
    QLineEdit::paintEvent(event);
}

BrandSwitch::BrandSwitch(const QString& text, QWidget* parent) : DesignThemed<QAbstractButton>(parent) {
    setObjectName(QStringLiteral("brandSwitch"));
    setCheckable(true);
    setText(text);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The motion starts at 0, like m_knob and the unchecked state. Each value it reports is stored
    // and repainted, which makes this callback the one place that moves the knob.
    m_motion = new MotionAware(this, currentDesignTheme().motion.feedback, 0, [this](double value) {
        m_knob = value;
        update();
    });
    // Covers clicks and setChecked() alike, as both emit toggled when the state changes.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (isVisible()) {
            m_motion->setValue(on ? 1 : 0);
        } else {
            // Nothing to watch: a hidden switch takes its state at once.
            m_motion->jumpTo(on ? 1 : 0);
        }
    });
}

namespace {

// sizeHint() and paintEvent() share these sizes, so the space asked for matches what is drawn.
constexpr double switchWidth = 40;
constexpr double switchHeight = 24;
constexpr double switchGap = 10;

} // namespace

// Measures with the theme's body font, the one paintEvent() draws with, not the widget's own font.
// A label 80.2 wide gives 80.2 + 10 + 40 = 130.2, rounded up to 131; without text only the track's
// 40 is asked for.
QSize BrandSwitch::sizeHint() const {
    const QFont font = currentDesignTheme().font(DesignTypographyRole::body);
    const QFontMetricsF metrics(font);
    const double label = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + switchGap;
    return {static_cast<int>(std::ceil(label + switchWidth)),
            static_cast<int>(std::ceil(std::max(switchHeight, metrics.height())))};
}

// The whole widget takes clicks, so pressing the label toggles the switch as well as pressing the
// track.
bool BrandSwitch::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void BrandSwitch::paintEvent(QPaintEvent*) {
    const DesignTheme theme = currentDesignTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(disabledButtonOpacity);
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The track sits at the trailing edge and the label gets what is left. At a width of 200 the
    // track spans 160 to 200 and the label 0 to 150; right to left, the track starts at 0.
    const QRectF track(rtl ? 0 : width() - switchWidth, (height() - switchHeight) / 2, switchWidth, switchHeight);
    if (!text().isEmpty()) {
        painter.setFont(theme.font(DesignTypographyRole::body));
        painter.setPen(theme.text);
        const QRectF label = rtl ? QRectF(track.right() + switchGap, 0, width() - track.width() - switchGap, height())
                                 : QRectF(0, 0, track.left() - switchGap, height());
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeading, text());
    }
    // The track blends from the fill to the accent as the knob travels.
    const QColor off = theme.fill;
    const QColor on = theme.accent;
    // Each channel, alpha included, moves in a straight line between the two colours: t = 0 gives
    // the fill, 1 the accent, 0.5 the midpoint.
    const double t = m_knob;
    QColor fill = QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * t, off.greenF() + (on.greenF() - off.greenF()) * t,
                                   off.blueF() + (on.blueF() - off.blueF()) * t,
                                   off.alphaF() + (on.alphaF() - off.alphaF()) * t);
    painter.fillPath(roundedShape(track, switchHeight / 2), fill);
    if (hasFocus()) {
        // The outline and its radius both grow by 1.5, which keeps the ring's ends concentric with
        // the track's. The pen, 2 wide, leaves half a point between ring and track.
        painter.strokePath(roundedShape(track.adjusted(-1.5, -1.5, 1.5, 1.5), switchHeight / 2 + 1.5),
                           QPen(withOpacity(theme.accent, 0.5), 2));
    }
    // The knob is 24 - 4 = 20 across and travels 40 - 4 - 20 = 16, so its left edge runs from 2 to
    // 18 inside the track and a margin of 2 remains at either end.
    const double knob = switchHeight - 4;
    const double travel = switchWidth - 4 - knob;
    const double position = rtl ? 1 - t : t;
    const QRectF knobRect(track.left() + 2 + travel * position, track.top() + 2, knob, knob);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Qt::black, 0.18));
    // The shadow is the same circle one point lower, drawn first so that the white knob covers all
    // but its lower rim.
    painter.drawEllipse(knobRect.translated(0, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knobRect);
}

} // namespace PeloxDesignSystem

#include "moc_FieldStyles.cpp"
