// The ten kinds of change a changelog feature is sorted into. The raw value of
// each is its name, which is also what the What's New page receives.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace ChangelogStore {

enum class ChangelogCategory { onboarding, data, ai, admin, ui, update, analytics, settings, release, general };

inline constexpr std::array<ChangelogCategory, 10> allChangelogCategories{
    ChangelogCategory::onboarding, ChangelogCategory::data,      ChangelogCategory::ai,
    ChangelogCategory::admin,      ChangelogCategory::ui,        ChangelogCategory::update,
    ChangelogCategory::analytics,  ChangelogCategory::settings,  ChangelogCategory::release,
    ChangelogCategory::general};

QString rawValue(ChangelogCategory category);
// The category of a raw value; none for a text that names no category.
std::optional<ChangelogCategory> changelogCategory(const QString& rawValue);

} // namespace ChangelogStore
