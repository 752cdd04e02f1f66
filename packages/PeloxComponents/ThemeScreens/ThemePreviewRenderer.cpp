/*
 * Lays out and paints a sample screen in a theme, at full size and in miniature, and fills a
 * scrolling grid with miniatures. Both sizes work the same way: a free function turns a theme and
 * a width into rectangles, stacking them downwards with a running y, and the widget's paintEvent
 * draws into those rectangles. The layout is computed again for each paint and each size query, so
 * no geometry is stored that could fall behind the theme. Strings, fonts and dot tables used by
 * both steps sit in the unnamed namespace, because a box fits its content only while both steps
 * read the same source. The gallery rebuilds its whole page from the registry at construction and
 * on each change signal.
 */
#include "PeloxComponents/ThemeScreens/ThemePreviewRenderer.h"

#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace PeloxComponents {

namespace {

// The layout measures one chip per name and the painter looks the name up again by the chip's
// index, so both must read this one list in this order.
const QStringList& previewTagNames() {
    static const QStringList names = {QStringLiteral("Tag One"), QStringLiteral("Tag Two")};
    return names;
}

// The label is kept as a plain literal and goes through tr() at each use, so a table fixed at
// compile time can still show translated text.
struct PreviewStatus {
    const char* label;
    ColorRole color;
};

// The order here is the order on screen. previewLayout() appends one dot per row and paintEvent()
// uses the dot's index to find its row again.
constexpr PreviewStatus previewStatuses[] = {{"Success", ColorRole::success},
                                             {"Error", ColorRole::error},
                                             {"Warning", ColorRole::warning},
                                             {"Info", ColorRole::info}};

// Shared by the layout, which measures it, and the painter, which draws it; a different wording in
// one of them would leave the card too high or too low for its text.
QString previewCardBody() {
    return ThemePreviewRenderer::tr(
        "This is the card body text. It demonstrates how body typography looks within a card component.");
}

// Measures the wrapped text in a box 10000 high, so that only the width limits it, then caps the
// result at maxLines line spacings. With a spacing of 20 and a limit of 3, text that wraps to four
// lines yields 60, not about 80; drawText() then clips what lies below the box.
double textHeight(const QFont& font, const QString& text, double width, int maxLines) {
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text);
    return std::min(bounds.height(), metrics.lineSpacing() * maxLines);
}

// fillPath() uses neither the painter's pen nor its brush, so this can be called whatever the
// previous step left set.
void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& fill) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, fill);
}

