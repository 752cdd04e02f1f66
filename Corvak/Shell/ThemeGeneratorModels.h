// The models the theme generator offers, and where each gets what it needs:
// the canned sample replies (always there, offline); the chat-completions
// service at the address the product settings hold (Settings, or the
// environment) with a key; and the on-device model, listed as unavailable,
// with the model's reason, when this computer has none.
//
// The app reads the key from the API keys page's keyring item on every
// request; when there is none, the generator's error offers "Open API Keys",
// which opens that page in a window of its own (openAPIKeysWindow), so the key
// can be added where the error is shown. The demonstration (`corvak --demo`)
// instead talks to the demonstration peers' chat-completions API, on
// loopback, with the per-run key those peers hand over in the environment,
// and lists it first, so the generator can be tried without an account.
// Main thread.
#pragma once

#include "PeloxComponents/ThemeGenerator/ThemeGenerationBackend.h"
#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QWidget;
class QProcessEnvironment;

namespace AppInfo {
class PropertyList;
}

namespace Corvak {

struct ThemeGeneratorSetup {
    // The chat-completions option's name and base address ("…/v1").
    QString chatTitle;
    QUrl chatBaseURL;
    PeloxComponents::ChatCompletionsBackend::KeyProvider keys;
    // Whether the chat-completions model comes before the sample replies.
    bool chatFirst = false;
    // Opens where the chat-completions key is kept, over a widget; none when
    // the key is not the user's to change.
    std::function<void(QWidget* owner)> openKeys = {};
};

// The environment variable that holds the demonstration peers' key.
inline constexpr const char* demoChatCompletionsKey = "CORVAK_DEMO_CHAT_COMPLETIONS_KEY";

// The app's: the settings' base address and the OpenAI key of the API keys
// page, which its missing-key error opens (openAPIKeysWindow).
ThemeGeneratorSetup standardThemeGeneratorSetup(const AppInfo::PropertyList& settings);
// The demonstration's: the settings' base address, which must be on loopback,
// and the key of `environment`; nothing when either is missing. Its key is
// handed over, so its errors open no key page.
std::optional<ThemeGeneratorSetup> demoThemeGeneratorSetup(const AppInfo::PropertyList& settings,
                                                           const QProcessEnvironment& environment);

// The setup the Settings window's generators use: the standard one for the
// main property list until another is put in place.
const ThemeGeneratorSetup& themeGeneratorSetup();
void useThemeGeneratorSetup(ThemeGeneratorSetup setup);

// Opens the API keys page over the keyring in a window over `owner`'s
// window (one at a time: a second call raises the open one).
QWidget* openAPIKeysWindow(QWidget* owner);
// That window's size: 560 by 720, smaller where the screen's free area
// (`available`) leaves less room with the window's frame.
QSize apiKeysWindowSize(const QSize& available);

// The generator's models for `setup`, their requests going through `network`.
QList<PeloxComponents::ThemeGeneratorBackendOption> themeGeneratorBackends(const ThemeGeneratorSetup& setup,
                                                                           QNetworkAccessManager* network);

} // namespace Corvak
