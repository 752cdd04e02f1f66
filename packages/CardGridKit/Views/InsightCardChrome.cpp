/*
 * Builds the frame of a count card from a layout and paints the badge, tile and row by hand. The
 * frame's spacing, footer font and footer colour are set in applyTheme, which runs at the end of
 * the constructor and again on each theme change. The painted widgets store no fonts or theme
 * colours: they read the theme and the chrome metrics whenever they measure or paint. Each
 * sizeHint therefore repeats the arithmetic of its paintEvent, and the two have to change
 * together.
 */
#include "CardGridKit/Views/InsightCardChrome.h"

#include "CardGridKit/Views/CardChrome.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardFonts.h"

#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace CardGridViews {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Rounds half away from zero, so 2.5 becomes 3, to turn the fractional metrics into the whole
// numbers Qt layouts and size hints take.
int points(double value) {
    return static_cast<int>(std::lround(value));
}

// Digits of equal width: Qt 6.4 has no font-feature switch, and the theme's
// fonts already set their figures tabular where the face offers it.
QFont tabular(QFont font) {
    // Measuring and painting both pass their number fonts through here, so a change reaches the
    // hints and the drawn text together.
    return font;
}

// The capsule badge of the header.
class InsightBadge final : public PeloxComponents::Themed<QWidget> {
public:
    InsightBadge(QString text, QWidget* parent) : Themed<QWidget>(parent), m_text(std::move(text)) {
        setObjectName(QStringLiteral("insightBadge"));
        // Fixed in both directions, the badge keeps its hinted size and the header title takes the
        // spare width.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Shared by sizeHint and paintEvent; a weight set in just one of them would measure a
    // different text width from the one drawn.
    QFont badgeFont() const {
        QFont font = tabular(theme().font(FontRole::caption2));
        font.setWeight(QFont::Medium);
        return font;
    }

    // The text plus one stack on each side: with a stack of 8, a text 40 wide asks for 56.
    QSize sizeHint() const override {
        const QFontMetrics metrics(badgeFont());
        return {metrics.horizontalAdvance(m_text) + 2 * points(CardChromeMetrics::stack()),
                metrics.height() + 2 * points(CardChromeMetrics::stackTight())};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half the height as radius turns both ends into semicircles.
        const double radius = height() / 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::tertiaryBackground));
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.setFont(badgeFont());
        painter.setPen(theme().color(ColorRole::secondaryText));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

} // namespace

QString formatCount(std::int64_t value) {
    // The cast picks one toString overload on platforms where std::int64_t is long rather than
    // long long.
    return QLocale().toString(static_cast<qlonglong>(value));
}

// `content` may be null. Otherwise the layout makes it a child of the frame, which then owns it.
// The strings are moved into members first, so the body reads m_title and not the emptied
// parameter.
InsightCardChrome::InsightCardChrome(QString title, QString iconName, std::optional<QString> badgeTitle,
                                     QString footerText, QWidget* content, QWidget* parent)
    : CardGridSurface(parent), m_title(std::move(title)), m_iconName(std::move(iconName)), m_content(content) {
    setObjectName(QStringLiteral("insightCardChrome"));
    setAccessibleName(m_title);
    auto* column = new QVBoxLayout(this);
    auto* header = new QHBoxLayout();
    header->addWidget(new CardChromeHeader(m_title, std::nullopt, this), 1);
    // Presence is what counts here: an optional holding an empty string still makes a badge. The
    // footer below goes by its text instead, where an empty string means none.
    if (badgeTitle) {
        m_badge = new InsightBadge(*badgeTitle, this);
        header->addWidget(m_badge, 0, Qt::AlignVCenter);
    }
    // The header has to stay the column's first item, because applyTheme finds it at index 0.
    column->addLayout(header);
    if (m_content != nullptr) {
        column->addWidget(m_content, 1);
    } else {
        // Without content a stretch fills its place, so the header stays at the top and the footer
        // at the bottom.
        column->addStretch(1);
    }
    if (!footerText.isEmpty()) {
        m_footer = new QLabel(footerText, this);
        m_footer->setObjectName(QStringLiteral("insightFooter"));
        // QLabel would otherwise guess the format and render text that looks like markup as rich
        // text.
        m_footer->setTextFormat(Qt::PlainText);
        m_footer->setWordWrap(true);
        column->addWidget(m_footer);
    }
    // Comes last because it needs the finished layout and looks at m_footer.
    applyTheme();
}

void InsightCardChrome::themeDidChange() {
    CardGridSurface::themeDidChange();
    applyTheme();
}