// A pen is centred on the line it draws, so the rectangle shrinks by half the pen's width to keep
// the stroke inside: at width 1.5 each edge moves in by 0.75. The pen and the empty brush stay set
// on the painter afterwards, so later steps must set their own.
void strokeRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width) {
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    const double inset = width / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

// The miniature's fixed system fonts, by point size and weight.
QFont previewCardFont(double points, QFont::Weight weight) {
    // The system family, set explicitly so a themed widget's font never replaces it.
    QFont font;
    font.setFamilies(QGuiApplication::font().families());
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// previewCardLayout() takes its line heights from these fonts and the miniature paints with the
// same ones, so changing a size here moves everything below that line and the painted text
// together.
QFont previewCardAppFont() { return previewCardFont(12, QFont::DemiBold); }
QFont previewCardTitleFont() { return previewCardFont(13, QFont::Bold); }
QFont previewCardSubtitleFont() { return previewCardFont(10, QFont::Normal); }
QFont previewCardHeadingFont() { return previewCardFont(11, QFont::DemiBold); }
QFont previewCardBodyFont() { return previewCardFont(9, QFont::Normal); }
QFont previewCardActionFont() { return previewCardFont(9, QFont::DemiBold); }

// Indexed by dot number when painting; the layout makes as many dots as there are entries here.
constexpr ColorRole previewCardDots[] = {ColorRole::success, ColorRole::error, ColorRole::warning};

} // namespace

// Places the parts from y = 0 downwards and only then shifts them all to the middle of the fixed
// height, since the total is not known before the last part is placed. Texts get one line each and
// are never wrapped.
ThemePreviewCardLayout previewCardLayout(const ResolvedTheme& theme, double width) {
    const auto& layout = theme.layout();
    const EdgeInsets container = layout.containerPadding();
    const EdgeInsets card = layout.cardPadding();
    const double small = layout.spacingSmall();
    const auto lineHeight = [](const QFont& font) { return QFontMetricsF(font).height(); };

    ThemePreviewCardLayout result;
    result.header = QRectF(0, 0, width, container.top + lineHeight(previewCardAppFont()) + container.bottom);
    const double left = container.leading;
    // Keeps a positive width when the insets use up the whole card: with a width of 30 and insets
    // of 16 on both sides the difference is -2, and 20 is used. The parts may then reach past the
    // right edge.
    const double inner = std::max(20.0, width - container.leading - container.trailing);
    double y = result.header.bottom() + container.top;
    result.title = QRectF(left, y, inner, lineHeight(previewCardTitleFont()));
    y = result.title.bottom() + small;
    result.subtitle = QRectF(left, y, inner, lineHeight(previewCardSubtitleFont()));
    y = result.subtitle.bottom() + small;

    const double cardInner = std::max(10.0, inner - card.leading - card.trailing);
    const double cardTop = y;
    result.cardHeading = QRectF(left + card.leading, cardTop + card.top, cardInner, lineHeight(previewCardHeadingFont()));
    // The gap between heading and body is a fixed 4, unlike the gaps between the stacked parts,
    // which follow the theme's small spacing.
    result.cardBody = QRectF(left + card.leading, result.cardHeading.bottom() + 4, cardInner,
                             lineHeight(previewCardBodyFont()));
    // Set after its contents, because the card's height is whatever the heading and body need plus
    // the card's insets.
    result.miniCard = QRectF(left, cardTop, inner, result.cardBody.bottom() + card.bottom - cardTop);
    y = result.miniCard.bottom() + small;

    const QFontMetricsF action(previewCardActionFont());
    // Measured with the translated title in the same tr() context the painter uses, so a longer
    // translation widens the button. The centred title gets 8 on either side and 4 above and
    // below.
    result.action = QRectF(left, y, action.horizontalAdvance(ThemePreviewCard::tr("Action")) + 16, action.height() + 8);
    double x = result.action.right() + small;
    // Dots are 6 wide with gaps of 4, centred on the button's middle line. If the button ends at
    // 60 and the small spacing is 8, they start at 68, 78 and 88.
    for (std::size_t i = 0; i < std::size(previewCardDots); ++i) {
        result.statusDots.append(QRectF(x, result.action.center().y() - 3, 6, 6));
        x += 6 + 4;
    }
    const double height = result.action.bottom() + container.bottom;
    // The stack is centred in the card's fixed height.
    const double offset = (themePreviewCardHeight - height) / 2;
    // A stack 210 high gets an offset of 20. One higher than 250 gets a negative offset, 270
    // giving -10, and loses the same amount at the top and the bottom to the widget's edges.
    result.stack = QRectF(0, offset, width, height);
    // The stack already contains the offset, so it is not in this list. A new rectangle in the
    // struct has to be added here, or it stays behind while the rest moves.
    for (QRectF* part : {&result.header, &result.title, &result.subtitle, &result.miniCard, &result.cardHeading,
                         &result.cardBody, &result.action}) {
        part->translate(0, offset);
    }
    for (QRectF& dot : result.statusDots) {
        dot.translate(0, offset);
    }
    return result;
}

// One pass from top to bottom in which y is the top of the next part. Only the theme and the width
// decide the result, which lets heightForWidth() and paintEvent() call it separately and agree.
ThemePreviewLayout previewLayout(const ResolvedTheme& theme, double width) {
    const auto& layout = theme.layout();
    const EdgeInsets container = layout.containerPadding();
    const EdgeInsets card = layout.cardPadding();
    const EdgeInsets button = layout.buttonPadding();
    const double small = layout.spacingSmall();
    const double medium = layout.spacingMedium();
    const double large = layout.spacingLarge();
    const auto lineHeight = [&](FontRole role) { return QFontMetricsF(theme.font(role)).height(); };

    ThemePreviewLayout result;
    result.header = QRectF(0, 0, width, container.top + lineHeight(FontRole::headline) + container.bottom);
    const double left = container.leading;
    // Keeps a usable width when the insets exceed the given width; the parts then stick out on the
    // right instead of getting a negative width.
    const double inner = std::max(40.0, width - container.leading - container.trailing);
    double y = result.header.bottom() + container.top;

    result.title = QRectF(left, y, inner, lineHeight(FontRole::title1));
    y = result.title.bottom() + small;
    const QString subtitle = ThemePreviewRenderer::tr("This is a subtitle demonstrating secondary text");
    // Takes one or two lines depending on the width, which is one reason the total height depends
    // on the width. paintEvent() repeats this sentence, so the two must be changed together.
    result.subtitle = QRectF(left, y, inner, textHeight(theme.font(FontRole::body), subtitle, inner, 2));
    y = result.subtitle.bottom() + medium;

    // The card's gaps are its top inset, not a spacing token.
    const double cardInner = std::max(20.0, inner - card.leading - card.trailing);
    const double cardTop = y;
    // A second cursor runs inside the card, so that the card's own rectangle can be closed once
    // its contents are known.
    double cy = cardTop + card.top;
    result.cardHeading = QRectF(left + card.leading, cy, cardInner, lineHeight(FontRole::headline));
    cy = result.cardHeading.bottom() + card.top;
    result.cardBody = QRectF(left + card.leading, cy, cardInner,
                             textHeight(theme.font(FontRole::body), previewCardBody(), cardInner, 3));
    cy = result.cardBody.bottom() + card.top;
    const QFontMetricsF caption(theme.font(FontRole::caption));
    double tx = left + card.leading;
    // Chips stay on one row and are not wrapped, so in a very narrow card they can run past its
    // edge. A name 50 wide makes a chip of 66, and the next one starts a small spacing after it.
    for (const QString& tag : previewTagNames()) {
        const QRectF chip(tx, cy, caption.horizontalAdvance(tag) + 16, caption.height() + 8);
        result.tags.append(chip);
        tx = chip.right() + small;
    }
    // Repeats the chip height from the loop above; if the chips' padding changes there, it must
    // change here as well or the card ends at the wrong height.
    cy += caption.height() + 8 + card.bottom;
    result.card = QRectF(left, cardTop, inner, cy - cardTop);
    y = result.card.bottom() + medium;

    result.inputLabel = QRectF(left, y, inner, caption.height());
    y = result.inputLabel.bottom() + small;
    result.input = QRectF(left, y, inner, button.top + lineHeight(FontRole::body) + button.bottom);
    y = result.input.bottom() + medium;

    // The same sum as for the input field, so field and buttons come out equally high.
    const double buttonHeight = button.top + lineHeight(FontRole::body) + button.bottom;
    result.primaryButton = QRectF(left, y, inner, buttonHeight);
    y = result.primaryButton.bottom() + medium;
    result.secondaryButton = QRectF(left, y, inner, buttonHeight);
    y = result.secondaryButton.bottom() + medium;

    result.statusLabel = QRectF(left, y, inner, caption.height());
    y = result.statusLabel.bottom() + medium;
    double sx = left;
    for (const auto& status : previewStatuses) {
        const QString label = ThemePreviewRenderer::tr(status.label);
        result.statusDots.append(QRectF(sx, y + (caption.height() - 12) / 2, 12, 12));
        sx += 12 + small + caption.horizontalAdvance(label) + large;
    }
    // The dots' row is one caption line high; with the bottom inset added, y becomes the height
    // the widget asks for.
    y += caption.height() + container.bottom;
    result.height = y;
    return result;
}

// Wrapped text makes the height depend on the width, so the size policy declares that dependence
// and a parent layout can ask heightForWidth() instead of relying on the size hint alone.
ThemePreviewRenderer::ThemePreviewRenderer(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("themePreviewRenderer"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Widths below 240, the minimum hint's width, are measured as 240. The result is rounded up so
// that a fraction of a pixel is not cut from the bottom.
int ThemePreviewRenderer::heightForWidth(int width) const {
    return static_cast<int>(std::ceil(previewLayout(theme(), std::max(240, width)).height));
}

// The hinted width stays 360, but the height belongs to the current width once that is larger: a
// widget 600 wide hints 360 by the height needed at 600.
QSize ThemePreviewRenderer::sizeHint() const {
    const double width = std::max(360, this->width());
    return {360, static_cast<int>(std::ceil(previewLayout(theme(), width).height))};
}

// The height is a floor, not what the content needs; a widget shorter than its layout shows the
// upper part and cuts off the rest.
QSize ThemePreviewRenderer::minimumSizeHint() const {
    return {240, 200};
}

// Draws from back to front: page, header, texts, card, input, buttons, status row. Parts that lie
// on a surface must come after it, since each step paints over the earlier ones.
void ThemePreviewRenderer::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    const auto color = [&](ColorRole role) { return resolved.color(role); };
    const auto& corners = resolved.corners();
    const ThemePreviewLayout place = previewLayout(resolved, width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect());
    painter.fillRect(rect(), color(ColorRole::primaryBackground));

    // Sets font and pen on each call, because the stroke helper and the dots change the pen in
    // between.
    const auto text = [&](const QRectF& box, FontRole font, ColorRole role, const QString& value, int flags) {
        painter.setFont(resolved.font(font));
        painter.setPen(color(role));
        painter.drawText(box, flags, value);
    };
    const EdgeInsets container = resolved.layout().containerPadding();
    painter.fillRect(place.header, color(ColorRole::brandPrimary));
    // Takes off the same insets the layout added to the header, which leaves a box exactly one
    // headline high.
    text(place.header.adjusted(container.leading, container.top, -container.trailing, -container.bottom),
         FontRole::headline, ColorRole::primaryBackground, tr("App Header"), Qt::AlignLeft | Qt::AlignVCenter);

    text(place.title, FontRole::title1, ColorRole::primaryText, tr("Page Title"), Qt::AlignLeft | Qt::AlignVCenter);
    text(place.subtitle, FontRole::body, ColorRole::secondaryText,
         tr("This is a subtitle demonstrating secondary text"), Qt::AlignLeft | Qt::TextWordWrap);

    fillRounded(painter, place.card, corners.medium(), color(ColorRole::secondaryBackground));
    strokeRounded(painter, place.card, corners.medium(), color(ColorRole::separator), 1);
    text(place.cardHeading, FontRole::headline, ColorRole::primaryText, tr("Card Heading"), Qt::AlignLeft | Qt::AlignVCenter);
    text(place.cardBody, FontRole::body, ColorRole::primaryText, previewCardBody(), Qt::AlignLeft | Qt::TextWordWrap);
    for (qsizetype i = 0; i < place.tags.size(); ++i) {
        fillRounded(painter, place.tags.at(i), corners.small(), color(ColorRole::tertiaryBackground));
        text(place.tags.at(i), FontRole::caption, ColorRole::secondaryText, previewTagNames().at(i), Qt::AlignCenter);
    }

    text(place.inputLabel, FontRole::caption, ColorRole::secondaryText, tr("Text Input"), Qt::AlignLeft | Qt::AlignVCenter);
    fillRounded(painter, place.input, corners.small(), color(ColorRole::inputBackground));
    strokeRounded(painter, place.input, corners.small(), color(ColorRole::inputBorder), 1);
    const EdgeInsets button = resolved.layout().buttonPadding();
    // Only the sides are inset; the box keeps the field's full height so that the text is centred
    // in it.
    text(place.input.adjusted(button.leading, 0, -button.trailing, 0), FontRole::body, ColorRole::placeholderText,
         tr("Placeholder text"), Qt::AlignLeft | Qt::AlignVCenter);

    // The button's face deepens until its title reads on it.
    fillRounded(painter, place.primaryButton, corners.medium(),
                readableFillUnder(opaqueOver(color(ColorRole::buttonPrimary), color(ColorRole::primaryBackground)),
                                  color(ColorRole::onButtonPrimary), 4.6));
    text(place.primaryButton, FontRole::body, ColorRole::onButtonPrimary, tr("Primary Button"), Qt::AlignCenter);
    // Outline only, so the page background shows through inside the button.
    strokeRounded(painter, place.secondaryButton, corners.medium(), color(ColorRole::buttonSecondary), 1.5);
    text(place.secondaryButton, FontRole::body, ColorRole::brandSecondary, tr("Secondary Button"), Qt::AlignCenter);

    text(place.statusLabel, FontRole::caption, ColorRole::secondaryText, tr("Status Indicators"),
         Qt::AlignLeft | Qt::AlignVCenter);
    const double small = resolved.layout().spacingSmall();
    const QFontMetricsF caption(resolved.font(FontRole::caption));
    for (qsizetype i = 0; i < place.statusDots.size(); ++i) {
        const QRectF dot = place.statusDots.at(i);
        // Needed in each round: drawing the label below sets a text pen, which would otherwise
        // outline the next dot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(previewStatuses[i].color));
        painter.drawEllipse(dot);
        const QString label = tr(previewStatuses[i].label);
        // The label starts a small spacing after the dot, matching the step in previewLayout(),
        // and its box is 2 wider than the measured text to leave room for rounding.
        text(QRectF(dot.right() + small, dot.center().y() - caption.height() / 2, caption.horizontalAdvance(label) + 2,
                    caption.height()),
             FontRole::caption, ColorRole::primaryText, label, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The height is fixed whatever the theme, so cards of themes with different insets line up in a
// grid; only the stack inside varies.
ThemePreviewCard::ThemePreviewCard(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("themePreviewCard"));
    setFixedHeight(static_cast<int>(themePreviewCardHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ThemePreviewCard::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    const auto color = [&](ColorRole role) { return resolved.color(role); };
    const auto& corners = resolved.corners();
    const ThemePreviewCardLayout place = previewCardLayout(resolved, width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(place.stack, corners.medium(), corners.medium());
    // The header is a plain rectangle filled to the edges, and this clip is what gives it the
    // stack's rounded corners. The widget outside the stack is left unpainted, so the parent shows
    // above and below a short one.
    painter.setClipPath(outline);
    painter.fillPath(outline, color(ColorRole::primaryBackground));

    // Shortens text to its box with an ellipsis, where the full-size preview wraps or clips it. A
    // narrow card therefore still ends its body line cleanly.
    const auto text = [&](const QRectF& box, const QFont& font, ColorRole role, const QString& value, int flags) {
        painter.setFont(font);
        painter.setPen(color(role));
        painter.drawText(box, flags, QFontMetricsF(font).elidedText(value, Qt::ElideRight, box.width()));
    };
    const EdgeInsets container = resolved.layout().containerPadding();
    painter.fillRect(place.header, color(ColorRole::brandPrimary));
    text(place.header.adjusted(container.leading, container.top, -container.trailing, -container.bottom),
         previewCardAppFont(), ColorRole::primaryBackground, tr("App"), Qt::AlignLeft | Qt::AlignVCenter);
    text(place.title, previewCardTitleFont(), ColorRole::primaryText, tr("Title"), Qt::AlignLeft | Qt::AlignVCenter);
    text(place.subtitle, previewCardSubtitleFont(), ColorRole::secondaryText, tr("Subtitle"),
         Qt::AlignLeft | Qt::AlignVCenter);

    fillRounded(painter, place.miniCard, corners.small(), color(ColorRole::secondaryBackground));
    strokeRounded(painter, place.miniCard, corners.small(), color(ColorRole::separator), 0.5);
    text(place.cardHeading, previewCardHeadingFont(), ColorRole::primaryText, tr("Card"), Qt::AlignLeft | Qt::AlignVCenter);
    text(place.cardBody, previewCardBodyFont(), ColorRole::primaryText, tr("Body text example here"),
         Qt::AlignLeft | Qt::AlignVCenter);

    // A translucent button colour is first blended over the page background, so that the check
    // against the title colour uses a solid fill.
    fillRounded(painter, place.action, corners.small(),
                readableFillUnder(opaqueOver(color(ColorRole::buttonPrimary), color(ColorRole::primaryBackground)),
                                  color(ColorRole::onButtonPrimary), 4.6));
    text(place.action, previewCardActionFont(), ColorRole::onButtonPrimary, tr("Action"), Qt::AlignCenter);
    // Setting this once is enough here, because the loop draws no text that would bring a pen
    // back.
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < place.statusDots.size(); ++i) {
        painter.setBrush(color(previewCardDots[i]));
        painter.drawEllipse(place.statusDots.at(i));
    }
}

// The rebuild lambda keeps a reference to the registry, but runs only here in the constructor and
// from that registry's own signal, so it does not use the registry after its destruction.
ThemePreviewCardGallery::ThemePreviewCardGallery(const ThemeMarketplaceRegistry& registry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("themePreviewCardGallery"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Lets the page follow the viewport's width, which is what makes the stretched columns below
    // share it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    // Rebuilt whenever the registry's entries change (themes load, import or go).
    const auto fill = [scroll, &registry] {
        // The new page is filled completely while the old one is still in place; the swap comes at
        // the end.
        auto* page = new QWidget(scroll);
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(20, 20, 20, 20);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(16);
        constexpr int columns = 4;
        int index = 0;
        for (const MarketplaceThemeEntry& entry : registry.entries()) {
            auto* cell = new QWidget(page);
            auto* column = new QVBoxLayout(cell);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(6);
            auto* card = new ThemePreviewCard(cell);
            // Lets code that finds a card tell which entry it stands for, since the card itself
            // holds no entry.
            card->setProperty("themeId", entry.id);
            // Each card draws in its entry's own theme, built once here.
            setTheme(card, TokenBasedTheme::make(entry.tokenFile));
            column->addWidget(card);
            auto* name = new QLabel(entry.name, cell);
            name->setObjectName(QStringLiteral("themePreviewCardName"));
            column->addWidget(name);
            // Fills row by row: entry number 5, counted from 0, lands in row 1, column 1.
            grid->addWidget(cell, index / columns, index % columns);
            ++index;
        }
        // All four columns get the same stretch even when entries are few, so a single card takes
        // a quarter of the width and does not spread over the row.
        for (int c = 0; c < columns; ++c) {
            grid->setColumnStretch(c, 1);
        }
        // An empty row below the cards takes the spare height and keeps them at the top. With 6
        // cards the last row is 1 and row 2 stretches; with 8 it is row 3, and the unused row 2
        // has no height.
        grid->setRowStretch(index / columns + 1, 1);
        // takeWidget() hands the old page over to the caller, and returns null on the first run,
        // where the delete does nothing. The old cards are gone at once, so no pointer to one may
        // be kept across a registry change.
        delete scroll->takeWidget();
        // Comes after the page has its layout, as QScrollArea requires for the contents to be
        // sized and shown properly.
        scroll->setWidget(page);
    };
    // With the gallery as context, the connection ends with the gallery, which also owns the
    // scroll area the lambda writes to.
    connect(&registry, &ThemeMarketplaceRegistry::changed, this, fill);
    fill();
}

} // namespace PeloxComponents

#include "moc_ThemePreviewRenderer.cpp"
