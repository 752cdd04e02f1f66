/*
 * Builds the showcase section that draws the spacing scale, the corner radii and the shadow levels
 * as two cards side by side. Three tables hold the specimens as plain data, and a row or tile
 * builder turns one entry into a small box. The section function loops over the tables, gathers
 * those boxes in stacks and hangs the stacks under the card headings. Lengths written here as
 * numbers stay the same under any theme, while the named spacings, radii and shadow roles follow
 * the current one.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include <QLocale>
#include <QObject>

#include <cmath>
#include <limits>

namespace PeloxComponents::Showcase {

// Built once, on the first call, so the returned reference stays valid for later callers. The
// number in a token name counts steps of 4 points: s-5 is 5 × 4 = 20. A new entry gets its own row
// in the card without further changes.
const QList<SpacingToken>& spacingScale() {
    static const QList<SpacingToken> scale{{QStringLiteral("s-1"), 4},   {QStringLiteral("s-2"), 8},
                                           {QStringLiteral("s-3"), 12},  {QStringLiteral("s-4"), 16},
                                           {QStringLiteral("s-5"), 20},  {QStringLiteral("s-6"), 24},
                                           {QStringLiteral("s-8"), 32},  {QStringLiteral("s-10"), 40},
                                           {QStringLiteral("s-12"), 48}, {QStringLiteral("s-16"), 64}};
    return scale;
}

// The md, lg and xl entries read the theme's radii when drawn; the other three are fixed points.
// The labels are literal text and are not computed from the values, so changing a fixed radius
// means editing both.
QList<RadiusSample> radiusSamples() {
    return {{QStringLiteral("xs · 4"), 4},
            {QStringLiteral("sm · 6"), 6},
            {QStringLiteral("md · 10"), radiusMedium},
            {QStringLiteral("lg · 14"), radiusLarge},
            {QStringLiteral("xl · 20"), radiusExtraLarge},
            {QStringLiteral("2xl · 28"), 28}};
}

QList<ElevationSample> elevationSamples() {
    return {{QStringLiteral("sm · inset + 2px"), ShowcaseShadow::Role::small},
            {QStringLiteral("md · popovers · 24px"), ShowcaseShadow::Role::medium},
            {QStringLiteral("lg · modals · 60px"), ShowcaseShadow::Role::large}};
}

QString spacingValueText(double value) {
    const double whole = std::trunc(value);
    // Truncation leaves NaN and infinity as they are, so one test on the result catches them. The
    // upper bound needs >= because the largest qint64 rounds up to 2^63 as a double, which no
    // longer fits; the lower bound, -2^63, is exact and allowed. Casting a value outside this
    // range would be undefined behaviour.
    if (!std::isfinite(whole) || whole >= static_cast<double>(std::numeric_limits<qint64>::max()) ||
        whole < static_cast<double>(std::numeric_limits<qint64>::min())) {
        return QStringLiteral("—");
    }
    // The fraction is already gone, so 12.9 shows as 12. The default QLocale supplies the digits
    // and the grouping of thousands.
    return QLocale().toString(static_cast<qint64>(whole));
}

namespace {

// Returns the card with its heading and note already in place, so whatever the caller adds next
// stacks below them.
ShowcaseBox* spacingCard(QWidget* parent, const QString& title, const QString& note) {
    auto* card = ShowcaseBox::vertical(parent, spaceSmall);
    // The card treatment brings no padding, so the inner margin has to be set here.
    card->setPadding(21);
    showcaseCard(card);
    card->setShadow(ShowcaseShadow::of(ShowcaseShadow::Role::medium));
    card->add(showcaseText(card, title, textStyle(FontRole::title3, ColorRole::primaryText)));
    card->add(showcaseText(card, note, textStyle(FontRole::footnote, ColorRole::secondaryText)));
    return card;
}

ShowcaseBox* spacingRow(const SpacingToken& token, QWidget* parent) {
    auto* row = ShowcaseBox::horizontal(parent, spaceSmall, Qt::AlignVCenter);
    row->setObjectName(QStringLiteral("showcase.spacing.") + token.token);
    auto* name = row->add(showcaseText(row, token.token, textStyle(FontRole::body, ColorRole::primaryText)));
    name->setWrap(ShowcaseText::Wrap::oneLine);
    // Fixed widths of 80 and 60 for the name and value make the bars of all rows start at the same
    // position, so their lengths can be compared by eye.
    name->setFixedWidth(80);
    auto* value = row->add(showcaseText(row, spacingValueText(token.value),
                                        monoStyle(FontRole::caption, ColorRole::tertiaryText)));
    value->setWrap(ShowcaseText::Wrap::oneLine);
    value->setFixedWidth(60);
    auto* bar = row->add(ShowcaseBox::plain(row));
    bar->setObjectName(QStringLiteral("showcase.spacing.bar"));
    // The bar is drawn at true size: s-4 gives one 16 points wide and 12 high.
    bar->setFixedLengths(token.value, 12);
    ShowcaseSurface fill;
    fill.radius = 2;
    fill.fill = ShowcaseInk::of(ColorRole::brandPrimary, 0.45);
    bar->setSurface(fill);
    // Takes up the leftover width, which keeps the columns packed at the leading edge.
    row->addStretch();
    return row;
}

ShowcaseBox* radiusTile(const RadiusSample& sample, QWidget* parent) {
    auto* tile = ShowcaseBox::vertical(parent, 6, Qt::AlignHCenter);
    tile->setObjectName(QStringLiteral("showcase.radius"));
    // The tile centres its children, so the childless shape must ask to span the width; only its
    // height is fixed.
    auto* shape = tile->add(ShowcaseBox::plain(tile), ShowcaseBox::fillCross);
    shape->setFixedLengths(std::nullopt, 50);
    ShowcaseSurface surface;
    surface.radius = sample.value;
    surface.fill = ShowcaseInk::of(ColorRole::tertiaryBackground, 0.6);
    surface.border = ShowcaseInk::of(ColorRole::brandPrimary, 0.6);
    shape->setSurface(surface);
    // Six tiles share one card's width, so a label may shrink to 70 % of its size before it is
    // cut.
    tile->add(showcaseText(tile, sample.label, monoStyle(FontRole::footnote, ColorRole::secondaryText)))
        ->setWrap(ShowcaseText::Wrap::shrink, 1, 0.7);
    return tile;
}

ShowcaseBox* elevationTile(const ElevationSample& sample, QWidget* parent) {
    auto* tile = ShowcaseBox::vertical(parent, spaceSmall, Qt::AlignHCenter);
    tile->setObjectName(QStringLiteral("showcase.elevation"));
    auto* shape = tile->add(ShowcaseBox::plain(tile), ShowcaseBox::fillCross);
    shape->setFixedLengths(std::nullopt, 56);
    ShowcaseSurface surface;
    surface.radius = radiusSmall;
    surface.fill = ShowcaseInk::of(ColorRole::secondaryBackground);
    surface.border = ShowcaseInk::of(ColorRole::separator, 0.5);
    shape->setSurface(surface);
    // The surface is the same for all levels, so the shadow alone tells the tiles apart. The
    // enclosing box paints it, behind the shape.
    shape->setShadow(ShowcaseShadow::of(sample.shadow));
    tile->add(showcaseText(tile, sample.label, monoStyle(FontRole::footnote, ColorRole::secondaryText)))
        ->setWrap(ShowcaseText::Wrap::shrink, 1, 0.7);
    return tile;
}

} // namespace

ShowcaseBox* makeSpacingRadiiElevationSection(const SectionIntro& intro, QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.spacing"));
    root->add(makeSectionHeader(intro, root));
    auto* cards = root->add(ShowcaseBox::horizontal(root, spaceLarge, Qt::AlignTop));

    // Both cards are added as shared children, which splits the row equally whatever their
    // contents.
    auto* spacing = cards->addShared(spacingCard(cards, QObject::tr("Spacing scale"),
                                                 QObject::tr("Base 4px. Use named tokens, never raw numbers.")));
    spacing->setObjectName(QStringLiteral("showcase.spacing.card"));
    auto* rows = ShowcaseBox::vertical(spacing, 10);
    for (const SpacingToken& token : spacingScale()) {
        rows->add(spacingRow(token, rows));
    }
    spacing->add(padded(spacing, rows, 0, spaceSmall, 0, 0));

    auto* shapes = cards->addShared(spacingCard(cards, QObject::tr("Radii"),
                                                QObject::tr("Sharper for data, softer for shelves and modals. The "
                                                            "full-pill only exists for badges.")));
    shapes->setObjectName(QStringLiteral("showcase.radii.card"));
    auto* radii = ShowcaseBox::horizontal(shapes, spaceSmall, Qt::AlignVCenter);
    for (const RadiusSample& sample : radiusSamples()) {
        radii->addShared(radiusTile(sample, radii));
    }
    // The bottom padding separates the radii from the Elevation heading, which follows in the same
    // card.
    shapes->add(padded(shapes, radii, 0, spaceXS, 0, spaceMedium));
    shapes->add(showcaseText(shapes, QObject::tr("Elevation"), textStyle(FontRole::title3, ColorRole::primaryText)));
    shapes->add(showcaseText(shapes, QObject::tr("Three levels only. Popovers stop at md; modals and drags may reach lg."),
                             textStyle(FontRole::footnote, ColorRole::secondaryText)));
    auto* levels = ShowcaseBox::horizontal(shapes, spaceMedium, Qt::AlignVCenter);
    for (const ElevationSample& sample : elevationSamples()) {
        levels->addShared(elevationTile(sample, levels));
    }
    shapes->add(padded(shapes, levels, 0, spaceXS, 0, 0));
    return root;
}

} // namespace PeloxComponents::Showcase
