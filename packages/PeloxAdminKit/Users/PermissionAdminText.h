// What the page management screen and the user permissions editor show, as
// plain functions: the catalogue grouped by section (sections and, within
// each, display names in code-point order after NFC normalisation, stable;
// the empty section first, titled "Other"), a row's override state and the
// one-line summary of an override.
#pragma once

#include "SettingsKit/UserManagement/PageManagementView.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace PeloxAdminKit {

std::vector<SettingsKit::PageSection> sortedPermissionGroups(
    const std::vector<SettingsKit::PermissionDefinitionDTO>& definitions);
// The section's title: its name, or "Other" for the empty one.
QString permissionSectionTitle(const QString& section);

enum class OverrideState { inherit, granted, revoked };

// The first override of the key, if any.
const SettingsKit::PermissionOverride* overrideFor(const std::vector<SettingsKit::PermissionOverride>& overrides,
                                                   const QString& key);
OverrideState overrideState(const SettingsKit::PermissionOverride* entry);
// "Granted <time>", then " · by <first 8 of the granter's id>" and
// " · expires <time>" when known; times in the locale's medium date and
// short time, in the local zone.
QString overrideSummary(const SettingsKit::PermissionOverride& entry, const QLocale& locale = QLocale());

} // namespace PeloxAdminKit
