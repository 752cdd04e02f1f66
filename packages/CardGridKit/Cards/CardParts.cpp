/*
 * Supplies the small widgets and layout helpers that cards are assembled from: text, symbols,
 * pills, bars, buttons and a column that builds its rows on demand. Tints and font styles are
 * stored unresolved and turned into colours and fonts against the theme when a widget measures or
 * paints itself. Text goes through fitCardText(), which picks a scale and then the lines; size
 * hints and painting share that path so that they agree. The lazy column uses lazyRowCount() both
 * to fill itself while scrolling and to estimate its height.
 */
#include "CardGridKit/Cards/CardParts.h"

#include "PeloxComponents/Theme/ThemeManager.h"

#include "platform/Symbols/Symbols.h"

#include <QChildEvent>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace CardGridCards {

namespace {

// Rounds up so that nothing is clipped, but the tiny allowance keeps floating-point noise from
// costing a point: 14.0000000001 stays 14, while 14.2 becomes 15.
int cardPartPoints(double value) {
    return static_cast<int>(std::ceil(value - 1e-9));
}

} // namespace

QColor CardTint::resolve(const PeloxComponents::ResolvedTheme& theme) const {
    // An exact colour wins over the theme role. The opacity multiplies the alpha the colour
    // already has, so a half-transparent colour at opacity 0.2 ends at 0.1.
    QColor color = exact.value_or(theme.color(role));
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

// Starts from the theme's font and applies just the overrides that are set; a tracking of zero
// leaves the role's own letter spacing alone.
QFont CardFontStyle::resolve(const PeloxComponents::ResolvedTheme& theme) const {
    QFont font = theme.font(role);
    if (weight) {
        font.setWeight(*weight);
    }
    if (tracking != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    }
    if (upper) {
        font.setCapitalization(QFont::AllUppercase);
    }
    if (italic) {
        font.setItalic(true);
    }
    if (strikeOut) {
        font.setStrikeOut(true);
    }
    return font;
}

// Text lines ----------------------------------------------------------------

QStringList cardTextLines(const QString& text, const QFont& font, double width, int maxLines, Qt::TextElideMode elide) {
    // Returns at least one line in every case, so callers can work out a height from the count. A
    // maxLines of zero means no limit.
    const QFontMetricsF metrics(font);
    const double room = std::max(0.0, width);
    if (maxLines == 1) {
        return {metrics.elidedText(text, elide, room)};
    }
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(std::max(1.0, room));
        // The last allowed line takes all the remaining text, not just its own part, so the
        // elision mark appears when something is left over. With maxLines 3 this happens once two
        // lines are held.
        if (maxLines > 0 && lines.size() + 1 == maxLines) {
            lines.push_back(metrics.elidedText(text.mid(line.textStart()), elide, room));
            break;
        }
        // Trimming drops the space at which the line was wrapped, which would otherwise shift
        // centred or right-aligned lines.
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (lines.isEmpty()) {
        lines.push_back(QString());
    }
    return lines;
}

namespace {

QFont scaledFont(const QFont& font, double scale) {
    QFont scaled = font;
    // A QFont is sized either in points or in pixels, and the unused measure reads as -1. Pixel
    // sizes are whole numbers, so they are rounded and kept at 1 or more.
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * scale);
    } else if (font.pixelSize() > 0) {
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    }
    return scaled;
}

// The most lines of `font` that `height` holds (at least one); maxLines
// when no height is given.
int linesWithin(const QFont& font, int maxLines, std::optional<double> height, double lineSpacing) {
    if (!height || maxLines == 1) {
        return maxLines;
    }
    const QFontMetricsF metrics(font);
    const double step = metrics.lineSpacing() + lineSpacing;
    // The last line needs neither leading nor extra spacing below it, so both are added to the
    // height before dividing. With a line spacing of 15, a leading of 1 and 2 extra points, a step
    // is 17 and a height of 48 holds (48 + 1 + 2) / 17 = 3 lines. The small addend keeps an exact
    // fit from being floored to one line fewer.
    const int held = std::max(1, static_cast<int>(std::floor((*height + metrics.leading() + lineSpacing) / step + 1e-6)));
    return maxLines > 0 ? std::min(maxLines, held) : held;
}

