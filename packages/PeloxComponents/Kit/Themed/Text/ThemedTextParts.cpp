/*
 * Cuts and counts text by grapheme cluster, and measures and paints two widgets: a line of text
 * with an optional symbol, and the surface behind an input row. Setters of the text widget store a
 * value, then ask for a new layout when the size may change or only a repaint when it cannot. Its
 * heightForWidth and paintEvent both take their lines from shownLines, so the height reserved for
 * a width fits the lines drawn at that width. Fonts and colours are looked up from the theme at
 * the time of measuring or painting; the widgets store roles only.
 */
#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// Walks cluster boundaries rather than code units, so a base letter is not parted from its
// combining mark. With a limit of 2, "e" + U+0301 + "ab" (4 code units) has boundaries at 2 and 3,
// so the first 3 code units are kept.
QString graphemePrefix(const QString& text, std::optional<int> maxLength) {
    // A negative limit is no limit: nothing typed is thrown away for it.
    if (!maxLength || *maxLength < 0 || text.size() <= *maxLength) {
        // At most as many clusters as code units: nothing to cut.
        return text;
    }
    if (*maxLength == 0) {
        return QString();
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int kept = 0;
    qsizetype end = 0;
    while (kept < *maxLength) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) {
            // The finder returns -1 past the end: the text has more code units than the limit but
            // fewer clusters, so nothing is cut. Two decomposed accented letters (4 code units)
            // under a limit of 3 end here.
            return text;
        }
        end = next;
        ++kept;
    }
    return text.left(end);
}

