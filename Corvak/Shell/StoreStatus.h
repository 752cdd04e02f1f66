// What the main window needs to know of the main store: whether it opened, and
// the recovery screen to show while it did not. The persistence controller
// implements it; until it does, ReadyStoreStatus stands in and the store counts
// as ready.
//
// The window follows stateChanged(): a store that becomes ready after a retry
// replaces the recovery screen without a relaunch. Main thread.
#pragma once

#include <QObject>

class QWidget;

namespace Corvak {

class StoreStatus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isReady() const = 0;
    // The recovery screen for the current failure; called only while not ready.
    virtual QWidget* makeRecoveryView(QWidget* parent) = 0;

signals:
    void stateChanged();
};

// The stand-in while no persistence controller exists: always ready.
class ReadyStoreStatus final : public StoreStatus {
    Q_OBJECT
public:
    using StoreStatus::StoreStatus;
    bool isReady() const override { return true; }
    QWidget* makeRecoveryView(QWidget*) override { return nullptr; }
};

} // namespace Corvak
