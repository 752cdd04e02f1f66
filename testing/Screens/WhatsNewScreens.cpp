// Screens of the What's New window (the release history on its web page) and
// of the updates pill in its states: with and without a label, with and
// without a waiting update.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/WhatsNew/WhatsNewWindow.h"
#include "UpdatesUI/UpdatesPillButton.h"
#include "UpdatesUI/UpdatesView.h"
#include "UpdatesUI/UpdatesWebController.h"
#include "testing/WaitUntil.h"

#include <QGridLayout>
#include <QLabel>

#include <chrono>

namespace Screens {

using namespace std::chrono_literals;

void registerWhatsNewScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("whatsnew"), {820, 700}, [](ScreenFixture& fixture) {
        auto window = std::make_unique<Corvak::WhatsNewWindow>();
        // The page draws only once loaded and told its state.
        window->show();
        if (auto* updates = window->findChild<UpdatesUI::UpdatesView*>()) {
            Testing::waitUntil([&] { return updates->controller().pageReady(); }, 30s);
        }
        fixture.settle(1500ms);
        return std::unique_ptr<QWidget>(std::move(window));
    });
    screens.add(QStringLiteral("updates-pill"), {420, 150}, [](ScreenFixture&) {
        auto panel = std::make_unique<QWidget>();
        auto* grid = new QGridLayout(panel.get());
        grid->setContentsMargins(24, 20, 24, 20);
        grid->setHorizontalSpacing(24);
        grid->setVerticalSpacing(14);
        grid->addWidget(new QLabel(QStringLiteral("Up to date")), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Update waiting")), 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Labelled")), 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("Symbol only")), 2, 0);
        for (const bool update : {false, true}) {
            const int column = update ? 2 : 1;
            grid->addWidget(new UpdatesUI::UpdatesPillButton(QStringLiteral("What's New"), update), 1, column,
                            Qt::AlignLeft);
            grid->addWidget(new UpdatesUI::UpdatesPillButton(QString(), update), 2, column, Qt::AlignLeft);
        }
        grid->setColumnStretch(3, 1);
        grid->setRowStretch(3, 1);
        return panel;
    });
}

} // namespace Screens
