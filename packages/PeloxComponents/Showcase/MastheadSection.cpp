/*
 * Builds the top of the page: the mark and wordmark, the hero sentence and its description on the
 * left, the key facts on the right and a closing rule underneath. The wordmark and hero are first
 * turned into lists of coloured runs by wordmarkRuns and heroRuns, and each list is then shown by
 * a single text widget. These two functions touch no widgets, so their result can be checked
 * without building the section.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

namespace PeloxComponents::Showcase {

// A missing accent gives one run, a present one gives two: "Show" with the accent "case" yields
// "Show" in the style's colour followed by "case" in the brand colour. No space is put between
// them.
QList<ShowcaseRun> wordmarkRuns(const Content::Identity& identity) {
    QList<ShowcaseRun> runs{{identity.wordmarkPrefix}};
    if (identity.wordmarkAccent) {
        runs.append(ShowcaseRun{*identity.wordmarkAccent, ShowcaseInk::of(ColorRole::brandPrimary)});
    }
    return runs;
}

// Yields four runs in a fixed order. Prefix and emphasis are joined as they stand, so a space
// between them has to be part of the texts: "Built ", "calmly" and "for work" read "Built calmly"
// with "for work" on the next line.
QList<ShowcaseRun> heroRuns(const Content::Hero& hero) {
    // U+2028 breaks the line inside one paragraph.
    return {{hero.prefix},
            {hero.emphasis, ShowcaseInk::of(ColorRole::brandPrimary), true},
            {QString(QChar::LineSeparator)},
            {hero.suffix}};
}

namespace {

// Two boxes are nested because each carries its own surface: the outer one has the base fill and
// the shadow, the inner one a brand wash fading from 22% to nothing, with the border and the
// symbol.
ShowcaseBox* mastheadMark(const QString& symbolName, QWidget* parent) {
    auto* mark = ShowcaseBox::vertical(parent, 0);
    mark->setObjectName(QStringLiteral("showcase.masthead.mark"));
    mark->setFixedLengths(40, 40);
    ShowcaseSurface tile;
    tile.radius = radiusMedium;
    tile.fill = ShowcaseInk::of(ColorRole::tertiaryBackground, 0.7);
    mark->setSurface(tile);
    // An alpha of 102 out of 255 makes this a 40% black.
    mark->setShadow(ShowcaseShadow::custom({ThemeColor(QColor(0, 0, 0, 102)), 1, QPointF(0, 1)}));
    auto* glow = mark->add(ShowcaseBox::vertical(mark, 0, Qt::AlignCenter), {}, 1);
    ShowcaseSurface wash;
    wash.radius = radiusMedium;
    wash.fill = ShowcaseInk::of(ColorRole::brandPrimary, 0.22);
    wash.fillEnd = ShowcaseInk::of(ColorRole::brandPrimary, 0);
    wash.border = ShowcaseInk::of(ColorRole::separator, 0.6);
    glow->setSurface(wash);
    glow->add(new ShowcaseSymbol(symbolName, ShowcaseLength(ShowcaseLength::Source::iconSmall),
                                 ShowcaseInk::of(ColorRole::primaryText), {}, glow),
              Qt::AlignCenter);
    return mark;
}

} // namespace

ShowcaseBox* makeMastheadSection(const Content::Identity& identity, const Content::Hero& hero,
                                 const Content::Metadata& metadata, QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, 0);
    root->setObjectName(QStringLiteral("showcase.section.masthead"));
    auto* row = root->add(ShowcaseBox::horizontal(root, spaceXL, Qt::AlignBottom));
    row->setPadding(0, 0, 0, spaceLarge);

    auto* left = row->add(ShowcaseBox::vertical(row, spaceMedium), {}, 1);
    auto* identityRow = left->add(ShowcaseBox::horizontal(left, spaceSmall, Qt::AlignVCenter), Qt::AlignLeft);
    identityRow->add(mastheadMark(identity.symbolName, identityRow));
    ShowcaseTextStyle wordmarkStyle = textStyle(FontRole::title2, ColorRole::primaryText);
    wordmarkStyle.weight = FontWeight::semibold;
    wordmarkStyle.tracking = -0.2;
    auto* wordmark = identityRow->add(new ShowcaseText(wordmarkRuns(identity), wordmarkStyle, identityRow));
    wordmark->setObjectName(QStringLiteral("showcase.masthead.wordmark"));
    wordmark->setWrap(ShowcaseText::Wrap::oneLine);

    ShowcaseTextStyle heroStyle = textStyle(FontRole::largeTitle, ColorRole::primaryText);
    heroStyle.weight = FontWeight::medium;
    heroStyle.tracking = -1.4;
    // The text is set up through its own pointer before padded() wraps it, so the name, spacing
    // and width limit belong to the text and not to the wrapper.
    auto* heroText = new ShowcaseText(heroRuns(hero), heroStyle, left);
    heroText->setObjectName(QStringLiteral("showcase.masthead.hero"));
    heroText->setExtraLineSpacing(2);
    heroText->setMaximumWidth(800);
    left->add(padded(left, heroText, 0, spaceSmall, 0, 0));
    auto* description = left->add(showcaseText(left, hero.description, textStyle(FontRole::body, ColorRole::secondaryText)));
    description->setObjectName(QStringLiteral("showcase.masthead.description"));
    description->setMaximumWidth(626);

    auto* facts = row->add(ShowcaseBox::vertical(row, spaceXS, Qt::AlignRight));
    facts->setObjectName(QStringLiteral("showcase.masthead.metadata"));
    // The column keeps a width of 320 whatever the facts say, which leaves the rest of the row to
    // the hero side. The height follows the number of lines.
    facts->setFixedLengths(320, std::nullopt);
    facts->setPadding(0, 0, 0, spaceXS);
    for (const QString& line : metadata.lines) {
        auto* fact = facts->add(showcaseText(facts, line, monoStyle(FontRole::caption2, ColorRole::tertiaryText, 0.66, true)));
        fact->setWrap(ShowcaseText::Wrap::oneLine);
        fact->setTextAlignment(Qt::AlignRight);
    }
    root->add(makeRule(root));
    return root;
}

} // namespace PeloxComponents::Showcase
