/*
 * Prepares a process to run on synthetic data and answers its sign-ins without a browser. The
 * setup functions change environment variables of the process and report failure by returning
 * false, leaving the decision to stop to the caller. One loopback test underlies the rest: it
 * checks the configured hosts, the authorize pages and each redirect. The two openers return
 * whether they took the page, and the outcome of the sign-in arrives later through the event loop.
 */
#include "Corvak/Demo/DemoMode.h"

#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnection.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Schwab/SchwabOAuthConfig.h"

#include "PeloxAuth/AppConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

namespace Corvak::DemoMode {

bool isRequested(const QStringList& arguments) {
    // Matches a whole argument with exact case, so "--demo=1" does not count.
    return arguments.contains(QString::fromLatin1(argument));
}

QList<QPair<QString, QString>> folderVariables(const QString& base) {
    const QDir folder(base);
    return {{QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config"))},
            {QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data"))},
            {QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache"))},
            {QStringLiteral("XDG_STATE_HOME"), folder.filePath(QStringLiteral("state"))}};
}

// Each variable is set only after its folder exists. On failure the variables already handled stay
// changed, so the caller should not carry on as a normal run.
bool useFolders(const QString& base) {
    for (const auto& [name, path] : folderVariables(base)) {
        if (!QDir().mkpath(path)) {
            return false;
        }
        qputenv(name.toLatin1().constData(), QFile::encodeName(path));
    }
    return true;
}

bool useResearchCheckout(const QString& base) {
    // An unset variable reads as an empty path, which is no folder, so it takes the same route as
    // a wrong name.
    if (QFileInfo(qEnvironmentVariable(researchCheckoutVariable)).isDir()) {
        return true;
    }
    const QString own = QDir(base).filePath(QStringLiteral("research-checkout"));
    if (!QDir().mkpath(own)) {
        return false;
    }
    qputenv(researchCheckoutVariable, QFile::encodeName(own));
    return true;
}

bool isLoopback(const QUrl& url) {
    const auto host = url.host();
    // A URL without a host, such as an empty setting, counts as not loopback.
    if (host.isEmpty()) {
        return false;
    }
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Required hosts and optional pages follow different rules. An empty SUPABASE_URL is reported as
// "SUPABASE_URL: (not set)", whereas an empty PrivacyPolicyURL is accepted.
QStringList nonLoopbackHosts(const AppInfo::PropertyList& list) {
    const PeloxAuth::AppConfig config(list);
    const QList<QPair<QString, QString>> hosts{
        {QStringLiteral("SUPABASE_URL"), config.supabaseURL},
        {QStringLiteral("SCHWAB_API_ORIGIN"), SchwabOAuthConfig::apiOrigin(list)},
        {QStringLiteral("GOOGLE_AUTHORIZATION_ENDPOINT"), config.googleAuthorizationEndpoint},
        {QStringLiteral("GOOGLE_TOKEN_ENDPOINT"), config.googleTokenEndpoint},
        {QStringLiteral("GOOGLE_SCOPE_HOST"), config.googleScopeHost},
    };
    QStringList problems;
    for (const auto& [key, value] : hosts + RobinhoodConnection::hostSettings(list)) {
        if (!isLoopback(QUrl(value))) {
            problems << key + QStringLiteral(": ") + (value.isEmpty() ? QStringLiteral("(not set)") : value);
        }
    }
    // No update feed or legal page is fine; one elsewhere is not.
    for (const char* key : {"UpdateFeedURL", "PrivacyPolicyURL", "TermsOfServiceURL"}) {
        const auto name = QString::fromLatin1(key);
        const auto address = list.string(name).value_or(QString()).trimmed();
        if (!address.isEmpty() && !isLoopback(QUrl(address))) {
            problems << name + QStringLiteral(": ") + address;
        }
    }
    return problems;
}

std::optional<Credentials> credentials(const QProcessEnvironment& environment) {
    Credentials found{environment.value(QString::fromLatin1(emailKey)), environment.value(QString::fromLatin1(passwordKey))};
    // An email without a password, or the reverse, counts as no credentials at all.
    if (found.email.isEmpty() || found.password.isEmpty()) {
        return std::nullopt;
    }
    return found;
}

std::optional<QUrl> schwabSignInCallback(const QUrl& authorizePage) {
    if (!isLoopback(authorizePage)) {
        return std::nullopt;
    }
    const QUrlQuery page(authorizePage);
    // Strict parsing makes a malformed redirect invalid instead of repairing it, so the next check
    // turns it down.
    QUrl callback(page.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), QUrl::StrictMode);
    if (!callback.isValid() || callback.scheme() != QLatin1String(SchwabOAuthConfig::callbackScheme)) {
        return std::nullopt;
    }
    // The state goes back percent-encoded, so no "+" or "&" in it can change its meaning.
    const auto state = QUrl::toPercentEncoding(page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    // setQuery replaces any query the redirect already had. A state of "a+b&c" goes back as
    // "state=a%2Bb%26c".
    callback.setQuery(QStringLiteral("code=demo-authorization-code&state=") + QString::fromLatin1(state), QUrl::StrictMode);
    return callback;
}

BrowserAuthenticationSession::Opener schwabSignInOpener(std::function<void(const QUrl&)> deliver) {
    return [deliver = std::move(deliver)](const QUrl& page) {
        const auto callback = schwabSignInCallback(page);
        if (!callback) {
            // False tells the caller that the page was not taken, and deliver is not called.
            return false;
        }
        // After the sign-in has started waiting for its callback.
        QTimer::singleShot(0, [deliver, link = *callback] { deliver(link); });
        return true;
    };
}

// The guarded pointer lets the opener outlive its context: once that object is gone, pages are
// refused instead of a dead parent being used.
BrowserAuthenticationSession::Opener loopbackSignInOpener(QObject* context) {
    return [context = QPointer<QObject>(context)](const QUrl& page) {
        if (!context || !isLoopback(page)) {
            return false;
        }
        // One request per sign-in; the manager goes with its reply.
        auto* network = new QNetworkAccessManager(context);
        QNetworkRequest request(page);
        // Under this policy a redirect is followed only after redirectAllowed is emitted, which
        // gives the handler below the chance to check each target first.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        auto* reply = network->get(request);
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& next) {
            if (isLoopback(next)) {
                emit reply->redirectAllowed();
            } else {
                // Aborting also emits finished, so the clean-up below runs for a refused redirect
                // too.
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, network, [network, reply] {
            // Both are released with deleteLater because the reply is still emitting its signal at
            // this point.
            reply->deleteLater();
            network->deleteLater();
        });
        // True means the request was started. Its result is not examined here; the app's listener
        // receives the callback if the redirects reach it.
        return true;
    };
}

// Acts on state changes that come after this call and does not look at the current state, so it
// must be called before the change it is meant to catch.
void connectRobinhoodOnce(RobinhoodConnection& robinhood) {
    auto& service = robinhood.service();
    // The handler must disconnect itself, but its connection exists only once connect has
    // returned. The shared holder is captured first and filled afterwards.
    auto watch = std::make_shared<QMetaObject::Connection>();
    const auto signIn = robinhood.environment(nullptr)->signIn;
    *watch = QObject::connect(&service, &RobinhoodAuthService::stateChanged, &service, [watch, signIn, &service] {
        // Other states, or a missing user, leave the watch in place for a later change.
        if (service.state().kind != RobinhoodConnectionState::Kind::notConnected || !service.userID()) {
            return;
        }
        // Disconnects before signing in, so state changes caused by the sign-in, or a later
        // disconnect by the user, do not start another one.
        QObject::disconnect(*watch);
        // The sign-in's outcome shows through the service.
        auto running = signIn(service);
    });
}

QString windowTitle() {
    return QStringLiteral("Corvak — Demonstration Data");
}

QString bannerText() {
    return QStringLiteral("Demonstration data: the market, the account and the user are synthetic and served on this "
                          "computer. Nothing reaches a real account.");
}

} // namespace Corvak::DemoMode
