/*
 * Opens a fresh popover window under the anchor on each press that finds none open, and reports it
 * through showingDetailChanged. The open state is nothing but the guarded pointer m_popover, which
 * empties itself when the popover is destroyed. The anchor is the parent of both the mark and the
 * popover, so neither outlives it.
 */
#include "Corvak/Glossary/TermMark.h"

#include "Corvak/Glossary/GlossaryText.h"
#include "Corvak/Glossary/TermPopover.h"

#include <QGuiApplication>
#include <algorithm>
#include <QScreen>
#include <QWidget>

namespace Corvak {

TermMark::TermMark(GlossaryKit::TermDefinition term, QWidget* anchor)
    : QObject(anchor), m_term(std::move(term)), m_anchor(anchor) {}

bool TermMark::showingDetail() const {
    return !m_popover.isNull();
}

TermPopover* TermMark::popover() const {
    return m_popover.data();
}

QString TermMark::accessibilityHint(const GlossaryKit::TermDefinition& term) {
    return QStringLiteral("Shows the definition of ") + glossaryText(term.displayName);
}

void TermMark::press() {
    if (m_popover) return;
    // A popup window: a click outside it closes it, as the platform dismisses popovers.
    auto* popover = new TermPopover(m_term, m_anchor);
    popover->setWindowFlags(Qt::Popup);
    // Closing must delete the popover, since press() does nothing while m_popover is set and only
    // destruction clears it.
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->resize(380, 460);
    QPoint below = m_anchor->mapToGlobal(QPoint(0, m_anchor->height() + 4));
    if (const auto* screen = m_anchor->screen()) {
        const auto area = screen->availableGeometry();
        // With an area from x 0 to 1919 and a width of 380, an anchor at 1800 is moved to 1539.
        // The inner max keeps clamp's upper bound from falling below its lower one.
        below.setX(std::clamp(below.x(), area.left(), std::max(area.left(), area.right() - popover->width())));
        if (below.y() + popover->height() > area.bottom())
            below.setY(std::max(area.top(), m_anchor->mapToGlobal(QPoint(0, 0)).y() - popover->height() - 4));
    }
    popover->move(below);
    m_popover = popover;
    connect(popover, &QObject::destroyed, this, [this] { emit showingDetailChanged(false); });
    popover->show();
    emit showingDetailChanged(true);
}

} // namespace Corvak

#include "moc_TermMark.cpp"
