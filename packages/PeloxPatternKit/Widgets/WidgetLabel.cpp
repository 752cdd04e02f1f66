/*
 * Measures and draws text through one routine: linesFor() picks the font size and breaks the text
 * for a width, and both heightForWidth() and paintEvent() use its result, so the height asked for
 * matches the lines drawn. Nothing is cached; each call reads the theme and the current settings
 * again. Setters that ask for new geometry do so because the layout has to query the size again,
 * while the others only repaint.
 */
#include "PeloxPatternKit/Widgets/WidgetLabel.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::designTheme;

namespace {

// The text broken into lines of at most `width`; with a limit, the lines past
// it fold into the last one, which is cut with an ellipsis.
QStringList wrap(const QString& text, const QFont& font, double width, int limit) {
    if (limit == 1) {
        // One line stays whole whenever its advance fits, the measure the
        // shrinking goes by: the line breaker and the ellipsis measure a
        // tightly tracked figure ("8.2K") a little wider and cut one that fits.
        const QString line = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QFontMetricsF metrics(font);
        return {metrics.horizontalAdvance(line) <= width ? line : metrics.elidedText(line, Qt::ElideRight, width)};
    }
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Trimming drops the space at which the line was broken, which would otherwise shift
            // centred or trailing text.
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty()) {
            lines << QString();
        }
    }
    if (limit > 0 && lines.size() > limit) {
        // With a limit of 2 and four lines, the first is kept and lines two to four are joined by
        // spaces into one, which is then cut to the width.
        const QString rest = QStringList(lines.mid(limit - 1)).join(QLatin1Char(' '));
        lines = lines.mid(0, limit - 1);
        lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
    }
    return lines;
}

} // namespace

WidgetLabel::WidgetLabel(QString text, PeloxDesignSystem::DesignTypographyRole role, Color color, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_role(role), m_color(color) {
    // Minimum, not fixed: a fixed height would cap the label at one line's
    // height, and layouts give it the height its width needs.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(m_text);
}

void WidgetLabel::setText(QString text) {
    m_text = std::move(text);
    setAccessibleName(m_text);
    updateGeometry();
    update();
}

void WidgetLabel::setColor(Color color) {
    m_color = color;
    update();
}

void WidgetLabel::setRole(PeloxDesignSystem::DesignTypographyRole role) {
    m_role = role;
    updateGeometry();
    update();
}

void WidgetLabel::setLineLimit(int lines) {
    // A negative limit becomes 0, which means unlimited.
    m_lineLimit = std::max(lines, 0);
    updateGeometry();
    update();
}

void WidgetLabel::setMinimumScale(double scale) {
    // The floor of 0.1 keeps the font size above zero; the ceiling of 1 means a label never grows
    // beyond its role's size.
    m_minimumScale = std::clamp(scale, 0.1, 1.0);
    update();
}

void WidgetLabel::setTracking(double points) {
    m_tracking = points;
    updateGeometry();
    update();
}

void WidgetLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QFont WidgetLabel::naturalFont() const {
    QFont font = designTheme(this).font(m_role);
    // Absolute spacing does not scale with the font, so a tracking of -1 stays -1 when linesFor()
    // shrinks the text.
    if (m_tracking != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_tracking);
    }
    return font;
}

WidgetLabel::Lines WidgetLabel::linesFor(double width) const {
    const QFont natural = naturalFont();
    const auto fits = [&](const QFont& font) {
        // This `natural` is the text's advance and hides the outer font of the same name.
        const double natural = QFontMetricsF(font).horizontalAdvance(m_text);
        if (m_lineLimit == 1) {
            return natural <= width;
        }
        // Without a limit everything fits, so such a label wraps and is never shrunk. Otherwise
        // the text is wrapped without a limit, to count the lines it really needs.
        return m_lineLimit == 0 || wrap(m_text, font, width, 0).size() <= m_lineLimit;
    };
    QFont font = natural;
    if (m_minimumScale < 1 && !fits(natural)) {
        // Shrink in small steps to the largest size that fits, or to the floor.
        for (double scale = 0.95; scale >= m_minimumScale - 1e-9; scale -= 0.05) {
            font.setPointSizeF(natural.pointSizeF() * scale);
            if (fits(font)) {
                break;
            }
        }
        // Covers floors that lie between steps: with 0.72 the loop ends at 0.75, and this goes on
        // to 0.72. What still does not fit is cut by wrap().
        if (!fits(font)) {
            font.setPointSizeF(natural.pointSizeF() * m_minimumScale);
        }
    }
    const QFontMetricsF metrics(font);
    // The width is kept at 1 or more, as layouts may ask about a width of zero.
    return {font, wrap(m_text, font, std::max(width, 1.0), m_lineLimit), metrics.lineSpacing()};
}

// The preferred size is that of unwrapped text at full size: the widest paragraph, one line high.
// Extra height for wrapped lines comes from heightForWidth().
QSize WidgetLabel::sizeHint() const {
    const QFontMetricsF metrics(naturalFont());
    double widest = 0;
    for (const QString& line : m_text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return {static_cast<int>(std::ceil(widest)) + 1, static_cast<int>(std::ceil(metrics.height()))};
}

QSize WidgetLabel::minimumSizeHint() const {
    // A minimum width of zero lets a layout squeeze the label, which is when wrapping, shrinking
    // and the ellipsis come into play.
    return {0, static_cast<int>(std::ceil(QFontMetricsF(naturalFont()).height()))};
}

void WidgetLabel::setGround(Color ground) {
    m_ground = ground;
    update();
}

int WidgetLabel::heightForWidth(int width) const {
    const Lines lines = linesFor(width);
    const QFontMetricsF metrics(lines.font);
    const auto count = static_cast<double>(std::max<qsizetype>(lines.lines.size(), 1));
    // The first line takes the font's height and each further one the line spacing: with 16 and
    // 18, three lines need 16 + 2 * 18 = 52. An empty list still counts as one line.
    return static_cast<int>(std::ceil(metrics.height() + (count - 1) * lines.lineHeight));
}

void WidgetLabel::paintEvent(QPaintEvent*) {
    const PeloxDesignSystem::DesignTheme theme = designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Lines lines = linesFor(width());
    painter.setFont(lines.font);
    // Colours are stored as pointers to theme members and looked up on each paint, so a theme
    // change needs no update here. A null ground means the label lies directly on the card, and
    // its colour is used unchanged.
    if (m_ground != nullptr) {
        const QColor ground = PeloxComponents::opaqueOver(theme.*m_ground, theme.widgetBackground);
        painter.setPen(PeloxComponents::readableOnGrounds(theme.*m_color, theme.text, ground, {ground}, 4.6));
    } else {
        painter.setPen(theme.*m_color);
    }
    const QFontMetricsF metrics(lines.font);
    double y = 0;
    for (const QString& line : lines.lines) {
        painter.drawText(QRectF(0, y, width(), metrics.height()), static_cast<int>(m_alignment | Qt::AlignVCenter), line);
        y += lines.lineHeight;
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetLabel.cpp"
