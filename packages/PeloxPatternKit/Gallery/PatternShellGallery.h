// The pattern kit's screen and app-shell samples, each a top-level widget of
// its own with trading-research content: the list-detail and data-table
// screens, the edit sheet, the overview page, the sidebar and tab shells and
// the onboarding flow.
#pragma once

#include <memory>

class QWidget;

namespace PeloxPatternKit {

std::unique_ptr<QWidget> makePatternListDetailSample();
std::unique_ptr<QWidget> makePatternDataTableSample();
std::unique_ptr<QWidget> makePatternEditSheetSample();
std::unique_ptr<QWidget> makePatternOverviewPageSample();
std::unique_ptr<QWidget> makePatternSidebarShellSample();
std::unique_ptr<QWidget> makePatternTabShellSample();
std::unique_ptr<QWidget> makePatternOnboardingSample();

} // namespace PeloxPatternKit
