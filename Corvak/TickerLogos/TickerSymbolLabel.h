// A ticker with its logo: the square logo, then the normalized symbol on one
// line (elided, never wrapped), with fixed-width digits when asked.
#pragma once

#include <QFont>
#include <QWidget>

namespace Corvak {

class TickerLogoIcon;
class TickerLogoProvider;

class TickerSymbolLabel : public QWidget {
    Q_OBJECT
public:
    struct Style {
        int logoSize = 18;
        QFont font;
        QFont::Weight textWeight = QFont::DemiBold;
        bool monospaced = false;
        int spacing = 6;
        bool showsLogoBorder = true;
    };

    TickerSymbolLabel(const QString& symbol, Style style, QWidget* parent = nullptr,
                      TickerLogoProvider* provider = nullptr);

    QString text() const { return m_text; }
    TickerLogoIcon* icon() const { return m_icon; }

private:
    QString m_text;
    TickerLogoIcon* m_icon;
};

} // namespace Corvak
