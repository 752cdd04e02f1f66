/*
 * Assembles the patterns section and holds what its cards have in common: their texts, the framed
 * card with its header, and the conversion of a score to text and to a bar length.
 * makePatternsInSituSection calls the pattern builders in reading order, and those for the judge
 * and simulation cards come back here for their text and frame.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Showcase {

// The order is a contract: builders pick their entry by index, for example 2 for the judge profile
// and 4 for the scoring card. Inserting or moving an entry shifts texts onto the wrong cards
// unless those indexes change too.
QList<PatternCardText> patternCardTexts() {
    return {{QStringLiteral("Case dashboard · sidebar + list"),
             QStringLiteral("The native shell: sidebar nav on the left, case list on the right. Sidebar active state "
                            "uses a 14% brass wash.")},
            {QStringLiteral("Evidence · classification review"),
             QStringLiteral("Mono-typed table with classification chip, hash, and filed date. The 4-pt grid governs "
                            "vertical rhythm.")},
            {QStringLiteral("Profile · Judge"),
             QStringLiteral("Brass-tinted surface (brass-500 at 7% over surface) hosts two role-coloured score chips "
                            "and a Newsreader judicial note.")},
            {QStringLiteral("Live simulation · the hero screen"),
             QStringLiteral("Streaming bubbles on the left and right; the Judge agent narrates the bench. Brass cursor "
                            "blinks at 1.1s intervals.")},
            {QStringLiteral("Judge Agent · evaluation of round 3"),
             QStringLiteral("After each round, the Judge agent evaluates submissions and surfaces ruling-pattern "
                            "insights.")},
            {QStringLiteral("Report · the printable spec"),
             QStringLiteral("Long-form printable surface — surface background, generous padding, brass overline "
                            "kickers, mono pagination. Renders identically to PDF export.")}};
}

// Rounds to two decimals and keeps trailing zeros, so 0.5 becomes "0.50". The value is not limited
// to the range 0 to 1.
QString scoreText(double value) {
    return QString::fromStdString(Coding::printfText("%.2f", value));
}

double scoreFillWidth(double value, double width) {
    // This check has to come before the clamp, because NaN passes through std::clamp unchanged and
    // would reach the painter. An infinite value also gives 0, not a full bar.
    if (!std::isfinite(value) || !std::isfinite(width) || width <= 0) {
        return 0;
    }
    // At a width of 200, 0.61 gives 122, 1.3 gives 200 and -0.2 gives 0.
    return std::clamp(value, 0.0, 1.0) * width;
}

ShowcaseBox* makePatternCard(const PatternCardText& text, QWidget* content, QWidget* parent) {
    auto* card = ShowcaseBox::vertical(parent, 0);
    card->setObjectName(QStringLiteral("showcase.pattern"));
    showcaseCard(card);
    card->setShadow(ShowcaseShadow::of(ShowcaseShadow::Role::medium));
    auto* header = card->add(ShowcaseBox::vertical(card, spaceXS));
    header->setPadding(21, spaceMedium);
    header->add(showcaseText(header, text.heading, textStyle(FontRole::title3, ColorRole::primaryText)))
        ->setObjectName(QStringLiteral("showcase.pattern.heading"));
    header->add(showcaseText(header, text.subheadline, textStyle(FontRole::footnote, ColorRole::secondaryText)))
        ->setObjectName(QStringLiteral("showcase.pattern.subheadline"));
    card->add(makeStrongHairline(card));
    // The gap below the hairline is added here, so content boxes can leave their own top padding
    // at zero.
    card->add(padded(card, content, 0, spaceMedium, 0, 0));
    return card;
}

ShowcaseBox* makePatternsInSituSection(const SectionIntro& intro, QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.patterns"));
    root->add(makeSectionHeader(intro, root));
    auto* rows = root->add(ShowcaseBox::vertical(root, spaceLarge));
    rows->add(makeCaseDashboardPattern(rows));
    auto* pair = rows->add(ShowcaseBox::horizontal(rows, spaceLarge, Qt::AlignTop));
    pair->addShared(makeEvidenceTablePattern(pair));
    pair->addShared(makeJudgeProfilePattern(pair));
    rows->add(makeLiveSimulationPattern(rows));
    rows->add(makeJudgeScoringCardPattern(rows));
    rows->add(makeReportPattern(rows));
    return root;
}

} // namespace PeloxComponents::Showcase
