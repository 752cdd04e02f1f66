// A figure shown with its tone: the tone's icon (an arrow, a warning sign or a
// dash, from the symbol table) and the text, both in the tone's colour from
// the theme at paint time: the theme's success, error and warning colours,
// and for neutral the standard secondary label colour whatever the theme.
// Screen readers hear the text followed by the tone's word ("+1.2%, up").
#pragma once

#include "LiveSimStudioKit/MarketTone.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

namespace Corvak {

class MarketToneLabel final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    MarketToneLabel(QString text, LiveSimStudioKit::MarketTone tone, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    LiveSimStudioKit::MarketTone tone() const { return m_tone; }
    void setText(QString text);
    void setTone(LiveSimStudioKit::MarketTone tone);

    // The tone's colour in a resolved theme.
    static QColor color(LiveSimStudioKit::MarketTone tone, const PeloxComponents::ResolvedTheme& theme);
    QColor toneColor() const { return color(m_tone, theme()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleName();

    QString m_text;
    LiveSimStudioKit::MarketTone m_tone;
};

} // namespace Corvak
