// The module registry: registration bookkeeping, statuses, the browser's
// filters, statistics, validation, its announcements and console lines.
#include "TestModules.h"

#include "SharedInterfaces/InMemorySecretStore.h"
#include "SharedInterfaces/ModuleConfiguration.h"
#include "SharedInterfaces/ModuleRegistry.h"
#include "SharedInterfaces/SharedInterfaces.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace SharedInterfacesTests;

class ModuleRegistryTest : public ::testing::Test {
protected:
    QStringList ids(const std::vector<ModulePointer>& modules) const {
        QStringList result;
        for (const auto& module : modules) {
            result.append(module->id());
        }
        return result;
    }

    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'700'000'000'000)};
    QStringList lines;
    ModuleRegistry registry{clock, [this](const QString& line) { lines.append(line); }};
};

TEST_F(ModuleRegistryTest, ASecondRegistrationOfAnIdChangesNothingAndSaysSo) {
    ModuleSpec first;
    first.id = "settings";
    first.name = "Settings";
    registry.registerModule(makeModule(first));
    registry.updateStatus("settings", ModuleStatus::loading);
    ModuleSpec again = first;
    again.name = "Impostor";
    const ModuleMetadata other{clock.now() + std::chrono::hours(5), clock.now(), "x", {}, {}, {}};
    registry.registerModule(makeModule(again), other);

    ASSERT_EQ(registry.modules().size(), 1u);
    EXPECT_EQ(registry.modules()[0]->name(), "Settings");
    EXPECT_EQ(registry.moduleStatuses().at("settings"), ModuleStatus::loading);
    EXPECT_EQ(registry.moduleMetadata().at("settings").installDate, clock.now());
    EXPECT_EQ(lines, QStringList({"✅ Registered module: Settings (v1.0.0)", "⚠️ Module 'settings' is already registered"}));
}

TEST_F(ModuleRegistryTest, RegistrationStampsARecordWhenNoneIsGivenAndKeepsAGivenOne) {
    registry.registerModule(makeModule("plain"));
    const ModuleMetadata given{Clock::fromEpochMilliseconds(5), Clock::fromEpochMilliseconds(6), "d", "doc", "s",
                               "c"};
    registry.registerModule(makeModule("given"), given);

    const auto& stamped = registry.moduleMetadata().at("plain");
    EXPECT_EQ(stamped, (ModuleMetadata{clock.now(), clock.now(), std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt}));
    EXPECT_EQ(registry.moduleMetadata().at("given"), given);
    EXPECT_EQ(registry.moduleStatuses().at("given"), ModuleStatus::active);
    EXPECT_EQ(registry.module("given")->id(), "given");
    EXPECT_EQ(registry.module("missing"), nullptr);
}

TEST_F(ModuleRegistryTest, UnregisteringAnUnknownIdChangesNothingButIsStillReported) {
    QSignalSpy modulesChanged(&registry, &ModuleRegistry::modulesChanged);
    registry.unregister("ghost");
    EXPECT_TRUE(registry.modules().empty());
    EXPECT_TRUE(registry.moduleStatuses().empty());
    EXPECT_TRUE(registry.moduleMetadata().empty());
    EXPECT_EQ(lines, QStringList({"❌ Unregistered module: ghost"}));
    EXPECT_EQ(modulesChanged.count(), 1);

    registry.registerModule(makeModule("a"));
    registry.registerModule(makeModule("b"));
    registry.unregister("a");
    EXPECT_EQ(ids(registry.modules()), QStringList({"b"}));
    EXPECT_FALSE(registry.moduleStatuses().contains("a"));
    EXPECT_FALSE(registry.moduleMetadata().contains("a"));
}

TEST_F(ModuleRegistryTest, EveryAssignmentIsAnnouncedBeforeAndAfter) {
    QSignalSpy before(&registry, &ModuleRegistry::aboutToChange);
    QSignalSpy statuses(&registry, &ModuleRegistry::moduleStatusesChanged);
    QSignalSpy metadata(&registry, &ModuleRegistry::moduleMetadataChanged);
    registry.registerModule(makeModule("a"));
    EXPECT_EQ(before.count(), 3);
    EXPECT_EQ(statuses.count(), 1);
    EXPECT_EQ(metadata.count(), 1);

    registry.clearFilters();
    EXPECT_EQ(before.count(), 7);
}

