/*
 * Keeps the symbol's name rather than a finished icon, because the tint is part of the icon: it is
 * made at construction from the current look's text colour and has to be made again after each
 * theme change.
 */
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"

#include "platform/Symbols/Symbols.h"

namespace PeloxPatternKit {

WidgetIconButton::WidgetIconButton(QString symbol, QString spokenLabel, QWidget* parent)
    : BrandButton(QString(), PeloxDesignSystem::WidgetButtonStyle::icon().treatment(), parent),
      m_symbol(std::move(symbol)) {
    setControlSize(PeloxDesignSystem::WidgetButtonStyle::controlSize);
    setAccessibleName(spokenLabel);
    setToolTip(spokenLabel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retint();
}

void WidgetIconButton::themeDidChange() {
    retint();
    BrandButton::themeDidChange();
}

void WidgetIconButton::retint() {
    setIcon(Symbols::icon(m_symbol, currentLook().text));
}

} // namespace PeloxPatternKit

#include "moc_WidgetIconButton.cpp"
