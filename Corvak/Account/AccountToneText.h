// A line of text in a market tone's colour from the theme, after an optional
// symbol: the status label (the status group's symbol), the instruction text
// (no symbol) and the tone label of amounts (the tone's arrow) of the Account
// tables and forms. The text is plain text.
#pragma once

#include "LiveSimStudioKit/MarketTone.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace Corvak {

class AccountToneText final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    AccountToneText(QString text, LiveSimStudioKit::MarketTone tone, QString symbol = {}, QWidget* parent = nullptr);

    // A status with its group's symbol and tone.
    static AccountToneText* status(const QString& status, QWidget* parent = nullptr);
    // An instruction or effect in words, in its tone.
    static AccountToneText* instruction(const QString& instruction, QWidget* parent = nullptr);
    // An amount's text with the tone's arrow.
    static AccountToneText* amount(const QString& text, double value, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    LiveSimStudioKit::MarketTone tone() const { return m_tone; }
    QString symbol() const { return m_symbol; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    LiveSimStudioKit::MarketTone m_tone;
    QString m_symbol;
};

} // namespace Corvak
