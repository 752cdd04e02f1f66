#include "SharedInterfaces/AnyView.h"

#include <QWidget>

namespace SharedInterfaces {

QWidget* AnyView::make(QWidget* parent) const {
    if (m_factory) {
        if (QWidget* widget = m_factory(parent)) {
            return widget;
        }
    }
    return new QWidget(parent);
}

} // namespace SharedInterfaces