// Whether the text, set in `font`, takes at most maxLines lines at `width`
// without being cut.
bool fitsIn(const QString& text, const QFont& font, double width, int maxLines) {
    if (maxLines == 1) {
        return QFontMetricsF(font).horizontalAdvance(text) <= width;
    }
    // Wraps without a limit here, because a limited call would cut the text and hide how many
    // lines it really needs.
    const QStringList lines = cardTextLines(text, font, width, 0);
    if (lines.size() > maxLines) {
        return false;
    }
    // A single word wider than the line is broken anywhere: that is cut too.
    const QFontMetricsF metrics(font);
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= width + 0.5; });
}

} // namespace

// Tries the font at full size first, then searches for a smaller scale, and finally breaks the
// text in the chosen font. If even the smallest scale does not fit, that scale is used and the
// last line is elided.
CardTextFit fitCardText(const QString& text, const QFont& font, double width, int maxLines, double minimumScale,
                        Qt::TextElideMode elide, std::optional<double> height, double lineSpacing) {
    CardTextFit fit;
    const double smallest = std::clamp(minimumScale, 0.01, 1.0);
    const auto fits = [&](const QFont& scaled) {
        // The line limit is worked out again for each trial font, since a smaller font lets the
        // same height hold more lines.
        return fitsIn(text, scaled, width, linesWithin(scaled, maxLines, height, lineSpacing));
    };
    // Text with no line limit is not shrunk, nor is text whose minimum scale is 1.
    if (maxLines > 0 && smallest < 1 && !fits(font)) {
        // The largest scale that fits, to a hundredth; the smallest when none does.
        double low = smallest;
        double high = 1;
        if (fits(scaledFont(font, smallest))) {
            // A binary search in which low is a scale that fits and high one that does not, so the
            // result is taken from low. Starting from 0.5 to 1, seven halvings bring the gap to
            // about 0.004 and end the loop.
            while (high - low > 0.005) {
                const double middle = (low + high) / 2;
                if (fits(scaledFont(font, middle))) {
                    low = middle;
                } else {
                    high = middle;
                }
            }
        }
        fit.scale = low;
    }
    fit.font = fit.scale < 1 ? scaledFont(font, fit.scale) : font;
    fit.lines = cardTextLines(text, fit.font, width, maxLines > 0 ? linesWithin(fit.font, maxLines, height, lineSpacing) : 0,
                              elide);
    return fit;
}

// CardText ------------------------------------------------------------------

