// The browser half of an OAuth sign-in: open the authorize page and wait for
// the redirect to the app's own scheme.
//
// On the desktop the system browser cannot report that the user gave up, so
// BrowserAuthenticationSession ends in one of four ways: the callback URL
// arrives (the URL router hands it over with deliverCallback), the user
// presses Cancel (cancel(), no error text), the time-out passes on the
// injected clock, or the browser cannot be opened. A session never waits
// forever. One sign-in at a time per session object; main thread.
#pragma once

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationSource.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <tl/expected.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace Corvak {

struct WebAuthenticationError {
    enum class Kind { cancelledByUser, timedOut, browserUnavailable };
    Kind kind = Kind::cancelledByUser;

    // The user's sentence; empty for a cancellation by the user.
    QString description() const;
};

class WebAuthenticationSession {
public:
    virtual ~WebAuthenticationSession() = default;

    // Opens `url` and resolves with the callback URL of `callbackScheme`.
    virtual QCoro::Task<tl::expected<QUrl, WebAuthenticationError>> authenticate(QUrl url, QString callbackScheme) = 0;
    // True while authenticate() waits for its callback.
    virtual bool isWaiting() const = 0;
    // Hands a callback URL to the waiting sign-in; false when none waits or
    // the scheme is not the one it waits for.
    virtual bool deliverCallback(const QUrl& url) = 0;
    // Ends the waiting sign-in as cancelled by the user.
    virtual void cancel() = 0;
};

class BrowserAuthenticationSession final : public QObject, public WebAuthenticationSession {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl&)>;

    static constexpr std::chrono::minutes defaultTimeout{5};

    // The default opener is the desktop's browser (Desktop::open).
    explicit BrowserAuthenticationSession(const Clock::TimeSource& clock, Opener opener = {},
                                          Clock::Duration timeout = defaultTimeout, QObject* parent = nullptr);
    ~BrowserAuthenticationSession() override;

    QCoro::Task<tl::expected<QUrl, WebAuthenticationError>> authenticate(QUrl url, QString callbackScheme) override;
    bool isWaiting() const override;
    bool deliverCallback(const QUrl& url) override;
    void cancel() override;

    struct Pending;

private:
    const Clock::TimeSource& m_clock;
    Opener m_opener;
    Clock::Duration m_timeout;
    std::shared_ptr<Pending> m_pending;
};

} // namespace Corvak
