// The registry: first-registration-wins, the once-only catalogue run and its
// time stamp, sorting, text/category/platform/iOS 26 queries, previews,
// change signals, the export and the package root.
#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace PeloxComponents;

// Builds a record from the fields the queries look at. The defaults keep each test down to the
// values it depends on.
ComponentMetadata registryRecord(const QString& id, const QString& name, ComponentCategory category = ComponentCategory::custom,
                                 const QString& purpose = {}, QStringList tags = {},
                                 const PlatformSupport& platforms = PlatformSupport::standard()) {
    ComponentMetadata record;
    record.id = id;
    record.name = name;
    record.category = category;
    record.purpose = purpose;
    record.tags = std::move(tags);
    record.platforms = platforms;
    // The advice and the file name both contain "Hidden", a word used in no searched field. The
    // search test expects no hits for it, which proves that these two fields are not searched.
    record.bestPractices = {QStringLiteral("Hidden advice")};
    record.fileName = QStringLiteral("Hidden/File.cpp");
    return record;
}

// Keeps the order of the records, so a comparison checks the sorting as well as the contents.
QStringList registryNames(const QList<ComponentMetadata>& records) {
    QStringList names;
    for (const auto& record : records) names.append(record.name);
    return names;
}

QStringList registryIds(const QList<ComponentMetadata>& records) {
    QStringList ids;
    for (const auto& record : records) ids.append(record.id);
    return ids;
}

// A clock the tests set by hand, so time stamps can be compared with exact texts.
struct RegistryClock {
    // The extra 250 milliseconds show that the stamp drops fractions of a second: it is expected
    // to read 10:30:00Z.
    QDateTime time = QDateTime(QDate(2025, 1, 15), QTime(10, 30, 0, 250), Qt::UTC);
    ComponentRegistry::Now now() {
        // The function captures the clock's address and reads the time when called, so a later
        // change to the time is seen. The clock must therefore stay in place and outlive the
        // registry that holds the function.
        return [this] { return time; };
    }
};

// Five records registered in neither name order nor category order, so sorted results and
// registration order can be told apart. Two share the name "apple", and one has no platforms,
// purpose or tags.
class RegistryQueries : public ::testing::Test {
protected:
    RegistryQueries()
        : registry([](ComponentRegistry& self) {
                       // The records are handed to the registry as a catalogue function. It runs
                       // on the first query a test makes, not while the fixture is being built.
                       self.register_([] { return registryRecord("zebra", "Zebra", ComponentCategory::views, "Stripes"); });
                       self.register_([] {
                           return registryRecord("button", "Primary button", ComponentCategory::buttons,
                                                 "Starts the main action", {"tap"}, PlatformSupport::modern());
                       });
                       // This record supports macOS but not iOS, and the next one iOS but not
                       // macOS, so the platform queries can separate them.
                       self.register_([] {
                           return registryRecord("apple", "apple", ComponentCategory::views, "Fruit stand",
                                                 {"red fruit"},
                                                 PlatformSupport{std::nullopt, QStringLiteral("13.0"), std::nullopt,
                                                                 std::nullopt, std::nullopt});
                       });
                       self.register_([] {
                           return registryRecord("apple-2", "apple", ComponentCategory::views, "Second apple", {},
                                                 PlatformSupport{QStringLiteral("26.1"), std::nullopt, std::nullopt,
                                                                 std::nullopt, std::nullopt});
                       });
                       self.register_([] {
                           return registryRecord("none", "Bare", ComponentCategory::views, "", {}, PlatformSupport{});
                       });
                   },
                   clock.now()) {}

    // The clock has to be declared before the registry. Members are initialized in declaration
    // order and destroyed in reverse, so the registry's time function refers to a living clock
    // throughout.
    RegistryClock clock;
    ComponentRegistry registry;
};