CardText::CardText(QString text, CardFontStyle font, CardTint tint, int maxLines, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_font(font), m_tint(tint), m_maxLines(std::max(0, maxLines)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Text that may wrap has to announce that its height depends on its width, or layouts would
    // not call heightForWidth(). A negative maxLines was already turned into zero, meaning
    // unlimited, so it wraps too.
    if (m_maxLines != 1) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    setAccessibleName(m_text);
}

void CardText::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Tint, alignment and elide mode do not affect the size hints, so their setters only repaint. The
// setters for text, font, minimum scale and line spacing also call updateGeometry(), because the
// layout has to measure again.
void CardText::setTint(CardTint tint) {
    m_tint = tint;
    update();
}

void CardText::setFontStyle(CardFontStyle font) {
    m_font = font;
    updateGeometry();
    update();
}

void CardText::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void CardText::setElideMode(Qt::TextElideMode mode) {
    m_elide = mode;
    update();
}

void CardText::setMinimumScale(double scale) {
    m_minimumScale = std::clamp(scale, 0.01, 1.0);
    updateGeometry();
    update();
}

void CardText::setLineSpacing(double points) {
    m_lineSpacing = std::max(0.0, points);
    updateGeometry();
    update();
}

CardTextFit CardText::fitAt(int width, std::optional<int> height) const {
    // What is drawn is the upper-cased text when the font asks for capitals.
    const QString shown = m_font.upper ? m_text.toUpper() : m_text;
    const auto room = height ? std::optional<double>(*height) : std::nullopt;
    return fitCardText(shown, resolvedFont(), width, m_maxLines, m_minimumScale, m_elide, room, m_lineSpacing);
}

QStringList CardText::linesAt(int width) const {
    return fitAt(width).lines;
}

QSize CardText::sizeHint() const {
    const QFontMetricsF metrics(resolvedFont());
    const QString shown = m_font.upper ? m_text.toUpper() : m_text;
    // The spare point keeps a label laid out at exactly its hint from being elided over a rounding
    // difference.
    const int width = cardPartPoints(metrics.horizontalAdvance(shown)) + 1;
    if (m_maxLines == 1) {
        return {width, cardPartPoints(metrics.height())};
    }
    // Wrapping text asks for 260 points at most: a text 900 points long hints 260 by the height
    // its lines take at that width.
    const int wrapped = std::min(width, 260);
    return {wrapped, heightForWidth(wrapped)};
}

QSize CardText::minimumSizeHint() const {
    const QFontMetricsF metrics(resolvedFont());
    // A minimum width of zero lets a layout squeeze the text below its hint, where it shrinks or
    // elides instead of forcing the card wider.
    return {0, cardPartPoints(metrics.height())};
}

bool CardText::hasHeightForWidth() const {
    return m_maxLines != 1;
}

int CardText::heightForWidth(int width) const {
    const QFontMetricsF metrics(resolvedFont());
    if (m_maxLines == 1) {
        return cardPartPoints(metrics.height());
    }
    // The height of the lines as drawn, in the font as far as it shrank.
    const CardTextFit fit = fitAt(width);
    const QFontMetricsF shown(fit.font);
    const auto count = static_cast<double>(fit.lines.size());
    // The reverse of the sum in linesWithin(): three lines at a step of 17, with a leading of 1
    // and 2 extra points, take 51 - 1 - 2 = 48. paintEvent() uses the same formula, so the three
    // must change together.
    return cardPartPoints((shown.lineSpacing() + m_lineSpacing) * count - shown.leading() - m_lineSpacing);
}

void CardText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A text given less height than its lines need shrinks (as far as it
    // may) and is cut at the last line that height holds.
    const CardTextFit fit = m_maxLines > 1 ? fitAt(width(), height()) : fitAt(width());
    QFont font = fit.font;
    // The lines are already in capitals; do not let the font change them again.
    font.setCapitalization(QFont::MixedCase);
    painter.setFont(font);
    painter.setPen(resolvedColor());
    const QFontMetricsF metrics(font);
    const QStringList& lines = fit.lines;
    const double step = metrics.lineSpacing() + m_lineSpacing;
    const double total = step * static_cast<double>(lines.size()) - metrics.leading() - m_lineSpacing;
    double y = 0;
    if (m_alignment & Qt::AlignVCenter) {
        // Lines taller than the widget give a negative start, which spreads the overflow evenly: a
        // height of 40 with 48 points of text starts at -4.
        y = (height() - total) / 2;
    } else if (m_alignment & Qt::AlignBottom) {
        y = height() - total;
    }
    const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines) {
        painter.drawText(QRectF(0, y, width(), metrics.height()), static_cast<int>(horizontal | Qt::AlignTop), line);
        y += step;
    }
}

// CardSymbol ----------------------------------------------------------------

CardSymbol::CardSymbol(QString symbol, CardFontStyle font, CardTint tint, QWidget* parent)
    : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_font(font), m_tint(tint) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// No new geometry is needed, because the size hint depends on the font and not on which symbol is
// shown.
void CardSymbol::setSymbol(const QString& symbol) {
    m_symbol = symbol;
    update();
}

