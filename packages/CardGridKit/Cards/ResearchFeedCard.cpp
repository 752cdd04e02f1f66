/*
 * Builds the whole research feed card in its constructor: a header, then either an empty message
 * or one entry per article, with a stretch that takes the space left over. The two callbacks
 * decide what can be pressed: without onViewAll the header has no button, and without onSelect the
 * rows are plain. The card keeps no copy of the articles; what a click needs is captured in its
 * handler.
 */
#include "CardGridKit/Cards/FeedCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace CardGridCards {

// The size is ignored, so every article passed in gets a row on any card; limiting the number is
// up to the caller.
ResearchFeedCard::ResearchFeedCard(CardGridKit::CardSize, const QString& title, std::vector<ResearchFeedItem> items,
                                   std::function<void(const std::string& id)> onSelect, std::function<void()> onViewAll,
                                   QWidget* parent)
    : CardBox(CardGridViews::CardChromeMetrics::stack(), true, parent) {
    setObjectName(QStringLiteral("researchFeedCard"));
    const auto& layout = currentCardTheme().layout();
    const double stack = CardGridViews::CardChromeMetrics::stack();
    auto* header = row(CardGridViews::CardChromeMetrics::stackTight());
    header->addWidget(cardHeaderTitle(title), 1);
    if (onViewAll) {
        auto* viewAll = new CardTextButton(QCoreApplication::translate("CardGridCards", "View All"),
                                           {FontRole::caption2, QFont::Medium}, CardTint(ColorRole::brandPrimary));
        viewAll->setObjectName(QStringLiteral("researchViewAll"));
        // Captures the callback by value, since the parameter is gone once the constructor returns
        // while the button lives on.
        connect(viewAll, &QAbstractButton::clicked, this, [onViewAll] { onViewAll(); });
        header->addWidget(viewAll);
    }
    body()->addLayout(header);
    if (items.empty()) {
        auto* empty = column(layout.spacingSmall());
        // Equal space above and below sets the message apart from the header. The casts drop any
        // fraction, as layout margins are whole pixels.
        empty->setContentsMargins(0, static_cast<int>(layout.spacingLarge()), 0, static_cast<int>(layout.spacingLarge()));
        empty->addWidget(new CardSymbol(QString::fromLatin1("brain.head.profile"_symbol), {FontRole::title3},
                                        CardTint(ColorRole::tertiaryText)),
                         0, Qt::AlignHCenter);
        auto* text = new CardText(QCoreApplication::translate("CardGridCards", "No articles yet"), {FontRole::caption},
                                  CardTint(ColorRole::secondaryText));
        text->setObjectName(QStringLiteral("researchEmpty"));
        text->setAlignment(Qt::AlignHCenter);
        empty->addWidget(text);
        body()->addLayout(empty);
    } else {
        auto* list = column(stack);
        // Widgets are created for all articles at once, in the order given, so a long feed costs
        // its full number of rows up front.
        for (const auto& item : items) {
            auto* texts = column(CardGridViews::CardChromeMetrics::stackTight());
            texts->addWidget(new CardText(QString::fromStdString(item.title), {CardFont::detailsText},
                                          CardTint(ColorRole::primaryText), 2));
            auto* meta = row(stack);
            meta->addWidget(new CardText(QString::fromStdString(item.formattedDate), {FontRole::caption2},
                                         CardTint(ColorRole::tertiaryText)));
            // An article without a topic shows only its date; no empty label is added.
            if (item.topic) {
                auto* topic = new CardText(QString::fromStdString(*item.topic), {FontRole::caption2},
                                           CardTint(ColorRole::brandPrimary, 0.8));
                topic->setObjectName(QStringLiteral("researchTopic"));
                meta->addWidget(topic);
            }
            // Takes up the rest of the line, so date and topic stay together at the leading edge.
            meta->addStretch(1);
            texts->addLayout(meta);
            if (onSelect) {
                // Title and date line sit in a single press area, so a click on either selects the
                // article.
                auto* press = new CardPressArea;
                press->setObjectName(QStringLiteral("researchRow"));
                press->setRow(texts);
                // The id is copied into the handler because `item` refers into a vector that ends
                // with the constructor. Each row reports its own id, not its position, so the host
                // need not know the order shown.
                connect(press, &QAbstractButton::clicked, this, [onSelect, id = item.id] { onSelect(id); });
                list->addWidget(press);
            } else {
                auto* plain = holder(texts);
                // Has the same object name as the pressable form, so a lookup by name finds the
                // rows in both cases.
                plain->setObjectName(QStringLiteral("researchRow"));
                list->addWidget(plain);
            }
        }
        body()->addLayout(list);
    }
    // Keeps header and rows at the top when the card is taller than its content.
    body()->addStretch(1);
}

} // namespace CardGridCards
