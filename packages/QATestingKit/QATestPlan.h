// A beta-test plan: the checklist testers work through for one host
// application, as its JSON file holds it (camelCase keys). Plans are plain
// values that compare every field; items nest to any depth.
//
// Counting rules the progress figures rely on:
// - An item that is not a group counts 1 (its nested items are listed but not
//   counted); a group counts the sum of its nested items, 0 without any.
// - allItemIds lists every item depth first, parent before children, group
//   ids included, section after section.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <optional>
#include <string>
#include <vector>

namespace QATestingKit {

enum class QATestItemType { checkbox, group, textInput, rating, screenshotRequired };

constexpr auto codingEnumeration(QATestItemType) {
    return Coding::stringEnumeration<QATestItemType>("QATestItemType",
                                                     {{QATestItemType::checkbox, "checkbox"},
                                                      {QATestItemType::group, "group"},
                                                      {QATestItemType::textInput, "text_input"},
                                                      {QATestItemType::rating, "rating"},
                                                      {QATestItemType::screenshotRequired, "screenshot_required"}});
}

struct QATestItem {
    std::string id;
    std::string description;
    QATestItemType type = QATestItemType::checkbox;
    std::optional<std::vector<QATestItem>> items;

    bool hasSubItems() const { return items && !items->empty(); }
    int itemCount() const;
    // The item, then each nested item's flattened list, in order.
    std::vector<const QATestItem*> flattenedItems() const;

    bool operator==(const QATestItem& other) const;
    static constexpr std::string_view codingTypeName = "QATestItem";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &QATestItem::id), Coding::field("description", &QATestItem::description),
                       Coding::field("type", &QATestItem::type), Coding::field("items", &QATestItem::items));
};

struct QATestSection {
    std::string id;
    std::string title;
    std::optional<std::string> deepLink;
    std::optional<std::string> howToAccess;
    std::vector<QATestItem> items;

    int itemCount() const;
    std::vector<std::string> allItemIds() const;

    bool operator==(const QATestSection&) const = default;
    static constexpr std::string_view codingTypeName = "QATestSection";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &QATestSection::id), Coding::field("title", &QATestSection::title),
        Coding::field("deepLink", &QATestSection::deepLink), Coding::field("howToAccess", &QATestSection::howToAccess),
        Coding::field("items", &QATestSection::items));
};

struct QAQuickTestStep {
    std::string id;
    std::string description;

    bool operator==(const QAQuickTestStep&) const = default;
    static constexpr std::string_view codingTypeName = "QAQuickTestStep";
    static constexpr auto codingFields = Coding::fields(Coding::field("id", &QAQuickTestStep::id),
                                                        Coding::field("description", &QAQuickTestStep::description));
};

struct QAQuickTest {
    std::string title;
    std::string description;
    std::vector<QAQuickTestStep> steps;

    bool operator==(const QAQuickTest&) const = default;
    static constexpr std::string_view codingTypeName = "QAQuickTest";
    static constexpr auto codingFields = Coding::fields(Coding::field("title", &QAQuickTest::title),
                                                        Coding::field("description", &QAQuickTest::description),
                                                        Coding::field("steps", &QAQuickTest::steps));
};

// A named place of a host application; a section's deepLink is plain text.
struct QADeepLink {
    std::string id;
    std::string path;
    std::string displayName;
    std::string description;

    bool operator==(const QADeepLink&) const = default;
    static constexpr std::string_view codingTypeName = "QADeepLink";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &QADeepLink::id), Coding::field("path", &QADeepLink::path),
                       Coding::field("displayName", &QADeepLink::displayName),
                       Coding::field("description", &QADeepLink::description));
};

struct QATestPlan {
    std::string id;
    std::string appIdentifier;
    std::string version;
    std::string title;
    std::string description;
    Clock::Instant createdAt{};
    std::vector<QATestSection> sections;
    std::optional<QAQuickTest> quickTest;

    int totalItemCount() const;
    std::vector<std::string> allItemIds() const;

    bool operator==(const QATestPlan&) const = default;
    static constexpr std::string_view codingTypeName = "QATestPlan";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &QATestPlan::id), Coding::field("appIdentifier", &QATestPlan::appIdentifier),
        Coding::field("version", &QATestPlan::version), Coding::field("title", &QATestPlan::title),
        Coding::field("description", &QATestPlan::description), Coding::field("createdAt", &QATestPlan::createdAt),
        Coding::field("sections", &QATestPlan::sections), Coding::field("quickTest", &QATestPlan::quickTest));
};

} // namespace QATestingKit
