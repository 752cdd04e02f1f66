/*
 * Stores the queue and signals its changes; clear() goes through setPending(), so clearing an
 * empty queue stays silent.
 */
#include "PeloxPatternKit/MacToastCenter.h"

namespace PeloxPatternKit {

MacToastCenter& MacToastCenter::shared() {
    // Created on first use and never deleted, so no destructor runs during process exit.
    static MacToastCenter* centre = new MacToastCenter;
    return *centre;
}

void MacToastCenter::setPending(QList<MacToast> pending) {
    if (pending == m_pending) {
        return;
    }
    m_pending = std::move(pending);
    emit pendingChanged();
}

void MacToastCenter::show(MacToast toast) {
    m_pending.append(std::move(toast));
    emit pendingChanged();
}

void MacToastCenter::clear() {
    setPending({});
}

} // namespace PeloxPatternKit

#include "moc_MacToastCenter.cpp"
