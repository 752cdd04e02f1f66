/*
 * Converts changelog categories to their text and back, with the spellings kept in one switch that
 * the reverse lookup searches through.
 */
#include "ChangelogStore/ChangelogCategory.h"

namespace ChangelogStore {

QString rawValue(ChangelogCategory category) {
    switch (category) {
    case ChangelogCategory::onboarding: return QStringLiteral("onboarding");
    case ChangelogCategory::data: return QStringLiteral("data");
    case ChangelogCategory::ai: return QStringLiteral("ai");
    case ChangelogCategory::admin: return QStringLiteral("admin");
    case ChangelogCategory::ui: return QStringLiteral("ui");
    case ChangelogCategory::update: return QStringLiteral("update");
    case ChangelogCategory::analytics: return QStringLiteral("analytics");
    case ChangelogCategory::settings: return QStringLiteral("settings");
    case ChangelogCategory::release: return QStringLiteral("release");
    case ChangelogCategory::general: return QStringLiteral("general");
    }
    // Reached just for a value outside the enumerators, which is then treated as general.
    return QStringLiteral("general");
}

// Compares exactly, so "UI" finds nothing; a category left out of allChangelogCategories could not
// be found either.
std::optional<ChangelogCategory> changelogCategory(const QString& value) {
    for (const auto category : allChangelogCategories) {
        if (rawValue(category) == value) {
            return category;
        }
    }
    return std::nullopt;
}

} // namespace ChangelogStore
