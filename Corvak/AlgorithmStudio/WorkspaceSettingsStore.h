// The workspace settings in the user's settings: one JSON document under
// "corvak.algorithmStudio.workspaceSettings". Loading never fails (defaults,
// with the interpreter probe run against this machine's files); the repair of
// a stale interpreter path is not written back until the settings are saved.
#pragma once

#include "AlgorithmStudioKit/WorkspaceSettings.h"

#include <QString>

namespace Corvak {

inline const QString workspaceSettingsKey = QStringLiteral("corvak.algorithmStudio.workspaceSettings");

AlgorithmStudioKit::AlgorithmWorkspaceSettings loadWorkspaceSettings();
void storeWorkspaceSettings(const AlgorithmStudioKit::AlgorithmWorkspaceSettings& settings);

} // namespace Corvak
