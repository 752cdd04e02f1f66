// The standard card chrome with a header tint that is either the host's
// colour or a theme colour; the theme colour is taken again whenever the
// card's theme changes (a switch between light and dark).
#pragma once

#include "CardGridKit/Views/CardChrome.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

namespace CardGridCards {

class TintedCardChrome : public CardGridViews::CardChrome {
    Q_OBJECT

public:
    TintedCardChrome(const QString& title, const QString& icon, std::optional<QColor> tint,
                     PeloxComponents::ColorRole fallback, QWidget* content, QWidget* parent = nullptr);

    void themeDidChange() override;

private:
    std::optional<QColor> m_tint;
    PeloxComponents::ColorRole m_fallback;
};

} // namespace CardGridCards
