/*
 * Decides how the theme generator reaches its chat service and turns that decision into the list
 * of back ends offered to the user. A setup is built as the standard or demonstration one, kept
 * for the whole process, and read back when needed; the standard one is filled in if none was
 * installed. The standard setup also carries the callback that opens the API keys window. Install
 * a different setup before building the options, because they copy what they need from it.
 */
#include "Corvak/Shell/ThemeGeneratorModels.h"

#include "OnDeviceModel/LanguageModel.h"
#include "SettingsKit/Pages/APIKeyStorage.h"
#include "SettingsKit/Pages/APIKeysSettingsPage.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/AppInfo/SecureAddress.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QVBoxLayout>

namespace Corvak {

namespace {

// Empty until a setup is installed or first asked for. As a function-local static, it is created
// on first use.
std::optional<ThemeGeneratorSetup>& installedSetup() {
    static std::optional<ThemeGeneratorSetup> setup;
    return setup;
}

} // namespace

ThemeGeneratorSetup standardThemeGeneratorSetup(const AppInfo::PropertyList& settings) {
    return {QObject::tr("Chat completions (OpenAI key)"), PeloxComponents::ChatCompletionsBackend::baseURL(settings),
            []() -> QCoro::Task<std::optional<QString>> {
                // The key is read each time it is asked for, so one saved after this setup was
                // built is still found.
                co_return co_await SettingsKit::APIKeyStorage::keychain()->readKey(SettingsKit::APIKeyType::openai);
            },
            false, [](QWidget* owner) { openAPIKeysWindow(owner); }};
}

std::optional<ThemeGeneratorSetup> demoThemeGeneratorSetup(const AppInfo::PropertyList& settings,
                                                           const QProcessEnvironment& environment) {
    const QString key = environment.value(QLatin1String(demoChatCompletionsKey));
    const std::optional<QString> base =
        settings.string(QLatin1String(PeloxComponents::ChatCompletionsBackend::baseURLPropertyKey));
    // Without both a key and an address there is no demonstration, and the caller gets nothing
    // back.
    if (key.isEmpty() || !base) return std::nullopt;
    const QUrl url(*base, QUrl::StrictMode);
    // The demonstration never sends anything off this computer.
    if (!url.isValid() || !AppInfo::SecureAddress::isLoopbackHost(url.host()) ||
        PeloxComponents::ChatCompletionsBackend::baseURL(settings) != url) {
        // The last comparison also refuses an address that the back end itself would resolve
        // differently from the one checked here.
        return std::nullopt;
    }
    // The key is captured by value because the closure outlives this call. No callback for opening
    // the keys window is given.
    return ThemeGeneratorSetup{QObject::tr("Chat completions (demonstration server)"), url,
                               [key]() -> QCoro::Task<std::optional<QString>> { co_return key; }, true};
}

// The reference stays bound to the stored setup, so a later useThemeGeneratorSetup() changes what
// it shows. Copy it to keep the earlier values.
const ThemeGeneratorSetup& themeGeneratorSetup() {
    if (!installedSetup()) installedSetup() = standardThemeGeneratorSetup(AppInfo::PropertyList::main());
    return *installedSetup();
}

void useThemeGeneratorSetup(ThemeGeneratorSetup setup) { installedSetup() = std::move(setup); }

QSize apiKeysWindowSize(const QSize& available) {
    const QSize wanted(560, 720);
    if (!available.isValid() || available.isEmpty()) {
        return wanted;
    }
    // Room for the title bar and the frame the window manager adds.
    constexpr int frameAllowance = 48;
    // The minimum is applied last and wins over the screen: 1280 by 600 gives 560 by 552, but 300
    // by 200 gives 320 by 240.
    return wanted.boundedTo(QSize(available.width() - frameAllowance, available.height() - frameAllowance))
        .expandedTo(QSize(320, 240));
}

QWidget* openAPIKeysWindow(QWidget* owner) {
    // Closing deletes the dialog, which resets this pointer, so the next call builds a new one.
    // While it is open, later calls reuse it, whatever their owner.
    static QPointer<QDialog> open;
    if (!open) {
        open = new QDialog(owner ? owner->window() : nullptr);
        open->setObjectName(QStringLiteral("apiKeysWindow"));
        open->setWindowTitle(QObject::tr("API Keys"));
        open->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(open);
        layout->setContentsMargins(0, 0, 0, 0);
        // The page is as tall as its rows (well over a laptop's screen), so
        // the window scrolls it rather than growing to its height.
        auto* scroll = new QScrollArea(open);
        scroll->setObjectName(QStringLiteral("apiKeysScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(new SettingsKit::APIKeysSettingsPage(scroll));
        layout->addWidget(scroll);
        // Sizes the window for the owner's screen, which may not be the primary one. With no
        // screen at all, the empty size selects the preferred dimensions.
        QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        open->resize(apiKeysWindowSize(screen ? screen->availableGeometry().size() : QSize()));
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

QList<PeloxComponents::ThemeGeneratorBackendOption> themeGeneratorBackends(const ThemeGeneratorSetup& setup,
                                                                           QNetworkAccessManager* network) {
    using namespace PeloxComponents;
    ThemeGeneratorBackendOption samples{QObject::tr("Sample replies (offline)"), [] { return std::make_shared<MockBackend>(); }};
    // Address and key reader are copied into the factory, but the network manager is only pointed
    // to and must outlive it.
    ThemeGeneratorBackendOption chat{setup.chatTitle, [network, base = setup.chatBaseURL, keys = setup.keys] {
                                         return std::make_shared<ChatCompletionsBackend>(network, base, keys);
                                     }};
    chat.openKeys = setup.openKeys;
    // This platform ships no on-device model unless one was installed; then
    // the option works through it.
    ThemeGeneratorBackendOption onDevice{QObject::tr("On-device model"), [] { return std::make_shared<OnDeviceModelBackend>(); }};
    // An unavailable model stays in the list with a reason. Availability is tested once, when the
    // list is built.
    if (!OnDeviceModel::systemLanguageModel()->isAvailable()) {
        onDevice.unavailableReason = QObject::tr("No on-device language model is available on this computer.");
    }
    QList<ThemeGeneratorBackendOption> options;
    if (setup.chatFirst) {
        options = {chat, samples, onDevice};
    } else {
        options = {samples, chat, onDevice};
    }
    return options;
}

} // namespace Corvak
