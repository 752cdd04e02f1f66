/*
 * Assembles a demonstration dashboard around one shared store, and a page that adds a card picker
 * and an audit panel to it. The store is filled first, then the grid is built over it; the page
 * hands the same store to the panel and to each picker it opens. A change to the placed cards thus
 * reaches the panel through the store's observer, which runs the audit again. The store's load and
 * save callbacks work on a map in memory that they share.
 */
#include "CardGridKit/Views/SampleDashboard.h"

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardGradientEnhancement.h"
#include "CardGridKit/Views/CardGridView.h"
#include "CardGridKit/Views/CardPickerSheet.h"
#include "CardGridKit/Views/CardSampleViews.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <string_view>

namespace CardGridViews {

using CardGridKit::CardGridStore;
using CardGridKit::CardPlacement;
using CardGridKit::CardSize;

// The returned widget belongs to `parent`, or to the caller when that is null. The grid is its
// child, so that pointer is good only as long as the widget lives.
SampleDashboard buildSampleDashboard(QWidget* parent, bool editing) {
    // The last value of each entry counts up from 0 in the order listed. The rendering test
    // expects 11 cells and 10 catalogue cards among them, so a card added or dropped here changes
    // its numbers too.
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
    // Both callbacks hold the map by shared pointer, so it lives as long as they do and each call
    // of this function gets a map of its own.
    auto store = std::make_shared<CardGridStore>(
        "sample-dashboard", 12, 56, true, 150, CardGridKit::CardGridLayout{CardChromeMetrics::gutter(), CardChromeMetrics::gridPadding()},
        CardGridKit::CardGridKitLibrary::allCards(), layout,
        [saved](const std::string& screen) -> std::optional<std::vector<CardPlacement>> {
            // No entry gives std::nullopt, which is different from a saved but empty list. The
            // first load below takes this path, and the default layout is shown.
            const auto found = saved->find(screen);
            return found == saved->end() ? std::nullopt : std::optional(found->second);
        },
        [saved](const std::string& screen, const std::vector<CardPlacement>& cards) { (*saved)[screen] = cards; });
    store->load();
    store->setEditing(editing);

    auto* root = new PeloxComponents::ThemedSurface(PeloxComponents::ColorRole::primaryBackground, parent);
    root->setObjectName(QStringLiteral("sampleDashboard"));
    // Set on the root rather than on each card; the cards below it take the wash from there.
    setCardGradientEnhancement(root, CardGradientEnhancement::subtle());
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    // The builder is called with a placement's id and size. sampleView gives null for an id
    // outside the catalogue, as for the retired card.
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

namespace {

// The audit beside the dashboard: a headline and one row per finding, run
// again whenever the dashboard's cards change.
QWidget* makeAuditPanel(const std::shared_ptr<CardGridStore>& store, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("sampleDashboardAuditPanel"));
    // A fixed width leaves the rest of the page to the dashboard, which is the stretching item
    // beside it.
    panel->setFixedWidth(380);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 8, 16, 16);
    auto* title = new QLabel(QObject::tr("Conformance audit"), panel);
    QFont heading = title->font();
    heading.setBold(true);
    title->setFont(heading);
    column->addWidget(title);
    auto* summary = new QLabel(panel);
    summary->setObjectName(QStringLiteral("sampleDashboardAuditSummary"));
    summary->setWordWrap(true);
    column->addWidget(summary);
    auto* list = new QListWidget(panel);
    list->setObjectName(QStringLiteral("sampleDashboardAuditFindings"));
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setSpacing(4);
    list->setAlternatingRowColors(true);
    column->addWidget(list, 1);
    // Copies the label and list pointers, which are children of the panel, so it may run only
    // while the panel exists; the observer below checks that first.
    const auto fill = [store, summary, list] {
        const auto findings = auditDashboard(*store);
        summary->setText(dashboardAuditSummary(findings));
        // Deletes the old rows, so each run shows its own findings and no repeats.
        list->clear();
        for (const auto& finding : findings) {
            // The finding's severity and rule over its subject and message,
            // the whole description as the item's tooltip.
            const std::string_view rule = Coding::toString(finding.rule);
            // The length is passed along because a string_view need not end in a zero byte.
            const QString head =
                (finding.severity == CardGridKit::CardGridConformance::Severity::error ? QObject::tr("Error")
                                                                                        : QObject::tr("Warning")) +
                QStringLiteral(" \u00B7 ") + QString::fromUtf8(rule.data(), static_cast<qsizetype>(rule.size()));
            auto* item = new QListWidgetItem(head + QLatin1Char('\n') + QString::fromStdString(finding.subject) +
                                             QLatin1Char('\n') + QString::fromStdString(finding.message));
            item->setToolTip(QString::fromStdString(finding.description()));
            // The list takes ownership of the item here.
            list->addItem(item);
        }
        // Without findings the list would be an empty box under the headline.
        list->setVisible(!findings.empty());
    };
    // The observer reports later changes, so the first audit has to be run by hand.
    fill();
    // Turns null when the panel is destroyed, before its child widgets are deleted.
    QPointer<QWidget> alive(panel);
    const int token = store->addObserver([alive, fill](CardGridStore::Property property) {
        if (alive && property == CardGridStore::Property::activeCards) fill();
    });
    // The observer holds `fill`, which holds the store, so the store would keep itself alive;
    // removing the observer with the panel ends that. The lambda's own reference keeps the store
    // valid until then.
    QObject::connect(panel, &QObject::destroyed, [store, token] { store->removeObserver(token); });
    return panel;
}

} // namespace