void CardSymbol::setTint(CardTint tint) {
    m_tint = tint;
    update();
}

QSize CardSymbol::sizeHint() const {
    // The square is as high as a line of the font, so a symbol lines up with text set in the same
    // style.
    const int side = cardPartPoints(QFontMetricsF(m_font.resolve(theme())).height());
    return {side, side};
}

void CardSymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn in the largest centred square, so a widget stretched in one direction does not distort
    // the symbol.
    const int side = std::min(width(), height());
    const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
    painter.drawPixmap(box, Symbols::pixmap(m_symbol, side, m_tint.resolve(theme()), devicePixelRatioF()));
}

// CardDot, CardRule ---------------------------------------------------------

CardDot::CardDot(double diameter, CardTint tint, QWidget* parent)
    : Themed<QWidget>(parent), m_diameter(diameter), m_tint(tint) {
    // The widget takes whole points while the circle keeps its exact diameter: a dot of 6.5 is
    // painted from the top left of a 7 point widget.
    const int side = cardPartPoints(diameter);
    setFixedSize(side, side);
}

void CardDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(resolvedColor());
    painter.drawEllipse(QRectF(0, 0, m_diameter, m_diameter));
}

CardRule::CardRule(QWidget* parent, CardTint tint) : Themed<QWidget>(parent), m_tint(tint) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CardRule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_tint.resolve(theme()));
}

// CardPill ------------------------------------------------------------------

CardPill::CardPill(QString text, CardFontStyle font, CardPillStyle style, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_font(font), m_style(style) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_text);
}

void CardPill::setText(const QString& text) {
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize CardPill::sizeHint() const {
    const QFontMetricsF metrics(m_font.resolve(theme()));
    const QString shown = m_font.upper ? m_text.toUpper() : m_text;
    // Measures the upper-cased text when the style asks for capitals, matching what paintEvent()
    // draws.
    return {cardPartPoints(metrics.horizontalAdvance(shown) + 2 * m_style.paddingX) + 1,
            cardPartPoints(metrics.height() + 2 * m_style.paddingY)};
}

void CardPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    // Without a radius of its own the pill uses half its height, which makes the ends full
    // semicircles.
    const double radius = m_style.radius.value_or(box.height() / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, m_style.fill.resolve(theme()));
    if (m_style.ring) {
        painter.setPen(QPen(m_style.ring->resolve(theme()), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-point pen is centred on its path, so the path moves in by half a point; on the
        // edge itself, the outer half of the ring would be clipped.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    painter.setFont(m_font.resolve(theme()));
    painter.setPen(m_style.text.resolve(theme()));
    // The text is passed as stored, since the resolved font still carries the capitalization
    // setting. CardText, by contrast, upper-cases its lines itself and switches that setting off.
    painter.drawText(box, Qt::AlignCenter, m_text);
}

CardCapsule::CardCapsule(CardTint fill, std::optional<double> radius, QWidget* parent)
    : Themed<QWidget>(parent), m_fill(fill), m_radius(radius) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CardCapsule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const double radius = m_radius.value_or(box.height() / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, m_fill.resolve(theme()));
}

ColorRole badgeColorRole(BadgeStyle style) {
    switch (style) {
    case BadgeStyle::success:
        return ColorRole::success;
    case BadgeStyle::warning:
        return ColorRole::warning;
    case BadgeStyle::error:
        return ColorRole::error;
    case BadgeStyle::info:
        return ColorRole::info;
    case BadgeStyle::neutral:
        // Neutral leaves the switch for the return below, which also serves a value outside the
        // enum.
        break;
    }
    return ColorRole::secondaryBackground;
}

// A neutral badge ignores the fill argument. A soft one puts the role's colour at 0.2 opacity
// behind a ring and text in the full colour, and any other fill is solid. Radius and paddings are
// read from the given theme once, while the tints are resolved at each paint; after a change of
// theme metrics the badge has to be built again.
CardPill* statusBadge(const QString& text, BadgeStyle style, BadgeFill fill, const PeloxComponents::ResolvedTheme& theme,
                      QWidget* parent) {
    CardPillStyle look;
    look.radius = theme.corners().small();
    look.paddingX = theme.layout().spacingSmall();
    look.paddingY = theme.layout().spacingXS();
    const ColorRole role = badgeColorRole(style);
    if (style == BadgeStyle::neutral) {
        look.fill = CardTint(role);
        look.text = CardTint(ColorRole::secondaryText);
    } else if (fill == BadgeFill::soft) {
        look.fill = CardTint(role, 0.2);
        look.ring = CardTint(role);
        look.text = CardTint(role);
    } else {
        look.fill = CardTint(role);
        look.text = CardTint(ColorRole::onBrandPrimary);
    }
    auto* badge = new CardPill(text, {FontRole::caption2, QFont::Medium}, look, parent);
    badge->setObjectName(QStringLiteral("statusBadge"));
    return badge;
}

// CardProgressBar -----------------------------------------------------------

CardProgressBar::CardProgressBar(double fraction, CardTint fill, CardTint track, double height, QWidget* parent)
    : Themed<QWidget>(parent), m_fraction(fraction), m_fill(fill), m_track(track), m_height(height) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(cardPartPoints(height));
}

QSize CardProgressBar::sizeHint() const {
    return {60, cardPartPoints(m_height)};
}

void CardProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Limited to half the bar's height, so a thin bar gets round ends whatever the theme's corner
    // size.
    const double radius = std::min(theme().corners().small(), m_height / 2);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(track, m_track.resolve(theme()));
    // A fraction that is NaN or infinite, as a division by zero would give, draws an empty bar;
    // others are clamped, so 1.3 fills the bar and -0.2 leaves it empty.
    const double fraction = std::isfinite(m_fraction) ? std::clamp(m_fraction, 0.0, 1.0) : 0.0;
    if (fraction > 0) {
        QPainterPath fill;
        fill.addRoundedRect(QRectF(0, 0, width() * fraction, height()), radius, radius);
        painter.fillPath(fill, m_fill.resolve(theme()));
    }
}

