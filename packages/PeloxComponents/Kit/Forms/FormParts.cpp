/*
 * Measures and paints the small widgets that form controls are built from, and works out their
 * inks and looks. Setters on the text store a value and ask for a new layout, a repaint or both;
 * painting then resolves colours against the current theme, so a stored ThemeColor follows the
 * colour scheme. Both ink functions test against the grounds that formGrounds() lists, so captions
 * and placeholders are judged on the same surfaces. The box and the button are driven by look
 * values, and their setters return early when nothing has changed.
 */
#include "PeloxComponents/Kit/Forms/FormParts.h"

#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/Symbols.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// The fixed vertical policy makes a layout give the text exactly its hinted height, so spare
// height in a form goes elsewhere.
KitText::KitText(QString text, QWidget* parent) : Themed<QWidget>(parent), m_text(std::move(text)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KitText::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    // The size hint depends on the text, so the layout has to be told as well as the screen.
    m_text = text;
    updateGeometry();
    update();
}

void KitText::setFont(const ThemeFont& font) {
    if (font == m_font) {
        return;
    }
    m_font = font;
    updateGeometry();
    update();
}

void KitText::setColor(const ThemeColor& color) {
    if (color == m_color) {
        return;
    }
    // Colour has no part in the size hints, so a repaint is enough and the layout is left alone.
    m_color = color;
    update();
}

// Without a symbol the size and gap are stored but take no room, because textLeft() then returns
// 0.
void KitText::setSymbol(const std::optional<QString>& symbol, double symbolSize, double gap) {
    m_symbol = symbol;
    m_symbolSize = symbolSize;
    m_gap = gap;
    updateGeometry();
    update();
}

void KitText::setWraps(bool wraps) {
    m_wraps = wraps;
    QSizePolicy policy = sizePolicy();
    // The policy flag has to agree with hasHeightForWidth(), which reports the same m_wraps.
    policy.setHeightForWidth(wraps);
    setSizePolicy(policy);
    updateGeometry();
}

void KitText::setSymbolColor(const std::optional<ThemeColor>& color) {
    m_symbolColor = color;
    update();
}

// Where the text starts: with the default 12 point symbol and 4 point gap that is 16, without a
// symbol 0.
double KitText::textLeft() const { return m_symbol ? m_symbolSize + m_gap : 0; }

QSize KitText::sizeHint() const {
    const QFontMetricsF metrics(m_font.toQFont());
    const double width = textLeft() + metrics.horizontalAdvance(m_text);
    const double height = std::max(metrics.height(), m_symbol ? m_symbolSize : 0.0);
    if (m_wraps) {
        // A wrapping text asks for its one-line width up to 340, then for the height it needs
        // there. A 500 wide text hints 340 and the height of its wrapped lines; a 90 wide one
        // hints 90.
        const int wrappedWidth = static_cast<int>(std::ceil(std::min(width, 340.0)));
        return {wrappedWidth, heightForWidth(wrappedWidth)};
    }
    // Rounding up keeps a fractional width such as 80.2 from becoming 80, which would make
    // paintEvent() elide a text that was given its full hint.
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize KitText::minimumSizeHint() const {
    if (m_wraps) {
        // A zero minimum width lets a layout squeeze a wrapping text. The height belongs to the
        // current width, with 200 standing in while the widget has no width.
        return {0, heightForWidth(width() > 0 ? width() : 200)};
    }
    return sizeHint();
}

int KitText::heightForWidth(int width) const {
    const QFontMetricsF metrics(m_font.toQFont());
    if (!m_wraps) {
        return static_cast<int>(std::ceil(metrics.height()));
    }
    // The symbol's column is taken off first: a width of 200 with a 12 point symbol and a 4 point
    // gap leaves 184 for words. The floor of 1 keeps the rectangle valid when the widget is
    // narrower than that column, and the huge height leaves the line count unbounded.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width - textLeft()), 1e6),
                                               Qt::TextWordWrap | Qt::AlignLeft, m_text);
    // At least one line high, so an empty text keeps its place.
    return static_cast<int>(std::ceil(std::max(bounds.height(), metrics.height())));
}

ThemeColor formSectionWash() { return SystemColors::gray().opacity(0.05); }

