/*
 * Builds a sample report page out of ShowcaseBox stacks and fixed texts, then hands it to
 * makePatternCard. The page is one vertical stack of header, summary, scores and footer, parted by
 * hairlines. Each inner box is added to its parent as soon as it is made, and its contents then go
 * into the box that add returned. Stretches decide where the spare width of a row goes.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include <QObject>

namespace PeloxComponents::Showcase {

namespace {

ShowcaseText* reportKicker(const QString& text, QWidget* parent) {
    // The kickers are written in capitals; they are not transformed.
    return showcaseText(parent, text, monoStyle(FontRole::caption2, ColorRole::brandPrimary, 2.2));
}

// Stacks a small label over a larger value. Both stay on one line, and the block keeps its hinted
// width, so the row's trailing stretch takes the spare room instead of the blocks growing apart.
ShowcaseBox* reportScoreBlock(const QString& label, const QString& value, ColorRole color, QWidget* parent) {
    auto* block = ShowcaseBox::vertical(parent, 2);
    block->setObjectName(QStringLiteral("showcase.report.score"));
    block->add(showcaseText(block, label, textStyle(FontRole::caption2, ColorRole::tertiaryText)))
        ->setWrap(ShowcaseText::Wrap::oneLine);
    ShowcaseTextStyle number = textStyle(FontRole::title3, color);
    // Setting a weight makes resolveFont adjust a copy of the theme font rather than take the
    // ready-made one, so the theme itself is not changed.
    number.weight = FontWeight::medium;
    block->add(showcaseText(block, value, number))->setWrap(ShowcaseText::Wrap::oneLine);
    block->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return block;
}

} // namespace

ShowcaseBox* makeReportPattern(QWidget* parent) {
    // The page starts without a parent because the card around it is made last; makePatternCard
    // receives both the page and the real parent.
    auto* content = ShowcaseBox::vertical(nullptr, spaceMedium);
    content->setObjectName(QStringLiteral("showcase.report"));
    content->setPadding(21, 0, 21, spaceLarge);

    auto* header = content->add(ShowcaseBox::vertical(content, spaceXS));
    header->add(reportKicker(QObject::tr("MARROWBY REPORT · ROUND 3"), header));
    ShowcaseTextStyle caption = textStyle(FontRole::title2, ColorRole::primaryText);
    caption.weight = FontWeight::medium;
    header->add(showcaseText(header, QObject::tr("Kelborn v. Brennet Logistics"), caption));
    auto* meta = header->add(ShowcaseBox::horizontal(header, spaceMedium, Qt::AlignVCenter));
    meta->setObjectName(QStringLiteral("showcase.report.meta"));
    const ShowcaseTextStyle metaStyle = monoStyle(FontRole::caption2, ColorRole::tertiaryText);
    for (const QString& part : {QObject::tr("Docket  24-CV-01847"), QObject::tr("·"), QObject::tr("Hon. M. Ormsdel"),
                                QObject::tr("·"), QObject::tr("Generated  21 Apr 2026 18:42 ET")}) {
        // One line each: in a narrow card a part is elided instead of wrapping and making the row
        // taller.
        meta->add(showcaseText(meta, part, metaStyle))->setWrap(ShowcaseText::Wrap::oneLine);
    }
    meta->addStretch();

    content->add(makeStrongHairline(content));
    auto* summary = content->add(ShowcaseBox::vertical(content, spaceSmall));
    summary->add(reportKicker(QObject::tr("EXECUTIVE SUMMARY"), summary));
    summary->add(showcaseText(summary,
                              QObject::tr("Round 3 evaluated the Defense motion to suppress evidence obtained from the "
                                          "14:02 surveillance order. The Court is expected to rule against the "
                                          "inevitable-discovery exception based on Ormsdel's textualist record and the "
                                          "Defense's preserved procedural argument."),
                              textStyle(FontRole::body, ColorRole::primaryText)));

    content->add(makeStrongHairline(content));
    auto* scores = content->add(ShowcaseBox::horizontal(content, spaceLarge, Qt::AlignVCenter));
    scores->add(reportScoreBlock(QStringLiteral("Prosecution score"), QStringLiteral("0.46"), ColorRole::brandAccent, scores));
    scores->add(reportScoreBlock(QStringLiteral("Defense score"), QStringLiteral("0.61"), ColorRole::brandSecondary, scores));
    scores->add(reportScoreBlock(QStringLiteral("Predicted ruling"), QStringLiteral("Defense"), ColorRole::brandSecondary,
                                 scores));
    scores->addStretch();

    content->add(makeStrongHairline(content));
    auto* footer = content->add(ShowcaseBox::horizontal(content, 6, Qt::AlignVCenter));
    footer->setObjectName(QStringLiteral("showcase.report.footer"));
    const ShowcaseTextStyle footerStyle = monoStyle(FontRole::caption2, ColorRole::tertiaryText);
    footer->add(showcaseText(footer, QObject::tr("Page 1 of 4"), footerStyle))->setWrap(ShowcaseText::Wrap::oneLine);
    // Placed between the two texts, the stretch pushes them to opposite ends; in the rows above it
    // comes last and packs the items to the left.
    footer->addStretch();
    footer->add(showcaseText(footer, QObject::tr("Continued ▶"), footerStyle))->setWrap(ShowcaseText::Wrap::oneLine);
    // Index 5 is the sixth entry, so the order and length of patternCardTexts matter here.
    return makePatternCard(patternCardTexts()[5], content, parent);
}

} // namespace PeloxComponents::Showcase
