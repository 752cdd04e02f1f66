/*
 * Draws the pieces of a theme marketplace by hand: checkable category pills, strips of colour
 * swatches and theme cards. An entry's token file is turned into four colours once, when a card is
 * built, and those are kept unresolved; each paint resolves them against the theme currently in
 * force, which also supplies the fonts and the surrounding colours. No child widgets or layouts
 * are used, so the size hints repeat the margins, gaps and font heights that the paint code
 * spends, and the two must change together. Clicks, checking and keyboard activation come from the
 * button base class.
 */
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/ThemeScreens/MarketplaceParts.h"

#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace PeloxComponents {

using namespace Symbols::Literals;

namespace {

// Takes the font by value, so the theme's own font keeps its weight. Text must be measured and
// painted with the same weight, or it may not fit the width computed for it.
QFont mediumWeight(QFont font) {
    font.setWeight(QFont::Medium);
    return font;
}

// Filling a path leaves the painter's pen and brush as they were, so callers can mix this freely
// with outlines they draw themselves.
void fillMarketplaceRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& fill) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, fill);
}

} // namespace

// Builds a whole theme from the entry's tokens to read four colours. Their order is the
// left-to-right order on the card, whose layout divides its width by exactly four.
QList<ThemeColor> themeSwatches(const MarketplaceThemeEntry& entry) {
    const auto theme = TokenBasedTheme::make(entry.tokenFile);
    const auto colors = theme->colors();
    return {colors->brandPrimary(), colors->brandSecondary(), colors->brandAccent(), colors->primaryBackground()};
}

CategoryPill::CategoryPill(ThemeMarketplaceCategory category, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_category(category) {
    // Each click toggles the pill on its own; nothing here unchecks the others, so a one-of-many
    // choice has to be enforced by whoever holds the pills.
    setCheckable(true);
    setText(marketplaceCategoryTitle(category));
    setObjectName(QStringLiteral("categoryPill-") + marketplaceCategorySlug(category));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize CategoryPill::sizeHint() const {
    // Measured in the medium weight that paintEvent uses. The extra 24 and 12 leave 12 pixels at
    // each side and 6 above and below, rounded up so that a fractional text width is not cut.
    const QFontMetricsF metrics(mediumWeight(theme().font(FontRole::subheadline)));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + 24)),
            static_cast<int>(std::ceil(metrics.height() + 12))};
}