// Buttons -------------------------------------------------------------------

CardPressArea::CardPressArea(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// The row becomes this widget's layout and is also kept in m_row, to which the size methods below
// delegate. Until this is called they report a zero size.
void CardPressArea::setRow(QBoxLayout* row) {
    m_row = row;
    setLayout(row);
}

QSize CardPressArea::sizeHint() const {
    return m_row != nullptr ? m_row->sizeHint() : QSize(0, 0);
}

QSize CardPressArea::minimumSizeHint() const {
    return m_row != nullptr ? m_row->minimumSize() : QSize(0, 0);
}

bool CardPressArea::hasHeightForWidth() const {
    return m_row != nullptr && m_row->hasHeightForWidth();
}

int CardPressArea::heightForWidth(int width) const {
    return m_row != nullptr ? m_row->heightForWidth(width) : 0;
}

void CardPressArea::paintEvent(QPaintEvent*) {
    // The contents are child widgets that paint themselves, so only the keyboard focus frame is
    // drawn here.
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void CardPressArea::childEvent(QChildEvent* event) {
    // Buttons inside the row (a completion control) keep their own presses.
    if (event->added() && event->child()->isWidgetType() && qobject_cast<QAbstractButton*>(event->child()) == nullptr) {
        // Without this a label would receive the click in place of the area behind it. The
        // attribute also covers a child's own children, so a button that must keep its presses has
        // to be a direct child, not nested in a holder. It must also be constructed before it is
        // added, because Qt can send this event from inside a child's constructor, when its button
        // type is not yet visible.
        static_cast<QWidget*>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QAbstractButton::childEvent(event);
}

CardSymbolButton::CardSymbolButton(QString symbol, CardFontStyle font, CardTint tint, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_symbol(std::move(symbol)), m_font(font), m_tint(tint) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CardSymbolButton::setSymbol(const QString& symbol, CardTint tint) {
    m_symbol = symbol;
    m_tint = tint;
    update();
}

QSize CardSymbolButton::sizeHint() const {
    // The two extra points leave room for the focus ring; paintEvent() takes them off again before
    // sizing the symbol.
    const int side = cardPartPoints(QFontMetricsF(m_font.resolve(theme())).height()) + 2;
    return {side, side};
}

void CardSymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int side = std::min(width(), height()) - 2;
    const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
    QColor color = m_tint.resolve(theme());
    if (isDown()) {
        // Dims the colour relative to its own alpha, so a tint that is already translucent still
        // changes visibly when pressed.
        color.setAlphaF(color.alphaF() * 0.6f);
    }
    painter.drawPixmap(box, Symbols::pixmap(m_symbol, side, color, devicePixelRatioF()));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), 1));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

CardTextButton::CardTextButton(QString text, CardFontStyle font, CardTint tint, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_font(font), m_tint(tint) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CardTextButton::setTint(CardTint tint) {
    m_tint = tint;
    update();
}

QSize CardTextButton::sizeHint() const {
    const QFontMetricsF metrics(m_font.resolve(theme()));
    return {cardPartPoints(metrics.horizontalAdvance(text())) + 4, cardPartPoints(metrics.height()) + 2};
}

void CardTextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = m_font.resolve(theme());
    // The underline is this button's focus mark. It does not change the text's width, so
    // sizeHint() can leave it out.
    font.setUnderline(hasFocus());
    painter.setFont(font);
    QColor color = m_tint.resolve(theme());
    if (isDown()) {
        color.setAlphaF(color.alphaF() * 0.6f);
    }
    painter.setPen(color);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// Builders ------------------------------------------------------------------

CardText* cardHeaderTitle(const QString& title, QWidget* parent) {
    auto* text = new CardText(title, {FontRole::caption, QFont::Bold, 0.8, true}, CardTint(ColorRole::tertiaryText), 1,
                              parent);
    text->setObjectName(QStringLiteral("cardHeaderTitle"));
    // Ignoring the width hint lets a long title be elided within the card instead of widening it.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return text;
}

// Counts the rows that begin above reach, asking for each one's height once and in order. With
// rows of 40, a spacing of 8 and a reach of 100, rows start at 0, 48 and 96 and the count is 3, as
// the next would start at 144. Heights beyond that are never requested, which is what keeps later
// rows unbuilt.
std::size_t lazyRowCount(std::size_t total, double spacing, double reach,
                         const std::function<double(std::size_t)>& heightOf) {
    std::size_t count = 0;
    double top = 0;
    while (count < total && top < reach) {
        top += heightOf(count) + spacing;
        ++count;
    }
    return count;
}

CardLazyColumn::CardLazyColumn(std::size_t count, std::function<QWidget*(std::size_t)> makeRow, double spacing,
                               QWidget* parent)
    : QScrollArea(parent), m_count(count), m_makeRow(std::move(makeRow)), m_spacing(spacing) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_list = new QWidget;
    m_stack = column(spacing);
    // Added before there are any rows; rowHeight() inserts each row ahead of it, so it stays last.
    m_stack->addStretch(1);
    m_list->setLayout(m_stack);
    setWidget(m_list);
    m_list->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CardLazyColumn::fill);
}

