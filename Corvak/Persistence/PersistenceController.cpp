#include "Corvak/Persistence/PersistenceController.h"

#include "Corvak/Persistence/CorvakStorage.h"

namespace Corvak {

PersistenceController::PersistenceController(const CorvakStorage& storage, QObject* parent)
    : QObject(parent), m_storage(storage), m_state(openStore(storage)) {}

PersistenceController::PersistenceController(QObject* parent)
    : PersistenceController(CorvakStorage::standard(), parent) {}

std::optional<ObjectStore::Container> PersistenceController::container() const {
    if (const auto* container = std::get_if<ObjectStore::Container>(&m_state)) {
        return *container;
    }
    return std::nullopt;
}

std::optional<StoreLoadFailure> PersistenceController::failure() const {
    if (const auto* failure = std::get_if<StoreLoadFailure>(&m_state)) {
        return *failure;
    }
    return std::nullopt;
}

QString PersistenceController::failureDescription() const {
    const auto failed = failure();
    return failed ? failed->underlyingDescription : QString();
}

void PersistenceController::retry() {
    if (!m_recoveryError.isEmpty()) {
        m_recoveryError.clear();
        emit recoveryErrorChanged();
    }
    publish(openStore(m_storage));
}

void PersistenceController::backUpAndStartFresh() {
    if (isReady()) {
        return; // an open store is never moved from under its container
    }
    auto backup = m_storage.backUpStore(mainStoreName);
    if (!backup) {
        m_recoveryError = (backup.error().changedNothing
                               ? QStringLiteral("The backup could not be made, so nothing was changed. ")
                               : QStringLiteral("The backup stopped part-way and could not be undone. ")) +
                          backup.error().description;
        emit recoveryErrorChanged();
        return;
    }
    m_storage.print(QStringLiteral("[Persistence] Backed up the unreadable store to ") + *backup);
    retry();
}

void PersistenceController::publish(State state) {
    m_state = std::move(state);
    emit stateChanged();
    if (isReady()) {
        emit storeReady();
    } else {
        emit storeFailed();
    }
}

} // namespace Corvak

#include "moc_PersistenceController.cpp"
