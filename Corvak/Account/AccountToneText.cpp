/*
 * Paints one line of text, after an optional symbol, in the colour the theme gives a market tone.
 * The factories derive text, tone and symbol from a raw status, a raw instruction or a number, and
 * the constructor stores them. The size hint and the painting read those same members, so their
 * spacing has to change together.
 */
#include "Corvak/Account/AccountToneText.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountStatusStyle.h"
#include "Corvak/Account/AccountTableModel.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "platform/Symbols/Symbols.h"

#include <QPainter>

namespace Corvak {

AccountToneText::AccountToneText(QString text, LiveSimStudioKit::MarketTone tone, QString symbol, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_tone(tone), m_symbol(std::move(symbol)) {
    // The text is painted rather than held by a label, so the accessible name is what gives it to
    // a screen reader.
    setAccessibleName(m_text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

AccountToneText* AccountToneText::status(const QString& status, QWidget* parent) {
    return new AccountToneText(AccountFormat::displayLabel(status), AccountStatusStyle::statusTone(status),
                               QString::fromLatin1(AccountStatusStyle::statusSymbol(status)), parent);
}

AccountToneText* AccountToneText::instruction(const QString& instruction, QWidget* parent) {
    return new AccountToneText(AccountStatusStyle::instructionText(instruction),
                               AccountStatusStyle::instructionTone(instruction), {}, parent);
}

AccountToneText* AccountToneText::amount(const QString& text, double value, QWidget* parent) {
    // Colour and arrow both follow `value`; `text` is not parsed, so the caller has to pass a
    // matching pair.
    const auto tone = marketToneOf(value);
    return new AccountToneText(text, tone, QString::fromLatin1(toneSymbol(tone)), parent);
}

QSize AccountToneText::sizeHint() const {
    const QFontMetrics metrics(font());
    // Matches the text offset in paintEvent: at a font height of 16 the symbol is 14 wide and the
    // text starts at 14 + 4 = 18, which is 16 + 2 here.
    const int icon = m_symbol.isEmpty() ? 0 : metrics.height() + 2;
    return {icon + metrics.horizontalAdvance(m_text) + 4, metrics.height() + 4};
}

QSize AccountToneText::minimumSizeHint() const {
    // A status or an amount is never cut: a form puts it under its label
    // instead, which it can only do when it knows the width the text needs.
    return sizeHint();
}

void AccountToneText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor color = MarketToneLabel::color(m_tone, theme());
    int x = 0;
    if (!m_symbol.isEmpty()) {
        const int size = fontMetrics().height() - 2;
        painter.drawPixmap(QRect(0, (height() - size) / 2, size, size),
                           Symbols::pixmap(m_symbol, size, color, devicePixelRatioF()));
        x = size + 4;
    }
    painter.setPen(color);
    painter.drawText(rect().adjusted(x, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace Corvak

#include "moc_AccountToneText.cpp"
