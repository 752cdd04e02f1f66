// The daily focus, feature ideas and lock-ins cards.
#include "CardGridKit/Cards/PlanningCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace CardGridCards {

// Gives the colour role for a badge's tone. FeatureIdeasCard calls it twice per badge, for the
// fill and for the text, so both stay in the same hue.
PeloxComponents::ColorRole badgeToneRole(CardBadgeTone tone) {
    switch (tone) {
    case CardBadgeTone::neutral: return ColorRole::secondaryText;
    case CardBadgeTone::brand: return ColorRole::brandPrimary;
    case CardBadgeTone::accent: return ColorRole::brandAccent;
    case CardBadgeTone::warning: return ColorRole::warning;
    case CardBadgeTone::error: return ColorRole::error;
    case CardBadgeTone::success: return ColorRole::success;
    case CardBadgeTone::info: return ColorRole::info;
    }
    // Reached only by a value outside the listed enumerators, which an enum variable can hold;
    // without this return the function would run off its end. Such a value looks like neutral.
    return ColorRole::secondaryText;
}

namespace {

// This and focusTight are free functions so that the constructors can use them while CardBox,
// their base, is still being initialised.
double focusStack() {
    return CardGridViews::CardChromeMetrics::stack();
}
double focusTight() {
    return CardGridViews::CardChromeMetrics::stackTight();
}

// Formats the count for the user's locale, so 1234 reads "1,234" in US English. The cast settles
// which toString overload is called, whatever type std::int64_t stands for on the platform. The
// name lets each card's count be found as a child object.
CardText* headerCount(std::int64_t count, const QString& name) {
    auto* text = new CardText(QLocale().toString(static_cast<qlonglong>(count)), {FontRole::caption2, QFont::Medium},
                              CardTint(ColorRole::secondaryText));
    text->setObjectName(name);
    return text;
}

// Starts from the common header title and replaces only its tint, so a change to that title's font
// also reaches the cards that use this.
CardText* warningHeader(const QString& title) {
    auto* text = cardHeaderTitle(title);
    text->setTint(CardTint(ColorRole::warning, 0.9));
    return text;
}

} // namespace

// The size is used for two choices, which tasks are listed and whether they show their project,
// and is not stored. A new size or new data therefore needs a new card.
DailyFocusCard::DailyFocusCard(CardGridKit::CardSize size, DailyFocusData data, std::function<void()> onRefresh,
                               QWidget* parent)
    : CardBox(focusStack(), true, parent) {
    setObjectName(QStringLiteral("dailyFocusCard"));
    auto* header = row(focusTight());
    header->addWidget(cardHeaderTitle(QCoreApplication::translate("CardGridCards", "Daily Focus")), 1);
    // Shows the total stated in the data, not the number of rows below, so it can be larger than
    // what is listed.
    header->addWidget(headerCount(data.totalTaskCount, QStringLiteral("dailyFocusCount")));
    // An empty std::function tests false, and then no button is made. The lambda can call
    // onRefresh without a check only because of this test, as calling an empty one throws. Passing
    // this as context ends the connection when the card is destroyed.
    if (onRefresh) {
        auto* refresh = new CardSymbolButton(QString::fromLatin1("arrow.clockwise"_symbol),
                                             {FontRole::caption, QFont::DemiBold}, CardTint(ColorRole::secondaryText));
        refresh->setObjectName(QStringLiteral("dailyFocusRefresh"));
        refresh->setToolTip(QCoreApplication::translate("CardGridCards", "Refresh focus"));
        connect(refresh, &QAbstractButton::clicked, this, [onRefresh] { onRefresh(); });
        header->addWidget(refresh);
    }
    body()->addLayout(header);
    const auto tasks = DailyFocus::shownTasks(data, size);
    // Tests the tasks chosen for this size and not the header's total, so the message appears
    // whenever there would be no rows.
    if (tasks.empty()) {
        auto* empty = new CardText(QCoreApplication::translate("CardGridCards", "All caught up"), {FontRole::caption},
                                   CardTint(ColorRole::tertiaryText));
        empty->setObjectName(QStringLiteral("dailyFocusEmpty"));
        body()->addWidget(empty);
    } else {
        auto* list = column(focusTight());
        for (const auto& task : tasks) {
            auto* line = row(focusTight());
            // The dot gets a column of its own to place it against the first line of text. It is 6
            // high and starts 5 down, so its middle lies 8 below the top of the row. The stretch
            // under it keeps it there when a project line makes the row taller.
            auto* dotBox = column(0);
            dotBox->addSpacing(5);
            auto* dot = new CardDot(6, CardTint(task.isUrgent ? ColorRole::error : ColorRole::brandPrimary));
            dot->setObjectName(QStringLiteral("dailyFocusDot"));
            dotBox->addWidget(dot);
            dotBox->addStretch(1);
            line->addLayout(dotBox);
            auto* texts = column(1);
            auto* title = new CardText(QString::fromStdString(task.title), {FontRole::caption, QFont::Medium},
                                       CardTint(ColorRole::primaryText));
            // Ignored makes the layout disregard the text's preferred width, so a long title takes
            // the width that is left instead of forcing the card wider. The project line below
            // needs the same.
            title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            texts->addWidget(title);
            if (DailyFocus::showsProject(size)) {
                auto* project = new CardText(QString::fromStdString(task.projectName), {FontRole::caption2},
                                             CardTint(ColorRole::tertiaryText));
                project->setObjectName(QStringLiteral("dailyFocusProject"));
                project->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                texts->addWidget(project);
            }
            line->addLayout(texts, 1);
            list->addLayout(line);
        }
        body()->addLayout(list);
    }
    body()->addStretch(1);
}

