// The workspace settings in the user's settings: one JSON document under
// "corvak.algorithmStudio.workspaceSettings". Loading never fails (defaults,
// with the interpreter probe run against this machine's files); the repair of
// a stale interpreter path is not written back until the settings are saved.
#pragma once

#include "AlgorithmStudioKit/WorkspaceSettings.h"

#include <QString>

namespace Corvak {

inline const QString workspaceSettingsKey = QStringLiteral("corvak.algorithmStudio.workspaceSettings");
// A research checkout to use when nothing is stored (the demonstration points
// it at the fixture checkout); its runs' artifacts then go to the app's data folder.
inline constexpr const char* researchCheckoutVariable = "CORVAK_RESEARCH_CHECKOUT";

AlgorithmStudioKit::AlgorithmWorkspaceSettings loadWorkspaceSettings();
void storeWorkspaceSettings(const AlgorithmStudioKit::AlgorithmWorkspaceSettings& settings);

} // namespace Corvak
