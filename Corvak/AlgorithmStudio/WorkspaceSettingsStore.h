// The workspace settings in the user's settings: one JSON document under
// "corvak.algorithmStudio.workspaceSettings". Loading never fails (defaults,
// with the interpreter probe run against this machine's files and the
// artifact root in the user's data folder, $XDG_DATA_HOME or ~/.local/share);
// the repair of a stale interpreter path is not written back until the
// settings are saved. The checkout path is the one setting every part of the
// app that names the research checkout reads (the studio, the Experiment Log,
// trade forensics' export).
#pragma once

#include "AlgorithmStudioKit/WorkspaceSettings.h"

#include <QString>

namespace Corvak {

inline const QString workspaceSettingsKey = QStringLiteral("corvak.algorithmStudio.workspaceSettings");
// A research checkout to use when nothing is stored (the demonstration points
// it at the fixture checkout, or at an empty folder of its own).
inline constexpr const char* researchCheckoutVariable = "CORVAK_RESEARCH_CHECKOUT";

AlgorithmStudioKit::AlgorithmWorkspaceSettings loadWorkspaceSettings();
void storeWorkspaceSettings(const AlgorithmStudioKit::AlgorithmWorkspaceSettings& settings);

} // namespace Corvak
