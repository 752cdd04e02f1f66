#include "CardGridKit/Cards/CardBox.h"

#include "CardGridKit/Views/CardChromeMetrics.h"

#include <QVBoxLayout>

#include <cmath>

namespace CardGridCards {

CardBox::CardBox(double spacing, bool surface, QWidget* parent, Inset inset)
    : CardGridSurface(parent), m_body(new QVBoxLayout(this)), m_surface(surface), m_inset(inset) {
    setTransparent(!surface);
    m_body->setSpacing(static_cast<int>(std::lround(spacing)));
    applyMetrics();
}

void CardBox::applyMetrics() {
    const int padding = m_surface && m_inset == Inset::contentPadding ? static_cast<int>(std::lround(CardGridViews::CardChromeMetrics::contentPadding())) : 0;
    m_body->setContentsMargins(padding, padding, padding, padding);
}

void CardBox::themeDidChange() {
    applyMetrics();
    CardGridSurface::themeDidChange();
}

} // namespace CardGridCards

#include "moc_CardBox.cpp"
