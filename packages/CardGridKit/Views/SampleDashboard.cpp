#include "CardGridKit/Views/SampleDashboard.h"

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardGradientEnhancement.h"
#include "CardGridKit/Views/CardGridView.h"
#include "CardGridKit/Views/CardPickerSheet.h"
#include "CardGridKit/Views/CardSampleViews.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace CardGridViews {

using CardGridKit::CardGridStore;
using CardGridKit::CardPlacement;
using CardGridKit::CardSize;

SampleDashboard buildSampleDashboard(QWidget* parent, bool editing) {
    const std::vector<CardPlacement> layout = {
        {"cardgridkit.finance.cash-flow-overview", CardSize::medium, 0},
        {"cardgridkit.crm.business-quotes", CardSize::small, 1},
        {"cardgridkit.finance.budget-gauge", CardSize::small, 2},
        {"cardgridkit.finance.composition-bar", CardSize::medium, 3},
        {"cardgridkit.status", CardSize::small, 4},
        {"cardgridkit.overview.weather", CardSize::pill, 5},
        {"cardgridkit.overview.photo-gallery", CardSize::pill, 6},
        {"cardgridkit.planning.lock-ins", CardSize::small, 7},
        {"cardgridkit.overview.daily-quote", CardSize::fullWidth, 8},
        {"cardgridkit.analytics.workload", CardSize::medium, 9},
        {"cardgridkit.retired.market-pulse", CardSize::small, 10},
    };
    // In memory: the sample never touches the user's saved layouts.
    auto saved = std::make_shared<std::map<std::string, std::vector<CardPlacement>>>();
    auto store = std::make_shared<CardGridStore>(
        "sample-dashboard", 12, 56, true, 150, CardGridKit::CardGridLayout{CardChromeMetrics::gutter(), CardChromeMetrics::gridPadding()},
        CardGridKit::CardGridKitLibrary::allCards(), layout,
        [saved](const std::string& screen) -> std::optional<std::vector<CardPlacement>> {
            const auto found = saved->find(screen);
            return found == saved->end() ? std::nullopt : std::optional(found->second);
        },
        [saved](const std::string& screen, const std::vector<CardPlacement>& cards) { (*saved)[screen] = cards; });
    store->load();
    store->setEditing(editing);

    auto* root = new PeloxComponents::ThemedSurface(PeloxComponents::ColorRole::primaryBackground, parent);
    root->setObjectName(QStringLiteral("sampleDashboard"));
    setCardGradientEnhancement(root, CardGradientEnhancement::subtle());
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new CardGridView(store, CardGridKit::CardSurfaceOwnership::cardOwned,
                                  [](const CardPlacement& placement) { return sampleView(placement.id, placement.size); },
                                  root);
    column->addWidget(grid);
    return {root, grid, store};
}

QWidget* makeSampleDashboard(QWidget* parent, bool editing) {
    SampleDashboard dashboard = buildSampleDashboard(parent, editing);
    // The grid holds the store; the widget owns the grid.
    return dashboard.widget;
}

QWidget* makeCustomizableSampleDashboard(QWidget* parent) {
    auto* page = new PeloxComponents::ThemedSurface(PeloxComponents::ColorRole::primaryBackground, parent);
    page->setObjectName(QStringLiteral("customizableSampleDashboard"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(16, 8, 16, 0);
    toolbar->addStretch(1);
    auto* customize = new QPushButton(QObject::tr("Customize Dashboard\u2026"), page);
    customize->setObjectName(QStringLiteral("sampleDashboardCustomize"));
    toolbar->addWidget(customize);
    column->addLayout(toolbar);
    SampleDashboard dashboard = buildSampleDashboard(page, false);
    column->addWidget(dashboard.widget, 1);
    QObject::connect(customize, &QPushButton::clicked, page, [page, store = dashboard.store] {
        // One sheet at a time; it goes when it is closed.
        if (page->findChild<CardPickerSheet*>()) return;
        auto* sheet = new CardPickerSheet(
            store, [](const CardPlacement& placement) { return sampleView(placement.id, placement.size); }, page);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->resize(560, 760);
        sheet->show();
    });
    return page;
}

} // namespace CardGridViews