void InsightCardChrome::applyTheme() {
    // The cast is unchecked and relies on the constructor having installed a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    const int padding = points(CardChromeMetrics::contentPadding());
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(points(CardChromeMetrics::stack()));
    if (auto* header = qobject_cast<QHBoxLayout*>(column->itemAt(0)->layout())) {
        header->setSpacing(points(CardChromeMetrics::stackTight()));
    }
    if (m_footer != nullptr) {
        m_footer->setFont(theme().font(FontRole::caption2));
        // Changes one role on a copy of the label's palette, so its other colours stay as they
        // are.
        QPalette palette = m_footer->palette();
        palette.setColor(QPalette::WindowText, theme().color(ColorRole::tertiaryText));
        m_footer->setPalette(palette);
    }
}

InsightMetricTile::InsightMetricTile(QString title, std::int64_t value, QString symbol, QColor accentColor,
                                     QString accessibilityLabel, QWidget* parent)
    : Themed<QWidget>(parent), m_title(std::move(title)), m_value(value), m_symbol(std::move(symbol)),
      m_accent(accentColor) {
    setObjectName(QStringLiteral("insightMetricTile"));
    setAccessibleName(accessibilityLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// std::nullopt stands for the card's own radius: with the built-in radius of 10 and stack of 8
// this gives 2.
double InsightMetricTile::cornerRadius() {
    return CardChromeMetrics::innerCornerRadius(std::nullopt, CardChromeMetrics::stack());
}

void InsightMetricTile::setAccentColor(const QColor& color) {
    m_accent = color;
    // A repaint is enough, since no size depends on the colour.
    update();
}

// Height is both text lines, the gap between them and the inset above and below, with a floor of
// 36. Width is the wider line plus three stacks (two side insets and room before the symbol) and
// the symbol, which is as wide as the title is high: a stack of 8 and a title height of 14 add 38.
QSize InsightMetricTile::sizeHint() const {
    const QFontMetrics value(tabular(theme().font(FontRole::headline)));
    const QFontMetrics title(theme().font(FontRole::caption2));
    const double vertical = CardChromeMetrics::stackTight() + 2;
    const int height = std::max(36, points(value.height() + CardChromeMetrics::stackTight() + title.height() + 2 * vertical));
    const int width = std::max(value.horizontalAdvance(formatCount(m_value)), title.horizontalAdvance(m_title)) +
                      points(3 * CardChromeMetrics::stack() + title.height());
    return {width, height};
}

// Lets the tile be squeezed to its side insets, where the title is elided, but gives up none of
// the height.
QSize InsightMetricTile::minimumSizeHint() const {
    return {points(2 * CardChromeMetrics::stack()), sizeHint().height()};
}

void InsightMetricTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = cornerRadius();
    QColor fill = theme().color(ColorRole::primaryBackground);
    // Scales the theme colour's own alpha instead of replacing it: an opaque colour ends at 0.18,
    // one at 0.5 ends at 0.09.
    fill.setAlphaF(fill.alphaF() * 0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    const double edge = CardChromeMetrics::edgeWidth();
    // Qt draws a pen of width 0 as a hairline one pixel wide, so no edge has to mean no stroke.
    if (edge > 0) {
        QPen pen(CardChromeMetrics::edgeColor(), edge);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path; moving the path in by half the pen keeps it inside the
        // widget. An edge of 0.5 moves it by 0.25.
        painter.drawRoundedRect(QRectF(rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), radius, radius);
    }

    const double horizontal = CardChromeMetrics::stack();
    // The same inset as in sizeHint; if they differ, the two lines no longer fit the hinted
    // height.
    const double vertical = CardChromeMetrics::stackTight() + 2;
    const QRectF inner = QRectF(rect()).adjusted(horizontal, vertical, -horizontal, -vertical);
    const QFont titleFont = theme().font(FontRole::caption2);
    const QFontMetricsF titleMetrics(titleFont);
    const double symbolSide = titleMetrics.height();
    const QRectF symbolRect(inner.right() - symbolSide, inner.center().y() - symbolSide / 2, symbolSide, symbolSide);
    QColor symbolColor = m_accent;
    symbolColor.setAlphaF(symbolColor.alphaF() * 0.92);
    painter.drawPixmap(symbolRect.topLeft(), Symbols::pixmap(m_symbol, static_cast<int>(std::lround(symbolSide)),
                                                             symbolColor, devicePixelRatioF()));

    // What is left between the inset and the symbol, held at 0 when a narrow tile has no room, so
    // the rectangles below never get a negative width.
    const double textWidth = std::max(0.0, symbolRect.left() - CardChromeMetrics::stackTight() - inner.left());
    const QFont valueFont = tabular(theme().font(FontRole::headline));
    const QFontMetricsF valueMetrics(valueFont);
    const double block = valueMetrics.height() + CardChromeMetrics::stackTight() + titleMetrics.height();
    // Centres number, gap and title as one block, so a tile taller than its hint keeps them
    // together.
    const double top = inner.center().y() - block / 2;
    painter.setFont(valueFont);
    painter.setPen(theme().color(ColorRole::primaryText));
    painter.drawText(QRectF(inner.left(), top, textWidth, valueMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     formatCount(m_value));
    painter.setFont(titleFont);
    painter.setPen(theme().color(ColorRole::secondaryText));
    painter.drawText(QRectF(inner.left(), top + valueMetrics.height() + CardChromeMetrics::stackTight(), textWidth,
                            titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, titleMetrics.elidedText(m_title, Qt::ElideRight, textWidth));
}

InsightMetricListRow::InsightMetricListRow(QString title, std::int64_t value, QColor accentColor,
                                           QString accessibilityLabel, QWidget* parent)
    : Themed<QWidget>(parent), m_title(std::move(title)), m_value(value), m_accent(accentColor) {
    setObjectName(QStringLiteral("insightMetricListRow"));
    setAccessibleName(accessibilityLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// With the built-in radius of 10 and padding of 16 the difference is negative and gives 0, a bar
// with square corners.
double InsightMetricListRow::barRadius() {
    return CardChromeMetrics::innerCornerRadius(std::nullopt, CardChromeMetrics::contentPadding());
}

void InsightMetricListRow::setAccentColor(const QColor& color) {
    m_accent = color;
    update();
}

// Bar, two stacks, the title at full size and the number: with a stack of 8, that is 19 plus both
// texts. The 18 keeps the bar from being cut when the font is lower.
QSize InsightMetricListRow::sizeHint() const {
    const QFontMetrics value(tabular(theme().font(FontRole::title3)));
    return {points(3 + 2 * CardChromeMetrics::stack()) + QFontMetrics(size12Regular(this)).horizontalAdvance(m_title) +
                std::max(28, value.horizontalAdvance(formatCount(m_value))),
            std::max(18, value.height())};
}

// Room for bar, gaps and the narrowest number, 47 with a stack of 8; the title may vanish.
QSize InsightMetricListRow::minimumSizeHint() const {
    return {points(3 + 2 * CardChromeMetrics::stack()) + 28, sizeHint().height()};
}

void InsightMetricListRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double stack = CardChromeMetrics::stack();
    // Starts 9 above the middle, half of its 18: in a row 24 high it runs from 3 to 21.
    const QRectF bar(0, height() / 2.0 - 9, 3, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_accent);
    painter.drawRoundedRect(bar, barRadius(), barRadius());

    const QFont valueFont = tabular(theme().font(FontRole::title3));
    const QFontMetricsF valueMetrics(valueFont);
    // The same floor as in sizeHint. Short numbers thus share one column width, and the titles of
    // stacked rows of equal width end at the same place.
    const double valueWidth = std::max(28.0, valueMetrics.horizontalAdvance(formatCount(m_value)));
    const QRectF valueRect(width() - valueWidth, 0, valueWidth, height());
    painter.setFont(valueFont);
    painter.setPen(theme().color(ColorRole::primaryText));
    painter.drawText(valueRect, Qt::AlignRight | Qt::AlignVCenter, formatCount(m_value));

    // The 12-point title shrinks to 82 % before it is cut with an ellipsis.
    const double titleLeft = bar.right() + stack;
    const double titleWidth = std::max(0.0, valueRect.left() - CardChromeMetrics::stackTight() - titleLeft);
    QFont titleFont = size12Regular(this);
    const double natural = QFontMetricsF(titleFont).horizontalAdvance(m_title);
    if (natural > titleWidth && natural > 0) {
        // A title 120 wide in a space of 108 scales to 0.9 and should about fit; in a space of 60
        // the ratio of 0.5 is held at 0.82, and the ellipsis does the rest.
        titleFont.setPointSizeF(titleFont.pointSizeF() * std::max(0.82, titleWidth / natural));
    }
    // Measured after the shrink, or the elision would cut text that now fits.
    const QFontMetricsF titleMetrics(titleFont);
    painter.setFont(titleFont);
    painter.setPen(theme().color(ColorRole::secondaryText));
    painter.drawText(QRectF(titleLeft, 0, titleWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_title, Qt::ElideRight, titleWidth));
}

} // namespace CardGridViews

#include "moc_InsightCardChrome.cpp"
