/*
 * Draws the labels, symbols, rounded surfaces and buttons of the test screens from colours kept as
 * functions of the theme rather than as resolved values. The label and the button copy their
 * resolved font and colours into Qt's own font, palette and icon through applyLook, so a setter
 * that changes one of those inputs has to run it again. The symbol and the surface resolve their
 * colours while painting, so their setters only ask for a repaint. A label also looks up through
 * its parents for the surfaces under it and adapts its ink to them, so its look depends on its
 * place in the widget tree.
 */
#include "QATestingKit/Views/QAThemedParts.h"

#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace QATestingKit {

namespace {

// Scales the alpha the colour already has instead of replacing it: a colour at 0.8 with an opacity
// of 0.5 ends at 0.4.
QColor withOpacityOf(QColor color, double opacity) {
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

// What shows under `widget`: the window's background with the fills of the
// surfaces it lies on laid over it, the outermost first.
QColor groundUnder(const QWidget& widget, const ResolvedTheme& theme) {
    // The walk goes from the nearest parent outwards, and prepending turns that round, so the
    // later loop blends each fill over what really lies below it. The widget itself is not
    // counted, and a parent that is not a QASurface adds nothing.
    QList<const QASurface*> surfaces;
    for (const QWidget* at = widget.parentWidget(); at != nullptr; at = at->parentWidget()) {
        if (const auto* surface = qobject_cast<const QASurface*>(at)) {
            surfaces.prepend(surface);
        }
    }
    QColor ground = theme.color(PeloxComponents::ColorRole::primaryBackground);
    // An opaque base makes the blended result a definite colour that ink can be compared with.
    ground.setAlpha(255);
    for (const QASurface* surface : surfaces) {
        ground = PeloxComponents::opaqueOver(surface->fillColor(), ground);
    }
    return ground;
}

} // namespace

QAColor roleColor(PeloxComponents::ColorRole role, double opacity) {
    // Role and opacity are captured by value, so the function stays valid after this call and
    // gives a new colour whenever it is asked with another theme.
    return [role, opacity](const ResolvedTheme& theme) {
        QColor color = theme.color(role);
        color.setAlphaF(color.alphaF() * opacity);
        return color;
    };
}

QAColor statusColorOf(QATestStatus status) {
    return [status](const ResolvedTheme& theme) { return statusColor(theme, status); };
}

QAColor fixedColor(QColor color) {
    return [color](const ResolvedTheme&) { return color; };
}

double cornerRadius(const ResolvedTheme& theme, QACorner corner) {
    switch (corner) {
    case QACorner::small: return theme.corners().small();
    case QACorner::medium: return theme.corners().medium();
    case QACorner::large: return theme.corners().large();
    }
    // The switch returns for all three corners; this covers a value cast from outside the enum.
    return theme.corners().medium();
}

QAText::QAText(const QString& text, FontRole font, QAColor color, QWidget* parent)
    : Themed<QLabel>(text, parent), m_font(font), m_color(std::move(color)) {
    // Keeps text that looks like markup literal; QLabel's automatic format would render it as rich
    // text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    applyLook();
}

void QAText::setColor(QAColor color) {
    m_color = std::move(color);
    applyLook();
}

void QAText::setFontRole(FontRole font) {
    m_font = font;
    applyLook();
}

// An empty weight returns to the theme font's own, because applyLook starts from a fresh theme
// font each time.
void QAText::setWeight(std::optional<QFont::Weight> weight) {
    m_weight = weight;
    applyLook();
}

void QAText::setMaximumLines(int lines) {
    m_maximumLines = lines;
    applyLook();
}

void QAText::setPointSize(std::optional<double> size) {
    m_pointSize = size;
    applyLook();
}

void QAText::showEvent(QShowEvent* event) {
    // Runs again here because the label may have been placed on its surfaces, or their fills set,
    // after the constructor computed the ink.
    applyLook();
    Themed<QLabel>::showEvent(event);
}

void QAText::themeDidChange() {
    applyLook();
    Themed<QLabel>::themeDidChange();
}

void QAText::applyLook() {
    const auto& current = theme();
    // Starting from the theme's font rather than the label's current one keeps earlier overrides
    // from lingering once they are cleared.
    QFont font = current.font(m_font);
    if (m_weight) {
        font.setWeight(*m_weight);
    }
    if (m_pointSize) {
        font.setPointSizeF(*m_pointSize);
    }
    setFont(font);
    QPalette palette = this->palette();
    // The colour, moved as far towards the primary text as it needs to read on the surfaces under it.
    const QColor ground = groundUnder(*this, current);
    const QColor ink = PeloxComponents::readableOnGrounds(
        m_color(current), current.color(PeloxComponents::ColorRole::primaryText), ground, {ground}, 4.6);
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Text, ink);
    setPalette(palette);
    if (m_maximumLines > 0) {
        // Only caps the height, so longer text is clipped without an ellipsis. With a line spacing
        // of 20 and 3 lines the cap is 62.
        setMaximumHeight(QFontMetrics(font).lineSpacing() * m_maximumLines + 2);
    } else {
        // Lifts a cap left by an earlier call; without this, going back to 0 lines would keep the
        // old height.
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

QASymbol::QASymbol(const char* symbol, int size, QAColor color, QWidget* parent)
    : Themed<QWidget>(parent), m_symbol(QString::fromLatin1(symbol)), m_size(size), m_color(std::move(color)) {
    setFixedSize(size, size);
}

void QASymbol::setSymbol(const char* symbol, QAColor color) {
    m_symbol = QString::fromLatin1(symbol);
    m_color = std::move(color);
    update();
}

void QASymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The pixel ratio is passed so the symbol is rendered for the screen it is on, while m_size
    // stays in logical pixels.
    const auto pixmap = Symbols::pixmap(m_symbol, m_size, m_color(theme()), devicePixelRatioF());
    painter.drawPixmap(QPointF((width() - m_size) / 2.0, (height() - m_size) / 2.0), pixmap);
}

QASurface::QASurface(QAColor fill, QACorner corner, QWidget* parent)
    : Themed<QWidget>(parent), m_fill(std::move(fill)), m_corner(corner) {}

QColor QASurface::fillColor() const {
    // An empty std::function throws when called, so a surface without a fill must be caught here
    // before groundUnder blends it.
    return m_fill ? m_fill(theme()) : QColor(Qt::transparent);
}

void QASurface::setFill(QAColor fill) {
    m_fill = std::move(fill);
    update();
}

void QASurface::setBorder(QAColor border) {
    m_border = std::move(border);
    update();
}

void QASurface::setCapsule(bool capsule) {
    m_capsule = capsule;
    update();
}

void QASurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset keeps the 1-wide border inside the widget: at a width of 100 the
    // outline runs from 0.5 to 99.5 and the pen covers 0 to 100.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A capsule wins over an explicit radius, which wins over the theme's corner. A capsule 40
    // high gets (40 - 1) / 2 = 19.5.
    const double radius = m_capsule ? area.height() / 2 : m_radius.value_or(cornerRadius(theme(), m_corner));
    painter.setPen(m_border ? QPen(m_border(theme()), 1) : Qt::NoPen);
    painter.setBrush(m_fill ? m_fill(theme()) : QColor(Qt::transparent));
    painter.drawRoundedRect(area, radius, radius);
}

