// Screens of the component registry's developer pages: the registry with a
// query and a selected record, the exported document, and the generic table
// with one column of each cell kind on fixed dates.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistryPage.h"

#include <QDateTime>

namespace Screens {

namespace {

using PeloxComponents::ComponentRegistry;
using PeloxComponents::ComponentRegistryPage;
using PeloxComponents::RegistryPageFilter;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> registryScreen(RegistryPageFilter filter, QString selected,
                                                                       bool exported) {
    return [filter, selected, exported](ScreenFixture& fixture) {
        return fixture.panel([filter, selected, exported](QWidget* parent) -> QWidget* {
            auto* page = new ComponentRegistryPage(ComponentRegistry::shared(), parent);
            page->setMinimumHeight(720);
            page->setFilter(filter);
            page->selectId(selected);
            if (exported) page->exportDocument();
            return page;
        });
    };
}

} // namespace

void registerComponentRegistryScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("registry-query"), size,
                registryScreen({QStringLiteral("glass"), std::nullopt, std::nullopt}, QStringLiteral("card"), false));
    screens.add(QStringLiteral("registry-no-preview"), size,
                registryScreen({QString(), PeloxComponents::ComponentCategory::modals, QStringLiteral("visionOS")},
                               QStringLiteral("sheet"), false));
    screens.add(QStringLiteral("registry-export"), size,
                registryScreen({QString(), std::nullopt, std::nullopt}, QStringLiteral("message-view"), true));
    screens.add(QStringLiteral("registry-table"), size, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* {
            auto* page = new PeloxComponents::GenericTableDemoPage(QDateTime(QDate(2026, 3, 4), QTime(10, 30)), parent);
            page->setMinimumHeight(720);
            return page;
        });
    });
}

} // namespace Screens