double CardLazyColumn::rowHeight(std::size_t index, int width) {
    // Builds all rows up to the index, in order, so that a row's position in m_rows, in the layout
    // and in the data is the same number. Built rows are kept, so makeRow runs once for an index.
    while (m_rows.size() <= index) {
        QWidget* built = m_makeRow(m_rows.size());
        // Before the stretch that keeps the rows at the top.
        m_stack->insertWidget(static_cast<int>(m_rows.size()), built);
        m_rows.push_back(built);
    }
    QWidget* built = m_rows[index];
    return built->hasHeightForWidth() ? built->heightForWidth(width) : built->sizeHint().height();
}

int CardLazyColumn::viewportWidth() const {
    // Before the list is laid out its viewport has no width yet: wrap the
    // rows at a card's usual width meanwhile.
    return viewport()->width() >= 60 ? viewport()->width() : 260;
}

void CardLazyColumn::fill() {
    // A viewport without height shows nothing, so building waits for a later resize, show or
    // scroll.
    const int visible = viewport()->height();
    if (visible <= 0) {
        return;
    }
    // Reaches one viewport height past the visible part: scrolled to 300 with a height of 200,
    // rows starting above 700 are built, so the next screenful is ready.
    const double reach = verticalScrollBar()->value() + 2.0 * visible;
    const int width = viewportWidth();
    // The count is dropped on purpose; the call is made because measuring a row builds it.
    lazyRowCount(m_count, m_spacing, reach, [&](std::size_t index) { return rowHeight(index, width); });
}