TEST_F(RegistryQueries, SortsByNameCaseSensitivelyAndStably) {
    // Capitals sort before small letters, which puts "Zebra" ahead of "apple". The two records
    // named "apple" keep their registration order, so the sort has to be stable.
    EXPECT_EQ(registryIds(registry.allComponents()), (QStringList{"none", "button", "zebra", "apple", "apple-2"}));
    EXPECT_EQ(registryNames(registry.componentsIn(ComponentCategory::views)),
              (QStringList{"Bare", "Zebra", "apple", "apple"}));
    EXPECT_TRUE(registry.componentsIn(ComponentCategory::charts).isEmpty());
    // Registration order is kept by the stored list.
    EXPECT_EQ(registryIds(registry.components()), (QStringList{"zebra", "button", "apple", "apple-2", "none"}));
}

// A query matches anywhere inside the name, purpose or tags, and the hits come back sorted by
// name.
TEST_F(RegistryQueries, SearchesNamePurposeAndTagsIgnoringCase) {
    struct Case {
        QString query;
        QStringList ids;
    };
    // The single space is not trimmed away: it finds the three records with a space in a searched
    // field, such as "Second apple". "views" finds nothing because the category is not searched,
    // and an empty query returns all five records.
    const Case cases[] = {
        {"BUTTON", {"button"}},
        {"stand", {"apple"}},
        {"FRUIT", {"apple"}},
        {" ", {"button", "apple", "apple-2"}},
        {"Hidden", {}},
        {"zebra", {"zebra"}},
        {"views", {}},
        {"", {"none", "button", "zebra", "apple", "apple-2"}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(registryIds(registry.search(testCase.query)), testCase.ids) << testCase.query.toStdString();
    }
    // A category narrows the text hits, so both conditions must hold. With an empty text the
    // category alone decides.
    EXPECT_EQ(registryIds(registry.search("apple", ComponentCategory::views)), (QStringList{"apple", "apple-2"}));
    EXPECT_EQ(registryIds(registry.search("apple", ComponentCategory::buttons)), QStringList{});
    EXPECT_EQ(registryIds(registry.search("", ComponentCategory::buttons)), QStringList{"button"});
}

// These results are in registration order, unlike the search: "zebra" comes before "button".
TEST_F(RegistryQueries, PlatformQueriesKeepRegistrationOrder) {
    struct Case {
        QString platform;
        QStringList ids;
    };
    // The query can be part of a platform's name and its letter case counts. "OS" finds the four
    // records with some platform, while "ios" finds none because the name is spelled "iOS".
    const Case cases[] = {
        {"macOS", {"zebra", "button", "apple"}},
        {"OS", {"zebra", "button", "apple", "apple-2"}},
        {"ios", {}},
        {"watchOS", {}},
        {"visionOS", {"zebra", "button"}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(registryIds(registry.componentsForPlatform(testCase.platform)), testCase.ids)
            << testCase.platform.toStdString();
    }
    // The version must match exactly. Just the record with the modern preset qualifies, and a
    // later minor version such as 26.1 does not.
    EXPECT_EQ(registryIds(registry.iOS26Components()), QStringList{"button"}) << "26.1 is not 26.0";
}

TEST(ComponentRegistry, TheFirstRegistrationOfAnIdWinsWithItsBuilder) {
    ComponentRegistry registry;
    // The spy is connected before the first registration because it counts just the signals sent
    // after it exists.
    QSignalSpy changes(&registry, &ComponentRegistry::changed);
    int firstBuilds = 0;
    registry.register_([] { return registryRecord("card", "First"); },
                       [&](QWidget* parent) -> QWidget* { ++firstBuilds; return new QWidget(parent); });
    // The id is taken already, so both the record and its builder are dropped. Keeping this
    // builder would pair the first record with the wrong view.
    registry.register_([] { return registryRecord("card", "Second"); },
                       [](QWidget*) -> QWidget* { ADD_FAILURE() << "the second builder ran"; return nullptr; });
    EXPECT_EQ(registry.components().size(), 1);
    EXPECT_EQ(registry.components().front().name, "First");
    EXPECT_EQ(changes.count(), 1) << "a skipped registration changes nothing";
    // The builders make the host the parent of each view, so Qt deletes the views with it and the
    // test frees nothing itself.
    QWidget host;
    QWidget* one = registry.preview("card", &host);
    QWidget* two = registry.preview("card", &host);
    EXPECT_NE(one, nullptr);
    EXPECT_NE(one, two) << "each call builds a new view";
    // Two previews mean two builds: registering did not build a view, and the first view was not
    // kept for reuse.
    EXPECT_EQ(firstBuilds, 2);
    EXPECT_EQ(registry.preview("unknown", &host), nullptr);
}

// A type can be registered by naming it alone when it has these two static functions, one giving
// the record and one building the view.
struct SelfRegisteringBadge {
    static ComponentMetadata metadata() { return registryRecord("badge", "Badge"); }
    static QWidget* preview(QWidget* parent) {
        auto* view = new QWidget(parent);
        // The object name lets the test recognise the widget as the work of this builder.
        view->setObjectName("badgePreview");
        return view;
    }
};

TEST(ComponentRegistry, ATypeRegistersItsOwnMetadataAndPreview) {
    ComponentRegistry registry;
    registry.register_<SelfRegisteringBadge>();
    // The repeated call meets the first-registration rule through the id, so registering a type
    // twice is harmless.
    registry.register_<SelfRegisteringBadge>();
    ASSERT_EQ(registry.components().size(), 1);
    EXPECT_EQ(registry.components().front().name, "Badge");
    QWidget host;
    QWidget* preview = registry.preview("badge", &host);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->objectName(), "badgePreview");
}

// A record may be registered without a builder, and until one arrives its preview is null. The
// builder can then be added once.
TEST(ComponentRegistry, APreviewBuilderCanArriveAfterItsRecord) {
    ComponentRegistry registry;
    registry.register_([] { return registryRecord("sheet", "Sheet"); });
    EXPECT_FALSE(registry.hasPreviewBuilder("sheet"));
    QWidget host;
    EXPECT_EQ(registry.preview("sheet", &host), nullptr);
    // An empty function is refused and does not take the place, which is why the next call still
    // succeeds.
    EXPECT_FALSE(registry.registerPreviewBuilder("sheet", {}));
    EXPECT_TRUE(registry.registerPreviewBuilder("sheet", [](QWidget* parent) -> QWidget* { return new QWidget(parent); }));
    // A second builder for the same id is refused, like a second record.
    EXPECT_FALSE(registry.registerPreviewBuilder("sheet", [](QWidget* parent) -> QWidget* { return new QWidget(parent); }));
    EXPECT_NE(registry.preview("sheet", &host), nullptr);
}

// Follows one registry through its life: built, given an explicit record, then queried. The clock
// moves an hour between steps, so a stamp shows when it was taken.
TEST(ComponentRegistry, RunsItsCatalogueOnceOnTheFirstQueryAndStampsThatTime) {
    RegistryClock clock;
    int runs = 0;
    ComponentRegistry registry(
        [&](ComponentRegistry& self) {
            ++runs;
            // Setting the flag first is what stops endless recursion, since the query two lines
            // below would otherwise start the catalogue again from inside itself.
            EXPECT_TRUE(self.hasRegistered()) << "the flag is set before the catalogue runs";
            self.register_([] { return registryRecord("built-in", "Built in"); });
            // The two records are "explicit", registered before the first query, and "built-in",
            // added just above.
            EXPECT_EQ(self.allComponents().size(), 2) << "a nested query does not run the catalogue again";
        },
        clock.now());
    // The meta data has a stamp before the catalogue runs. The run replaces it later.
    EXPECT_EQ(registry.meta().generatedAt, "2025-01-15T10:30:00Z");
    registry.register_([] { return registryRecord("explicit", "Explicit"); });
    // Registering a record by hand does not count as a query, so the catalogue has still not run.
    EXPECT_FALSE(registry.hasRegistered());
    EXPECT_EQ(runs, 0);
    // The first query comes an hour later, and the stamp must move from 10:30 to 11:30 with it.
    clock.time = clock.time.addSecs(3600);
    EXPECT_EQ(registry.allComponents().size(), 2);
    EXPECT_TRUE(registry.hasRegistered());
    EXPECT_EQ(registry.meta().generatedAt, "2025-01-15T11:30:00Z");
    EXPECT_EQ(registry.meta().name, "Pelox Components Registry");
    EXPECT_EQ(registry.meta().version, "2025.1");
    EXPECT_EQ(registry.meta().sourceRoot, "PeloxComponents/Components/");
    // The clock now stands at 12:30. A second run would show up both in the counter and as a later
    // stamp.
    clock.time = clock.time.addSecs(3600);
    registry.registerIfNeeded();
    registry.search("x");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(registry.meta().generatedAt, "2025-01-15T11:30:00Z");
    // The explicit record comes first because the catalogue waited for the first query. It also
    // means that an explicit record would win over a catalogue record with the same id.
    EXPECT_EQ(registryIds(registry.components()), (QStringList{"explicit", "built-in"}));
}

TEST(ComponentRegistry, ExportsInRegistrationOrderAndFailsWithAnErrorOnABrokenRecord) {
    ComponentRegistry registry;
    // Registered against alphabetical order, so an export that used the name-sorted list would
    // fail the order check.
    registry.register_([] { return registryRecord("zeta", "Zeta"); });
    registry.register_([] { return registryRecord("alpha", "Alpha"); });
    const auto text = registry.exportJSON();
    ASSERT_TRUE(text) << text.error().toStdString();
    EXPECT_LT(text->indexOf("\"components\""), text->indexOf("\"meta\""));
    EXPECT_LT(text->indexOf("\"zeta\""), text->indexOf("\"alpha\""));
    const auto bytes = registry.exportJSONData();
    ASSERT_TRUE(bytes);
    // Text and bytes must hold the same document, with the bytes in UTF-8.
    EXPECT_EQ(QString::fromUtf8(*bytes), *text);

    // The same registry has just exported well, so the failure below comes from this added record.
    // The two good records are not exported without it.
    registry.register_([] {
        auto record = registryRecord("broken", "Broken");
        record.accessibility.minHitSizePts = std::numeric_limits<double>::infinity();
        return record;
    });
    const auto failed = registry.exportJSON();
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().contains("broken"));
    // A failure must reach the caller as an error that names the record, not look like an empty
    // document.
    EXPECT_NE(failed.error(), "{}");
    EXPECT_FALSE(registry.exportJSONData());
}

