// A secret store held in memory, for tests and for running without a Secret
// Service. It keeps the rules of SecretStore and can be told to fail reads,
// writes or removals, so callers' failure paths can be tested. Operations
// complete without suspending.
#pragma once

#include "platform/OAuth/SecretStore.h"

#include <QMap>
#include <QPair>

namespace OAuth {

class MemorySecretStore final : public SecretStore {
public:
    QCoro::Task<SecretResult<std::optional<QByteArray>>> read(QString service, QString account) override;
    QCoro::Task<SecretResult<void>> write(QString service, QString account, QByteArray value) override;
    QCoro::Task<SecretResult<void>> remove(QString service, QString account) override;

    // Direct access, for tests and for callers that cannot wait (it ignores
    // the failure switches below).
    std::optional<QByteArray> value(const QString& service, const QString& account) const;
    void setValue(const QString& service, const QString& account, const QByteArray& value);
    void removeValue(const QString& service, const QString& account);
    int itemCount() const { return static_cast<int>(m_items.size()); }

    bool failReads = false;
    bool failWrites = false;
    bool failRemovals = false;
    int writeCount = 0;
    int removeCount = 0;

private:
    QMap<QPair<QString, QString>, QByteArray> m_items;
};

} // namespace OAuth
