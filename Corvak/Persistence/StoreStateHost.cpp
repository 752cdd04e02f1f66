#include "Corvak/Persistence/StoreStateHost.h"

#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/Persistence/StoreRecoveryView.h"

#include <QVBoxLayout>

namespace Corvak {

StoreStateHost::StoreStateHost(PersistenceController* persistence, ContentFactory makeContent, QWidget* parent,
                               FileRevealer revealer)
    : QWidget(parent), m_persistence(persistence), m_makeContent(std::move(makeContent)),
      m_revealer(std::move(revealer)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_persistence) {
        connect(m_persistence, &PersistenceController::stateChanged, this, &StoreStateHost::update);
    }
    update();
}

StoreRecoveryView* StoreStateHost::recoveryView() const { return qobject_cast<StoreRecoveryView*>(m_current.data()); }

void StoreStateHost::update() {
    if (!m_persistence) {
        return;
    }
    const auto container = m_persistence->container();
    const bool wantContent = container.has_value();
    if (m_current && wantContent == m_showingContent) {
        return; // the recovery screen follows the controller by itself; the content keeps its container
    }
    // The screen being replaced may be the one whose signal got us here (the
    // recovery view's confirmation dialog reports its button while still on
    // the stack), so it goes away once control is back in the event loop.
    if (m_current) {
        m_current->hide();
        layout()->removeWidget(m_current);
        m_current->setParent(nullptr);
        m_current->deleteLater();
    }
    if (wantContent) {
        m_current = m_makeContent ? m_makeContent(*container, this) : new QWidget(this);
    } else {
        m_current = new StoreRecoveryView(m_persistence, this, m_revealer);
    }
    m_showingContent = wantContent;
    layout()->addWidget(m_current);
    m_current->show();
}

} // namespace Corvak

#include "moc_StoreStateHost.cpp"
