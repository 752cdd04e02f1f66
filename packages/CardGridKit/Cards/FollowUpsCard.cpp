/*
 * Builds a list of follow-up rows, each with two separate click targets: a check button and a
 * pressable text area. The constructor does all the work, and clicks then go straight to the
 * host's callbacks with the item's id. Nothing on the card changes in response, so a toggled item
 * looks the same until the host builds a card from updated items.
 */
#include "CardGridKit/Cards/FollowUpsCard.h"

#include "CardGridKit/Cards/CardParts.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace CardGridCards {

// The items are moved into m_items before the body runs, so the code below must read m_items; the
// parameter no longer holds the list.
FollowUpsCard::FollowUpsCard(CardGridKit::CardSize size, std::vector<FollowUpItem> items, int maxItems, bool embedded,
                             ItemAction onToggle, ItemAction onSelect, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingSmall(), !embedded, parent), m_size(size), m_items(std::move(items)) {
    setObjectName(QStringLiteral("followUpsCard"));
    const auto& layout = currentCardTheme().layout();

    auto* header = row(layout.spacingSmall());
    add(header, new CardText(QCoreApplication::translate("CardGridCards", "Follow-Ups"), {FontRole::headline},
                             CardTint(ColorRole::primaryText)));
    header->addStretch(1);
    CardPillStyle pill;
    pill.paddingX = layout.spacingSmall();
    pill.paddingY = layout.spacingXS();
    // Counts m_items, not the shown rows: with twelve items and a maxItems of five, the pill still
    // says 12.
    add(header, new CardPill(QLocale().toString(static_cast<qlonglong>(m_items.size())), {FontRole::caption, QFont::Medium},
                             pill))
        ->setObjectName(QStringLiteral("followUpsCount"));
    body()->addLayout(header);

    if (m_items.empty()) {
        add(body(), new CardText(QCoreApplication::translate("CardGridCards", "No follow-ups due today."),
                                 {FontRole::subheadline}, CardTint(ColorRole::secondaryText), 0))
            ->setObjectName(QStringLiteral("followUpsEmpty"));
    } else {
        auto* list = column(layout.spacingXS());
        for (const FollowUpItem& item : FollowUps::shownItems(m_items, maxItems)) {
            auto* line = row(layout.spacingSmall());
            line->setContentsMargins(0, static_cast<int>(layout.spacingXS()), 0, static_cast<int>(layout.spacingXS()));
            auto* check = new CardSymbolButton(
                QString::fromLatin1(item.isCompleted ? "checkmark.circle.fill"_symbol : "circle"_symbol),
                {FontRole::body}, CardTint(item.isCompleted ? ColorRole::success : ColorRole::secondaryText));
            check->setObjectName(QStringLiteral("followUpCheck"));
            check->setProperty("itemId", QString::fromStdString(item.id));
            // The button shows only a symbol, so a screen reader needs the item's text to tell one
            // row's button from the next.
            check->setAccessibleName(QString::fromStdString(FollowUps::firstLine(item)));
            // The id is captured by value because the click comes long after the loop variable is
            // gone. The callback is tested at the click, so the button is there even when the host
            // gave no handler, and pressing it then does nothing.
            connect(check, &QAbstractButton::clicked, this, [onToggle, id = item.id] {
                if (onToggle) {
                    onToggle(id);
                }
            });
            line->addWidget(check, 0, Qt::AlignVCenter);

            auto* select = new CardPressArea;
            select->setObjectName(QStringLiteral("followUpSelect"));
            select->setProperty("itemId", QString::fromStdString(item.id));
            auto* texts = column(layout.spacingXS());
            select->setRow(texts);
            texts->addWidget(new CardText(QString::fromStdString(FollowUps::firstLine(item)),
                                          {FontRole::subheadline, QFont::Medium},
                                          CardTint(item.isOverdue ? ColorRole::error : ColorRole::primaryText)));
            // The second line is optional; without one the row holds just the first line and is
            // shorter.
            if (const auto second = FollowUps::secondLine(item)) {
                texts->addWidget(new CardText(QString::fromStdString(*second), {FontRole::caption},
                                              CardTint(ColorRole::secondaryText)));
            }
            connect(select, &QAbstractButton::clicked, this, [onSelect, id = item.id] {
                if (onSelect) {
                    onSelect(id);
                }
            });
            // The text area takes all the width beside the check button, so a click to the right
            // of a short text still selects the item.
            line->addWidget(select, 1);
            list->addLayout(line);
        }
        body()->addLayout(list);
    }
    // Standing alone, the spare height goes below the rows. Embedded, the card adds no stretch,
    // which leaves the use of that height to the surrounding card.
    if (!embedded) {
        body()->addStretch(1);
    }
}

} // namespace CardGridCards

#include "moc_FollowUpsCard.cpp"