namespace {

// The grounds a form's words lie on: the theme's backgrounds, bare, under a
// grouped section's faint grey wash or under a glass section's material.
QList<QColor> formGrounds(const ResolvedTheme& theme, const QColor& window) {
    // Each of the six background roles gives four grounds: bare, washed, and under the glass
    // material in its two interactive settings, 24 in all. A ground is made opaque over the window
    // first, so the layers above it blend with a definite colour.
    QList<QColor> grounds;
    for (const ColorRole role : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                 ColorRole::tertiaryBackground, ColorRole::groupedBackground,
                                 ColorRole::secondaryGroupedBackground, ColorRole::tertiaryGroupedBackground}) {
        const QColor ground = opaqueOver(theme.color(role), window);
        grounds.append(ground);
        grounds.append(opaqueOver(theme.resolve(formSectionWash()), ground));
        for (const bool interactive : {false, true}) {
            grounds.append(opaqueOver(glassMaterial(theme.colorScheme(), interactive), ground));
        }
    }
    return grounds;
}

} // namespace

QColor formTextInk(const QColor& ink, const ResolvedTheme& theme) {
    // A translucent primary background is flattened on white, which gives the grounds an opaque
    // base to start from.
    const QColor window = opaqueOver(theme.color(ColorRole::primaryBackground), Qt::white);
    return readableOnGrounds(ink, theme.color(ColorRole::primaryText), window, formGrounds(theme, window), 4.6);
}

QColor fieldPlaceholderInk(const QColor& placeholder, const KitBackground& box, const ResolvedTheme& theme) {
    const GlassBackground shown = box.resolved(theme.colorScheme());
    // The box's own fill lies between the grounds and the placeholder. Glass boxes have no single
    // colour of their own here, so the material for the scheme and the interactive flag stands for
    // it.
    const QColor fill = shown.paintCase() == GlassBackground::Case::glass
                            ? glassMaterial(theme.colorScheme(), shown.isInteractive)
                            : shown.backgroundColor;
    const QColor window = opaqueOver(theme.color(ColorRole::primaryBackground), Qt::white);
    QList<QColor> grounds;
    for (const QColor& ground : formGrounds(theme, window)) {
        // A translucent fill lets the ground through, so it is blended with each one instead of
        // being tested alone.
        grounds.append(opaqueOver(fill, ground));
    }
    return readableOnGrounds(placeholder, placeholder, window, grounds, 4.6);
}

void KitText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ink is worked out at paint time from the stored colour, so what is drawn can differ from
    // what color() returns.
    const QColor ink = formTextInk(m_color.resolved(theme().colorScheme()), theme());
    const QFont font = m_font.toQFont();
    const QFontMetricsF metrics(font);
    if (m_symbol) {
        const int side = static_cast<int>(std::round(m_symbolSize));
        // A wrapping text has its symbol centred on the first line, not on the whole block: with a
        // line height of 17 and a side of 12 it starts 2.5 down. A single line centres it on the
        // widget.
        const double top = m_wraps ? (metrics.height() - side) / 2 : (height() - side) / 2.0;
        // The floor of 0 keeps a symbol taller than its line from being cut off at the top edge.
        painter.drawPixmap(QPointF(0, std::max(0.0, top)),
                           Symbols::pixmap(*m_symbol, side,
                                           m_symbolColor ? m_symbolColor->resolved(theme().colorScheme()) : ink,
                                           devicePixelRatioF()));
    }
    painter.setFont(font);
    painter.setPen(ink);
    const QRectF area(textLeft(), 0, std::max(0.0, width() - textLeft()), height());
    if (m_wraps) {
        painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text);
    } else {
        // Elided to the width left after the symbol, so a squeezed single line ends in an ellipsis
        // instead of a cut letter.
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_text, Qt::ElideRight, area.width()));
    }
}

// One animation is reused for each fade and runs from 0 to 1, the share of the new look. When it
// finishes, the old look is dropped and painting goes back to a single layer.
FormBox::FormBox(QWidget* parent) : Themed<QWidget>(parent), m_fade(new QVariantAnimation(this)) {
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_fadingFrom.reset();
        m_progress = 1;
        update();
    });
}

bool FormBox::isFading() const { return m_fadingFrom.has_value(); }

void FormBox::setBackground(const KitBackground& background) {
    if (background == m_background) {
        return;
    }
    // A box that is not on screen, a zero duration or reduced motion switches at once, so a form
    // does not fade in from the empty look while it is being built.
    if (m_animation && m_animation->durationMilliseconds() > 0 && isVisible() && !reducesMotion(this)) {
        // The look being left must be saved before m_background is overwritten below. A change
        // during a fade starts from the last target, not from the mixture on screen. Stopping a
        // run midway emits no finished signal, so the saved look survives the restart.
        m_fadingFrom = m_background;
        m_fade->stop();
        m_fade->setDuration(m_animation->durationMilliseconds());
        m_fade->setEasingCurve(m_animation->easingCurve());
        // Reset by hand so that a repaint before the first tick shows the old look rather than the
        // new one at full strength.
        m_progress = 0;
        m_fade->start();
    }
    m_background = background;
    update();
}

void FormBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = theme().colorScheme();
    // Insetting by half a pixel puts the centre of a 1-pixel line in the middle of a pixel row,
    // where antialiasing does not smear it over two.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_fadingFrom) {
        // The old look fades out under the new one.
        const GlassBackground old = m_fadingFrom->resolved(scheme);
        painter.setOpacity(1 - m_progress);
        old.paintBehind(painter, frame, scheme);
        old.paintOver(painter, frame);
        // At a progress of 0.25 the old look is drawn at 0.75 and the new one at 0.25. Without a
        // fade the painter keeps its default opacity of 1.
        painter.setOpacity(m_progress);
    }
    const GlassBackground glass = m_background.resolved(scheme);
    glass.paintBehind(painter, frame, scheme);
    glass.paintOver(painter, frame);
}

FormLineEdit::FormLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAutoFillBackground(false);
    QPalette palette = this->palette();
    // QLineEdit fills itself with the Base colour, so a transparent one lets the box behind show
    // through.
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
}

void FormLineEdit::applyLook(const ThemeFont& font, const QColor& ink, const QColor& placeholder, const QColor& accent) {
    const QFont qfont = font.toQFont();
    // Setting a font or palette sends change events and repaints, so equal values are skipped and
    // a control can call this on each refresh.
    if (QLineEdit::font() != qfont) {
        QLineEdit::setFont(qfont);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, ink);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Highlight, accent);
    if (palette != this->palette()) {
        setPalette(palette);
    }
}

void FormLineEdit::focusInEvent(QFocusEvent* event) {
    // The base class goes first, so the cursor and selection are already up to date when listeners
    // react to the signal.
    QLineEdit::focusInEvent(event);
    emit focusChanged(true);
}

// Qt also sends this event when the window loses activation or a popup opens, so false does not
// prove that the user moved to another field.
void FormLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusChanged(false);
}

// The error state changes nothing but the line's colour, so the field keeps its size and shape
// when an error comes or goes.
KitBackground formFieldStyle(const Theme& theme, bool hasError) {
    const auto colors = theme.colors();
    // A solid fill of the input background: the border is the inner half of
    // the line, and nothing shows outside the rounded shape.
    return {false,
            false,
            GlassShape::rect(theme.corners()->medium()),
            colors->inputBackground(),
            hasError ? colors->error() : colors->separator(),
            ThemeColor::clear(),
            0,
            QSizeF()};
}

double formFieldPadding(const Theme& theme) { return theme.layout()->spacingSmall(); }

KitLabelLook primaryActionButtonLook(const Theme& theme, const QString& title, bool isLoading) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    KitLabelLook look;
    look.showsSpinner = isLoading;
    look.spinnerScale = 0.9;
    look.title = title;
    look.titleFont = theme.typography()->callout();
    look.titleFont.weight = FontWeight::semibold;
    // The fill is chosen before the ink because the ink is tested against it; the loading fill
    // therefore gets its own check.
    const ThemeColor fill = isLoading ? colors->tertiaryBackground() : colors->buttonPrimary();
    // White on the fill, unless the fill is too light for it to read.
    look.foreground = readableInk(ThemeColor::white(), fill);
    look.spacing = 8;
    look.height = 48;
    look.minHeight = 48;
    look.fillsWidth = true;
    look.background = {false,
                       false,
                       GlassShape::rect(theme.corners()->medium()),
                       fill,
                       std::nullopt,
                       shadow.color,
                       shadow.radius,
                       QSizeF(shadow.offset.x(), shadow.offset.y())};
    return look;
}

PrimaryActionButton::PrimaryActionButton(QString title, bool isLoading, std::function<void()> action, QWidget* parent)
    : KitButton(parent), m_title(std::move(title)), m_isLoading(isLoading), m_action(std::move(action)) {
    // Loading is tested at the moment of the click, so the action cannot run in that state even if
    // a click gets through. An empty action is allowed and does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_isLoading && m_action) {
            m_action();
        }
    });
    // Virtual calls made while KitButton is being constructed do not reach this class's look() and
    // canAct(), so the first refresh waits until the members they read are set.
    refresh();
}

void PrimaryActionButton::setLoading(bool loading) {
    if (loading == m_isLoading) {
        return;
    }
    m_isLoading = loading;
    refresh();
}

void PrimaryActionButton::setTitle(const QString& title) {
    if (title == m_title) {
        return;
    }
    m_title = title;
    refresh();
}

// Computed anew on each call from the current theme, title and loading state; nothing is cached
// that could go stale.
KitLabelLook PrimaryActionButton::look() const { return primaryActionButtonLook(theme().theme(), m_title, m_isLoading); }

} // namespace PeloxComponents::Kit

#include "moc_FormParts.cpp"
