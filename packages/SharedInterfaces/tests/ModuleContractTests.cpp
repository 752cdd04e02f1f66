// The module contract: identity by id, the contract's defaults, platform
// support, the enumerations' raw values and the JSON forms of the bookkeeping
// record and of configuration requirements.
// The coding headers come before any Qt header (Decoder.h names a variable
// "slots", which Qt's keyword macro would rewrite).
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include "TestModules.h"

#include "SharedInterfaces/ConfigurationType.h"
#include "SharedInterfaces/ModuleMetadata.h"
#include "SharedInterfaces/ModuleStatus.h"
#include "SharedInterfaces/RawValue.h"

#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace SharedInterfacesTests;

TEST(ModuleContract, ModulesAreEqualAndHashAlikeExactlyWhenTheirIdsMatch) {
    ModuleSpec first;
    first.id = QStringLiteral("settings");
    ModuleSpec renamed = first;
    renamed.name = QStringLiteral("Other name");
    renamed.version = QStringLiteral("9.9.9");
    renamed.category = ModuleCategory::developer;
    ModuleSpec otherId = first;
    otherId.id = QStringLiteral("settings2");

    const auto a = makeModule(first);
    const auto b = makeModule(renamed);
    const auto c = makeModule(otherId);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(AppModuleHash{}(a), AppModuleHash{}(b));
    EXPECT_FALSE(a == c);
}

TEST(ModuleContract, TheCurrentPlatformIsSupportedOnlyWhenMacOSIsListed) {
    struct Case {
        QList<Platform> platforms;
        bool supported;
    };
    const Case cases[] = {
        {{Platform::iOS, Platform::macOS}, true},
        {{Platform::iOS, Platform::iPadOS, Platform::watchOS}, false},
        {{}, false},
    };
    for (const auto& testCase : cases) {
        ModuleSpec spec;
        spec.platforms = testCase.platforms;
        EXPECT_EQ(makeModule(spec).supportsCurrentPlatform(), testCase.supported);
    }
}

TEST(ModuleContract, RequirementsAreTheSameForEveryPlatform) {
    ModuleSpec spec;
    spec.requirements = {ConfigurationRequirement("apiKey", "API key", "Key", ConfigurationType::apiKey, true),
                         ConfigurationRequirement("host", "Host", "Host", ConfigurationType::url, false)};
    const auto requirements = makeModule(spec).getConfigurationRequirements(Platform::watchOS);
    ASSERT_EQ(requirements.size(), 2);
    EXPECT_EQ(requirements[0].key(), "apiKey");
    EXPECT_EQ(requirements[1].key(), "host");
}

TEST(ModuleContract, AnAdopterThatLeavesOutTheOptionalMembersGetsTheContractDefaults) {
    struct Minimal final : AppModule {
        QString id() const override { return QStringLiteral("minimal"); }
        QString name() const override { return QStringLiteral("Minimal"); }
        QString description() const override { return QStringLiteral("Bare"); }
        QString version() const override { return QStringLiteral("0.1.0"); }
        QString icon() const override { return QStringLiteral("circle"); }
        ModuleCategory category() const override { return ModuleCategory::utilities; }
        AnyView view() const override { return {}; }
        bool requiresAuth() const override { return false; }
        QList<Platform> supportedPlatforms() const override { return {Platform::macOS}; }
    };
    const Minimal module;
    EXPECT_EQ(module.author(), "Pelox");
    EXPECT_EQ(module.license(), "MIT");
    EXPECT_EQ(module.minimumHostVersion(), "1.0.0");
    EXPECT_TRUE(module.configurationRequirements().isEmpty());
}

TEST(ModuleContract, TheViewBuilderRunsOnceAndCallbacksRunOnlyWhenGiven) {
    int builds = 0;
    int activations = 0;
    const BasicAppModule withCallbacks(
        "m", "M", "D", "1.0.0", "i", ModuleCategory::utilities, false, {Platform::macOS}, {}, "Pelox", "MIT",
        "1.0.0",
        [&] {
            ++builds;
            return AnyView::of<QLabel>();
        },
        [&] { ++activations; });
    EXPECT_EQ(builds, 1);
    withCallbacks.activate();
    withCallbacks.deactivate();
    EXPECT_EQ(activations, 1);

    const auto plain = makeModule(QStringLiteral("plain"));
    EXPECT_FALSE(plain.onActivateClosure());
    plain.activate();
    plain.deactivate();

    std::unique_ptr<QWidget> shown(withCallbacks.view().make());
    EXPECT_NE(qobject_cast<QLabel*>(shown.get()), nullptr);
    EXPECT_EQ(builds, 1);
}

