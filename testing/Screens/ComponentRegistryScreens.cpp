// Screens of the component registry's developer pages: the registry with a
// query and a selected record, the exported document, and the generic table
// with one column of each cell kind on fixed dates.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistryPage.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>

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

// Every built-in preview that exists, each under its component's name.
QWidget* registryPreviewGrid(QWidget* parent) {
    auto* grid = new QWidget(parent);
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(6);
    ComponentRegistry& registry = ComponentRegistry::shared();
    int cell = 0;
    for (const auto& record : registry.allComponents()) {
        if (!registry.hasPreviewBuilder(record.id) || record.id == u"hero-header" || record.id == u"timeout-async-image") {
            continue;
        }
        const int row = (cell / 4) * 2;
        const int column = cell % 4;
        layout->addWidget(new QLabel(record.name, grid), row, column, Qt::AlignLeft | Qt::AlignBottom);
        layout->addWidget(registry.preview(record.id, grid), row + 1, column, Qt::AlignLeft | Qt::AlignTop);
        ++cell;
    }
    return grid;
}

} // namespace

void registerComponentRegistryScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("registry-query"), size,
                registryScreen({QStringLiteral("glass"), std::nullopt, std::nullopt}, QStringLiteral("card"), false));
    screens.add(QStringLiteral("registry-filtered"), size,
                registryScreen({QString(), PeloxComponents::ComponentCategory::modals, QStringLiteral("visionOS")},
                               QStringLiteral("sheet"), false));
    screens.add(QStringLiteral("registry-export"), size,
                registryScreen({QString(), std::nullopt, std::nullopt}, QStringLiteral("message-view"), true));
    screens.add(QStringLiteral("registry-previews"), size,
                [](ScreenFixture& fixture) { return fixture.panel(registryPreviewGrid); });
    screens.add(QStringLiteral("registry-table"), size, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* {
            auto* page = new PeloxComponents::GenericTableDemoPage(QDateTime(QDate(2026, 3, 4), QTime(10, 30)), parent);
            page->setMinimumHeight(720);
            return page;
        });
    });
}

} // namespace Screens
