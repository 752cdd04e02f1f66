#include "Corvak/Schwab/SchwabSetup.h"

#include "Corvak/Schwab/SchwabOAuthConfig.h"
#include "Corvak/Shell/AppConfiguration.h"

#include "SchwabKit/SchwabAuthError.h"
#include "SharedInterfaces/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace Corvak {

namespace {

// Schwab takes only https callbacks: the back end's function
// schwab-auth-callback is registered, and it hands the sign-in on to
// corvak://schwab/callback.
constexpr const char* callbackAddress =
    "the https callback registered with Schwab: your back end's address and /functions/v1/schwab-auth-callback";

QString tr(const char* text) {
    return QCoreApplication::translate("Corvak::SchwabSetup", text);
}

QString shownPath(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const QString home = QDir::cleanPath(QDir::homePath());
    return clean.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + clean.mid(home.size()) : clean;
}

struct SchwabSetupKey {
    using Value = SchwabSetup;
    static Value defaultValue() { return SchwabSetup::of(AppInfo::PropertyList::main()); }
};

} // namespace

SchwabSetup SchwabSetup::of(const AppInfo::PropertyList& list) {
    SchwabSetup setup;
    setup.clientIdMissing = !SchwabOAuthConfig::clientIdIn(list).has_value();
    setup.callbackURLMissing = !SchwabOAuthConfig::callbackURLIn(list).has_value();
    setup.backendOff = !AppConfiguration::isSupabaseConfigured(list);
    setup.settingsFile = shownPath(AppInfo::PropertyList::userOverlayPath());
    return setup;
}

QString schwabSetupText(const SchwabSetup& setup) {
    if (setup.isComplete()) {
        return QString::fromStdString(SchwabKit::SchwabAuthError::corvakSessionUnavailable().description());
    }
    const QString callback = QString::fromLatin1(callbackAddress);
    QStringList sentences;
    if (setup.clientIdMissing && setup.callbackURLMissing) {
        sentences << tr("Add SCHWAB_CLIENT_ID (your Schwab app's key) and SCHWAB_CALLBACK_URL (%1) to %2, or set "
                        "them as environment variables.")
                         .arg(callback, setup.settingsFile);
    } else if (setup.clientIdMissing) {
        sentences << tr("Add SCHWAB_CLIENT_ID (your Schwab app's key) to %1, or set it as an environment variable.")
                         .arg(setup.settingsFile);
    } else if (setup.callbackURLMissing) {
        sentences << tr("Add SCHWAB_CALLBACK_URL (%1) to %2, or set it as an environment variable.")
                         .arg(callback, setup.settingsFile);
    }
    if (setup.backendOff) {
        sentences << (setup.clientIdMissing || setup.callbackURLMissing
                          ? tr("The sign-in also needs the back end: set EnableSupabase to YES, SUPABASE_URL and "
                               "SUPABASE_ANON_KEY the same way.")
                          : tr("The sign-in runs through the back end, which is off: set EnableSupabase to YES, "
                               "SUPABASE_URL and SUPABASE_ANON_KEY in %1 or as environment variables.")
                                .arg(setup.settingsFile));
    }
    // Steps a user follows, one a line, then the note and the one way to try
    // every section without an account, its command whole on a line of its own.
    sentences << tr("Start Corvak again.");
    QStringList lines;
    for (qsizetype step = 0; step < sentences.size(); ++step) {
        lines << QStringLiteral("%1. %2").arg(step + 1).arg(sentences[step]);
    }
    lines << QString() << tr("The client secret belongs in the back end's Schwab functions, never in the app.")
          << tr("To try every section without a Schwab account, start the demonstration instead:")
          << QStringLiteral("scripts/run --demo");
    return lines.join(QLatin1Char('\n'));
}

void setSchwabSetup(QWidget* widget, SchwabSetup setup) {
    SharedInterfaces::setEnvironment<SchwabSetupKey>(widget, std::move(setup));
}

SchwabSetup schwabSetup(const QWidget* widget) {
    return SharedInterfaces::environment<SchwabSetupKey>(widget);
}

} // namespace Corvak