TEST_F(ModuleRegistryTest, AStatusForAnUnknownIdIsKeptWithoutAModule) {
    registry.updateStatus("nobody", ModuleStatus::error);
    EXPECT_EQ(registry.moduleStatuses().at("nobody"), ModuleStatus::error);
    EXPECT_TRUE(registry.modules().empty());
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(ModuleRegistryTest, AnInactiveModuleLeavesTheBrowsingListsButStillCounts) {
    ModuleSpec spec;
    spec.id = "quiet";
    spec.requiresAuth = true;
    spec.category = ModuleCategory::communication;
    spec.platforms = {Platform::macOS, Platform::iOS};
    registry.registerModule(makeModule(spec));
    registry.registerModule(makeModule("loud"));
    registry.updateStatus("quiet", ModuleStatus::inactive);

    EXPECT_EQ(ids(registry.activeModules()), QStringList({"loud"}));
    EXPECT_EQ(ids(registry.filteredModules()), QStringList({"loud"}));
    EXPECT_FALSE(registry.modulesByCategory().contains(ModuleCategory::communication));

    const auto statistics = registry.statistics();
    EXPECT_EQ(statistics.totalModules, 2);
    EXPECT_EQ(statistics.activeModules, 1);
    EXPECT_EQ(statistics.modulesByCategory.at(ModuleCategory::communication), 1);
    EXPECT_EQ(statistics.modulesByPlatform.at(Platform::iOS), 1);
    EXPECT_EQ(statistics.modulesByPlatform.at(Platform::macOS), 2);
    EXPECT_EQ(statistics.authRequiredModules, 1);
    EXPECT_EQ(statistics.noAuthModules, 1);
    EXPECT_EQ(ids(registry.modules(ModuleCategory::communication)), QStringList({"quiet"}));
    EXPECT_EQ(ids(registry.modulesRequiringAuth(true)), QStringList({"quiet"}));
    EXPECT_EQ(ids(registry.modules(Platform::iOS)), QStringList({"quiet"}));
}

TEST_F(ModuleRegistryTest, FiltersNarrowTheActiveModulesAndKeepTheirOrder) {
    ModuleSpec charts;
    charts.id = "charts";
    charts.name = "Chart Studio";
    charts.description = "Plots";
    charts.author = "Someone";
    charts.category = ModuleCategory::dataVisualization;
    charts.platforms = {Platform::macOS, Platform::iPadOS};
    ModuleSpec admin;
    admin.id = "admin";
    admin.name = "Admin";
    admin.description = "Console";
    admin.requiresAuth = true;
    admin.category = ModuleCategory::systemTools;
    ModuleSpec notes;
    notes.id = "notes";
    notes.name = "Notes";
    notes.description = "Write chart notes";
    notes.author = "Someone";
    notes.category = ModuleCategory::dataVisualization;
    for (const auto& spec : {charts, admin, notes}) {
        registry.registerModule(makeModule(spec));
    }

    struct Case {
        QString search;
        std::optional<ModuleCategory> category;
        bool authOnly;
        std::optional<Platform> platform;
        QStringList expected;
    };
    const Case cases[] = {
        {"", std::nullopt, false, std::nullopt, {"charts", "admin", "notes"}},
        {"CHART STUDIO", std::nullopt, false, std::nullopt, {"charts"}},
        {"chart", std::nullopt, false, std::nullopt, {"charts", "notes"}},
        {"pelox", std::nullopt, false, std::nullopt, {"admin"}},
        {"", ModuleCategory::dataVisualization, false, std::nullopt, {"charts", "notes"}},
        {"", std::nullopt, true, std::nullopt, {"admin"}},
        {"", std::nullopt, false, Platform::iPadOS, {"charts"}},
        {"someone", ModuleCategory::dataVisualization, false, Platform::macOS, {"charts", "notes"}},
        {"Studio ", std::nullopt, false, std::nullopt, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.search.toStdString());
        registry.setSearchText(testCase.search);
        registry.setSelectedCategory(testCase.category);
        registry.setShowAuthRequiredOnly(testCase.authOnly);
        registry.setShowSupportedPlatformOnly(testCase.platform);
        EXPECT_EQ(ids(registry.filteredModules()), testCase.expected);
    }

    registry.clearFilters();
    EXPECT_EQ(registry.searchText(), "");
    EXPECT_EQ(registry.selectedCategory(), std::nullopt);
    EXPECT_FALSE(registry.showAuthRequiredOnly());
    EXPECT_EQ(registry.showSupportedPlatformOnly(), std::nullopt);
    EXPECT_EQ(ids(registry.filteredModules()), ids(registry.activeModules()));
    const auto groups = registry.modulesByCategory();
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_EQ(ids(groups.at(ModuleCategory::dataVisualization)), QStringList({"charts", "notes"}));
}

TEST_F(ModuleRegistryTest, StatisticsOfAnEmptyRegistryListEveryCategoryAndPlatformAtZero) {
    const auto statistics = registry.statistics();
    EXPECT_EQ(statistics.totalModules, 0);
    EXPECT_EQ(statistics.activeModules, 0);
    EXPECT_EQ(statistics.modulesByCategory.size(), 8u);
    EXPECT_EQ(statistics.modulesByPlatform.size(), 4u);
    for (const auto& [category, count] : statistics.modulesByCategory) {
        EXPECT_EQ(count, 0);
    }
    for (const auto& [platform, count] : statistics.modulesByPlatform) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(statistics.authRequiredModules + statistics.noAuthModules, 0);
}

TEST_F(ModuleRegistryTest, ValidationReportsEachBrokenRuleOnceInOrder) {
    ModuleSpec registered;
    registered.id = "settings";
    registry.registerModule(makeModule(registered));

    ModuleSpec bad;
    bad.id = "My-Module";
    bad.version = "1.0";
    bad.name = "";
    bad.description = "";
    EXPECT_EQ(registry.validateModule(makeModule(bad)),
              (std::vector{ValidationError::invalidIdFormat("My-Module"), ValidationError::invalidVersionFormat("1.0"),
                           ValidationError::emptyName(), ValidationError::emptyDescription()}));
    EXPECT_EQ(registry.validateModule(makeModule(registered)),
              (std::vector{ValidationError::duplicateId("settings")}));

    struct Case {
        QString id;
        QString version;
        QString name;
        bool valid;
    };
    const Case cases[] = {
        {"a_b_9", "1.2.3", "N", true},     {"abc", "1.2.3-beta", "N", true}, {"abc", "1.2.3.4", "N", true},
        {"abc", "v1.2.3", "N", false},     {"abc", "", "N", false},          {"", "1.0.0", "N", false},
        {"ab c", "1.0.0", "N", false},     {"abc", "1.0.0", "  ", true},     {"ABC", "1.0.0", "N", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE((testCase.id + " " + testCase.version).toStdString());
        ModuleSpec spec;
        spec.id = testCase.id;
        spec.version = testCase.version;
        spec.name = testCase.name;
        EXPECT_EQ(registry.validateModule(makeModule(spec)).empty(), testCase.valid);
    }
}

TEST(ValidationError, DescriptionsNameTheOffendingValue) {
    EXPECT_EQ(ValidationError::duplicateId("x").errorDescription(), "Module ID 'x' is already registered");
    EXPECT_EQ(ValidationError::invalidIdFormat("X-1").errorDescription(),
              "Module ID 'X-1' must contain only lowercase letters, numbers, and underscores");
    EXPECT_EQ(ValidationError::invalidVersionFormat("1.0").errorDescription(),
              "Version '1.0' must follow semantic versioning (e.g., 1.0.0)");
    EXPECT_EQ(ValidationError::emptyName().errorDescription(), "Module name cannot be empty");
    EXPECT_EQ(ValidationError::emptyDescription().errorDescription(), "Module description cannot be empty");
}

TEST(ModuleRegistryConfiguration, RegistrationTellsTheStoreWhichSettingsAreSecrets) {
    const Testing::TemporarySettings temporary;
    auto secrets = std::make_shared<InMemorySecretStore>();
    ModuleConfiguration configuration(std::make_unique<QSettings>(), secrets);
    Clock::ManualClock clock;
    ModuleRegistry registry(clock, [](const QString&) {}, &configuration);

    ModuleSpec spec;
    spec.id = "broker";
    spec.requirements = {ConfigurationRequirement("apiKey", "API key", "", ConfigurationType::apiKey, true)};
    registry.registerModule(makeModule(spec));
    ASSERT_TRUE(configuration.setValue(QString("k3y-abcdefghij"), "broker", "apiKey"));

    EXPECT_EQ(secrets->read(ModuleConfiguration::storageKey("broker", "apiKey")).value(), QString("k3y-abcdefghij"));
    EXPECT_EQ(configuration.secretKeys("broker"), QStringList({"apiKey"}));
}

TEST(SharedInterfacesStartUp, AnnouncesAtOnceAndReportsReadinessFromTheEventLoop) {
    const Testing::TemporarySettings temporary;
    Clock::ManualClock clock;
    ModuleRegistry registry(clock, [](const QString&) {});
    registry.registerModule(makeModule("one"));
    QStringList lines;
    SharedInterfaces::initialize([&](const QString& line) { lines.append(line); }, &registry);
    EXPECT_EQ(lines, QStringList({"🚀 SharedInterfaces v1.0.0 initialized"}));

    ASSERT_TRUE(Testing::waitUntil([&] { return lines.size() == 6; }));
    EXPECT_EQ(lines.mid(1), QStringList({"✅ ModuleRegistry: Ready", "✅ ModuleConfiguration: Ready",
                                         "📊 Platform support: Linux desktop",
                                         "📂 Categories: 8 available", "🎯 Registered modules: 1"}));

    QStringList package;
    SharedInterfaces::initializePackage([&](const QString& line) { package.append(line); });
    EXPECT_EQ(package, QStringList({"🚀 Initializing SharedInterfaces system...",
                                    "📦 ModuleRegistry ready for module registration"}));
}

} // namespace
