// Screens of the developer tool pages: the Schwab reply check after the demo
// sample was checked (three records pass, the broken one fails) and after a
// paste that is not JSON; the mean-reversion indicators over the app's Schwab
// connection to the fake broker's synthetic market, at the default period and
// at a short one; and This Computer.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Shell/BackendServices.h"
#include "Corvak/Shell/DeveloperToolSurfaces.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace Screens {

namespace {

// The reply page with `paste` in its editor (the demo sample when empty), checked.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> decodeReplyScreen(QString paste) {
    return [paste](ScreenFixture& fixture) {
        QWidget* page = nullptr;
        auto panel = fixture.panel([&](QWidget* parent) { return page = Corvak::makeDecodeReplyPage(parent); });
        panel->resize(ScreenRegistry::mainWindowSize);
        panel->show();
        if (paste.isEmpty()) {
            if (auto* sample = page->findChild<QAbstractButton*>(QStringLiteral("decodeReplyLoadSample"))) sample->click();
        } else if (auto* editor = page->findChild<QPlainTextEdit*>(QStringLiteral("decodeReplyEditor"))) {
            editor->setPlainText(paste);
        }
        if (auto* check = page->findChild<QAbstractButton*>(QStringLiteral("decodeReplyCheck"))) check->click();
        Testing::waitUntil([&] {
            auto* check = page->findChild<QAbstractButton*>(QStringLiteral("decodeReplyCheck"));
            return check && check->isEnabled();
        });
        fixture.settle();
        return panel;
    };
}

// The indicator page over the signed-in demo user's broker data, with a `period`-close window.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> indicatorsScreen(int period) {
    return [period](ScreenFixture& fixture) {
        QWidget* page = nullptr;
        auto panel = fixture.panel([&](QWidget* parent) {
            // As in a window of the app: the page finds the connection in its window's environment.
            Corvak::setSchwabConnection(parent, fixture.app().backend()->schwab);
            return page = Corvak::makeIndicatorsPage(parent);
        });
        panel->resize(ScreenRegistry::mainWindowSize);
        panel->show();
        auto* values = page->findChild<QTableWidget*>(QStringLiteral("indicatorLastValues"));
        Testing::waitUntil([&] { return values && values->rowCount() > 0; }, std::chrono::seconds(30));
        if (auto* spin = page->findChild<QSpinBox*>(QStringLiteral("indicatorPeriod"))) spin->setValue(period);
        fixture.settle();
        return panel;
    };
}

} // namespace

void registerDeveloperToolScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("developer-decode-reply"), size, decodeReplyScreen({}));
    screens.add(QStringLiteral("developer-decode-reply-bad-json"), size,
                decodeReplyScreen(QStringLiteral("[{\"orderId\": 7100000001, \"status\": \"FILLED\",")));
    screens.add(QStringLiteral("developer-mr-indicators"), size, indicatorsScreen(20));
    screens.add(QStringLiteral("developer-mr-indicators-short"), size, indicatorsScreen(5));
    screens.add(QStringLiteral("developer-this-computer"), size,
                [](ScreenFixture& fixture) { return fixture.panel(&Corvak::makeThisComputerPage); });
}

} // namespace Screens
