// Where the user's research checkout is: the algorithms repository path of
// the algorithm studio's workspace settings, stored as the bytes of a JSON
// object under the settings key "corvak.algorithmStudio.workspaceSettings".
// A missing or unreadable document gives the default checkout folder.
#pragma once

#include <QString>

namespace Corvak::WorkspaceRepository {

inline constexpr const char* settingsKey = "corvak.algorithmStudio.workspaceSettings";

// "Corvak_Algorithms" in the default checkout folder under the home directory.
QString defaultPath();

// The stored path, or defaultPath().
QString algorithmsRepositoryPath();

// Stores workspace settings whose checkout (and working folder) is `path`,
// keeping the other paths of a stored document or taking their defaults.
void useCheckout(const QString& path);

} // namespace Corvak::WorkspaceRepository
