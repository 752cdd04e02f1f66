/*
 * Turns permission data into the order and the wording that screens show, without keeping any
 * state. A catalogue goes through sortedPermissionGroups(), and each resulting section name
 * through permissionSectionTitle(). For one user's overrides, overrideFor() finds the entry of a
 * key, and its result, null included, can go straight into overrideState().
 */
#include "PeloxAdminKit/Users/PermissionAdminText.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include <QDateTime>
#include <QObject>

#include <algorithm>

namespace PeloxAdminKit {

namespace {

// NFC makes an accented letter and the same letter with a combining accent compare equal. UTF-32
// then compares whole code points, where QString's 16-bit units would put an emoji before U+FF01.
// Case counts: "Zoo" sorts before "apple".
std::u32string permissionTextKey(const QString& text) {
    return text.normalized(QString::NormalizationForm_C).toStdU32String();
}

// In the computer's zone, as every screen writes a date and time.
QString permissionTextTime(Clock::Instant instant, const QLocale& locale) {
    return PeloxDesignSystem::DisplayFormat::dateTime(instant, PeloxDesignSystem::DisplayFormat::localZone(), locale);
}

} // namespace

std::vector<SettingsKit::PageSection> sortedPermissionGroups(
    const std::vector<SettingsKit::PermissionDefinitionDTO>& definitions) {
    auto sorted = definitions;
    // Items are sorted before grouping and the groups afterwards, so the order inside a section
    // relies on the grouping keeping the order it is given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return permissionTextKey(a.displayName) < permissionTextKey(b.displayName);
    });
    auto groups = SettingsKit::groupedDefinitions(sorted, std::nullopt);
    // Compares the stored names, not the titles, so the empty section does not move to where
    // "Other" would sort.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return permissionTextKey(a.name) < permissionTextKey(b.name);
    });
    return groups;
}

QString permissionSectionTitle(const QString& section) {
    return section.isEmpty() ? QObject::tr("Other") : section;
}

const SettingsKit::PermissionOverride* overrideFor(const std::vector<SettingsKit::PermissionOverride>& overrides,
                                                   const QString& key) {
    const auto found = std::find_if(overrides.begin(), overrides.end(),
                                    [&](const SettingsKit::PermissionOverride& entry) { return entry.permissionKey == key; });
    // The pointer refers into the caller's vector and is valid only until that vector is changed
    // or destroyed.
    return found == overrides.end() ? nullptr : &*found;
}

OverrideState overrideState(const SettingsKit::PermissionOverride* entry) {
    if (!entry) {
        return OverrideState::inherit;
    }
    return entry->mode == SettingsKit::PermissionOverrideMode::grant ? OverrideState::granted : OverrideState::revoked;
}

QString overrideSummary(const SettingsKit::PermissionOverride& entry, const QLocale& locale) {
    QStringList parts;
    parts << (entry.mode == SettingsKit::PermissionOverrideMode::grant ? QObject::tr("Granted") : QObject::tr("Revoked")) +
                 u' ' + permissionTextTime(entry.grantedAt, locale);
    if (entry.grantedBy) {
        // The first eight characters are the hex digits before the first hyphen: an id starting
        // 1a2b3c4d- gives "by 1A2B3C4D".
        parts << QObject::tr("by %1").arg(entry.grantedBy->toString(QUuid::WithoutBraces).toUpper().left(8));
    }
    if (entry.expiresAt) {
        parts << QObject::tr("expires %1").arg(permissionTextTime(*entry.expiresAt, locale));
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace PeloxAdminKit