void CategoryPill::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the shape's edge off the widget's border, where half of an
    // outline would be clipped.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = box.height() / 2;
    fillMarketplaceRounded(painter, box, radius,
                           resolved.color(isChecked() ? ColorRole::brandPrimary : ColorRole::secondaryBackground));
    if (hasFocus()) {
        painter.setPen(QPen(resolved.color(ColorRole::inputBorderFocus), 1.5));
        painter.drawRoundedRect(box, radius, radius);
    }
    painter.setFont(mediumWeight(resolved.font(FontRole::subheadline)));
    // The chosen pill's title in the page colour, moved as little as it takes
    // to read on the brand at 4.5 to 1.
    const QColor brand = resolved.color(ColorRole::brandPrimary);
    painter.setPen(isChecked() ? readableButtonFace(brand, resolved.color(ColorRole::primaryBackground), brand).title
                               : resolved.color(ColorRole::primaryText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

SwatchStrip::SwatchStrip(QList<ThemeColor> colors, int height, QWidget* parent)
    : Themed<QWidget>(parent), m_colors(std::move(colors)), m_height(height) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SwatchStrip::sizeHint() const {
    // Allows 40 pixels a colour, gaps included: four colours ask for 160, which paintEvent splits
    // into three gaps of 8 and swatches of 34.
    return {static_cast<int>(m_colors.size()) * 40, m_height};
}

void SwatchStrip::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An empty strip has to leave here, since the swatch width below divides by the number of
    // colours.
    if (m_colors.isEmpty()) {
        return;
    }
    const double gap = 8;
    const double each = (width() - gap * static_cast<double>(m_colors.size() - 1)) / static_cast<double>(m_colors.size());
    for (qsizetype i = 0; i < m_colors.size(); ++i) {
        const QRectF swatch(static_cast<double>(i) * (each + gap), 0, each, m_height);
        fillMarketplaceRounded(painter, swatch, 4, resolved.resolve(m_colors.at(i)));
        painter.setPen(QPen(resolved.color(ColorRole::separator), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

// The entry is copied rather than moved: the order in which arguments are evaluated is
// unspecified, so a move could empty it before themeSwatches reads it.
ThemeCardView::ThemeCardView(MarketplaceThemeEntry entry, bool isActive, QWidget* parent)
    : ThemeCardView(entry, themeSwatches(entry), isActive, parent) {}

// Takes ready-made swatches, which spares building a theme from the entry's tokens.
ThemeCardView::ThemeCardView(MarketplaceThemeEntry entry, QList<ThemeColor> swatches, bool isActive, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_entry(std::move(entry)), m_swatches(std::move(swatches)),
      m_isActive(isActive) {
    setObjectName(QStringLiteral("themeCard-") + m_entry.id);
    // The name is painted by paintEvent, not by the base class; setting it as the button's text
    // also gives assistive tools something to read.
    setText(m_entry.name);
    setToolTip(m_entry.description);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Repaints on a real change only. No new layout is needed, because the size hint is the same with
// and without the active mark.
void ThemeCardView::setActive(bool active) {
    if (active != m_isActive) {
        m_isActive = active;
        update();
    }
}

QSize ThemeCardView::sizeHint() const {
    const ResolvedTheme& resolved = theme();
    // The terms follow paintEvent downwards: top margin, swatches, name, two description lines,
    // badge, with gaps of 8 between them. The last 8 is the badge's inner padding and the 12 the
    // bottom margin. Two lines are reserved even for a short description, so cards in the same
    // theme are equally high.
    const double height = 12 + 24 + 8 + QFontMetricsF(resolved.font(FontRole::headline)).height() + 8 +
                          2 * QFontMetricsF(resolved.font(FontRole::caption)).lineSpacing() + 8 +
                          QFontMetricsF(resolved.font(FontRole::caption2)).height() + 8 + 12;
    return {280, static_cast<int>(std::ceil(height))};
}

QSize ThemeCardView::minimumSizeHint() const {
    return {200, sizeHint().height()};
}

void ThemeCardView::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    const auto color = [&](ColorRole role) { return resolved.color(role); };
    const double radius = resolved.corners().medium();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    fillMarketplaceRounded(painter, box, radius, color(ColorRole::primaryBackground));
    // Stays in force for the swatch outlines below, which would otherwise be filled over their
    // colours.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(hasFocus() ? color(ColorRole::inputBorderFocus) : color(ColorRole::separator), hasFocus() ? 2 : 1));
    painter.drawRoundedRect(box, radius, radius);

    const double inner = width() - 24;
    double y = 12;
    const double gap = 4;
    // Four swatches with three gaps of 4 fill the inner width: a card 280 wide has 256 inside, so
    // each is 61 wide and the last ends at 268, 12 short of the edge.
    const double each = (inner - gap * 3) / 4;
    for (qsizetype i = 0; i < m_swatches.size(); ++i) {
        const QRectF swatch(12 + static_cast<double>(i) * (each + gap), y, each, 24);
        fillMarketplaceRounded(painter, swatch, 4, resolved.resolve(m_swatches.at(i)));
        painter.setPen(QPen(color(ColorRole::separator), 1));
        painter.drawRoundedRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    y += 24 + 8;

    const QFont headline = resolved.font(FontRole::headline);
    const QFontMetricsF headlineMetrics(headline);
    painter.setFont(headline);
    painter.setPen(color(ColorRole::primaryText));
    painter.drawText(QRectF(12, y, inner, headlineMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     headlineMetrics.elidedText(m_entry.name, Qt::ElideRight, inner));
    y += headlineMetrics.height() + 8;

    const QFont caption = resolved.font(FontRole::caption);
    const QFontMetricsF captionMetrics(caption);
    painter.setFont(caption);
    painter.setPen(color(ColorRole::secondaryText));
    const double descriptionHeight = 2 * captionMetrics.lineSpacing();
    // Two lines at most: the second is elided.
    QString first = m_entry.description;
    QString second;
    const QStringList words = m_entry.description.split(u' ');
    QString line;
    int index = 0;
    for (; index < words.size(); ++index) {
        const QString candidate = line.isEmpty() ? words.at(index) : line + u' ' + words.at(index);
        // A first word wider than the card is still accepted, as the line is empty then; it is
        // elided when drawn. Without that test the first line would stay blank and all the text
        // would move to the second.
        if (captionMetrics.horizontalAdvance(candidate) > inner && !line.isEmpty()) {
            break;
        }
        line = candidate;
    }
    first = line;
    // The index stands at the first word that did not fit. If all fitted, it equals the word
    // count, the rest is empty and no second line is drawn.
    second = words.mid(index).join(u' ');
    painter.drawText(QRectF(12, y, inner, captionMetrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                     captionMetrics.elidedText(first, Qt::ElideRight, inner));
    if (!second.isEmpty()) {
        painter.drawText(QRectF(12, y + captionMetrics.lineSpacing(), inner, captionMetrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter, captionMetrics.elidedText(second, Qt::ElideRight, inner));
    }
    // Advances by two lines even when one was drawn, which keeps the badge at the same height
    // across cards.
    y += descriptionHeight + 8;

    const QFont badgeFont = mediumWeight(resolved.font(FontRole::caption2));
    const QFontMetricsF badgeMetrics(badgeFont);
    painter.setFont(badgeFont);
    const QString category = marketplaceCategoryTitle(m_entry.category);
    // Padding of 8 at each side and 4 above and below the title.
    const QRectF badge(12, y, badgeMetrics.horizontalAdvance(category) + 16, badgeMetrics.height() + 8);
    fillMarketplaceRounded(painter, badge, 4, color(ColorRole::brandPrimary));
    painter.setPen(color(ColorRole::primaryBackground));
    painter.drawText(badge, Qt::AlignCenter, category);
    if (m_isActive) {
        const QString active = tr("Active");
        const int size = static_cast<int>(badgeMetrics.height());
        // Halved as a floating-point number, so an odd size stays centred on the badge: 13 gives
        // 6.5, not 6.
        const QRectF dot(badge.right() + 8, badge.center().y() - size / 2.0, size, size);
        painter.drawPixmap(dot.topLeft(), Symbols::pixmap(QString::fromLatin1("checkmark.circle.fill"_symbol), size,
                                                          color(ColorRole::success), devicePixelRatioF()));
        painter.setPen(color(ColorRole::success));
        painter.drawText(QRectF(dot.right() + 4, badge.top(), badgeMetrics.horizontalAdvance(active) + 4, badge.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, active);
    }
}

} // namespace PeloxComponents

#include "moc_MarketplaceParts.cpp"
