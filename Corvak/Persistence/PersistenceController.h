// The owner of the main store for the life of the process. It opens the store
// once when made, publishes whether it is ready (with its container) or failed
// (with the failure), and carries out the recovery screen's two actions: open
// again, and back the unreadable store up into a dated folder and start with
// an empty one. Nothing is retried or backed up on its own.
//
// Signals: stateChanged() after every publication of the state, even when it
// is failed again; storeReady() or storeFailed() with it; recoveryErrorChanged()
// when the message of a failed backup appears or is cleared. A window mounts
// StoreRecoveryView while the state is failed and its content once ready.
//
// Lives on the main thread; opening and backing up are synchronous there.
#pragma once

#include "Corvak/Persistence/MainStore.h"

#include <QObject>
#include <QString>

#include <optional>
#include <variant>

namespace Corvak {

class CorvakStorage;

class PersistenceController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ isReady NOTIFY stateChanged)
    Q_PROPERTY(QString failureDescription READ failureDescription NOTIFY stateChanged)
    Q_PROPERTY(QString recoveryError READ recoveryError NOTIFY recoveryErrorChanged)

public:
    // The state: the ready store's container, or the failure.
    using State = StoreLoadResult;

    // Opens the main store of `storage` at once; the storage must outlive the controller.
    explicit PersistenceController(const CorvakStorage& storage, QObject* parent = nullptr);
    // The same with the process's standard storage.
    explicit PersistenceController(QObject* parent = nullptr);

    const State& state() const { return m_state; }
    bool isReady() const { return std::holds_alternative<ObjectStore::Container>(m_state); }
    std::optional<ObjectStore::Container> container() const;
    std::optional<StoreLoadFailure> failure() const;
    QString failureDescription() const;
    // The message of the last failed backup; empty when there is none.
    QString recoveryError() const { return m_recoveryError; }

public slots:
    void retry();
    void backUpAndStartFresh();

signals:
    void stateChanged();
    void storeReady();
    void storeFailed();
    void recoveryErrorChanged();

private:
    void publish(State state);

    const CorvakStorage& m_storage;
    State m_state;
    QString m_recoveryError;
};

} // namespace Corvak
