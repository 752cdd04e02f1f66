// A window under a theme manager of its own (a one-colour test theme on
// temporary settings), and a store over a small catalog with a counting
// in-memory storage, for the card grid's widget tests.
#pragma once

#include "CardGridKit/CardGridStore.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "testing/TemporarySettings.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QDBusConnection>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace CardGridViewsTests {

using namespace CardGridKit;

inline const QColor paper(250, 250, 250);

// Keeps the last saved placements per screen name and counts save calls, so a test can check both
// what was stored and how often.
struct CountingStorage {
    std::map<std::string, std::vector<CardPlacement>> saved;
    int saves = 0;
};

inline CardDefinition testCard(std::string id, std::vector<CardSize> allowed, CardSize defaultSize) {
    using namespace Symbols::Literals;
    CardDefinition d;
    d.id = std::move(id);
    // Read from d.id because the parameter id has already been moved from.
    d.displayName = d.id;
    d.icon = "circle"_symbol;
    d.description = "A test card";
    d.allowedSizes = std::move(allowed);
    d.defaultSize = defaultSize;
    return d;
}

class ThemedWindowFixture : public ::testing::Test {
protected:
    ThemedWindowFixture() {
        library.registerEntry(PeloxComponentsTests::oneColorEntry("paper", paper));
        // The manager is built on library and system, and the paper entry is registered first so
        // that setThemeById can find it.
        manager = std::make_unique<PeloxComponents::ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                                  PeloxComponents::ThemeManager::Registrars{});
        manager->setThemeById("paper");
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
        window->layout()->setContentsMargins(0, 0, 0, 0);
        PeloxComponents::withThemeManager(window.get(), *manager);
    }

    // The callbacks capture this fixture, so a returned store must not load or save after the
    // fixture is gone.
    std::shared_ptr<CardGridStore> makeStore(std::vector<CardPlacement> cards, std::vector<CardDefinition> catalog) {
        auto store = std::make_shared<CardGridStore>(
            "test", 12, 40, false, 0, CardGridLayout{16, 16}, std::move(catalog), std::move(cards),
            [this](const std::string& screen) -> std::optional<std::vector<CardPlacement>> {
                const auto found = storage.saved.find(screen);
                // An unknown screen gives no value, which differs from a screen saved with an
                // empty list.
                return found == storage.saved.end() ? std::nullopt : std::optional(found->second);
            },
            [this](const std::string& screen, const std::vector<CardPlacement>& cards) {
                ++storage.saves;
                storage.saved[screen] = cards;
            });
        // Loading happens before the store is returned, so a test that wants saved cards must fill
        // storage.saved["test"] before calling makeStore.
        store->load();
        return store;
    }

    void showWindow(QSize size = {900, 700}) {
        window->resize(size);
        window->show();
        window->activateWindow();
        // A failed assertion leaves this function but not the calling test, which goes on unless
        // it checks for fatal failures.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Members are destroyed in reverse order: the window goes first, then the manager, then the
    // system scheme and library it was built on, and the temporary settings last.
    Testing::TemporarySettings temporary;
    PeloxComponents::ThemeLibrary library;
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
    CountingStorage storage;
    std::unique_ptr<QWidget> window;
};

} // namespace CardGridViewsTests
