// The main window's view of the main store: the persistence controller behind
// the StoreStatus the window follows. It owns the controller (which opens the
// store when made) and hands out the recovery screen while the store failed.
#pragma once

#include "Corvak/Shell/StoreStatus.h"

namespace Corvak {

class PersistenceController;

class PersistenceStoreStatus final : public StoreStatus {
    Q_OBJECT
public:
    // Takes ownership of `controller` (reparents it to this object).
    explicit PersistenceStoreStatus(PersistenceController* controller, QObject* parent = nullptr);

    bool isReady() const override;
    QWidget* makeRecoveryView(QWidget* parent) override;
    PersistenceController& controller() const { return *m_controller; }

private:
    PersistenceController* m_controller;
};

} // namespace Corvak
