/*
 * Builds the typography section of the showcase as a tree of boxes: a header from the intro, then
 * one card holding a row per type specimen. The specimen table decides the rows:
 * makeTypographySection walks it in order, puts an entry's token and spec in a label column and
 * draws its sample text beside them in the style that specimenStyle derives from the same entry.
 * Nothing is kept between calls, so a second call builds a separate tree from a fresh copy of the
 * table.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

namespace PeloxComponents::Showcase {

// Entries are filled by position: token, spec, sample text, font role, weight, monospaced,
// tracking, italic, accent, uppercase. Trailing values may be left out, so a flag near the end
// needs the ones before it written too, as in Serif Quote, which passes no weight, false and 0 to
// reach its italic flag.
QList<TypographySpecimen> typographySpecimens() {
    using W = FontWeight;
    // The spec is text for the reader and sets nothing, so the tracking beside it has to be kept
    // in step by hand. It is the percentage turned into a length: Display XL has 56 × −2.5% =
    // −1.4, Display L 40 × −2% = −0.8, Overline 10.5 × 20% = 2.1.
    return {
        {QStringLiteral("Display XL"), QStringLiteral("SF Pro Display · 56/57 · 500 · −2.5%"),
         QStringLiteral("A private conference at the bench."), FontRole::largeTitle, W::medium, false, -1.4},
        {QStringLiteral("Display L"), QStringLiteral("SF Pro Display · 40/42 · 500 · −2%"),
         QStringLiteral("Round three — motion to suppress."), FontRole::title1, W::medium, false, -0.8, true, true},
        {QStringLiteral("Heading L"), QStringLiteral("SF Pro Display · 28/32 · 500 · −1.5%"),
         QStringLiteral("Judge Profile — Hon. M. Ormsdel"), FontRole::title1, W::medium, false, -0.42},
        {QStringLiteral("Heading M"), QStringLiteral("SF Pro Display · 20/25 · 500"),
         QStringLiteral("Evidence classification review"), FontRole::title2, W::medium, false, -0.2},
        {QStringLiteral("Heading S"), QStringLiteral("SF Pro Display · 15/20 · 500"),
         QStringLiteral("Round 1 · Opening arguments"), FontRole::headline, std::nullopt, false, -0.08},
        {QStringLiteral("Body L"), QStringLiteral("SF Pro Text · 16/26 · 400"),
         QStringLiteral("The Prosecution argues that the contractor's failure to disclose the subcontractor's prior "
                        "safety violations constitutes a material omission under §17.504(b), sufficient to void the "
                        "indemnity clause."),
         FontRole::callout},
        {QStringLiteral("Body"), QStringLiteral("SF Pro Text · 14/22 · 400"),
         QStringLiteral("Default reading size for case descriptions, report sections, annotations, and evidence "
                        "summaries. Chosen for legibility during long evening sessions."),
         FontRole::body},
        {QStringLiteral("Body S"), QStringLiteral("SF Pro Text · 12.5/19 · 400"),
         QStringLiteral("Metadata, timestamps, helper copy. Never primary information — always secondary."),
         FontRole::subheadline},
        {QStringLiteral("Mono S"), QStringLiteral("SF Mono · 12/18 · 400"),
         QStringLiteral("Case 24-CV-01847 · Tenn. Chancery · Filed 2025-11-14 · 312 KB"), FontRole::footnote,
         std::nullopt, true, 0.24},
        {QStringLiteral("Overline"), QStringLiteral("SF Mono · 10.5 · +20%"),
         QStringLiteral("Presiding Judge · Ruling Patterns"), FontRole::caption2, std::nullopt, true, 2.1, false, true,
         true},
        {QStringLiteral("Serif Quote"), QStringLiteral("Newsreader · 22 · italic · 400"),
         QStringLiteral("“The Court finds the Prosecution's reliance on circumstantial inference compelling, but notes "
                        "the Defense has preserved a clean procedural record.”"),
         FontRole::title3, std::nullopt, false, 0, true}};
}

ShowcaseTextStyle specimenStyle(const TypographySpecimen& specimen) {
    // The accent flag picks a colour role, not a fixed colour, so the sample follows the theme.
    ShowcaseTextStyle style = textStyle(specimen.font, specimen.accent ? ColorRole::brandPrimary : ColorRole::primaryText);
    // The weight is optional and copied even when absent, so an entry without one clears whatever
    // weight textStyle set.
    style.weight = specimen.weight;
    style.monospaced = specimen.monospaced;
    style.tracking = specimen.tracking;
    style.italic = specimen.italic;
    style.uppercase = specimen.uppercase;
    return style;
}

ShowcaseBox* makeTypographySection(const SectionIntro& intro, const Content::PullQuote&, QWidget* parent) {
    // The pull quote is accepted from the page; its two sentences appear as
    // the first two specimens' samples, so it is not drawn again.
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.typography"));
    root->add(makeSectionHeader(intro, root));
    // The card adds no spacing between its children; the distance between rows comes from the
    // rows' own padding, with the hairline between them.
    auto* card = root->add(ShowcaseBox::vertical(root, 0));
    card->setObjectName(QStringLiteral("showcase.typography.card"));
    card->setPadding(0, spaceSmall, 0, spaceSmall);
    showcaseCard(card);
    card->setShadow(ShowcaseShadow::of(ShowcaseShadow::Role::medium));
    const QList<TypographySpecimen> specimens = typographySpecimens();
    for (qsizetype index = 0; index < specimens.size(); ++index) {
        const TypographySpecimen& specimen = specimens[index];
        auto* row = card->add(ShowcaseBox::horizontal(card, spaceLarge, Qt::AlignTop));
        row->setObjectName(QStringLiteral("showcase.specimen"));
        row->setPadding(21, spaceMedium, 21, spaceMedium);
        auto* label = row->add(ShowcaseBox::vertical(row, 4));
        // Fixing the label column at 170 makes the samples start at the same place in every row,
        // however long the token is.
        label->setFixedLengths(170, std::nullopt);
        label->add(showcaseText(label, specimen.token, textStyle(FontRole::headline, ColorRole::primaryText)));
        label->add(showcaseText(label, specimen.spec, monoStyle(FontRole::caption2, ColorRole::tertiaryText, 0.4)));
        // The stretch of 1 hands the sample the width that the label column leaves.
        auto* sample = row->add(showcaseText(row, specimen.text, specimenStyle(specimen)), {}, 1);
        sample->setObjectName(QStringLiteral("showcase.specimen.sample"));
        // The last row gets no hairline below it, so eleven specimens give ten. The line is inset
        // by the same 21 as the rows, which keeps its ends level with their contents.
        if (index + 1 < specimens.size()) {
            card->add(padded(card, makeStrongHairline(card), 21, 0, 21, 0));
        }
    }
    return root;
}

} // namespace PeloxComponents::Showcase
