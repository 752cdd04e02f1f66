// A sample dashboard of catalog cards for looking at the card grid: a grid
// store over the built-in catalog with a fixed default layout (cards in
// several sizes and one placement of a retired card, which shows the
// "Unavailable card" placeholder), kept in memory only, shown by a
// CardGridView with the subtle gradient wash. In edit mode every card carries
// its edit overlay. The screens program and tests build it; the developer
// pages show it with a "Customize Dashboard…" button that opens the card
// picker over the same store, with the catalog's samples as previews, and an
// "Audit" button that shows the conformance audit of the dashboard as it is
// arranged now beside it.
#pragma once

#include "CardGridKit/CardGridConformance.h"
#include "CardGridKit/CardGridStore.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace CardGridViews {

class CardGridView;

struct SampleDashboard {
    QWidget* widget = nullptr;
    CardGridView* grid = nullptr;
    std::shared_ptr<CardGridKit::CardGridStore> store;
};

SampleDashboard buildSampleDashboard(QWidget* parent = nullptr, bool editing = false);
// The widget alone, for hosts that only show it.
QWidget* makeSampleDashboard(QWidget* parent = nullptr, bool editing = false);
// The dashboard under a toolbar whose "Customize Dashboard…" button
// ("sampleDashboardCustomize") opens the card picker and whose "Audit" button
// ("sampleDashboardAudit", checkable) shows or hides the audit panel
// ("sampleDashboardAuditPanel"), shown at first when `auditShown`.
QWidget* makeCustomizableSampleDashboard(QWidget* parent = nullptr, bool auditShown = false);

// The conformance audit of a store's dashboard as it stands: the definitions
// of the cards placed, the placements and the column count under the standard policy,
// with its minimum column width and the engine's spacing.
std::vector<CardGridKit::CardGridConformance::Finding> auditDashboard(const CardGridKit::CardGridStore& store);
// The audit panel's headline: "Conforms to the card grid's bricks" without
// findings, otherwise the counts ("1 error, 3 warnings"; "2 warnings").
QString dashboardAuditSummary(const std::vector<CardGridKit::CardGridConformance::Finding>& findings);

} // namespace CardGridViews
