/*
 * Builds the inbox card's widget tree once, in the constructor, from the state it is handed. The
 * header comes first, holding the title and either a spinner or a refresh button. The Inbox
 * helpers then decide the body: a status block, the message list, or a loading notice. The list
 * path returns early, so the centred layout at the end serves just the status block and loading.
 * Ages are measured against the `now` passed in, so every row and the footer share one reference
 * time.
 */
#include "CardGridKit/Cards/FeedCards.h"

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

// Turns the role name carried by a StatusBlock into a theme role. "secondaryText" has no branch of
// its own: it reaches the final return, as does any unrecognised name, so a new name needs a
// branch here to get its own colour.
ColorRole inboxColorRole(const std::string& name) {
    if (name == "success") {
        return ColorRole::success;
    }
    if (name == "error") {
        return ColorRole::error;
    }
    if (name == "warning") {
        return ColorRole::warning;
    }
    return ColorRole::secondaryText;
}

// A busy indicator that spins without a known end.
QWidget* inboxSpinner(int side) {
    auto* spinner = new QProgressBar;
    spinner->setObjectName(QStringLiteral("inboxSpinner"));
    // Equal bounds of zero put a QProgressBar into its busy mode; any real range would make it
    // show a fixed value instead.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    // The bar is three times as wide as `side`, with a floor of 4 on its height: side 8 gives 24
    // by 4 because 8 / 3 is just 2, and side 12 gives 36 by 4.
    spinner->setFixedSize(side * 3, std::max(4, side / 3));
    return spinner;
}

QWidget* messageRow(const InboxMessage& message, std::int64_t now) {
    const auto& layout = currentCardTheme().layout();
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("inboxMessage"));
    auto* line = row(layout.spacingSmall());
    line->setContentsMargins(0, static_cast<int>(layout.spacingXS()), 0, static_cast<int>(layout.spacingXS()));
    line->addWidget(new CardDot(8, CardTint(ColorRole::brandPrimary)), 0, Qt::AlignVCenter);
    auto* texts = column(layout.spacingXS());
    auto* sender = new CardText(QString::fromStdString(message.sender), {FontRole::subheadline, QFont::Medium},
                                CardTint(ColorRole::primaryText));
    // The Ignored policy keeps a long sender from dictating the row's width; the label takes what
    // the layout leaves. The subject below follows the same rule.
    sender->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    texts->addWidget(sender);
    auto* subject = new CardText(QString::fromStdString(message.subject), {FontRole::caption},
                                 CardTint(ColorRole::secondaryText));
    subject->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    texts->addWidget(subject);
    // Stretch 1 gives the texts the width left over by the dot and the age, which keeps the age at
    // the right edge.
    line->addLayout(texts, 1);
    // A message without a date gets no age label, and its texts then reach to the row's end.
    if (message.date) {
        auto* age = new CardText(relativeAgeText(relativeAge(*message.date, now)), {FontRole::caption2},
                                 CardTint(ColorRole::tertiaryText));
        age->setObjectName(QStringLiteral("inboxMessageAge"));
        line->addWidget(age, 0, Qt::AlignVCenter);
    }
    widget->setLayout(line);
    return widget;
}

} // namespace

