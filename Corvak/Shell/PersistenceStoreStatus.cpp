/*
 * Adapts the persistence controller to StoreStatus by passing on its readiness, its change signal
 * and a recovery screen built on it.
 */
#include "Corvak/Shell/PersistenceStoreStatus.h"

#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/Persistence/StoreRecoveryView.h"

namespace Corvak {

PersistenceStoreStatus::PersistenceStoreStatus(PersistenceController* controller, QObject* parent)
    : StoreStatus(parent), m_controller(controller) {
    // The controller must not be null; as a child it is destroyed with this object.
    m_controller->setParent(this);
    connect(m_controller, &PersistenceController::stateChanged, this, &StoreStatus::stateChanged);
}

bool PersistenceStoreStatus::isReady() const {
    return m_controller->isReady();
}

QWidget* PersistenceStoreStatus::makeRecoveryView(QWidget* parent) {
    return new StoreRecoveryView(m_controller, parent);
}

} // namespace Corvak

#include "moc_PersistenceStoreStatus.cpp"
