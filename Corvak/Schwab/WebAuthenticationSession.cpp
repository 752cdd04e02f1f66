#include "Corvak/Schwab/WebAuthenticationSession.h"

#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/detail/Waiter.h"
#include "platform/Desktop/DesktopOpener.h"


namespace Corvak {

QString WebAuthenticationError::description() const {
    switch (kind) {
    case Kind::cancelledByUser:
        return {};
    case Kind::timedOut:
        return QStringLiteral("The sign-in page didn't come back in time. Use Connect Schwab to try again.");
    case Kind::browserUnavailable:
        return QStringLiteral("Corvak couldn't open your web browser for the sign-in.");
    }
    return {};
}

// The state of one waiting sign-in, shared with the waiting coroutine so that
// whichever ending comes first settles it and the others find it settled.
struct BrowserAuthenticationSession::Pending {
    using Outcome = tl::expected<QUrl, WebAuthenticationError>;

    QString scheme;
    Concurrency::CancellationSource timeout;
    std::shared_ptr<Concurrency::detail::Waiter<Outcome>> waiter = Concurrency::detail::Waiter<Outcome>::create();

    bool isSettled() const { return waiter->isSettled(); }
    void settle(Outcome value) {
        if (waiter->isSettled()) {
            return;
        }
        timeout.cancel();
        waiter->settle(std::move(value));
    }
};

namespace {

QCoro::Task<> expireAfter(std::shared_ptr<BrowserAuthenticationSession::Pending> pending,
                          const Clock::TimeSource* clock, Clock::Duration wait);

} // namespace

BrowserAuthenticationSession::BrowserAuthenticationSession(const Clock::TimeSource& clock, Opener opener,
                                                           Clock::Duration timeout, QObject* parent)
    : QObject(parent), m_clock(clock), m_opener(std::move(opener)), m_timeout(timeout) {
    if (!m_opener) {
        m_opener = [](const QUrl& url) { return Desktop::open(url); };
    }
}

BrowserAuthenticationSession::~BrowserAuthenticationSession() {
    cancel();
}

QCoro::Task<tl::expected<QUrl, WebAuthenticationError>> BrowserAuthenticationSession::authenticate(QUrl url,
                                                                                                    QString callbackScheme) {
    // A sign-in already waiting ends as cancelled: the newer one owns the session.
    cancel();
    auto pending = std::make_shared<Pending>();
    pending->scheme = callbackScheme;
    m_pending = pending;
    if (!m_opener(url)) {
        pending->settle(tl::unexpected(WebAuthenticationError{WebAuthenticationError::Kind::browserUnavailable}));
    } else {
        expireAfter(pending, &m_clock, m_timeout);
    }
    // Nothing of `this` is touched after the await: the session may be gone.
    auto outcome = co_await Concurrency::detail::wait(pending->waiter);
    co_return outcome;
}

bool BrowserAuthenticationSession::isWaiting() const {
    return m_pending && !m_pending->isSettled();
}

bool BrowserAuthenticationSession::deliverCallback(const QUrl& url) {
    if (!isWaiting() || url.scheme() != m_pending->scheme) {
        return false;
    }
    auto pending = m_pending;
    pending->settle(url);
    return true;
}

void BrowserAuthenticationSession::cancel() {
    if (isWaiting()) {
        auto pending = m_pending;
        pending->settle(tl::unexpected(WebAuthenticationError{WebAuthenticationError::Kind::cancelledByUser}));
    }
}

namespace {

// Runs beside the wait; settling the sign-in cancels it.
QCoro::Task<> expireAfter(std::shared_ptr<BrowserAuthenticationSession::Pending> pending,
                          const Clock::TimeSource* clock, Clock::Duration wait) {
    const auto token = pending->timeout.token();
    const bool elapsed = co_await Concurrency::sleep(*clock, wait, token);
    if (elapsed) {
        pending->settle(tl::unexpected(WebAuthenticationError{WebAuthenticationError::Kind::timedOut}));
    }
}

} // namespace

} // namespace Corvak

#include "moc_WebAuthenticationSession.cpp"
