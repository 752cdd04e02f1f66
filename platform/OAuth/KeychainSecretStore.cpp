#include "platform/OAuth/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>

#include <memory>

namespace OAuth {

namespace {

// Runs a job to its end. The job is owned here (no auto-delete), so it cannot
// vanish while the coroutine waits for its signal.
QCoro::Task<> run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

SecretStoreError errorOf(const QKeychain::Job& job, const char* action) {
    return {static_cast<int>(job.error()),
            QStringLiteral("Could not %1 the keychain item: %2").arg(QLatin1String(action), job.errorString())};
}

} // namespace

QCoro::Task<SecretResult<std::optional<QByteArray>>> KeychainSecretStore::read(QString service, QString account) {
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(service);
    job->setKey(account);
    co_await run(*job);
    if (job->error() == QKeychain::EntryNotFound) {
        co_return std::optional<QByteArray>();
    }
    if (job->error() != QKeychain::NoError) {
        co_return tl::unexpected(errorOf(*job, "read"));
    }
    co_return std::optional<QByteArray>(job->binaryData());
}

QCoro::Task<SecretResult<void>> KeychainSecretStore::write(QString service, QString account, QByteArray value) {
    auto job = std::make_unique<QKeychain::WritePasswordJob>(service);
    job->setKey(account);
    job->setBinaryData(value);
    co_await run(*job);
    if (job->error() != QKeychain::NoError) {
        co_return tl::unexpected(errorOf(*job, "write"));
    }
    co_return SecretResult<void>();
}

QCoro::Task<SecretResult<void>> KeychainSecretStore::remove(QString service, QString account) {
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(service);
    job->setKey(account);
    co_await run(*job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        co_return tl::unexpected(errorOf(*job, "delete"));
    }
    co_return SecretResult<void>();
}

} // namespace OAuth
