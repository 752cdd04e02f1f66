// The demonstration mode of the app (`corvak --demo`): the app runs against the
// fake peers that scripts/run --demo starts on loopback, with synthetic market
// data, a signed-in demo user and a connected Schwab, and must not touch the
// user's own data:
// - its settings, data, cache and state folders are fresh temporary ones: the
//   XDG variables point there before anything reads them, so the user's
//   stores, preferences and configuration overlay stay untouched;
// - secrets live in memory instead of the user's keyring;
// - every host the app talks to must be on loopback, or it refuses to start
//   (nonLoopbackHosts, read through the same readers the services use);
// - it signs in the demo user with the credentials the peers handed over in
//   the environment ("CORVAK_DEMO_EMAIL", "CORVAK_DEMO_PASSWORD");
// - connecting Schwab again (after a disconnect) opens no browser: the fake
//   broker's authorize page is answered at once with its callback link;
// - connecting Robinhood opens no browser either: the fake Robinhood's
//   authorize page is followed to the app's loopback listener;
// - the research checkout is a copy, in the demonstration's folder, of the
//   fixture checkout with its scripts and an experiment log
//   ("CORVAK_RESEARCH_CHECKOUT", read when no workspace settings are stored),
//   or an empty folder of the demonstration when that is missing, never the
//   user's own checkout;
// - the window title and a banner say that demonstration data is shown.
// The app itself links no test code: the peers run in their own process.
#pragma once

#include "Corvak/Schwab/WebAuthenticationSession.h"

#include "platform/AppInfo/PropertyList.h"

#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace Corvak {
class RobinhoodConnection;
}

namespace Corvak::DemoMode {

inline constexpr const char* argument = "--demo";
inline constexpr const char* emailKey = "CORVAK_DEMO_EMAIL";
inline constexpr const char* passwordKey = "CORVAK_DEMO_PASSWORD";

struct Credentials {
    QString email;
    QString password;
};

// Whether the command line (without the program name) asks for the demonstration.
bool isRequested(const QStringList& arguments);

// The folder variables of a demonstration run: XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME and XDG_STATE_HOME, each its own folder under `base`.
QList<QPair<QString, QString>> folderVariables(const QString& base);

// Makes the folders of folderVariables(base) and points the variables at them
// for this process; call it before anything reads them (before the
// application object). False when a folder cannot be made.
bool useFolders(const QString& base);

// The research checkout of a demonstration run: the folder
// CORVAK_RESEARCH_CHECKOUT names (scripts/run --demo copies the fixture
// checkout there), or, when the variable is unset or names no folder, a new
// empty folder "research-checkout" under `base`, which the variable then
// names. So the studio, the Experiment Log and trade forensics never fall back
// to the user's own checkout. Call it with useFolders, before the workspace
// settings are read. False when the folder cannot be made.
bool useResearchCheckout(const QString& base);

// True for a URL whose host is a loopback address or "localhost".
bool isLoopback(const QUrl& url);

// Every host setting of `list` that is not on loopback, as "KEY: value": the
// back end (and so its realtime socket), the broker API (Schwab's own host
// when unset), the Google sign-in endpoints, and the update feed and the two
// legal pages (each of which may be empty). Empty when the demonstration may start.
QStringList nonLoopbackHosts(const AppInfo::PropertyList& list);


// The demo user's credentials, when both are present and not empty.
std::optional<Credentials> credentials(const QProcessEnvironment& environment);

// The callback link that ends a Schwab sign-in at the fake broker's authorize
// page: its "redirect_uri" with a code and the page's "state". None for a page
// that is not on loopback or has no "corvak" redirect.
std::optional<QUrl> schwabSignInCallback(const QUrl& authorizePage);
// A browser opener for the Schwab sign-in that hands schwabSignInCallback's
// link to `deliver` (after returning) instead of opening a browser.
BrowserAuthenticationSession::Opener schwabSignInOpener(std::function<void(const QUrl&)> deliver);

// A browser opener for sign-ins whose authorize page, on loopback, sends the
// browser back to the app's loopback listener at once (the fake Robinhood):
// it requests the page and follows its redirects while they stay on loopback,
// as a browser would, without opening one. Pages elsewhere are refused.
BrowserAuthenticationSession::Opener loopbackSignInOpener(QObject* context);

// Signs the demo user in to Robinhood once, the first time the connection
// finds a signed-in user with no saved sign-in, so the section opens on the
// demo account's reads.
void connectRobinhoodOnce(RobinhoodConnection& robinhood);

// "Corvak — Demonstration Data".
QString windowTitle();
// The banner's sentence.
QString bannerText();

} // namespace Corvak::DemoMode
