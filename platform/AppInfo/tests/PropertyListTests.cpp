/*
 * Checks the order of the layers, the kinds of values and the handling of broken files. The first
 * two tests build lists from objects in memory, and the last one writes real files and goes
 * through load(). Each passes or defaults to an environment of its own, so variables set on the
 * machine cannot change a result.
 */
#include "platform/AppInfo/PropertyList.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> members) {
    QJsonObject result;
    for (const auto& [key, value] : members) {
        result.insert(key, value);
    }
    return result;
}

TEST(PropertyList, EnvironmentWinsOverOverlayWhichWinsOverDefaults) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("A"), QStringLiteral("from environment"));
    // A is in all three layers, B in two and C in one, so each key has a different winning layer;
    // D is in none.
    const AppInfo::PropertyList list(
        object({{"A", "default"}, {"B", "default"}, {"C", "default"}}),
        object({{"A", "overlay"}, {"B", "overlay"}}), environment);

    struct Case {
        const char* key;
        const char* expected;
    };
    for (const auto& [key, expected] : {Case{"A", "from environment"}, Case{"B", "overlay"}, Case{"C", "default"}}) {
        EXPECT_EQ(list.string(QString::fromLatin1(key)), QString::fromUtf8(expected)) << key;
    }
    EXPECT_FALSE(list.value(QStringLiteral("D")).has_value());
}

TEST(PropertyList, KeepsTheKindOfEachValue) {
    // The environment defaults to an empty one here, which matters because a variable would turn
    // any of these values into a text.
    const AppInfo::PropertyList list(object({{"EnableX", true}, {"EnableY", "true"}, {"Count", 3}}), {});
    EXPECT_TRUE(list.value(QStringLiteral("EnableX"))->isBool());
    EXPECT_FALSE(list.string(QStringLiteral("EnableX")).has_value()) << "a Boolean is not a text";
    EXPECT_EQ(list.string(QStringLiteral("EnableY")), QStringLiteral("true"));
    // toInt() gives 0 for a value that is not a number, so 3 also shows that the kind was kept.
    EXPECT_EQ(list.value(QStringLiteral("Count"))->toInt(), 3);
}

TEST(PropertyList, SkipsBrokenFilesAndReportsThem) {
    Testing::TemporaryFolder folder;
    folder.writeFile(QStringLiteral("defaults.json"), R"({"NAME": "Corvak"})");
    folder.writeFile(QStringLiteral("broken.json"), R"({"NAME": )");
    folder.writeFile(QStringLiteral("array.json"), R"(["NAME"])");

    // The explicit empty environment replaces the default argument, the system's, where a variable
    // called NAME would win over the file.
    const auto broken = AppInfo::PropertyList::load(folder.filePath(QStringLiteral("defaults.json")),
                                                    folder.filePath(QStringLiteral("broken.json")), {});
    EXPECT_EQ(broken.string(QStringLiteral("NAME")), QStringLiteral("Corvak"));
    // ASSERT rather than EXPECT, because first() on an empty list is not allowed.
    ASSERT_EQ(broken.loadProblems().size(), 1);
    EXPECT_TRUE(broken.loadProblems().first().contains(QStringLiteral("not valid JSON")));

    // The array stands in the defaults place, so with the overlay missing no key may remain.
    const auto array = AppInfo::PropertyList::load(folder.filePath(QStringLiteral("array.json")),
                                                   folder.filePath(QStringLiteral("missing.json")), {});
    EXPECT_TRUE(array.fileKeys().isEmpty());
    ASSERT_EQ(array.loadProblems().size(), 1) << "a missing overlay is not a problem, a non-object is";
    EXPECT_TRUE(array.loadProblems().first().contains(QStringLiteral("JSON object")));
}

} // namespace
