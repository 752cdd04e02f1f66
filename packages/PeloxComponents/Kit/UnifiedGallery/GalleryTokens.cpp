/*
 * Builds the gallery's design token tiles: a colour palette, a type scale and painted strips of
 * state, corner and spacing values. Fixed tables pair each sample name with a colour or font role,
 * and small functions read the numbers out of a given theme and turn them into text. The painted
 * widgets bring the two together inside their size hints and paint events and keep no theme value
 * between calls. Each painted layout is worked out twice, once for the size and once for the
 * drawing, so a change to a gap, height or row count has to be made in both places.
 */
#include "PeloxComponents/Kit/UnifiedGallery/GalleryTokens.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Coding/NumberText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PeloxComponents::Kit {

// The names are painted as they stand beside the swatches, and the palette fills its cells in this
// order, row by row. Its height is computed from the table's size, so a row can be added here
// without touching the layout code.
const std::vector<GalleryColorToken>& galleryColorTokens() {
    static const std::vector<GalleryColorToken> tokens = {
        {QStringLiteral("brandPrimary"), ColorRole::brandPrimary},
        {QStringLiteral("brandSecondary"), ColorRole::brandSecondary},
        {QStringLiteral("brandAccent"), ColorRole::brandAccent},
        {QStringLiteral("success"), ColorRole::success},
        {QStringLiteral("warning"), ColorRole::warning},
        {QStringLiteral("error"), ColorRole::error},
        {QStringLiteral("info"), ColorRole::info},
        {QStringLiteral("link"), ColorRole::link},
        {QStringLiteral("primaryBackground"), ColorRole::primaryBackground},
        {QStringLiteral("secondaryBackground"), ColorRole::secondaryBackground},
        {QStringLiteral("separator"), ColorRole::separator},
        {QStringLiteral("inputBorder"), ColorRole::inputBorder},
    };
    return tokens;
}

// Each text is drawn in the font role it names. The fourth value, given in a single row, is
// ruleBefore: it makes makeGalleryTypeScale put a separator above that row, which divides the
// sidebar fonts from the general ones.
const std::vector<GalleryTypeSample>& galleryTypeSamples() {
    static const std::vector<GalleryTypeSample> samples = {
        {QStringLiteral("Large Title"), FontRole::largeTitle, ColorRole::primaryText},
        {QStringLiteral("Title 1"), FontRole::title1, ColorRole::primaryText},
        {QStringLiteral("Title 2"), FontRole::title2, ColorRole::primaryText},
        {QStringLiteral("Title 3"), FontRole::title3, ColorRole::primaryText},
        {QStringLiteral("Headline"), FontRole::headline, ColorRole::primaryText},
        {QStringLiteral("Body"), FontRole::body, ColorRole::primaryText},
        {QStringLiteral("Body Emphasized"), FontRole::bodyEmphasized, ColorRole::primaryText},
        {QStringLiteral("Callout"), FontRole::callout, ColorRole::primaryText},
        {QStringLiteral("Subheadline"), FontRole::subheadline, ColorRole::secondaryText},
        {QStringLiteral("Footnote"), FontRole::footnote, ColorRole::secondaryText},
        {QStringLiteral("Caption"), FontRole::caption, ColorRole::secondaryText},
        {QStringLiteral("Caption 2"), FontRole::caption2, ColorRole::tertiaryText},
        {QStringLiteral("SIDEBAR SECTION"), FontRole::sidebarSectionLabel, ColorRole::tertiaryText, true},
        {QStringLiteral("Sidebar primary item"), FontRole::sidebarPrimaryItem, ColorRole::primaryText},
        {QStringLiteral("Sidebar selected item"), FontRole::sidebarPrimaryItemSelected, ColorRole::brandPrimary},
        {QStringLiteral("Sidebar nested item"), FontRole::sidebarNestedItem, ColorRole::secondaryText},
        {QStringLiteral("Sidebar action item"), FontRole::sidebarActionItem, ColorRole::brandPrimary},
        {QStringLiteral("Sidebar count 12"), FontRole::sidebarCount, ColorRole::tertiaryText},
    };
    return samples;
}

