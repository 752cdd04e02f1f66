// The frame every widget template is assembled in, from the inside out: the
// template's content, the widget surface (standard, or hero for the ring and
// timer cards) filling the card and insetting the content, the whole-card
// open action, and the one spoken sentence on the outside. Templates put
// their layout on content().
#pragma once

#include "PeloxPatternKit/Widgets/WidgetOpenButton.h"

#include "PeloxDesignSystem/WidgetSurface.h"

class QBoxLayout;

namespace PeloxPatternKit {

class WidgetFrame : public WidgetOpenButton {
    Q_OBJECT

public:
    WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface surface, std::function<void()> onOpen,
                QWidget* parent = nullptr);

    PeloxDesignSystem::WidgetSurface* surface() const { return m_surface; }
    // Where the template's content goes: it fills the card inside the inset.
    QWidget* body() const { return m_surface->content(); }
    void setSpokenLabel(const QString& label) { setAccessibleName(label); }

private:
    PeloxDesignSystem::WidgetSurface* m_surface;
};

// A flexible space of at least `minimum` points: blocks of a card are parted
// by one, so that the footer rests on the card's bottom edge.
void addFlexibleSpace(QBoxLayout* layout, int minimum);

} // namespace PeloxPatternKit