QASymbolButton::QASymbolButton(const char* symbol, int iconSize, QAColor color, QWidget* parent)
    : Themed<QToolButton>(parent), m_symbol(QString::fromLatin1(symbol)), m_iconSize(iconSize), m_color(std::move(color)) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(iconSize, iconSize));
    applyLook();
}

void QASymbolButton::setSymbol(const char* symbol, QAColor color) {
    m_symbol = QString::fromLatin1(symbol);
    m_color = std::move(color);
    applyLook();
}

void QASymbolButton::setBackground(QAColor fill, bool circle) {
    m_fill = std::move(fill);
    m_circle = circle;
    update();
}

void QASymbolButton::setLabelFont(FontRole font, std::optional<QFont::Weight> weight) {
    m_font = font;
    m_weight = weight;
    applyLook();
}

void QASymbolButton::themeDidChange() {
    applyLook();
    Themed<QToolButton>::themeDidChange();
}

void QASymbolButton::applyLook() {
    const auto& current = theme();
    const QColor color = m_color(current);
    // The icon is rendered in the colour itself, so a new colour needs a new icon; the palette
    // below only reaches the text.
    setIcon(Symbols::icon(m_symbol, color));
    QFont font = current.font(m_font);
    if (m_weight) {
        font.setWeight(*m_weight);
    }
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void QASymbolButton::paintEvent(QPaintEvent* event) {
    // This painter and the focus ring's live in their own blocks so that they end before
    // QToolButton::paintEvent opens another on the same widget; Qt allows one active painter per
    // device.
    if (m_fill) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill(theme()));
        const QRectF area(rect());
        if (m_circle) {
            // The shorter side sets the diameter, so a 40 by 30 button gets a centred circle of
            // 30.
            const double side = std::min(area.width(), area.height());
            painter.drawEllipse(QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side));
        } else {
            const double radius = cornerRadius(theme(), QACorner::medium);
            painter.drawRoundedRect(area, radius, radius);
        }
    }
    if (hasFocus()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme().color(PeloxComponents::ColorRole::brandPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
    // Without a fill or without a label, Qt draws the content itself, over whatever was painted
    // above.
    if (!m_fill || text().isEmpty()) {
        QToolButton::paintEvent(event);
        return;
    }
    // A filled button with a label draws its symbol and text centred together.
    QPainter painter(this);
    const QColor color = m_color(theme());
    const bool withIcon = toolButtonStyle() != Qt::ToolButtonTextOnly;
    const QFontMetrics metrics(font());
    const int gap = withIcon ? 6 : 0;
    const int iconSide = withIcon ? m_iconSize : 0;
    // Symbol, gap and text are centred as one block: a symbol of 16, a gap of 6 and a text of 50
    // make 72, so in a width of 100 the block starts at 14 and the text at 36.
    const int width = iconSide + gap + metrics.horizontalAdvance(text());
    const int left = (this->width() - width) / 2;
    if (withIcon) {
        painter.drawPixmap(QPointF(left, (height() - iconSide) / 2.0),
                           Symbols::pixmap(m_symbol, iconSide, color, devicePixelRatioF()));
    }
    painter.setFont(font());
    // Qt's own greying does not apply to text drawn by hand, so the disabled state is shown by
    // halving the alpha.
    painter.setPen(isEnabled() ? color : withOpacityOf(color, 0.5));
    painter.drawText(QRect(left + iconSide + gap, 0, width - iconSide - gap + 2, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace QATestingKit

#include "moc_QAThemedParts.cpp"
