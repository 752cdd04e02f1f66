/*
 * Fills the menu a single time, during construction, by handing it to the caller's callback, and
 * pops it up at the button's bottom-left corner on each click; without a callback the menu stays
 * empty.
 */
#include "PeloxPatternKit/Widgets/WidgetFilterMenu.h"

#include <QMenu>

namespace PeloxPatternKit {

WidgetFilterMenu::WidgetFilterMenu(QString title, QString systemImage, const std::function<void(QMenu* menu)>& content,
                                   QWidget* parent)
    : WidgetIconButton(std::move(systemImage), std::move(title), parent), m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("widgetFilterMenu"));
    m_menu->setObjectName(QStringLiteral("widgetFilterMenuContent"));
    if (content) {
        content(m_menu);
    }
    connect(this, &QAbstractButton::clicked, this, [this] { m_menu->popup(mapToGlobal(rect().bottomLeft())); });
}

} // namespace PeloxPatternKit

#include "moc_WidgetFilterMenu.cpp"