QWidget* makeCustomizableSampleDashboard(QWidget* parent, bool auditShown) {
    auto* page = new PeloxComponents::ThemedSurface(PeloxComponents::ColorRole::primaryBackground, parent);
    page->setObjectName(QStringLiteral("customizableSampleDashboard"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(16, 8, 16, 0);
    toolbar->addStretch(1);
    auto* audit = new QPushButton(QObject::tr("Audit"), page);
    audit->setObjectName(QStringLiteral("sampleDashboardAudit"));
    audit->setCheckable(true);
    toolbar->addWidget(audit);
    auto* customize = new QPushButton(QObject::tr("Customize Dashboard\u2026"), page);
    customize->setObjectName(QStringLiteral("sampleDashboardCustomize"));
    toolbar->addWidget(customize);
    column->addLayout(toolbar);
    SampleDashboard dashboard = buildSampleDashboard(page, false);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(dashboard.widget, 1);
    QWidget* panel = makeAuditPanel(dashboard.store, page);
    body->addWidget(panel);
    column->addLayout(body, 1);
    // The panel and the button both start from `auditShown`, before they are connected. A hidden
    // panel still follows the store, so it is up to date when it is shown.
    panel->setVisible(auditShown);
    audit->setChecked(auditShown);
    QObject::connect(audit, &QPushButton::toggled, panel, &QWidget::setVisible);
    // With the page as context, the connection ends when the page does; the captured store stays
    // alive as long as the connection.
    QObject::connect(customize, &QPushButton::clicked, page, [page, store = dashboard.store] {
        // One sheet at a time; it goes when it is closed.
        if (page->findChild<CardPickerSheet*>()) return;
        auto* sheet = new CardPickerSheet(
            store, [](const CardPlacement& placement) { return sampleView(placement.id, placement.size); }, page);
        // Without this a closed sheet would remain a child of the page, the search above would
        // still find it, and the button would open nothing more.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->resize(560, 760);
        sheet->show();
    });
    return page;
}

std::vector<CardGridKit::CardGridConformance::Finding> auditDashboard(const CardGridStore& store) {
    // The definitions of the cards placed: the dashboard's own cards, not the
    // whole catalogue; a placement without one is reported as unknown.
    std::vector<CardGridKit::CardDefinition> placed;
    for (const CardPlacement& placement : store.activeCards()) {
        const CardGridKit::CardDefinition* definition = store.definition(placement.id);
        // A card placed twice has two placements but should hand over its definition once; the
        // placements are passed to the audit unfiltered.
        const bool seen = std::any_of(placed.begin(), placed.end(), [&](const CardGridKit::CardDefinition& known) {
            return known.id == placement.id;
        });
        if (definition && !seen) placed.push_back(*definition);
    }
    return CardGridKit::CardGridConformance::audit(placed, store.activeCards(), store.columnCount(),
                                                   CardGridKit::CardGridConformance::Policy::standard(),
                                                   store.minColumnWidth(), store.engine().gridSpacing);
}

QString dashboardAuditSummary(const std::vector<CardGridKit::CardGridConformance::Finding>& findings) {
    if (findings.empty()) return QObject::tr("Conforms to the card grid's bricks");
    const auto errorCount = static_cast<int>(CardGridKit::CardGridConformance::errors(findings).size());
    const auto warningCount = static_cast<int>(CardGridKit::CardGridConformance::warnings(findings).size());
    const QLocale locale;
    // The singular is a text of its own for translators. Other counts are grouped by the locale:
    // 1200 reads "1,200 errors" in English.
    const QString errorText = errorCount == 1 ? QObject::tr("1 error") : QObject::tr("%1 errors").arg(locale.toString(errorCount));
    const QString warningText =
        warningCount == 1 ? QObject::tr("1 warning") : QObject::tr("%1 warnings").arg(locale.toString(warningCount));
    // A count of zero is left out, so no errors and one warning read just "1 warning".
    if (errorCount == 0) return warningText;
    if (warningCount == 0) return errorText;
    // The joining is itself translatable, so a language can change the separator or the order.
    return QObject::tr("%1, %2").arg(errorText, warningText);
}

} // namespace CardGridViews
