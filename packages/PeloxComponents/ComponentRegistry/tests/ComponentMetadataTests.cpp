// Component records: categories, platform presets and summary, identity by
// id, the convenience initializer, and the export document's JSON form.
#include "PeloxComponents/ComponentRegistry/ComponentMetadata.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace PeloxComponents;

// Builds a valid record with fixed contents, so two calls with the same id agree in each field.
// Tests start from it and change one thing, which ties a failure to that change.
ComponentMetadata sampleRecord(const QString& id = QStringLiteral("card")) {
    ComponentMetadata record;
    record.id = id;
    record.name = QStringLiteral("Card");
    record.category = ComponentCategory::containers;
    record.purpose = QStringLiteral("Groups related content");
    // The five values stand for iOS, macOS, visionOS, watchOS and tvOS in that order. Just iOS is
    // filled in, and the export test relies on this when it checks that "macOS" is absent from the
    // text.
    record.platforms = PlatformSupport{QStringLiteral("16.0"), std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    record.placements = {QStringLiteral("inline")};
    // The first value goes into a floating-point field although it is a whole number. The export
    // test needs that to show that 44 is written without a fraction.
    record.accessibility = AccessibilityRequirements{44, true, false, true, false};
    record.swiftUI = {{QStringLiteral("Card")}, {}};
    record.bestPractices = {};
    record.tags = {QStringLiteral("card"), QStringLiteral("grouping")};
    record.fileName = QStringLiteral("Components/Cards/Card/Card.cpp");
    return record;
}

TEST(ComponentCategory, RawValuesAreExactAndInDeclarationOrder) {
    const auto& all = allComponentCategories();
    // The size is asserted first because front() and back() on an empty list are undefined.
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(rawValue(all.front()), "Animations");
    EXPECT_EQ(rawValue(all.back()), "Custom");
    EXPECT_EQ(icon(ComponentCategory::buttons), "button.programmable");
    EXPECT_EQ(icon(ComponentCategory::modals), "rectangle.portrait.on.rectangle.portrait");
    // Turning each category into its text and back also proves that the texts are distinct: if two
    // categories shared one, the reader could return just one of them and the other would fail
    // here.
    for (const ComponentCategory category : all) {
        EXPECT_EQ(componentCategoryFromRawValue(rawValue(category)), category);
    }
    // Reading is an exact match. Neither letter case nor a leading space is forgiven, and an empty
    // text gives no category instead of a default.
    EXPECT_EQ(componentCategoryFromRawValue("buttons"), std::nullopt);
    EXPECT_EQ(componentCategoryFromRawValue(" Buttons"), std::nullopt);
    EXPECT_EQ(componentCategoryFromRawValue(""), std::nullopt);
}

TEST(PlatformSupport, SummaryListsPresentPlatformsInFieldOrder) {
    EXPECT_EQ(PlatformSupport::modern().platformSummary(), "iOS|macOS|visionOS");
    // A single platform gives its bare name, with no separator before or after it.
    EXPECT_EQ((PlatformSupport{std::nullopt, QStringLiteral("13.0"), std::nullopt, std::nullopt, std::nullopt})
                  .platformSummary(),
              "macOS");
    EXPECT_EQ(PlatformSupport{}.platformSummary(), "");
    // The versions are arbitrary texts here: the summary depends on whether a platform has a
    // value, not on what the value says.
    EXPECT_EQ((PlatformSupport{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("5")})
                  .platformSummary(),
              "iOS|macOS|visionOS|watchOS|tvOS");
}

// Equality and hash look at the id and nothing else, so a record with a changed name still counts
// as the same one. Code that must notice changed contents has to use sameFields.
TEST(ComponentMetadata, IsIdentifiedByItsIdAlone) {
    ComponentMetadata renamed = sampleRecord();
    renamed.name = QStringLiteral("Another name");
    EXPECT_EQ(renamed, sampleRecord());
    // Qt's hash containers need equal values to have equal hashes. If the name entered the hash
    // while equality ignored it, lookups could miss a record that is there.
    EXPECT_EQ(qHash(renamed), qHash(sampleRecord()));
    EXPECT_FALSE(sameFields(renamed, sampleRecord()));
    EXPECT_NE(sampleRecord("a"), sampleRecord("b"));
}

// make() looks for the characters "26" anywhere in the minimum OS text and compares no version
// numbers. "1.26" therefore gets the modern preset, while "iOS 17" and an empty text fall back to
// the standard one.
TEST(ComponentMetadata, ConvenienceInitializerPicksPlatformsByPlainSubstring) {
    struct Case {
        const char* minimumOS;
        const PlatformSupport& expected;
    };
    const Case cases[] = {{"iOS 26", PlatformSupport::modern()},   {"26.0", PlatformSupport::modern()},
                          {"1.26", PlatformSupport::modern()},     {"iOS 17", PlatformSupport::standard()},
                          {"macOS 13", PlatformSupport::standard()}, {"", PlatformSupport::standard()}};
    for (const auto& testCase : cases) {
        const auto record = ComponentMetadata::make("x", "X", ComponentCategory::custom, "p", "f.cpp",
                                                    testCase.minimumOS, {"t"});
        EXPECT_EQ(record.platforms, testCase.expected) << testCase.minimumOS;
        // Accessibility, placements and the SwiftUI views are not parameters of this call, so they
        // hold the same defaults whichever platform preset was picked.
        EXPECT_EQ(record.accessibility, AccessibilityRequirements::standard());
        EXPECT_TRUE(record.placements.isEmpty());
        EXPECT_TRUE(record.swiftUI.views.isEmpty());
        EXPECT_EQ(record.tags, QStringList{"t"});
    }
}

// Writes a two-record document, checks the text itself, then reads the same bytes back. The text
// checks matter because a reader and writer that shared a wrong key name would still agree with
// each other.
TEST(RegistryExportJson, WritesSortedMembersEscapedSlashesAndReadsBack) {
    // The records are given as "b" then "a", so a writer that sorted components as it sorts member
    // names would be caught.
    const RegistryExport document{{"Registry", "2025.1", "2025-01-15T10:30:00Z", "Root/Folder/", "Notes"},
                                  {sampleRecord("b"), sampleRecord("a")}};
    const auto text = registryExportJson(document);
    ASSERT_TRUE(text) << text.error().toStdString();
    const QString written = QString::fromUtf8(*text);
    // Key order, escaping, numbers and omitted platforms.
    EXPECT_LT(written.indexOf("\"components\""), written.indexOf("\"meta\""));
    // Members are in alphabetical order inside a component too: "placements" and "platforms" first
    // differ at their fourth letter, where c comes before t.
    EXPECT_LT(written.indexOf("\"placements\""), written.indexOf("\"platforms\""));
    EXPECT_LT(written.indexOf("\"generated_at\""), written.indexOf("\"source_root\""));
    // The C++ field names must not leak into the file, whose meta keys are written in snake case.
    EXPECT_FALSE(written.contains("generatedAt"));
    EXPECT_FALSE(written.contains("sourceRoot"));
    // The raw string keeps its backslashes, so this looks for a backslash before each slash in the
    // written text. A JSON parser reads that pair as a plain slash, which is why the path survives
    // the round trip.
    EXPECT_TRUE(written.contains(R"("fileName": "Components\/Cards\/Card\/Card.cpp")")) << written.toStdString();
    EXPECT_TRUE(written.contains(R"("source_root": "Root\/Folder\/")"));
    EXPECT_TRUE(written.contains(R"("minHitSizePts": 44)"));
    EXPECT_FALSE(written.contains("44.0"));
    EXPECT_FALSE(written.contains("macOS")) << "absent platforms have no member";
    // An absent platform is left out altogether, not written as a null member.
    EXPECT_FALSE(written.contains("null"));
    EXPECT_TRUE(written.contains('\n')) << "pretty-printed";
    // Components stay in the document's order.
    EXPECT_LT(written.indexOf(R"("id": "b")"), written.indexOf(R"("id": "a")"));

    const auto read = registryExportFromJson(*text);
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(read->meta, document.meta);
    ASSERT_EQ(read->components.size(), 2);
    // Comparing with == would pass as soon as the ids matched, even if the other fields had been
    // lost, so the round trip is checked with sameFields.
    EXPECT_TRUE(sameFields(read->components[0], document.components[0]));
    EXPECT_TRUE(sameFields(read->components[1], document.components[1]));
}

// JSON has no way to write infinity or NaN, so such a number must give an error. The export is all
// or nothing: one bad record means no text, even when the others could be written.
TEST(RegistryExportJson, ANonFiniteHitSizeFailsTheWholeExportNamingTheComponent) {
    ComponentMetadata broken = sampleRecord("broken");
    broken.accessibility.minHitSizePts = std::numeric_limits<double>::infinity();
    // The valid record comes first, so the error has to come from the second one and must name its
    // id for the user to find it.
    const auto text = registryExportJson({{}, {sampleRecord(), broken}});
    ASSERT_FALSE(text);
    EXPECT_TRUE(text.error().contains("\"broken\""));
    broken.accessibility.minHitSizePts = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(componentMetadataJson(broken));
}

// Each row changes one member of a valid object and states which member the error must name. Rows
// with an empty name describe input the reader accepts: a null or missing platform, an unknown
// member and an exact category text.
TEST(ComponentMetadataJson, ReadingNamesTheOffendingMember) {
    const QJsonObject good = *componentMetadataJson(sampleRecord());
    struct Case {
        const char* what;
        std::function<void(QJsonObject&)> change;
        const char* member;  // empty: the read succeeds
    };
    // Makes a change to a member one level down. The returned function captures by value because
    // it runs after this call has ended, when references to the parameters would dangle.
    const auto nested = [](const char* object, const char* key, QJsonValue value) {
        return [=](QJsonObject& json) {
            QJsonObject inner = json.value(QLatin1String(object)).toObject();
            // An undefined value is the rows' way of asking for the member to be removed, as
            // distinct from setting it to null.
            if (value.isUndefined()) {
                inner.remove(QLatin1String(key));
            } else {
                inner.insert(QLatin1String(key), value);
            }
            // toObject() returned a copy, so without putting it back the edit would be lost and
            // the row would test the unchanged record.
            json.insert(QLatin1String(object), inner);
        };
    };
    const Case cases[] = {
        {"lower-case category", [](QJsonObject& json) { json["category"] = "containers"; }, "category"},
        {"exact category", [](QJsonObject& json) { json["category"] = "Buttons"; }, ""},
        {"missing name", [](QJsonObject& json) { json.remove("name"); }, "name"},
        {"numeric id", [](QJsonObject& json) { json["id"] = 3; }, "id"},
        {"tags not a list", [](QJsonObject& json) { json["tags"] = "card"; }, "tags"},
        {"tag not a text", [](QJsonObject& json) { json["tags"] = QJsonArray{"a", 1}; }, "tags"},
        {"hit size as text", nested("accessibility", "minHitSizePts", "44"), "accessibility.minHitSizePts"},
        {"flag missing", nested("accessibility", "supportsVoiceOver", QJsonValue::Undefined),
         "accessibility.supportsVoiceOver"},
        {"views missing", nested("swiftUI", "views", QJsonValue::Undefined), "swiftUI.views"},
        {"tvOS null", nested("platforms", "tvOS", QJsonValue::Null), ""},
        {"iOS missing", nested("platforms", "iOS", QJsonValue::Undefined), ""},
        {"macOS a number", nested("platforms", "macOS", 13), "platforms.macOS"},
        {"unknown member", [](QJsonObject& json) { json["colour"] = "blue"; }, ""},
    };
    for (const auto& testCase : cases) {
        // A fresh copy per row keeps one row's damage out of the next.
        QJsonObject json = good;
        testCase.change(json);
        const auto read = componentMetadataFromJson(json);
        if (std::string(testCase.member).empty()) {
            EXPECT_TRUE(read) << testCase.what << ": " << (read ? "" : read.error().toStdString());
        } else {
            ASSERT_FALSE(read) << testCase.what;
            // The quotes are part of the match, so a nested member must be named by its full path:
            // "accessibility.minHitSizePts" passes, "minHitSizePts" alone does not.
            EXPECT_TRUE(read.error().contains(QStringLiteral("\"%1\"").arg(testCase.member)))
                << testCase.what << ": " << read.error().toStdString();
        }
    }
    // Replaces the whole platforms object, leaving three platforms missing and tvOS null. The null
    // must read as an absent platform and not as an empty version text.
    QJsonObject onlyIOS = good;
    onlyIOS["platforms"] = QJsonObject{{"iOS", "16.0"}, {"tvOS", QJsonValue::Null}};
    const auto read = componentMetadataFromJson(onlyIOS);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->platforms.tvOS, std::nullopt);
    EXPECT_EQ(read->platforms.iOS, "16.0");
}

TEST(RegistryMetaJson, UsesSnakeCaseKeysAndRejectsCamelCase) {
    const RegistryMeta meta{"n", "v", "2025-01-15T10:30:00Z", "r", "notes"};
    const QJsonObject json = registryMetaJson(meta);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and not in field
    // order.
    EXPECT_EQ(json.keys(), (QStringList{"generated_at", "name", "notes", "source_root", "version"}));
    EXPECT_EQ(registryMetaFromJson(json), meta);
    // The three one-word keys are correct here, which leaves the two camel-case keys as the sole
    // cause of the failure.
    const QJsonObject camel{{"name", "n"}, {"version", "v"}, {"notes", "x"}, {"generatedAt", "t"}, {"sourceRoot", "r"}};
    const auto read = registryMetaFromJson(camel);
    ASSERT_FALSE(read);
    // The error carries the "meta." prefix even though the meta object is read on its own, so the
    // path is the same as in a whole document.
    EXPECT_TRUE(read.error().contains("meta.generated_at"));
    // A document without its meta member and a text that is not JSON both come back as a failed
    // result, not as an empty export.
    EXPECT_FALSE(registryExportFromJson("{\"components\": []}"));
    EXPECT_FALSE(registryExportFromJson("not json"));
}

} // namespace
