/*
 * Builds the bank account card's widgets once, in the constructor, from the data it is given; the
 * card has no setter, so another account needs another card. The rows and columns are filled first
 * and then attached to the CardBox body from top to bottom. Spacings are read from the theme while
 * building, whereas MonogramTile, the one part painted here, reads its colours and fonts at each
 * paint.
 */
#include "CardGridKit/Cards/AccountCard.h"

#include "CardGridKit/Cards/CardParts.h"

#include <QPainter>
#include <QPainterPath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace CardGridCards {

namespace {

// The card's strings must be UTF-8, which is how fromStdString reads them.
QString accountText(const std::string& text) {
    return QString::fromStdString(text);
}

class MonogramTile final : public PeloxComponents::Themed<QWidget> {
public:
    explicit MonogramTile(QString letter) : m_letter(std::move(letter)) {
        // The letter is only painted, so the accessible name is what lets a screen reader announce
        // it.
        setObjectName(QStringLiteral("accountMonogram"));
        setFixedSize(36, 36);
        setAccessibleName(m_letter);
    }
    const QString& letter() const { return m_letter; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = theme().corners().small();
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(tile, theme().color(ColorRole::tertiaryBackground));
        painter.setFont(theme().font(FontRole::headline));
        painter.setPen(theme().color(ColorRole::primaryText));
        painter.drawText(rect(), Qt::AlignCenter, m_letter);
    }

private:
    QString m_letter;
};

} // namespace

// The base is built first, so body() is ready here. The constructor reads m_data throughout
// because data has already been moved from.
AccountCard::AccountCard(CardGridKit::CardSize size, AccountCardData data, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingMedium(), true, parent), m_size(size), m_data(std::move(data)) {
    setObjectName(QStringLiteral("accountCard"));
    const auto& theme = currentCardTheme();
    const auto& layout = theme.layout();

    auto* eyebrow = row(layout.spacingSmall());
    add(eyebrow, new CardText(QCoreApplication::translate("CardGridCards", "BANK ACCOUNT"), {FontRole::caption2, {}, 1.2},
                              CardTint(ColorRole::secondaryText)));
    // The stretch holds the label at the left and pushes a badge to the right edge; an account
    // that is not verified simply gets no badge.
    eyebrow->addStretch(1);
    if (m_data.isVerified) {
        add(eyebrow, statusBadge(QCoreApplication::translate("CardGridCards", "VERIFIED"), BadgeStyle::success,
                                 BadgeFill::soft, theme));
    }
    body()->addLayout(eyebrow);

    auto* identity = row(layout.spacingMedium());
    add(identity, new MonogramTile(accountText(m_data.monogram())));
    auto* names = column(layout.spacingXS());
    add(names, new CardText(accountText(m_data.institution), {FontRole::headline}, CardTint(ColorRole::primaryText), 0))
        ->setObjectName(QStringLiteral("accountInstitution"));
    add(names, new CardText(accountText(m_data.maskedNumber), {FontRole::subheadline},
                            CardTint(ColorRole::secondaryText), 0))
        ->setObjectName(QStringLiteral("accountNumber"));
    // The stretch factor gives the names all the width left beside the fixed 36-pixel tile.
    identity->addLayout(names, 1);
    body()->addLayout(identity);

    // Spare height collects here, which keeps the rule and the holder block at the bottom of a
    // tall card; in a card with no height to spare it shrinks to nothing.
    body()->addStretch(1);
    add(body(), new CardRule);
    auto* holderBlock = column(layout.spacingXS());
    add(holderBlock, new CardText(accountText(m_data.holderName), {FontRole::subheadline},
                                  CardTint(ColorRole::primaryText), 0));
    add(holderBlock, new CardText(accountText(m_data.addressLine), {FontRole::caption},
                                  CardTint(ColorRole::secondaryText), 0))
        ->setObjectName(QStringLiteral("accountAddress"));
    body()->addLayout(holderBlock);
}

} // namespace CardGridCards

#include "moc_AccountCard.cpp"
