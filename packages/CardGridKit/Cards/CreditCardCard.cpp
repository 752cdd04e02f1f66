/*
 * Lays out a payment card summary: a header, then one row with the network's mark, the names and
 * the expiry. The constructor asks networkMark for the mark, which is a text, a pill or the
 * painted NetworkDiscs depending on the network, and places whichever it gets in the same way.
 * Everything is built once from the data passed in, and no copy of that data is kept.
 */
#include "CardGridKit/Cards/FinanceCards.h"

#include "CardGridKit/Cards/CardParts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace CardGridCards {

namespace {

// Two overlapping discs (mastercard, discover and any other network).
class NetworkDiscs final : public PeloxComponents::Themed<QWidget> {
public:
    NetworkDiscs() {
        setObjectName(QStringLiteral("networkDiscs"));
        // The width follows from the discs painted below: the second starts at 14 and is 24 wide,
        // which ends at 38, and the two overlap by 10. Change these numbers together, or the right
        // disc is cut off or leaves a margin.
        setFixedSize(38, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::error));
        painter.drawEllipse(QRectF(0, 0, 24, 24));
        // Drawn second, so this disc covers the first where they overlap.
        painter.setBrush(theme().color(ColorRole::warning));
        painter.drawEllipse(QRectF(14, 0, 24, 24));
    }
};

// Returns a new widget without a parent; the caller has to put it into a layout, through which Qt
// gives it a parent that deletes it. The result is never null, so it can be added without a check.
QWidget* networkMark(CreditCardCardData::Network network) {
    const auto& theme = currentCardTheme();
    switch (network) {
    case CreditCardCardData::Network::visa: {
        auto* mark = new CardText(QCoreApplication::translate("CardGridCards", "VISA"),
                                  {FontRole::headline, {}, 0, false, true}, CardTint(ColorRole::brandPrimary));
        mark->setObjectName(QStringLiteral("networkVisa"));
        return mark;
    }
    case CreditCardCardData::Network::amex: {
        // The radius and horizontal padding are plain numbers read from the theme here, at
        // construction, while fill and text are given as colour roles.
        CardPillStyle tag;
        tag.fill = CardTint(ColorRole::brandPrimary);
        tag.text = CardTint(ColorRole::onBrandPrimary);
        tag.radius = theme.corners().small();
        tag.paddingX = theme.layout().spacingXS();
        tag.paddingY = 2;
        auto* mark = new CardPill(QCoreApplication::translate("CardGridCards", "AMEX"), {FontRole::caption, QFont::Bold}, tag);
        mark->setObjectName(QStringLiteral("networkAmex"));
        return mark;
    }
    // These networks are listed instead of using a default, so a compiler that warns about
    // unhandled enumerators can point out a new one. They leave the switch and share the return
    // below it.
    case CreditCardCardData::Network::mastercard:
    case CreditCardCardData::Network::discover:
    case CreditCardCardData::Network::generic:
        break;
    }
    return new NetworkDiscs;
}

} // namespace

// The two equal stretches, one after the header and one at the end, split the spare height and so
// centre the card row in the space under the header.
CreditCardCard::CreditCardCard(CardGridKit::CardSize, CreditCardCardData data, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingMedium(), true, parent) {
    setObjectName(QStringLiteral("creditCardCard"));
    const auto& theme = currentCardTheme();
    const auto& layout = theme.layout();
    auto* header = row(layout.spacingSmall());
    header->addWidget(new CardText(QCoreApplication::translate("CardGridCards", "CREDIT CARD"),
                                   {FontRole::caption2, {}, 1.2}, CardTint(ColorRole::secondaryText)),
                      1);
    // Tests whether a label is present, not whether it has text: an empty string that is set still
    // makes a badge.
    if (data.badgeLabel) {
        header->addWidget(statusBadge(QString::fromStdString(*data.badgeLabel), BadgeStyle::info, BadgeFill::soft, theme));
    }
    body()->addLayout(header);
    body()->addStretch(1);
    auto* card = row(layout.spacingMedium());
    card->addWidget(networkMark(data.network), 0, Qt::AlignVCenter);
    auto* names = column(layout.spacingXS());
    names->addWidget(new CardText(QString::fromStdString(data.displayName), {FontRole::headline},
                                  CardTint(ColorRole::primaryText), 0));
    names->addWidget(new CardText(QString::fromStdString(data.maskedNumber), {FontRole::subheadline},
                                  CardTint(ColorRole::secondaryText), 0));
    // The names take all spare width, which pushes the expiry column to the right edge.
    card->addLayout(names, 1);
    card->addSpacing(static_cast<int>(layout.spacingMedium()));
    auto* expiry = column(layout.spacingXS());
    auto* date = new CardText(QString::fromStdString(data.expiration), {FontRole::subheadline},
                              CardTint(ColorRole::primaryText));
    // Both expiry lines are right-aligned, so the shorter one ends at the same edge as the longer
    // one.
    date->setAlignment(Qt::AlignRight);
    expiry->addWidget(date);
    auto* caption = new CardText(QCoreApplication::translate("CardGridCards", "Expiration date"), {FontRole::caption},
                                 CardTint(ColorRole::tertiaryText));
    caption->setAlignment(Qt::AlignRight);
    expiry->addWidget(caption);
    card->addLayout(expiry);
    body()->addLayout(card);
    body()->addStretch(1);
}

} // namespace CardGridCards