// The values don't share a unit: three are opacities, one is a scale factor and one is a width.
// They are still formatted alike, so a focus ring width of 2 reads 2.00.
std::vector<GalleryValueToken> galleryStateTokens(const ResolvedTheme& theme) {
    const ThemeStates& states = theme.states();
    return {{QStringLiteral("hover"), states.hoverOpacity()},
            {QStringLiteral("pressed"), states.pressedOpacity()},
            {QStringLiteral("disabled"), states.disabledOpacity()},
            {QStringLiteral("tapScale"), states.tapScale()},
            {QStringLiteral("focusWidth"), states.focusRingWidth()}};
}

// The size hint of the corner strip assumes the four entries listed here.
std::vector<GalleryValueToken> galleryCornerTokens(const ResolvedTheme& theme) {
    const ThemeCorners& corners = theme.corners();
    return {{QStringLiteral("small"), corners.small()},
            {QStringLiteral("medium"), corners.medium()},
            {QStringLiteral("large"), corners.large()},
            {QStringLiteral("extraLarge"), corners.extraLarge()}};
}

// The size hint of the spacing strip counts on six entries, as six rows with five gaps. A seventh
// would be painted below the hinted height unless that count changes too.
std::vector<GalleryValueToken> gallerySpacingTokens(const ResolvedTheme& theme) {
    const ThemeLayout& layout = theme.layout();
    return {{QStringLiteral("XS"), layout.spacingXS()},       {QStringLiteral("Small"), layout.spacingSmall()},
            {QStringLiteral("Medium"), layout.spacingMedium()}, {QStringLiteral("Large"), layout.spacingLarge()},
            {QStringLiteral("XL"), layout.spacingXL()},       {QStringLiteral("XXL"), layout.spacingXXL()}};
}

// Two decimals in every case, so 0.4 reads 0.40 and 0.966 reads 0.97.
QString galleryStateValueText(double value) { return QString::fromStdString(Coding::printfText("%.2f", value)); }

// Cuts the fraction off instead of rounding, so 7.9 reads 7pt and -0.5 reads 0pt. A value that has
// no whole number to show gives a dash.
QString galleryWholePointsText(double value) {
    const double whole = std::trunc(value);
    // Converting a double that doesn't fit into long long is undefined, so the range is tested
    // first; NaN and infinity fail the finite test. The two bounds differ on purpose: the minimum
    // is exactly representable as a double and is allowed, while the maximum rounds up to 2^63,
    // one more than fits, and must be shut out by >=.
    if (!std::isfinite(whole) || whole < static_cast<double>(std::numeric_limits<long long>::min()) ||
        whole >= static_cast<double>(std::numeric_limits<long long>::max())) {
        return QStringLiteral("\u2014");
    }
    return QString::number(static_cast<long long>(whole)) + QStringLiteral("pt");
}

// For example, "medium" with a radius of 10.5 gives "medium · 10pt".
QString galleryCornerCaption(const QString& name, double radius) {
    return name + QStringLiteral(" \u00B7 ") + galleryWholePointsText(radius);
}

// Finds the most columns of at least 140 that fit. n columns need n * 140 + (n - 1) * spacing,
// which fits as long as n is at most (width + spacing) / (140 + spacing). At width 600 and spacing
// 8 that is 608 / 148, or 4.1, so 4 columns.
int galleryPaletteColumns(double width, double spacing) {
    constexpr double minimum = 140;
    // Written as a negated test so that NaN also ends up with one column. Callers divide by the
    // result, so it must not be zero.
    if (!(width > minimum)) return 1;
    return std::max(1, static_cast<int>(std::floor((width + spacing) / (minimum + spacing))));
}

