/*
 * Turns the keyring's asynchronous jobs into blocking calls. Each operation creates a RunningJob,
 * sets the account as the job's key, runs it in a nested event loop, and then translates the job's
 * error code into a result. A time-out is reported as an error but does not cancel the job, which
 * may still take effect later.
 */
#include "SharedInterfaces/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace SharedInterfaces {

namespace {

// Owns a job while it runs. A job the keyring has not answered by the time
// limit stays alive until it finishes and then deletes itself, because the
// keyring's answer still arrives at it.
template <typename JobType>
class RunningJob {
public:
    // Automatic deletion is turned off because the caller still reads the error and the data from
    // the job after it has finished.
    explicit RunningJob(const QString& service) : m_job(new JobType(service)) { m_job->setAutoDelete(false); }
    ~RunningJob() {
        if (m_finished) {
            delete m_job;
        } else {
            // The job is its own receiver here, so the connection does not depend on this wrapper,
            // which is about to go.
            QObject::connect(m_job, &QKeychain::Job::finished, m_job, &QObject::deleteLater);
        }
    }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;

    JobType* operator->() const { return m_job; }
    const JobType& get() const { return *m_job; }

    // Starts the job and waits for its end; false on time-out.
    bool run(std::chrono::milliseconds timeout) {
        QEventLoop loop;
        QObject::connect(m_job, &QKeychain::Job::finished, &loop, [this, &loop] {
            m_finished = true;
            loop.quit();
        });
        QTimer timer;
        timer.setSingleShot(true);
        // The timer ends the same loop without setting m_finished, and that is how run() tells a
        // time-out from an answer.
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        m_job->start();
        // Covers a job that finishes inside start(): quitting a loop that is not yet running has
        // no effect, so entering it now would wait for the whole time limit.
        if (!m_finished) {
            timer.start(timeout);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // From here on a late answer no longer reaches the lambda. m_finished keeps the value
        // returned below, and the destructor picks its branch by it.
        QObject::disconnect(m_job, &QKeychain::Job::finished, &loop, nullptr);
        return m_finished;
    }

private:
    JobType* m_job;
    bool m_finished = false;
};

SecretStoreError timeoutError(const QString& account) {
    return {QStringLiteral("The keychain did not answer in time for \"%1\".").arg(account)};
}

SecretStoreError jobError(const QKeychain::Job& job, const QString& account) {
    return {QStringLiteral("The keychain refused \"%1\": %2").arg(account, job.errorString())};
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service)), m_timeout(timeout) {}

tl::expected<std::optional<QString>, SecretStoreError> KeychainSecretStore::read(const QString& account) {
    RunningJob<QKeychain::ReadPasswordJob> job(m_service);
    job->setKey(account);
    if (!job.run(m_timeout)) {
        return tl::unexpected(timeoutError(account));
    }
    // A missing entry is an ordinary outcome and must be tested before the general error check,
    // which would otherwise report it as a refusal.
    if (job->error() == QKeychain::EntryNotFound) {
        return std::optional<QString>();
    }
    if (job->error() != QKeychain::NoError) {
        return tl::unexpected(jobError(job.get(), account));
    }
    return std::optional<QString>(job->textData());
}

tl::expected<void, SecretStoreError> KeychainSecretStore::write(const QString& account, const QString& secret) {
    RunningJob<QKeychain::WritePasswordJob> job(m_service);
    job->setKey(account);
    job->setTextData(secret);
    if (!job.run(m_timeout)) {
        return tl::unexpected(timeoutError(account));
    }
    if (job->error() != QKeychain::NoError) {
        return tl::unexpected(jobError(job.get(), account));
    }
    return {};
}

tl::expected<void, SecretStoreError> KeychainSecretStore::remove(const QString& account) {
    RunningJob<QKeychain::DeletePasswordJob> job(m_service);
    job->setKey(account);
    if (!job.run(m_timeout)) {
        return tl::unexpected(timeoutError(account));
    }
    // An entry that is already gone counts as removed, so removing twice succeeds.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        return tl::unexpected(jobError(job.get(), account));
    }
    return {};
}

} // namespace SharedInterfaces
