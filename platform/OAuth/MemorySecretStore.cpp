/*
 * Answers the store operations from a map keyed by service and account, after each has checked its
 * failure switch. The coroutines and the synchronous accessors share that map, so a value set one
 * way is seen the other.
 */
#include "platform/OAuth/MemorySecretStore.h"

namespace OAuth {

namespace {
// Names only the action, so neither the value nor the item's names reach the message.
SecretStoreError failure(const char* action) {
    return {-1, QStringLiteral("Could not %1 the keychain item: the store refused.").arg(QLatin1String(action))};
}
} // namespace

QCoro::Task<SecretResult<std::optional<QByteArray>>> MemorySecretStore::read(QString service, QString account) {
    if (failReads) {
        co_return tl::unexpected(failure("read"));
    }
    co_return value(service, account);
}

QCoro::Task<SecretResult<void>> MemorySecretStore::write(QString service, QString account, QByteArray value) {
    // Counts attempts, so a refused write is included.
    ++writeCount;
    if (failWrites) {
        co_return tl::unexpected(failure("write"));
    }
    m_items.insert({service, account}, value);
    co_return SecretResult<void>();
}

QCoro::Task<SecretResult<void>> MemorySecretStore::remove(QString service, QString account) {
    ++removeCount;
    if (failRemovals) {
        co_return tl::unexpected(failure("delete"));
    }
    // Removing a missing key changes nothing, so this still succeeds.
    removeValue(service, account);
    co_return SecretResult<void>();
}

// A stored empty value comes back as an empty QByteArray, distinct from nullopt for a missing
// item.
std::optional<QByteArray> MemorySecretStore::value(const QString& service, const QString& account) const {
    const auto it = m_items.constFind({service, account});
    if (it == m_items.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

void MemorySecretStore::setValue(const QString& service, const QString& account, const QByteArray& value) {
    m_items.insert({service, account}, value);
}

void MemorySecretStore::removeValue(const QString& service, const QString& account) {
    m_items.remove({service, account});
}

} // namespace OAuth
