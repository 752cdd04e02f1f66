#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <QBoxLayout>
#include <QSpacerItem>

namespace PeloxPatternKit {

WidgetFrame::WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface surface, std::function<void()> onOpen,
                         QWidget* parent)
    : WidgetOpenButton(std::move(onOpen), new PeloxDesignSystem::WidgetSurface(surface), parent),
      m_surface(static_cast<PeloxDesignSystem::WidgetSurface*>(content())) {
    // A template's content fills the card, so that a footer after a flexible
    // spacer rests on the card's bottom edge.
    m_surface->layout()->setAlignment(m_surface->content(), Qt::Alignment());
    m_surface->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void addFlexibleSpace(QBoxLayout* layout, int minimum) {
    const bool vertical = layout->direction() == QBoxLayout::TopToBottom || layout->direction() == QBoxLayout::BottomToTop;
    layout->addItem(vertical ? new QSpacerItem(0, minimum, QSizePolicy::Minimum, QSizePolicy::Expanding)
                             : new QSpacerItem(minimum, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

} // namespace PeloxPatternKit

#include "moc_WidgetFrame.cpp"