int themedCharacterCount(const QString& text) {
    bool simple = true;
    for (const QChar c : text) {
        // Combining marks start at U+0300; CR LF is one character.
        if (c.unicode() >= 0x300 || c == QLatin1Char('\r')) {
            simple = false;
            break;
        }
    }
    if (simple) {
        return static_cast<int>(text.size());
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // toNextBoundary gives the end position of each cluster, then -1 once the text is used up,
    // which ends the loop.
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

// The opacity multiplies the alpha the role's colour already has: a colour at 0.5 with an ink
// opacity of 0.5 paints at 0.25. The clamp keeps the product in the range setAlphaF accepts.
QColor ThemedInk::resolved(const ResolvedTheme& theme) const {
    QColor color = theme.color(role);
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

QStringList themedTextLines(const QString& text, const QFont& font, double width, bool wraps,
                            std::optional<int> lineLimit, Qt::TextElideMode mode) {
    const QFontMetricsF metrics(font);
    const double available = std::max(1.0, width);
    // -1 stands for no limit; a limit of zero or less is raised to 1, so a line is still shown.
    const int limit = lineLimit ? std::max(*lineLimit, 1) : -1;
    if (!wraps || limit == 1) {
        // One line: hard line breaks read as spaces.
        QString single = text;
        single.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Without wrapping and without a limit the text comes back uncut, even when wider than
        // `width`. Any limit, even 3, makes a non-wrapping text elide to one line.
        if (!wraps && !lineLimit) {
            return {single};
        }
        return {metrics.elidedText(single, mode, available)};
    }
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int restStart = -1;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        // The width must be set before the line's start and length are read, since it decides
        // where this line ends and the next one begins.
        line.setLineWidth(available);
        // The last permitted line is not taken from the layout: everything from its start onwards
        // is joined and elided as one string. With a limit of 3, two lines are appended here and
        // the third is built from restStart below.
        if (limit > 0 && lines.size() == limit - 1) {
            restStart = line.textStart();
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (restStart >= 0) {
        QString rest = text.mid(restStart);
        rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines.append(metrics.elidedText(rest, mode, available));
    }
    if (lines.isEmpty()) {
        lines.append(QString());
    }
    return lines;
}

ThemedTextLine::ThemedTextLine(QString text, QWidget* parent) : Themed<QWidget>(parent), m_text(std::move(text)) {
    // The vertical policy is fixed, so a layout keeps to the hinted height instead of stretching
    // the line.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// For changes that can alter the size hints: updateGeometry makes the parent layout ask for them
// again, and update repaints even if the size stays the same.
void ThemedTextLine::changedShape() {
    updateGeometry();
    update();
}

void ThemedTextLine::setText(const QString& text) {
    if (text != m_text) {
        m_text = text;
        changedShape();
    }
}

void ThemedTextLine::setFontRole(FontRole role) {
    if (role != m_font) {
        m_font = role;
        changedShape();
    }
}

void ThemedTextLine::setInk(ThemedInk ink) {
    if (!(ink == m_ink)) {
        m_ink = ink;
        update();
    }
}

void ThemedTextLine::setSymbol(std::optional<QString> name, FontRole font, ThemedInk ink, bool isImageResource) {
    m_symbol = std::move(name);
    m_symbolFont = font;
    m_symbolInk = ink;
    m_symbolIsImage = isImageResource;
    changedShape();
}

// Swapping sides leaves the total width and height as they were, so a repaint is enough.
void ThemedTextLine::setSymbolTrailing(bool trailing) {
    m_symbolTrailing = trailing;
    update();
}

void ThemedTextLine::setSpacing(double spacing) {
    m_spacing = spacing;
    changedShape();
}

void ThemedTextLine::setWraps(bool wraps) {
    m_wraps = wraps;
    QSizePolicy policy = sizePolicy();
    // Keeps the policy's flag in step with hasHeightForWidth. sizePolicy() returns a copy, so it
    // has to be set back.
    policy.setHeightForWidth(wraps);
    setSizePolicy(policy);
    changedShape();
}

void ThemedTextLine::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void ThemedTextLine::setLineLimit(std::optional<int> limit) {
    m_lineLimit = limit;
    changedShape();
}

void ThemedTextLine::setElideMode(Qt::TextElideMode mode) {
    m_elide = mode;
    update();
}

// 90% of the symbol font's height, rounded up: a height of 20 gives 18. Zero means no symbol,
// which callers test with `symbol > 0`.
double ThemedTextLine::symbolSide() const {
    if (!m_symbol) {
        return 0;
    }
    return std::ceil(QFontMetricsF(theme().font(m_symbolFont)).height() * 0.9);
}

// What is left for text beside the symbol: 100 wide with an 18 symbol and a spacing of 6 leaves
// 76. Spacing counts only when both symbol and text are present.
double ThemedTextLine::textWidthAt(double width) const {
    const double symbol = symbolSide();
    return std::max(1.0, width - (symbol > 0 ? symbol + (m_text.isEmpty() ? 0 : m_spacing) : 0));
}

QStringList ThemedTextLine::shownLines(double width) const {
    return themedTextLines(m_text, theme().font(m_font), textWidthAt(width), m_wraps, m_lineLimit, m_elide);
}

QSize ThemedTextLine::sizeHint() const {
    const QFontMetricsF metrics(theme().font(m_font));
    const double symbol = symbolSide();
    const double textWidth = m_text.isEmpty() ? 0 : metrics.horizontalAdvance(m_text);
    // Two points of slack, so a text at its own width never wraps for rounding.
    const double width = textWidth + (symbol > 0 ? symbol + (m_text.isEmpty() ? 0 : m_spacing) : 0) + 2;
    if (m_wraps) {
        // A long wrapping text asks for at most 420 of width and takes the height its lines need
        // there, rather than hinting its full unwrapped length.
        const int wrapped = static_cast<int>(std::ceil(std::min(width, 420.0)));
        return {wrapped, heightForWidth(wrapped)};
    }
    // A symbol on its own is as tall as the symbol; an empty text without one still keeps the
    // font's height.
    const double height = std::max(m_text.isEmpty() && symbol > 0 ? 0.0 : metrics.height(), symbol);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize ThemedTextLine::minimumSizeHint() const {
    if (m_wraps) {
        // Before the widget has a width, 200 stands in so that a height can be worked out.
        return {0, heightForWidth(width() > 0 ? width() : 200)};
    }
    const QSize hint = sizeHint();
    // A one-line text may be cut when its line limit allows it.
    return m_lineLimit ? QSize(static_cast<int>(symbolSide()) + 20, hint.height()) : hint;
}

int ThemedTextLine::heightForWidth(int width) const {
    const QFontMetricsF metrics(theme().font(m_font));
    const double lines = m_wraps ? static_cast<double>(shownLines(width).size()) : 1.0;
    return static_cast<int>(std::ceil(std::max(lines * metrics.lineSpacing(), symbolSide())));
}

void ThemedTextLine::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = current.font(m_font);
    const QFontMetricsF metrics(font);
    const double symbol = symbolSide();
    const double gap = symbol > 0 && !m_text.isEmpty() ? m_spacing : 0;
    const QStringList lines = shownLines(width());
    double textWidth = 0;
    for (const QString& line : lines) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    }
    textWidth = std::min(textWidth, textWidthAt(width()));
    const double contentWidth = textWidth + (symbol > 0 ? symbol + gap : 0);
    double left = 0;
    // Mirrors left and right for right-to-left layouts, so the default leading alignment becomes
    // right there.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), m_alignment) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) {
        left = (width() - contentWidth) / 2;
    } else if (horizontal & Qt::AlignRight) {
        left = width() - contentWidth;
    }
    // Content wider than the widget starts at the left edge instead of at a negative offset.
    left = std::max(0.0, left);
    double textLeft = left;
    if (symbol > 0) {
        // Symbol and text are aligned as one block. At width 200 with text 76, symbol 18 and gap
        // 6, centred content starts at 50; a leading symbol puts the text at 74, a trailing one
        // sits at 132.
        const double symbolLeft = m_symbolTrailing ? left + textWidth + gap : left;
        if (!m_symbolTrailing) {
            textLeft = left + symbol + gap;
        }
        // In wrapping text the symbol is centred on the first line, not on the whole block;
        // otherwise on the widget's height.
        const double firstLine = m_wraps ? metrics.lineSpacing() : height();
        const QRectF box(symbolLeft, std::max(0.0, (firstLine - symbol) / 2), symbol, symbol);
        const int side = static_cast<int>(std::lround(symbol));
        QPixmap pixmap;
        if (m_symbolIsImage) {
            pixmap = QPixmap(QStringLiteral(":/") + *m_symbol)
                         .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else {
            pixmap = Symbols::pixmap(*m_symbol, side, m_symbolInk.resolved(current), devicePixelRatioF());
        }
        painter.drawPixmap(box.topLeft(), pixmap);
    }
    if (m_text.isEmpty()) {
        return;
    }
    painter.setFont(font);
    painter.setPen(m_ink.resolved(current));
    const double lineHeight = metrics.lineSpacing();
    double top = m_wraps ? 0 : (height() - metrics.height()) / 2;
    for (const QString& line : lines) {
        const QRectF area(textLeft, top, textWidth + 1, metrics.height());
        Qt::Alignment lineAlignment = Qt::AlignVCenter;
        lineAlignment |= horizontal & Qt::AlignHCenter ? Qt::AlignHCenter
                         : horizontal & Qt::AlignRight  ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        painter.drawText(area, lineAlignment, line);
        top += lineHeight;
    }
}

ThemedFieldSurface::ThemedFieldSurface(QWidget* parent) : Themed<QWidget>(parent) {}

void ThemedFieldSurface::setLook(const ThemedFieldSurfaceLook& look) {
    if (look == m_look) {
        return;
    }
    m_look = look;
    update();
}

void ThemedFieldSurface::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit of inset puts a 1-wide outline, which is centred on its path, inside the
    // widget's edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    GlassBackground background;
    background.usesGlassEffect = current.theme().usesGlassEffect();
    background.isInteractive = false;
    background.shape = GlassShape::rect(m_look.cornerRadius);
    background.backgroundColor = m_look.fill ? m_look.fill->resolved(current) : QColor(Qt::transparent);
    // Only the outline is handed to the background; the inset stroke and the underline are drawn
    // afterwards, on top of it.
    if (m_look.border == ThemedFieldSurfaceLook::Border::outline) {
        background.borderColor = m_look.borderInk ? m_look.borderInk->resolved(current) : QColor(Qt::transparent);
    }
    background.paintBehind(painter, frame, current.colorScheme());
    background.paintOver(painter, frame);
    if (!m_look.borderInk) {
        return;
    }
    const QColor ink = m_look.borderInk->resolved(current);
    const double line = m_look.borderWidth;
    if (m_look.border == ThemedFieldSurfaceLook::Border::insetStroke) {
        // A pen is centred on its path, so the path moves in by half the line width. A width of 2
        // with radius 12 runs at inset 1 with radius 11, and the stroke's outer edge meets the
        // widget's edge.
        const double half = line / 2;
        painter.setPen(QPen(ink, line));
        painter.setBrush(Qt::NoBrush);
        const double radius = std::max(0.0, m_look.cornerRadius - half);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
    } else if (m_look.border == ThemedFieldSurfaceLook::Border::underline) {
        painter.fillRect(QRectF(0, height() - line, width(), line), ink);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedTextParts.cpp"
