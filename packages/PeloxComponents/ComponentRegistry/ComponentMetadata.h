// The description of one kit component for the component registry: identity,
// name, category and purpose, the minimum OS version of each platform it
// supports, its placements, accessibility guarantees, the platform views and
// modifiers it is built from, best practices, search tags and its source file.
// Also the registry's header (RegistryMeta) and the export document that
// joins header and components (RegistryExport).
//
// The export document's JSON form (registryExportJson) is pretty-printed,
// with the keys of every object sorted and forward slashes written "\/":
//   document  "components", "meta"
//   meta      "generated_at", "name", "notes", "source_root", "version"
//   component "accessibility", "bestPractices", "category" (the raw value,
//             "Buttons"), "fileName", "id", "name", "placements",
//             "platforms", "purpose", "swiftUI", "tags"
//   platforms only the platforms present ("iOS", "macOS", "tvOS",
//             "visionOS", "watchOS"); none gives {}
//   accessibility "minHitSizePts" (a number, 44 not 44.0), "providesLabels",
//             "supportsDynamicType", "supportsReduceMotion", "supportsVoiceOver"
//   swiftUI   "modifiers", "views"
// A minimum hit size that is not a finite number cannot be written, and the
// whole export fails with an error naming the component. Reading back needs
// every member except the platform versions (missing or null means absent);
// a missing member, a wrong JSON type or an unknown category fails the read
// with an error naming the member. Other members are ignored.
#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <array>
#include <optional>

namespace PeloxComponents {

enum class ComponentCategory {
    animations,
    buttons,
    charts,
    containers,
    effects,
    feedback,
    forms,
    gestures,
    icons,
    images,
    layouts,
    lists,
    media,
    modals,
    navigation,
    text,
    views,
    web,
    custom,
};

// Every category, in declaration order.
const std::array<ComponentCategory, 19>& allComponentCategories();
// The capitalised display word, also the stored and wire value ("Buttons").
QString rawValue(ComponentCategory category);
// Exact, case-sensitive; nothing for any other text.
std::optional<ComponentCategory> componentCategoryFromRawValue(const QString& text);
// The symbol that stands for the category ("button.programmable").
QString icon(ComponentCategory category);

// The minimum OS version of each supported platform; an absent one is not
// supported.
struct PlatformSupport {
    std::optional<QString> iOS;
    std::optional<QString> macOS;
    std::optional<QString> visionOS;
    std::optional<QString> watchOS;
    std::optional<QString> tvOS;

    // iOS "26.0", macOS "26.0", visionOS "2.0".
    static const PlatformSupport& modern();
    // iOS "16.0", macOS "13.0", visionOS "1.0".
    static const PlatformSupport& standard();
    // The present platforms' names joined with "|": "iOS|macOS|visionOS".
    QString platformSummary() const;

    bool operator==(const PlatformSupport&) const = default;
};

struct AccessibilityRequirements {
    double minHitSizePts = 44;
    bool providesLabels = true;
    bool supportsVoiceOver = true;
    bool supportsDynamicType = true;
    bool supportsReduceMotion = true;

    // 44 points, all four flags true.
    static AccessibilityRequirements standard() { return {}; }
    bool operator==(const AccessibilityRequirements&) const = default;
};

// The names of the platform views and modifiers the component is built from.
struct SwiftUIInfo {
    QStringList views;
    QStringList modifiers;
    bool operator==(const SwiftUIInfo&) const = default;
};

struct ComponentMetadata {
    QString id;
    QString name;
    ComponentCategory category = ComponentCategory::custom;
    QString purpose;
    PlatformSupport platforms;
    QStringList placements;
    AccessibilityRequirements accessibility;
    SwiftUIInfo swiftUI;
    QStringList bestPractices;
    QStringList tags;
    // The source file, relative to the kit's source folder.
    QString fileName;

    // A component that states its minimum OS as free text: the modern
    // platforms when the text contains "26" anywhere (plain substring, so
    // "1.26" counts), the standard ones otherwise; standard accessibility
    // and empty lists. The text itself is not kept.
    static ComponentMetadata make(QString id, QString name, ComponentCategory category, QString purpose,
                                  QString fileName, const QString& minimumOS, QStringList tags);

    // A record is its id: equal ids are equal records, whatever else differs.
    bool operator==(const ComponentMetadata& other) const { return id == other.id; }
};

// Every field equal, not just the id (what a read-back must give).
bool sameFields(const ComponentMetadata& left, const ComponentMetadata& right);

inline size_t qHash(const ComponentMetadata& metadata, size_t seed = 0) { return qHash(metadata.id, seed); }

struct RegistryMeta {
    QString name;
    QString version;
    // ISO-8601 in UTC with whole seconds: "2025-01-15T10:30:00Z".
    QString generatedAt;
    QString sourceRoot;
    QString notes;
    bool operator==(const RegistryMeta&) const = default;
};

struct RegistryExport {
    RegistryMeta meta;
    QList<ComponentMetadata> components;
};

// Objects of the export's JSON form, and reading them back.
tl::expected<QJsonObject, QString> componentMetadataJson(const ComponentMetadata& metadata);
tl::expected<ComponentMetadata, QString> componentMetadataFromJson(const QJsonObject& object);
QJsonObject registryMetaJson(const RegistryMeta& meta);
tl::expected<RegistryMeta, QString> registryMetaFromJson(const QJsonObject& object);

// The whole document as UTF-8 text in the form above.
tl::expected<QByteArray, QString> registryExportJson(const RegistryExport& document);
tl::expected<RegistryExport, QString> registryExportFromJson(const QByteArray& text);

} // namespace PeloxComponents