int CardLazyColumn::heightForWidth(int width) const {
    // Building rows changes no state a caller sees but the rows built.
    auto* self = const_cast<CardLazyColumn*>(this);
    double height = 0;
    // Stops at intrinsicReach, so a long list reports the height of its first rows and does not
    // build all of them just to be measured.
    const std::size_t rows = lazyRowCount(m_count, m_spacing, intrinsicReach, [&](std::size_t index) {
        const double row = self->rowHeight(index, std::max(1, width));
        height += row;
        return row;
    });
    // Gaps lie between rows only, so three rows of 40 with a spacing of 8 take 120 + 16 = 136.
    if (rows > 1) {
        height += m_spacing * static_cast<double>(rows - 1);
    }
    return static_cast<int>(std::ceil(height));
}

QSize CardLazyColumn::sizeHint() const {
    return {QScrollArea::sizeHint().width(), heightForWidth(viewportWidth())};
}

void CardLazyColumn::resizeEvent(QResizeEvent* event) {
    // The base class goes first so that the viewport has its new size when fill() reads it.
    QScrollArea::resizeEvent(event);
    fill();
}

void CardLazyColumn::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    fill();
}

// Clears the margins, which Qt would otherwise take from the style. The layout has no parent yet,
// so the caller must attach it to a widget or another layout; row() works the same way.
QVBoxLayout* column(double spacing) {
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(std::lround(spacing)));
    return layout;
}

QHBoxLayout* row(double spacing) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(std::lround(spacing)));
    return layout;
}

// Hands the widget back so that a caller can create, place and keep it in one expression.
QWidget* add(QBoxLayout* layout, QWidget* widget, int stretch, Qt::Alignment alignment) {
    layout->addWidget(widget, stretch, alignment);
    return widget;
}

QWidget* holder(QBoxLayout* layout, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setLayout(layout);
    return widget;
}

QString shortMonthDay(std::int64_t secondsSince1970, const QLocale& locale) {
    // The day is taken in the machine's local time zone, so the same moment can give different
    // dates on different machines.
    const QDate day = QDateTime::fromSecsSinceEpoch(secondsSince1970).toLocalTime().date();
    // The locale's own order of day and month ("Jun 9", "9 Juni"), from its
    // short date format.
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype dayAt = shortFormat.indexOf(QLatin1Char('d'));
    const qsizetype monthAt = shortFormat.indexOf(QLatin1Char('M'));
    // A short format of "M/d/yy" has its month at 0 and its day at 2, so the month goes first;
    // "dd.MM.yy" puts the day first. A format that lacks either letter falls back to month first.
    const bool dayFirst = dayAt >= 0 && monthAt >= 0 && dayAt < monthAt;
    return locale.toString(day, dayFirst ? QStringLiteral("d MMM") : QStringLiteral("MMM d"));
}

const PeloxComponents::ResolvedTheme& currentCardTheme() {
    return PeloxComponents::ThemeManager::shared().resolvedTheme();
}

} // namespace CardGridCards

#include "moc_CardParts.cpp"
