/*
 * Resolves the header tint twice by one rule, the host's colour first and the theme role second:
 * for the base constructor, then again on each theme change.
 */
#include "CardGridKit/Cards/TintedCardChrome.h"

#include "CardGridKit/Cards/CardParts.h"

namespace CardGridCards {

TintedCardChrome::TintedCardChrome(const QString& title, const QString& icon, std::optional<QColor> tint,
                                   PeloxComponents::ColorRole fallback, QWidget* content, QWidget* parent)
    : CardChrome(title, icon, tint.value_or(currentCardTheme().color(fallback)), false, false, content, parent),
      m_tint(tint),
      m_fallback(fallback) {}

void TintedCardChrome::themeDidChange() {
    // m_tint wins here too, so a host's colour survives the switch.
    header()->setTint(m_tint.value_or(theme().color(m_fallback)));
    CardChrome::themeDidChange();
}

} // namespace CardGridCards

#include "moc_TintedCardChrome.cpp"
