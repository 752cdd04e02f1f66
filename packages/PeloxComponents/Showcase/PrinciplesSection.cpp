/*
 * Builds the principles section as one tree of boxes: a header on top, then a four-column grid
 * with one card per entry, filled row by row in list order. Each widget is created with its parent
 * box, and an empty list leaves the header over an empty grid.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

namespace PeloxComponents::Showcase {

ShowcaseBox* makePrinciplesSection(const SectionIntro& intro, const QList<Content::Principle>& cards,
                                   QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.principles"));
    root->add(makeSectionHeader(intro, root));
    auto* grid = root->add(ShowcaseBox::grid(root, 4, spaceMedium, spaceMedium, Qt::AlignVCenter));
    grid->setObjectName(QStringLiteral("showcase.principles.grid"));
    for (const Content::Principle& principle : cards) {
        auto* card = ShowcaseBox::vertical(grid, spaceXS);
        card->setObjectName(QStringLiteral("showcase.principle.") + principle.number);
        card->setPadding(21);
        showcaseCard(card);
        card->add(showcaseText(card, principle.number, monoStyle(FontRole::caption2, ColorRole::brandPrimary, 1.5)));
        // padded adds its 2 points on top of the card's own spaceXS spacing, so the title sits
        // slightly further from the number.
        card->add(padded(card, showcaseText(card, principle.title, textStyle(FontRole::headline, ColorRole::primaryText)),
                         0, 2, 0, 0));
        card->add(padded(card, showcaseText(card, principle.body, textStyle(FontRole::footnote, ColorRole::secondaryText)),
                         0, spaceXS, 0, 0));
        grid->add(card);
    }
    return root;
}

} // namespace PeloxComponents::Showcase