// Three sources are tried in turn: a build folder in the application's path, a folder in the
// working directory's path, then the resources folder. If none applies, the result is empty.
TEST(ComponentPackageRoot, FindsTheRootByBuildFolderWorkingDirectoryOrResources) {
    struct Case {
        QString application;
        QString workingDirectory;
        std::optional<QString> resources;
        std::optional<QString> expected;
    };
    // In the first row the path is cut before "DerivedData" and wins over the resources folder. In
    // the third, "Pelox-Foundation-old" merely starts with the wanted name, so it does not count
    // and "/res" is used. The last row shows that a relative path works as well.
    const Case cases[] = {
        {"/Volumes/Work/Project/DerivedData/Build/Products/Debug/App.app", "/tmp", "/res",
         "/Volumes/Work/Project"},
        {"/Applications/App.app", "/Users/a/dev/Pelox-Foundation/tools", "/res", "/Users/a/dev/Pelox-Foundation"},
        {"/Applications/App.app", "/Users/a/dev/Pelox-Foundation-old/tools", "/res", "/res"},
        {"/Applications/App.app", "/tmp", std::nullopt, std::nullopt},
        {"/Applications/App.app", "Pelox-Foundation/x", std::nullopt, "Pelox-Foundation"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(componentPackageRoot(testCase.application, testCase.workingDirectory, testCase.resources),
                  testCase.expected)
            << testCase.workingDirectory.toStdString();
    }
}

} // namespace