TEST(ModuleContract, EnumerationsAreBuiltFromTheirExactRawValuesOnly) {
    EXPECT_EQ(fromRawValue<ConfigurationType>("API Key"), ConfigurationType::apiKey);
    EXPECT_EQ(fromRawValue<ConfigurationType>("api key"), std::nullopt);
    EXPECT_EQ(fromRawValue<ConfigurationType>("APIKey"), std::nullopt);
    EXPECT_EQ(fromRawValue<ConfigurationType>("Multiline Text"), ConfigurationType::multiline);
    EXPECT_EQ(fromRawValue<ModuleCategory>("Data & Analytics"), ModuleCategory::dataVisualization);
    EXPECT_EQ(fromRawValue<ModuleCategory>("dataVisualization"), std::nullopt);
    EXPECT_EQ(fromRawValue<Platform>("macOS"), Platform::macOS);
    EXPECT_EQ(fromRawValue<Platform>("MacOS"), std::nullopt);

    EXPECT_EQ(Coding::allCases<ModuleStatus>(),
              (std::array{ModuleStatus::active, ModuleStatus::inactive, ModuleStatus::error, ModuleStatus::loading,
                          ModuleStatus::updating}));
    EXPECT_EQ(Coding::allCases<ModuleCategory>().size(), 8u);
    EXPECT_EQ(rawValue(ModuleCategory::developer), "Developer Tools");
    EXPECT_EQ(systemImage(ModuleCategory::customization), "paintbrush.fill");
    EXPECT_EQ(systemImage(Platform::watchOS), "applewatch");

    const auto decoded = Coding::decode<std::vector<Platform>>(R"(["iOS","iPadOS"])");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, (std::vector{Platform::iOS, Platform::iPadOS}));
    const auto unknown = Coding::decode<ModuleCategory>(R"("Games")");
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error().kind, Coding::DecodingError::Kind::dataCorrupted);
}

TEST(ModuleMetadata, EncodesTheDatesAlwaysAndTheOptionalTextsOnlyWhenPresent) {
    const auto installed = Clock::fromEpochMilliseconds(1'700'000'000'000);
    const ModuleMetadata bare{installed, installed, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(*Coding::encode(bare), R"({"installDate":721692800,"lastUpdated":721692800})");

    const ModuleMetadata full{installed, installed + std::chrono::hours(1), "https://x/d", "https://x/doc",
                              "https://x/s", "Fixed things"};
    const auto text = Coding::encode(full);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, R"({"installDate":721692800,"lastUpdated":721696400,"downloadURL":"https:\/\/x\/d",)"
                     R"("documentationURL":"https:\/\/x\/doc","supportURL":"https:\/\/x\/s","changelog":"Fixed things"})");
    EXPECT_EQ(Coding::decode<ModuleMetadata>(*text), full);
}

TEST(ModuleMetadata, DecodingNeedsBothDatesAndIgnoresUnknownKeys) {
    struct Case {
        const char* json;
        std::optional<Coding::DecodingError::Kind> error;
    };
    const Case cases[] = {
        {R"({"installDate":0,"lastUpdated":1,"extra":true})", std::nullopt},
        {R"({"lastUpdated":1})", Coding::DecodingError::Kind::keyNotFound},
        {R"({"installDate":0})", Coding::DecodingError::Kind::keyNotFound},
        {R"({"installDate":"soon","lastUpdated":1})", Coding::DecodingError::Kind::typeMismatch},
        {R"({"installDate":0,"lastUpdated":1,"changelog":5})", Coding::DecodingError::Kind::typeMismatch},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto decoded = Coding::decode<ModuleMetadata>(testCase.json);
        EXPECT_EQ(decoded.has_value(), !testCase.error.has_value());
        if (testCase.error && !decoded) {
            EXPECT_EQ(decoded.error().kind, *testCase.error);
        }
    }
}

TEST(ConfigurationRequirement, EncodesWithoutItsIdAndDecodesWithAFreshOneEachTime) {
    const ConfigurationRequirement requirement("apiKey", "API key", "The service key", ConfigurationType::apiKey,
                                               true, "none");
    const auto text = Coding::encode(requirement);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, R"({"key":"apiKey","displayName":"API key","description":"The service key","type":"API Key",)"
                     R"("isRequired":true,"defaultValue":"none"})");

    const auto first = Coding::decode<ConfigurationRequirement>(*text);
    const auto second = Coding::decode<ConfigurationRequirement>(*text);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->id(), second->id());
    EXPECT_NE(first->id(), requirement.id());
    EXPECT_EQ(first->key(), second->key());
    EXPECT_EQ(first->type(), ConfigurationType::apiKey);
    EXPECT_EQ(first->defaultValue(), QString("none"));
}

TEST(ConfigurationRequirement, DecodingFailsOnMissingFieldsAndUnknownTypes) {
    struct Case {
        const char* json;
        std::optional<Coding::DecodingError::Kind> error;
    };
    const Case cases[] = {
        {R"({"key":"k","displayName":"K","description":"d","type":"URL","isRequired":false})", std::nullopt},
        {R"({"displayName":"K","description":"d","type":"URL","isRequired":false})",
         Coding::DecodingError::Kind::keyNotFound},
        {R"({"key":"k","displayName":"K","description":"d","type":"URL"})", Coding::DecodingError::Kind::keyNotFound},
        {R"({"key":"k","displayName":"K","description":"d","type":"Url","isRequired":false})",
         Coding::DecodingError::Kind::dataCorrupted},
        {R"({"key":"k","displayName":"K","description":"d","type":"URL","isRequired":"no"})",
         Coding::DecodingError::Kind::typeMismatch},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto decoded = Coding::decode<ConfigurationRequirement>(testCase.json);
        EXPECT_EQ(decoded.has_value(), !testCase.error.has_value());
        if (testCase.error && !decoded) {
            EXPECT_EQ(decoded.error().kind, *testCase.error);
        }
        if (decoded) {
            EXPECT_EQ(decoded->defaultValue(), std::nullopt);
        }
    }
}

} // namespace