InboxCard::InboxCard(CardGridKit::CardSize, InboxState state, std::optional<std::int64_t> lastUpdated,
                     std::function<void()> onRefresh, std::int64_t now, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingMedium(), true, parent) {
    setObjectName(QStringLiteral("inboxCard"));
    const auto& layout = currentCardTheme().layout();

    auto* header = row(CardGridViews::CardChromeMetrics::stackTight());
    header->addWidget(cardHeaderTitle(QCoreApplication::translate("CardGridCards", "Inbox")), 1);
    // Loading takes precedence over the callback, so no refresh can be started from the header
    // while one state of loading is shown. An empty `onRefresh` leaves the title alone in the
    // header.
    if (Inbox::isLoading(state)) {
        header->addWidget(inboxSpinner(8), 0, Qt::AlignVCenter);
    } else if (onRefresh) {
        auto* refresh = new CardSymbolButton(QString::fromLatin1("arrow.clockwise"_symbol),
                                             {FontRole::caption, QFont::DemiBold}, CardTint(ColorRole::secondaryText));
        refresh->setObjectName(QStringLiteral("inboxRefresh"));
        refresh->setAccessibleName(QCoreApplication::translate("CardGridCards", "Refresh"));
        // The lambda holds its own copy of the callback, since the constructor parameter is gone
        // by the time a click arrives. Passing `this` as context ends the connection when the card
        // is destroyed.
        connect(refresh, &QAbstractButton::clicked, this, [onRefresh] { onRefresh(); });
        header->addWidget(refresh);
    }
    body()->addLayout(header);
    body()->addWidget(new CardRule);

    // An absent block has two meanings, a non-empty loaded inbox or loading, so the second test is
    // needed before the list may be built.
    const auto block = Inbox::statusBlock(state);
    if (!block && !Inbox::isLoading(state)) {
        auto* list = column(layout.spacingSmall());
        for (const auto& message : Inbox::listedMessages(state)) {
            list->addWidget(messageRow(message, now));
        }
        // Seven messages give five rows and "+2 more"; with five or fewer the count is 0 and the
        // line is left out.
        if (const auto more = Inbox::moreCount(state); more > 0) {
            auto* line = new CardText(QCoreApplication::translate("CardGridCards", "+%1 more").arg(more),
                                      {FontRole::caption}, CardTint(ColorRole::secondaryText));
            line->setObjectName(QStringLiteral("inboxMore"));
            line->setAlignment(Qt::AlignHCenter);
            list->addSpacing(static_cast<int>(layout.spacingXS()));
            list->addWidget(line);
        }
        // The update time belongs to the list: a status block or the loading notice appears
        // without it, even when `lastUpdated` is set.
        if (lastUpdated) {
            auto* updated = new CardText(QCoreApplication::translate("CardGridCards", "Updated %1")
                                             .arg(relativeAgeText(relativeAge(*lastUpdated, now))),
                                         {FontRole::caption2}, CardTint(ColorRole::tertiaryText));
            updated->setObjectName(QStringLiteral("inboxUpdated"));
            updated->setAlignment(Qt::AlignRight);
            list->addWidget(updated);
        }
        body()->addLayout(list);
        // The trailing stretch absorbs spare height, so the rows stay at the top instead of
        // spreading out.
        body()->addStretch(1);
        return;
    }
    auto* centre = column(layout.spacingSmall());
    centre->setContentsMargins(0, static_cast<int>(layout.spacingLarge()), 0, static_cast<int>(layout.spacingLarge()));
    if (block) {
        centre->addWidget(new CardSymbol(QString::fromStdString(block->symbol), {FontRole::largeTitle},
                                         CardTint(inboxColorRole(block->color))),
                          0, Qt::AlignHCenter);
        auto* title = new CardText(QString::fromStdString(block->title), {FontRole::subheadline},
                                   CardTint(ColorRole::secondaryText), 0);
        title->setObjectName(QStringLiteral("inboxStatusTitle"));
        title->setAlignment(Qt::AlignHCenter);
        centre->addWidget(title);
        // The error state supplies its text as the title and has no message, so this second line
        // can be absent.
        if (block->message) {
            auto* message = new CardText(QString::fromStdString(*block->message), {FontRole::caption},
                                         CardTint(ColorRole::tertiaryText), 0);
            message->setAlignment(Qt::AlignHCenter);
            centre->addWidget(message);
        }
    } else {
        // Without a block this point is reached just for loading, because the loaded list has
        // already returned.
        centre->addWidget(inboxSpinner(12), 0, Qt::AlignHCenter);
        auto* loading = new CardText(QCoreApplication::translate("CardGridCards", "Loading emails\u2026"),
                                     {FontRole::caption}, CardTint(ColorRole::secondaryText));
        loading->setObjectName(QStringLiteral("inboxLoading"));
        loading->setAlignment(Qt::AlignHCenter);
        centre->addWidget(loading);
    }
    body()->addLayout(centre);
    body()->addStretch(1);
}

} // namespace CardGridCards
