/*
 * Gives a card its surface and a vertical body layout for its content. applyMetrics() sets the
 * body's margins at construction and again after each theme change, so the padding follows the
 * theme.
 */
#include "CardGridKit/Cards/CardBox.h"

#include "CardGridKit/Views/CardChromeMetrics.h"

#include <QVBoxLayout>

#include <cmath>

namespace CardGridCards {

// applyMetrics() reads m_body, m_surface and m_inset, so it must run after they are set.
CardBox::CardBox(double spacing, bool surface, QWidget* parent, Inset inset)
    : CardGridSurface(parent), m_body(new QVBoxLayout(this)), m_surface(surface), m_inset(inset) {
    setTransparent(!surface);
    m_body->setSpacing(static_cast<int>(std::lround(spacing)));
    applyMetrics();
}

void CardBox::applyMetrics() {
    // A box without a surface keeps zero padding whatever its inset.
    double padding = 0;
    if (m_surface && m_inset == Inset::contentPadding) {
        padding = CardGridViews::CardChromeMetrics::contentPadding();
    } else if (m_surface && m_inset == Inset::dense) {
        padding = CardGridViews::CardChromeMetrics::contentPaddingDense();
    }
    const int points = static_cast<int>(std::lround(padding));
    m_body->setContentsMargins(points, points, points, points);
}

void CardBox::themeDidChange() {
    applyMetrics();
    CardGridSurface::themeDidChange();
}

} // namespace CardGridCards

#include "moc_CardBox.cpp"
