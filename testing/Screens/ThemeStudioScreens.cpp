// The theme marketplace, a theme's detail sheet, the preview cards and the AI theme generator in
// its four states (empty, working, result, error), as the developer pages of
// Settings show them.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Shell/ThemeGeneratorModels.h"
#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/ThemeGenerator/ThemeGenerationBackend.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"
#include "PeloxComponents/ThemeScreens/ThemeDetailSheet.h"
#include "PeloxComponents/ThemeScreens/ThemeEntryPoints.h"
#include "PeloxComponents/ThemeScreens/ThemeMarketplaceView.h"
#include "PeloxComponents/ThemeScreens/ThemePreviewRenderer.h"
#include "PeloxComponents/ThemeMarketplace/ThemeBootstrapper.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QNetworkAccessManager>
#include <QVBoxLayout>

namespace Screens {

namespace {

using namespace std::chrono_literals;
using namespace PeloxComponents;

// The shared marketplace as the app fills it at start: the kit's theme packs.
ThemeMarketplaceRegistry& themeStudioMarketplace() {
    // The registry is shared by the whole process, so the packs go in only while its unfiltered
    // list is empty. A second screen that calls this finds the entries in place and registers
    // nothing.
    auto& shared = ThemeMarketplaceRegistry::shared();
    if (shared.entries(ThemeMarketplaceCategory::all, {}).isEmpty()) {
        ThemeBootstrapper::registerMarketplacePacks(ResourceBundle::kit(), {});
    }
    return shared;
}

// Takes over `view` as a raw pointer: setParent hands it to the window, which deletes it with its
// other children. The caller supplies the window, so it can pass one that already owns objects the
// view depends on, as the preview cards screen does. The theme manager is attached last, with the
// view already inside.
std::unique_ptr<QWidget> themeStudioWindow(QWidget* view, std::unique_ptr<QWidget> window) {
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    view->setParent(window.get());
    layout->addWidget(view);
    withThemeManager(window.get(), ThemeManager::shared());
    return window;
}

// Offers a single mock backend, and runs `prepare` once the view sits in its themed window and
// before the fixture settles. `prepare` is called here and not stored, so it may capture by
// reference. `mockDelay` against the 200 ms settle decides whether a started generation is still
// pending when the screen is returned.
std::unique_ptr<QWidget> generatorScreen(ScreenFixture& fixture, const std::function<void(AIThemeGeneratorView&)>& prepare,
                                         std::chrono::milliseconds mockDelay = 500ms) {
    // The factory outlives this call inside the view, so it holds its own copy of the delay.
    auto* view = new AIThemeGeneratorView(
        {{QStringLiteral("Sample replies (offline)"), [mockDelay] { return std::make_shared<MockBackend>(mockDelay, [] { return 1; }); }}});
    auto window = themeStudioWindow(view, std::make_unique<QWidget>());
    prepare(*view);
    fixture.settle(200ms);
    return window;
}

} // namespace

void registerThemeStudioScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("theme-marketplace"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        // Called for its effect alone: the view's constructor then runs after the shared manager
        // has first been asked for, while themeStudioWindow asks only once the view exists.
        ThemeManager::shared();
        auto window = themeStudioWindow(new ThemeMarketplaceView(themeStudioMarketplace()), std::make_unique<QWidget>());
        fixture.settle(200ms);
        return window;
    });
    screens.add(QStringLiteral("theme-marketplace-dark-search"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        ThemeManager::shared();
        auto* view = new ThemeMarketplaceView(themeStudioMarketplace());
        auto window = themeStudioWindow(view, std::make_unique<QWidget>());
        // Category and query narrow the list together; the query is worded to match no theme, so
        // the page shows its empty search result.
        view->setCategory(ThemeMarketplaceCategory::dark);
        view->setQuery(QStringLiteral("no such theme"));
        fixture.settle(200ms);
        return window;
    });
    screens.add(QStringLiteral("theme-detail-sheet"), {560, 780}, [](ScreenFixture& fixture) {
        ThemeManager::shared();
        // first() needs a non-empty list, so an empty registry gives an entry made from the
        // universal default tokens instead.
        const auto& entries = ThemeMarketplaceRegistry::shared().entries();
        MarketplaceThemeEntry entry = entries.isEmpty() ? MarketplaceThemeEntry::fromTokenFile(DesignTokenFile::universalDefault())
                                                        : entries.first();
        // The wanted theme replaces the starting entry wherever it stands in the list; without a
        // match the starting entry stays.
        for (const auto& candidate : entries) {
            if (candidate.id == QStringLiteral("corporate-navy")) {
                entry = candidate;
            }
        }
        auto window = themeStudioWindow(new ThemeDetailSheet(entry, false), std::make_unique<QWidget>());
        fixture.settle(200ms);
        return window;
    });
    screens.add(QStringLiteral("theme-preview-cards"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        ThemeManager::shared();
        // The kit's theme packs, in a marketplace of the screen's own.
        auto holder = std::make_unique<QWidget>();
        // The holder becomes the window below, so this registry, which the gallery takes by
        // reference, lives on after the function returns.
        auto* packs = new ThemeMarketplaceRegistry(holder.get());
        ThemeBootstrapper::Services services;
        // Names the screen's own registry as the target; without it the call would be the same one
        // that fills the shared marketplace.
        services.marketplace = packs;
        services.console = {};
        ThemeBootstrapper::registerMarketplacePacks(ResourceBundle::kit(), {}, services);
        // Moving the holder changes who owns it, not where its children are, so `packs` stays
        // valid whichever argument is evaluated first.
        auto window = themeStudioWindow(new ThemePreviewCardGallery(*packs), std::move(holder));
        fixture.settle(200ms);
        return window;
    });
    screens.add(QStringLiteral("theme-entry-points"), {520, 220}, [](ScreenFixture& fixture) {
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        // The window's own layout has no margins, so these are the only ones: at 520 wide the
        // section gets 520 - 2 * 24 = 472.
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(new ThemeSettingsSection({}, {}, column));
        layout->addWidget(new CurrentThemeIndicator(column), 0, Qt::AlignLeft);
        // The stretch takes the spare height and keeps both widgets at the top.
        layout->addStretch();
        auto window = themeStudioWindow(column, std::make_unique<QWidget>());
        fixture.settle(100ms);
        return window;
    });
    screens.add(QStringLiteral("theme-generator-empty"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture& fixture) { return generatorScreen(fixture, [](AIThemeGeneratorView&) {}); });
    screens.add(QStringLiteral("theme-generator-working"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        // With an hour's delay the reply cannot arrive during the settle or a slow render, so the
        // view stays in its working state.
        return generatorScreen(
            fixture,
            [](AIThemeGeneratorView& view) {
                view.setPrompt(QStringLiteral("Ocean Calm"));
                view.startGeneration();
            },
            std::chrono::hours(1));
    });
    screens.add(QStringLiteral("theme-generator-result"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return generatorScreen(fixture, [](AIThemeGeneratorView& view) {
            view.setPrompt(QStringLiteral("Christmas"));
            // No generation is started: the canned reply is parsed and shown at once, so the
            // result does not depend on the mock delay. The prompt only fills the field.
            view.showOutcome(view.generator().parseTokenFile(MockBackend::holidayReply()));
        });
    });
    // The error as the chat-completions model gives it: the real client asks a
    // server on loopback that refuses the key, and the picker names that model.
    screens.add(QStringLiteral("theme-generator-error"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        // Holds the server and the network manager until there is a window to own them, and frees
        // them if building the view throws.
        auto owner = std::make_unique<QObject>();
        auto* server = new Testing::LoopbackHttpServer(owner.get());
        // The path has to be the one the client forms from `base`, which already ends in /v1.
        server->route("POST", QStringLiteral("/v1/chat/completions"))
            .respond(Testing::HttpResponse::json(
                R"({"error":{"message":"Incorrect API key provided.","type":"invalid_request_error"}})", 401));
        auto* network = new QNetworkAccessManager(owner.get());
        const QUrl base = server->url(QStringLiteral("/v1"));
        auto* view = new AIThemeGeneratorView(
            {{QStringLiteral("Sample replies (offline)"), [] { return std::make_shared<MockBackend>(); }},
             {QStringLiteral("Chat completions (OpenAI key)"), [network, base] {
                  // The server compares no key: it answers 401 to every request on this route, so
                  // any value leads to the same error.
                  return std::make_shared<ChatCompletionsBackend>(
                      network, base, []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("sk-wrong"); });
              }}});
        auto window = themeStudioWindow(view, std::make_unique<QWidget>());
        // From here the window owns both helpers, so they outlast this function along with the
        // view whose backend uses them.
        owner.release()->setParent(window.get());
        // Index 1 is the chat-completions entry, second in the list above. It is picked before
        // generation starts, since the sample backend would not produce this error.
        if (auto* picker = view->findChild<QComboBox*>(QStringLiteral("generatorBackend"))) {
            picker->setCurrentIndex(1);
        }
        view->setPrompt(QStringLiteral("Neon Cyberpunk"));
        view->startGeneration();
        // The reply crosses a real socket after startGeneration returns, so the wait is on the
        // phase itself, for up to ten seconds, and not on a fixed pause.
        Testing::waitUntil([view] { return view->generator().state().phase == AIThemeGenerator::Phase::error; },
                           std::chrono::seconds(10));
        fixture.settle(200ms);
        return window;
    });
    // The app's models with no key stored: the error offers "Open API Keys".
    screens.add(QStringLiteral("theme-generator-no-key"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        auto owner = std::make_unique<QObject>();
        auto* network = new QNetworkAccessManager(owner.get());
        // A nullopt key means none is stored, unlike the screen above, where a key exists and is
        // refused. The last lambda's `owner` is the widget handed to it when it is called, not the
        // QObject holder of the same name.
        Corvak::ThemeGeneratorSetup setup{QStringLiteral("Chat completions (OpenAI key)"),
                                          QUrl(QStringLiteral("https://api.openai.com/v1")),
                                          []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }, true,
                                          [](QWidget* owner) { Corvak::openAPIKeysWindow(owner); }};
        // The list comes from the app's own function, so the picker and the error are built as in
        // the app. The network manager must outlive the view's use of it, hence the handover to
        // the window below.
        auto* view = new AIThemeGeneratorView(Corvak::themeGeneratorBackends(setup, network));
        auto window = themeStudioWindow(view, std::make_unique<QWidget>());
        owner.release()->setParent(window.get());
        view->setPrompt(QStringLiteral("Ocean Calm"));
        view->startGeneration();
        Testing::waitUntil([view] { return view->generator().state().phase == AIThemeGenerator::Phase::error; },
                           std::chrono::seconds(10));
        fixture.settle(200ms);
        return window;
    });
}

} // namespace Screens
