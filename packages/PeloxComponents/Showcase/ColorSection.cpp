/*
 * Builds the colour section of the page from two fixed swatch tables and two tile lists.
 * makeColorSection walks each of them, hands every entry to a view builder in the unnamed
 * namespace and puts the finished views into rows, which in turn stand in cards under one root
 * box. Scale swatches take their colour from a hex string, so they show the same value in any
 * theme, while tiles, cards and borders name a ColorRole. The only state is the two constant
 * tables, and the order of their entries is the order in which they are added to a row.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include <QObject>

namespace PeloxComponents::Showcase {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and callers need no copy. Stops run from dark to light. The last number of an entry
// is the chip height that inkSwatchView applies: "000" gives a chip 65 high, "800" the tallest at
// 95.
const QList<InkSwatch>& inkScale() {
    static const QList<InkSwatch> scale{
        {QStringLiteral("000"), QStringLiteral("ink"), QStringLiteral("#04060A"), 65},
        {QStringLiteral("050"), QStringLiteral("surface"), QStringLiteral("#090E13"), 80},
        {QStringLiteral("100"), QStringLiteral("panel"), QStringLiteral("#11161D"), 80},
        {QStringLiteral("200"), QStringLiteral("raised"), QStringLiteral("#20242B"), 80},
        {QStringLiteral("300"), QStringLiteral("rule"), QStringLiteral("#34383E"), 65},
        {QStringLiteral("400"), QStringLiteral("mute"), QStringLiteral("#54585E"), 65},
        {QStringLiteral("500"), QStringLiteral("soft"), QStringLiteral("#777B7F"), 65},
        {QStringLiteral("600"), QStringLiteral("tertiary"), QStringLiteral("#A29E99"), 80},
        {QStringLiteral("800"), QStringLiteral("secondary"), QStringLiteral("#DDD6CF"), 95},
        {QStringLiteral("900"), QStringLiteral("paper"), QStringLiteral("#F3EDE7"), 80}};
    return scale;
}

// Runs from light to dark, the reverse of the ink scale, and carries no height because
// brassSwatchView gives every chip the same one. The values of "500" and "700" are also written
// out in primaryActionSurface and in the button looks of the components section, so a change here
// has to be repeated there to keep them equal.
const QList<BrassSwatch>& brassScale() {
    static const QList<BrassSwatch> scale{{QStringLiteral("300"), QStringLiteral("glow"), QStringLiteral("#D2B27C")},
                                          {QStringLiteral("500"), QStringLiteral("brass"), QStringLiteral("#C19652")},
                                          {QStringLiteral("600"), QStringLiteral("deep"), QStringLiteral("#AD7C2F")},
                                          {QStringLiteral("700"), QStringLiteral("bronze"), QStringLiteral("#8C5E1A")}};
    return scale;
}

// The oklch text is a caption and is not parsed; the chip is painted from the ColorRole alone.
// Editing one therefore does not move the other.
QList<FunctionalTileModel> courtroomRoleTiles() {
    return {{QStringLiteral("Prosecution"), QStringLiteral("oxblood · oklch(0.58 0.11 30)"), ColorRole::brandAccent},
            {QStringLiteral("Defense"), QStringLiteral("deep slate-teal · oklch(0.58 0.06 215)"),
             ColorRole::brandSecondary},
            {QStringLiteral("Judge"), QStringLiteral("brass · oklch(0.70 0.10 78)"), ColorRole::brandPrimary}};
}

// Each name is both the visible heading and the tail of the tile's object name, so rewording
// "Destructive" also renames "showcase.tile.Destructive" for any lookup by name.
QList<FunctionalTileModel> statusTiles() {
    return {{QStringLiteral("Indexed / Success"), QStringLiteral("ok"), ColorRole::success},
            {QStringLiteral("Low confidence"), QStringLiteral("warn"), ColorRole::warning},
            {QStringLiteral("Destructive"), QStringLiteral("danger"), ColorRole::error},
            {QStringLiteral("Neutral info"), QStringLiteral("info"), ColorRole::info}};
}

// A fixed RGB value that does not follow the theme. inkSwatchView passes it to ShowcaseInk::hex
// next to the swatch's own hex string.
QColor showcaseGrey() {
    return QColor(142, 142, 147);
}

// Plays the same part for the brass swatches and for the start of the gradient in
// primaryActionSurface.
QColor showcaseOrange() {
    return QColor(255, 149, 0);
}

// Accompanies the darker hex value in primaryActionSurface, for both the gradient's end and its
// border.
QColor showcaseBrown() {
    return QColor(162, 132, 94);
}

namespace {

// The card comes back with title and description already in it, so whatever the caller adds next
// lands below them, spaceSmall apart.
ShowcaseBox* colorCard(QWidget* parent, const QString& title, const QString& description) {
    auto* card = ShowcaseBox::vertical(parent, spaceSmall);
    card->setPadding(21);
    showcaseCard(card);
    card->add(showcaseText(card, title, textStyle(FontRole::title3, ColorRole::primaryText)));
    card->add(showcaseText(card, description, textStyle(FontRole::footnote, ColorRole::secondaryText)));
    return card;
}

// Ink chips, brass chips and tile chips all get their surface here, so a change to the border
// shows in all three. Fields not set keep the defaults of ShowcaseSurface.
ShowcaseSurface colorSwatchSurface(ShowcaseLength radius, const ShowcaseInk& fill) {
    ShowcaseSurface surface;
    surface.radius = radius;
    surface.fill = fill;
    surface.border = ShowcaseInk::of(ColorRole::separator, 0.5);
    return surface;
}

// Chip and label box are both fixed to a width of 47, so a long role name cannot widen one column
// and upset the even rhythm of the row.
ShowcaseBox* inkSwatchView(const InkSwatch& swatch, QWidget* parent) {
    auto* view = ShowcaseBox::vertical(parent, 6);
    view->setObjectName(QStringLiteral("showcase.ink.") + swatch.stop);
    auto* chip = view->add(ShowcaseBox::plain(view));
    chip->setFixedLengths(47, swatch.height);
    chip->setSurface(colorSwatchSurface(4, ShowcaseInk::hex(swatch.hex, ShowcaseInk::color(showcaseGrey()))));
    auto* labels = view->add(ShowcaseBox::vertical(view, 0));
    labels->setFixedLengths(47, std::nullopt);
    labels->add(showcaseText(labels, swatch.stop, monoStyle(FontRole::caption2, ColorRole::primaryText)))
        ->setWrap(ShowcaseText::Wrap::oneLine);
    // Role names differ in length, from "ink" to "secondary", yet share the 47 wide column. They
    // use the shrink mode for that reason, while the three-digit stop above stays with oneLine.
    labels->add(showcaseText(labels, swatch.role, textStyle(FontRole::caption2, ColorRole::tertiaryText)))
        ->setWrap(ShowcaseText::Wrap::shrink, 1, 0.7);
    return view;
}

// Here the labels sit inside the coloured chip instead of below it, so the chip itself is the
// returned view.
ShowcaseBox* brassSwatchView(const BrassSwatch& swatch, QWidget* parent) {
    auto* chip = ShowcaseBox::vertical(parent, 0);
    chip->setObjectName(QStringLiteral("showcase.brass.") + swatch.stop);
    // Only the height is fixed. The width is left open so that the row can divide its space among
    // the chips.
    chip->setFixedLengths(std::nullopt, 175);
    chip->setSurface(colorSwatchSurface(radiusSmall, ShowcaseInk::hex(swatch.hex, ShowcaseInk::color(showcaseOrange()))));
    // Added before the labels, the stretch takes the spare height and pushes them to the bottom of
    // the chip.
    chip->addStretch();
    auto* labels = chip->add(ShowcaseBox::vertical(chip, 0));
    labels->setPadding(spaceSmall);
    // monoStyle asks for a role, but its ink is replaced right away by translucent black. The
    // chip's fill is a fixed hex colour, so text that followed the theme could lose its contrast
    // against it.
    ShowcaseTextStyle stop = monoStyle(FontRole::caption2, ColorRole::primaryText);
    stop.ink = ShowcaseInk::color(Qt::black, 0.7);
    labels->add(showcaseText(labels, swatch.stop, stop))->setWrap(ShowcaseText::Wrap::oneLine);
    ShowcaseTextStyle role = textStyle(FontRole::caption2, ColorRole::primaryText);
    role.ink = ShowcaseInk::color(Qt::black, 0.55);
    labels->add(showcaseText(labels, swatch.role, role))->setWrap(ShowcaseText::Wrap::oneLine);
    return chip;
}

// The tile's object name includes its label, but the chip inside has the same name in every tile.
// To find one chip, look up the tile first and search within it.
ShowcaseBox* functionalTile(const FunctionalTileModel& tile, QWidget* parent) {
    auto* view = ShowcaseBox::horizontal(parent, spaceMedium, Qt::AlignVCenter);
    view->setObjectName(QStringLiteral("showcase.tile.") + tile.name);
    view->setPadding(spaceSmall);
    // The surface is filled in by hand because colorSwatchSurface fixes the border at 0.5, and the
    // tile wants 0.4.
    ShowcaseSurface surface;
    surface.radius = radiusSmall;
    surface.fill = ShowcaseInk::of(ColorRole::tertiaryBackground, 0.4);
    surface.border = ShowcaseInk::of(ColorRole::separator, 0.4);
    view->setSurface(surface);
    auto* chip = view->add(ShowcaseBox::plain(view));
    chip->setObjectName(QStringLiteral("showcase.tile.chip"));
    chip->setFixedLengths(44, 44);
    chip->setSurface(colorSwatchSurface(radiusSmall, ShowcaseInk::of(tile.color)));
    // The stretch factor of 1 gives the texts all the width that the 44 wide chip leaves over.
    auto* texts = view->add(ShowcaseBox::vertical(view, 2), {}, 1);
    texts->add(showcaseText(texts, tile.name, textStyle(FontRole::headline, ColorRole::primaryText)));
    texts->add(showcaseText(texts, tile.description, textStyle(FontRole::footnote, ColorRole::secondaryText)))
        ->setWrap(ShowcaseText::Wrap::lines, 2);
    return view;
}

ShowcaseBox* primaryActionSurface(QWidget* parent) {
    auto* row = ShowcaseBox::horizontal(parent, spaceMedium, Qt::AlignVCenter);
    row->setObjectName(QStringLiteral("showcase.color.primarySurface"));
    row->setPadding(spaceMedium);
    ShowcaseSurface back;
    back.radius = radiusSmall;
    back.fill = ShowcaseInk::of(ColorRole::tertiaryBackground, 0.6);
    back.border = ShowcaseInk::of(ColorRole::separator, 0.5);
    row->setSurface(back);
    auto* chip = row->add(ShowcaseBox::plain(row));
    chip->setFixedLengths(44, 44);
    // Setting fillEnd as well as fill makes this a two-colour surface. Both hex values equal the
    // "500" and "700" stops of brassScale, which is what the caption below describes, so the three
    // belong together.
    ShowcaseSurface gradient;
    gradient.radius = radiusSmall;
    gradient.fill = ShowcaseInk::hex(QStringLiteral("#C19652"), ShowcaseInk::color(showcaseOrange()));
    gradient.fillEnd = ShowcaseInk::hex(QStringLiteral("#8C5E1A"), ShowcaseInk::color(showcaseBrown()));
    gradient.border = ShowcaseInk::hex(QStringLiteral("#8C5E1A"), ShowcaseInk::color(showcaseBrown()));
    chip->setSurface(gradient);
    auto* texts = row->add(ShowcaseBox::vertical(row, 2), {}, 1);
    texts->add(showcaseText(texts, QObject::tr("Primary action surface"),
                            textStyle(FontRole::headline, ColorRole::primaryText)));
    texts->add(showcaseText(texts, QObject::tr("bg: brass-500 → brass-700  ·  text: ink-000  ·  border: bronze"),
                            textStyle(FontRole::footnote, ColorRole::secondaryText)));
    return row;
}

} // namespace

ShowcaseBox* makeColorSection(const SectionIntro& intro, QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.color"));
    root->add(makeSectionHeader(intro, root));

    auto* scales = root->add(ShowcaseBox::horizontal(root, spaceLarge, Qt::AlignTop));
    // Both cards in this row are added with stretch 1, so neither is favoured when the width is
    // shared out.
    auto* ink = scales->add(colorCard(scales, QObject::tr("Ink — neutral scale"),
                                      QObject::tr("The foundation. Backgrounds, surfaces, hairlines, and text all "
                                                  "draw from this single warm-neutral ramp.")),
                            {}, 1);
    ink->setObjectName(QStringLiteral("showcase.color.ink"));
    // Chips differ in height while their labels do not. Aligning at the bottom keeps the labels on
    // one line and lets the chips rise from a common base like bars.
    auto* inkRow = ShowcaseBox::horizontal(ink, 6, Qt::AlignBottom);
    for (const InkSwatch& swatch : inkScale()) {
        inkRow->add(inkSwatchView(swatch, inkRow));
    }
    // The ink columns have a fixed width, ten of 47 with nine gaps of 6, which makes 524. The
    // stretch absorbs the rest, so the columns stay together at the start of the row.
    inkRow->addStretch();
    ink->add(padded(ink, inkRow, 0, spaceSmall, 0, 0));

    auto* brass = scales->add(colorCard(scales, QObject::tr("Brass — judicial accent"),
                                        QObject::tr("The single decorative color. Used for the Judge, for active "
                                                    "navigation, for links, for the cursor, for confirmations. Never "
                                                    "for chrome or surface.")),
                              {}, 1);
    brass->setObjectName(QStringLiteral("showcase.color.brass"));
    auto* brassRow = ShowcaseBox::horizontal(brass, 6, Qt::AlignVCenter);
    // These chips have no fixed width, so they go in through addShared, and no stretch follows
    // that would take width away from them.
    for (const BrassSwatch& swatch : brassScale()) {
        brassRow->addShared(brassSwatchView(swatch, brassRow));
    }
    brass->add(padded(brass, brassRow, 0, spaceSmall, 0, 0));
    brass->add(padded(brass, primaryActionSurface(brass), 0, spaceSmall, 0, 0));

    auto* functional = root->add(colorCard(root, QObject::tr("Functional color — courtroom roles"),
                                           QObject::tr("Three role colors differentiate parties in the simulation. "
                                                       "They are muted — courtroom wood and brass, not highlighter "
                                                       "yellow — and used sparingly as left-borders, scores, and "
                                                       "labels.")));
    functional->setObjectName(QStringLiteral("showcase.color.functional"));
    functional->setShadow(ShowcaseShadow::of(ShowcaseShadow::Role::medium));
    auto* roles = ShowcaseBox::horizontal(functional, spaceMedium, Qt::AlignVCenter);
    // The list is a temporary which the loop keeps alive until it ends, so a reference to a tile
    // must not be kept beyond the loop.
    for (const FunctionalTileModel& tile : courtroomRoleTiles()) {
        roles->addShared(functionalTile(tile, roles));
    }
    functional->add(padded(functional, roles, 0, spaceSmall, 0, 0));
    // This row is added without the padded wrapper, so only the card's own spacing separates it
    // from the role tiles.
    auto* states = functional->add(ShowcaseBox::horizontal(functional, spaceMedium, Qt::AlignVCenter));
    for (const FunctionalTileModel& tile : statusTiles()) {
        states->addShared(functionalTile(tile, states));
    }
    return root;
}

} // namespace PeloxComponents::Showcase