// The idea's parts sit in a layout of their own: title and project close together in titleGroup,
// then details and badges at the wider spacing. Project, details, badges, shuffle button and
// footer are each left out when there is nothing to show, so only the header title and the idea's
// title are certain to be there.
FeatureIdeasCard::FeatureIdeasCard(CardGridKit::CardSize size, FeatureIdeaData data, std::function<void()> onShuffle,
                                   QWidget* parent)
    : CardBox(focusStack(), true, parent) {
    setObjectName(QStringLiteral("featureIdeasCard"));
    auto* header = row(focusTight());
    header->addWidget(warningHeader(QCoreApplication::translate("CardGridCards", "Feature Ideas")), 1);
    // As with the refresh button in DailyFocusCard, the button exists only with a handler, which
    // is what lets the lambda call it unchecked. The card does not pick another idea itself; it
    // only reports the click.
    if (onShuffle) {
        auto* shuffle = new CardSymbolButton(QString::fromLatin1("shuffle"_symbol), {FontRole::caption, QFont::DemiBold},
                                             CardTint(ColorRole::brandPrimary));
        shuffle->setObjectName(QStringLiteral("featureShuffle"));
        shuffle->setToolTip(QCoreApplication::translate("CardGridCards", "Show another idea"));
        connect(shuffle, &QAbstractButton::clicked, this, [onShuffle] { onShuffle(); });
        header->addWidget(shuffle);
    }
    body()->addLayout(header);
    auto* idea = column(focusStack());
    auto* titleGroup = column(focusTight());
    // The text comes from shownTitle and not straight from the data, and the size sets how many
    // lines it may take.
    auto* title = new CardText(QString::fromStdString(FeatureIdeas::shownTitle(data)), {FontRole::bodyEmphasized},
                               CardTint(ColorRole::primaryText), FeatureIdeas::titleLines(size));
    title->setObjectName(QStringLiteral("featureTitle"));
    titleGroup->addWidget(title);
    if (data.projectName) {
        auto* project = new CardText(QString::fromStdString(*data.projectName), {FontRole::caption},
                                     CardTint(ColorRole::secondaryText));
        project->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        titleGroup->addWidget(project);
    }
    idea->addLayout(titleGroup);
    if (FeatureIdeas::showsDetails(data, size)) {
        auto* details = new CardText(QString::fromStdString(data.details), {CardFont::detailsText},
                                     CardTint(ColorRole::secondaryText), 3);
        details->setObjectName(QStringLiteral("featureDetails"));
        idea->addWidget(details);
    }
    // All badges share one row that does not wrap. The stretch after the last one takes the spare
    // width, so the pills stay together at the left instead of spreading out.
    if (!data.badges.empty()) {
        auto* badges = row(focusTight());
        for (const auto& badge : data.badges) {
            CardPillStyle look;
            // Fill and text use the same role; the low 0.12 on the fill keeps it faint enough for
            // the text to stand out.
            look.fill = CardTint(badgeToneRole(badge.tone), 0.12);
            look.text = CardTint(badgeToneRole(badge.tone));
            look.paddingX = focusStack();
            look.paddingY = focusTight();
            auto* pill = new CardPill(QString::fromStdString(badge.label), {FontRole::caption2, QFont::Medium}, look);
            pill->setObjectName(QStringLiteral("featureBadge"));
            badges->addWidget(pill);
        }
        badges->addStretch(1);
        idea->addLayout(badges);
    }
    body()->addLayout(idea);
    if (FeatureIdeas::showsPoolFooter(data)) {
        // The number is inserted after translation, so a translator can move %1 within the
        // sentence. Unlike headerCount, arg with a plain %1 adds no group separators: 1234 stays
        // "1234".
        auto* footer = new CardText(QCoreApplication::translate("CardGridCards", "%1 ideas \u00B7 shuffle for another")
                                        .arg(data.poolCount),
                                    {FontRole::caption2}, CardTint(ColorRole::tertiaryText));
        footer->setObjectName(QStringLiteral("featurePool"));
        body()->addWidget(footer);
    }
    body()->addStretch(1);
}