namespace {

// Swaps the font family and leaves the rest of the role's font, such as size and weight, as it
// was. The style hint tells Qt which kind of font to fall back on if none of the families is
// installed.
QFont monospacedDigits(QFont font) {
    const QFont fixed = monospacedFont();
    font.setFamilies(fixed.families());
    font.setStyleHint(QFont::Monospace);
    return font;
}

// The palette: cells of at least 140 points in as many columns as fit, row by row.
class GalleryPalette : public Themed<QWidget> {
public:
    GalleryPalette() {
        setObjectName(QStringLiteral("galleryColorPalette"));
        // The width decides the number of columns and so the number of rows, which is why the
        // height has to be asked for per width and can't be a fixed hint.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const double spacing = theme().layout().spacingSmall();
        const int columns = galleryPaletteColumns(width, spacing);
        // Division rounded up, so a partly filled last row counts as a row: 12 tokens in 5 columns
        // give (12 + 4) / 5 = 3. With a spacing of 8 the height is then 3 * 28 + 2 * 8 = 100.
        const int rows = (static_cast<int>(galleryColorTokens().size()) + columns - 1) / columns;
        return static_cast<int>(rows * 28 + (rows - 1) * spacing);
    }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    // At 140 the palette has a single column, its tallest form: 12 rows with a spacing of 8 come
    // to 12 * 28 + 11 * 8 = 424.
    QSize minimumSizeHint() const override { return {140, heightForWidth(140)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& current = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double spacing = current.layout().spacingSmall();
        // Has to use the same function and the same spacing as heightForWidth; otherwise the rows
        // painted here would not match the height the layout granted.
        const int columns = galleryPaletteColumns(width(), spacing);
        // The columns share what the gaps leave over, so the cells reach the right edge: at width
        // 600 with 4 columns and a spacing of 8, each is (600 - 24) / 4 = 144 wide.
        const double cellWidth = (width() - (columns - 1) * spacing) / columns;
        const QFont caption = current.font(FontRole::caption);
        int index = 0;
        for (const GalleryColorToken& token : galleryColorTokens()) {
            const int row = index / columns;
            const int column = index % columns;
            const QRectF cell(column * (cellWidth + spacing), row * (28 + spacing), cellWidth, 28);
            const QRectF swatch(cell.left(), cell.top(), 28, 28);
            painter.setPen(Qt::NoPen);
            painter.setBrush(current.color(token.role));
            painter.drawRoundedRect(swatch, 6, 6);
            // The outline keeps a swatch visible when its colour matches the background behind it.
            // The rectangle is inset by 0.25, half the pen width, so the stroke stays inside the
            // 28-point square, and the radius shrinks by the same amount to follow the fill's
            // corners.
            painter.setPen(QPen(current.color(ColorRole::separator), 0.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(swatch.adjusted(0.25, 0.25, -0.25, -0.25), 5.75, 5.75);
            // The name shrinks to 0.8 of its size before it is cut.
            QFont font = caption;
            // The 34 is the 28-point swatch plus a gap of 6. A cell 144 wide leaves 110 for the
            // name.
            const double room = cell.width() - 34;
            const double natural = QFontMetricsF(font).horizontalAdvance(token.name);
            if (natural > room && natural > 0) {
                // With room for 110, a name 125 wide is scaled by 0.88 and fits. One 200 wide
                // would need 0.55, is held at 0.8, and is then cut with an ellipsis when drawn
                // below.
                font.setPointSizeF(font.pointSizeF() * std::max(0.8, room / natural));
            }
            painter.setFont(font);
            painter.setPen(current.color(ColorRole::primaryText));
            const QRectF nameBox(cell.left() + 34, cell.top(), room, cell.height());
            painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetrics(font).elidedText(token.name, Qt::ElideRight, static_cast<int>(room)));
            ++index;
        }
    }
};

// A painted row of value cells: state chips, corner samples or spacing rows.
class GalleryValueStrip : public Themed<QWidget> {
public:
    // The kind selects both the size hint and the paint routine. Its order also matters, as the
    // constructor uses the value as an index into its names.
    enum class Kind { states, corners, spacing };

    explicit GalleryValueStrip(Kind kind) : m_kind(kind) {
        // Must list the names in the order of the Kind enumerators, with one for each of them.
        static const char* names[] = {"galleryStateTokens", "galleryCornerSamples", "gallerySpacingScale"};
        setObjectName(QString::fromLatin1(names[static_cast<int>(kind)]));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const ResolvedTheme& current = theme();
        switch (m_kind) {
        case Kind::states: {
            const QFontMetrics name(current.font(FontRole::caption2));
            const QFontMetrics value(monospacedDigits(current.font(FontRole::bodyEmphasized)));
            const int pad = static_cast<int>(current.layout().spacingSmall());
            // The height is the sum that paintStates uses for a chip: the name, a gap of 2, the
            // value, and the padding above and below. The width of 560 is a nominal figure and
            // isn't measured from the texts.
            return {560, name.height() + 2 + value.height() + 2 * pad};
        }
        case Kind::corners:
            // Allows a nominal 90 for each of the four corners. The height is the 48-point shape,
            // a gap of 4 and the caption, which is why paintCorners starts the caption at 52.
            return {4 * 90, 48 + 4 + QFontMetrics(current.font(FontRole::caption2)).height()};
        case Kind::spacing: {
            const int row = std::max(14, QFontMetrics(current.font(FontRole::caption)).height());
            // A row is as high as the name's font but no less than the 14-point bar. With rows of
            // 16 and an XS spacing of 4 the height is 6 * 16 + 5 * 4 = 116.
            return {400, 6 * row + 5 * static_cast<int>(current.layout().spacingXS())};
        }
        }
        // Reached only if m_kind holds none of the enumerators, since each case above returns.
        return {400, 40};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (m_kind) {
        case Kind::states:
            paintStates(painter);
            break;
        case Kind::corners:
            paintCorners(painter);
            break;
        case Kind::spacing:
            paintSpacing(painter);
            break;
        }
    }

private:
    void paintStates(QPainter& painter) const {
        const ResolvedTheme& current = theme();
        const QFont nameFont = current.font(FontRole::caption2);
        const QFont valueFont = monospacedDigits(current.font(FontRole::bodyEmphasized));
        const double pad = current.layout().spacingSmall();
        const double gap = current.layout().spacingMedium();
        const QFontMetricsF name(nameFont);
        const QFontMetricsF value(valueFont);
        double x = 0;
        for (const GalleryValueToken& token : galleryStateTokens(current)) {
            const QString text = galleryStateValueText(token.value);
            // The chip is as wide as the wider of its two lines, so neither is cut. With an inner
            // width of 40 and a padding of 8 the chip is 56 wide, and the next one starts a medium
            // gap further on.
            const double inner = std::max(name.horizontalAdvance(token.name), value.horizontalAdvance(text));
            const QRectF chip(x, 0, inner + 2 * pad, name.height() + 2 + value.height() + 2 * pad);
            painter.setPen(Qt::NoPen);
            painter.setBrush(current.color(ColorRole::tertiaryBackground));
            painter.drawRoundedRect(chip, current.corners().small(), current.corners().small());
            painter.setFont(nameFont);
            painter.setPen(current.color(ColorRole::tertiaryText));
            painter.drawText(QRectF(x + pad, pad, inner, name.height()), Qt::AlignLeft | Qt::AlignVCenter, token.name);
            painter.setFont(valueFont);
            painter.setPen(current.color(ColorRole::primaryText));
            painter.drawText(QRectF(x + pad, pad + name.height() + 2, inner, value.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            x += chip.width() + gap;
        }
    }

    void paintCorners(QPainter& painter) const {
        const ResolvedTheme& current = theme();
        const QFont captionFont = current.font(FontRole::caption2);
        const QFontMetricsF caption(captionFont);
        const double gap = current.layout().spacingMedium();
        QColor fill = current.color(ColorRole::brandPrimary);
        fill.setAlphaF(0.2);
        double x = 0;
        for (const GalleryValueToken& token : galleryCornerTokens(current)) {
            const QString text = galleryCornerCaption(token.name, token.value);
            // A caption wider than the 64-point shape widens the cell, so neighbouring captions
            // can't run into each other. The shape is then centred over it: for a caption of 80 it
            // starts 8 in from the cell's left edge.
            const double cellWidth = std::max(64.0, caption.horizontalAdvance(text));
            const QRectF shape(x + (cellWidth - 64) / 2, 0, 64, 48);
            // 24 is half the shape's height and so the largest radius it can show. The caption was
            // made from the token's own value, so a radius of 30 is drawn as 24 but still reads
            // 30pt.
            const double radius = std::clamp(token.value, 0.0, 24.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(shape, radius, radius);
            painter.setPen(QPen(current.color(ColorRole::brandPrimary), 1));
            painter.setBrush(Qt::NoBrush);
            // Inset by half the 1-point pen to keep the stroke within the shape. The radius drops
            // by the same half point and stops at zero, so a radius of 0 stays a square corner.
            painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), std::max(radius - 0.5, 0.0),
                                    std::max(radius - 0.5, 0.0));
            painter.setFont(captionFont);
            painter.setPen(current.color(ColorRole::tertiaryText));
            painter.drawText(QRectF(x, 52, cellWidth, caption.height()), Qt::AlignHCenter | Qt::AlignTop, text);
            x += cellWidth + gap;
        }
    }

    void paintSpacing(QPainter& painter) const {
        const ResolvedTheme& current = theme();
        const QFont nameFont = current.font(FontRole::caption);
        const QFont valueFont = monospacedDigits(current.font(FontRole::caption2));
        // The same minimum as in sizeHint, so that the six rows fill the hinted height.
        const double row = std::max(14.0, QFontMetricsF(nameFont).height());
        const double gap = current.layout().spacingSmall();
        QColor bar = current.color(ColorRole::brandPrimary);
        bar.setAlphaF(0.4);
        double y = 0;
        for (const GalleryValueToken& token : gallerySpacingTokens(current)) {
            painter.setFont(nameFont);
            painter.setPen(current.color(ColorRole::secondaryText));
            painter.drawText(QRectF(0, y, 60, row), Qt::AlignLeft | Qt::AlignVCenter, token.name);
            // Keeps the bar from running backwards for a negative value or far out to the right
            // for a huge one. The label beside it still shows the token's own value.
            const double length = std::clamp(token.value, 0.0, 400.0);
            painter.fillRect(QRectF(60 + gap, y + (row - 14) / 2, length, 14), bar);
            painter.setFont(valueFont);
            painter.setPen(current.color(ColorRole::tertiaryText));
            // The value follows the bar's end by one gap. With a gap of 8 and a spacing of 16 the
            // bar runs from 68 to 84 and the text starts at 92.
            painter.drawText(QRectF(60 + 2 * gap + length, y, 80, row), Qt::AlignLeft | Qt::AlignVCenter,
                             galleryWholePointsText(token.value));
            y += row + current.layout().spacingXS();
        }
    }

    Kind m_kind;
};

} // namespace

QWidget* makeGalleryColorPalette() { return new GalleryPalette; }

// Made of ordinary text widgets in a layout and not painted like the other token tiles, so each
// sample takes the height its own font needs.
QWidget* makeGalleryTypeScale() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("galleryTypeScale"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (const GalleryTypeSample& sample : galleryTypeSamples()) {
        if (sample.ruleBefore) {
            layout->addWidget(makeGallerySeparator(column));
        }
        layout->addWidget(new KitRoleText(sample.text, sample.font, sample.color, column));
    }
    return column;
}

// The three strips share one class and differ only in their kind. Like the palette they are
// created without a parent, so whoever places them takes ownership.
QWidget* makeGalleryStateTokens() { return new GalleryValueStrip(GalleryValueStrip::Kind::states); }
QWidget* makeGalleryCornerSamples() { return new GalleryValueStrip(GalleryValueStrip::Kind::corners); }
QWidget* makeGallerySpacingScale() { return new GalleryValueStrip(GalleryValueStrip::Kind::spacing); }

} // namespace PeloxComponents::Kit