// Follows the same plan as DailyFocusCard: a header with a count, then either a message or a list,
// then a stretch that keeps it all at the top.
LockInsCard::LockInsCard(CardGridKit::CardSize size, std::vector<LockInItem> items, QWidget* parent)
    : CardBox(focusStack(), true, parent) {
    setObjectName(QStringLiteral("lockInsCard"));
    auto* header = row(focusTight());
    header->addWidget(warningHeader(QCoreApplication::translate("CardGridCards", "Lock-Ins")), 1);
    // Counts the items before shownItems makes its choice for the size. With seven items of which
    // three are shown, the header still says 7.
    header->addWidget(headerCount(static_cast<std::int64_t>(items.size()), QStringLiteral("lockInsCount")));
    body()->addLayout(header);
    const auto shown = LockIns::shownItems(items, size);
    if (shown.empty()) {
        auto* empty = new CardText(QCoreApplication::translate("CardGridCards", "No lock-ins yet"), {FontRole::caption},
                                   CardTint(ColorRole::tertiaryText));
        empty->setObjectName(QStringLiteral("lockInsEmpty"));
        body()->addWidget(empty);
    } else {
        auto* list = column(focusTight());
        for (const auto& item : shown) {
            auto* entry = column(2);
            auto* title = new CardText(QString::fromStdString(item.title), {FontRole::caption, QFont::DemiBold},
                                       CardTint(item.isBroken ? ColorRole::error : ColorRole::primaryText));
            title->setObjectName(QStringLiteral("lockInTitle"));
            // Keeps long titles, and the subtitle below, from setting the card's minimum width.
            title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            entry->addWidget(title);
            auto* subtitle = new CardText(QString::fromStdString(item.subtitle), {FontRole::caption2},
                                          CardTint(ColorRole::tertiaryText));
            subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            entry->addWidget(subtitle);
            list->addLayout(entry);
        }
        body()->addLayout(list);
    }
    body()->addStretch(1);
}

} // namespace CardGridCards
