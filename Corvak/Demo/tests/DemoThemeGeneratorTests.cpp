// The demonstration's theme generator: configured as `corvak --demo`
// configures it from the demo peers' settings, the generator gets a theme
// made from its prompt from the peers' chat-completions API over the real
// wire; every palette the peer can answer with is a theme the generator
// accepts; and the demonstration refuses a setup that would leave loopback.
#include "Corvak/Shell/ThemeGeneratorModels.h"

#include "PeloxComponents/ThemeGenerator/AIThemeGenerator.h"
#include "platform/AppInfo/PropertyList.h"
#include "testing/DemoPeers/DemoPeers.h"

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace PeloxComponents;

// Changes only tickInterval and leaves the other options at their defaults, so peers built from it
// differ from default ones in that one setting.
Testing::DemoPeers::Options quietPeers() {
    Testing::DemoPeers::Options options;
    options.tickInterval = std::chrono::milliseconds(0);
    return options;
}

// Runs the whole path once: the peers' own environment feeds the setup, the setup gives the model
// list, and the first model's backend sends the prompt. The request the server recorded is then
// checked, so a theme that came from anywhere but the HTTP call would fail the test.
TEST(DemoThemeGenerator, GetsAThemeMadeFromThePromptFromTheDemoPeer) {
    Testing::DemoPeers peers(quietPeers());
    const QProcessEnvironment environment = peers.environment();
    const AppInfo::PropertyList settings({}, {}, environment);
    // The same environment goes in twice, inside the property list and by itself, so both
    // arguments describe the same peers.
    const auto setup = Corvak::demoThemeGeneratorSetup(settings, environment);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->chatBaseURL, peers.chatCompletions().baseUrl());
    QNetworkAccessManager network;
    const auto options = Corvak::themeGeneratorBackends(*setup, &network);
    // Asserted rather than expected, because the lines below index the list.
    ASSERT_EQ(options.size(), 3);
    // The demonstration's server is the first model, so it is the one in use.
    EXPECT_EQ(options[0].name, QStringLiteral("Chat completions (demonstration server)"));
    EXPECT_TRUE(options[0].unavailableReason.isEmpty());
    // Its key is handed over: no error of it opens the keyring's page.
    EXPECT_FALSE(options[0].openKeys);

    // The generator is declared after the network manager and the peers, so it is destroyed before
    // them and its backend never outlives what it talks through.
    AIThemeGenerator generator(options[0].make());
    // waitFor runs a local event loop until the task ends; the network manager needs that loop to
    // deliver its reply to this thread.
    const auto outcome = QCoro::waitFor(generator.generate(QStringLiteral("calm ocean blues for long nights")));
    ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
    // The name shows that the prompt reached the peer: "calm ocean blues for long nights" is cut
    // before "for" and capitalised.
    EXPECT_EQ(outcome->name, QStringLiteral("Calm Ocean Blues"));
    EXPECT_EQ(outcome->category, QStringLiteral("ai-generated"));
    EXPECT_EQ(generator.state().phase, AIThemeGenerator::Phase::success);

    const auto requests = peers.chatCompletions().server().requestsTo(QStringLiteral("/v1/chat/completions"));
    // A second request would mean the first reply was not accepted as a theme. The size check also
    // guards the requests[0] reads that follow.
    ASSERT_EQ(requests.size(), 1) << "accepted at the first attempt";
    EXPECT_EQ(requests[0].method, QByteArrayLiteral("POST"));
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + peers.chatCompletions().key().toUtf8());
    EXPECT_EQ(QJsonDocument::fromJson(requests[0].body).object().value(QStringLiteral("model")).toString(),
              QStringLiteral("gpt-4-turbo"));
}

TEST(DemoThemeGenerator, AWrongKeyIsRefusedAsTheRealServiceRefusesIt) {
    Testing::DemoPeers peers(quietPeers());
    QProcessEnvironment environment = peers.environment();
    // insert replaces the key the peers put there. It has to come before the property list and the
    // setup are made, since both are built from this environment.
    environment.insert(QLatin1String(Corvak::demoChatCompletionsKey), QStringLiteral("not-the-key"));
    const auto setup = Corvak::demoThemeGeneratorSetup(AppInfo::PropertyList({}, {}, environment), environment);
    ASSERT_TRUE(setup);
    QNetworkAccessManager network;
    AIThemeGenerator generator(Corvak::themeGeneratorBackends(*setup, &network)[0].make());
    const auto outcome = QCoro::waitFor(generator.generate(QStringLiteral("forest")));
    ASSERT_FALSE(outcome);
    // Only the start is compared, because what follows the status code is the reply's own wording.
    EXPECT_TRUE(outcome.error().description().startsWith(QStringLiteral("Network Error: HTTP 401: ")))
        << outcome.error().description().toStdString();
    // The description can be shown to a user, so the key that was sent must not be repeated in it.
    EXPECT_FALSE(outcome.error().description().contains(QStringLiteral("not-the-key")));
}

// Feeds the peer's themes straight to parseTokenFile, so no request is made and the mock backend
// serves only to construct the generator. Each palette is combined with each prompt.
TEST(DemoThemeGenerator, EveryPaletteOfThePeerIsAThemeTheGeneratorAccepts) {
    AIThemeGenerator generator(std::make_shared<MockBackend>());
    const QStringList palettes = Testing::DemoChatCompletions::paletteNames();
    // Keeps the loop from passing on an empty or shortened list; the cases further down name five
    // palettes.
    ASSERT_GE(palettes.size(), 5);
    for (const QString& palette : palettes) {
        SCOPED_TRACE(palette.toStdString());
        // The prompt ends up in the generated JSON, so besides a plain one there is an empty one
        // and one whose quotes, braces and non-ASCII letters would spoil the file if they were not
        // escaped or encoded properly.
        for (const char* prompt : {"Ocean breeze", "", "ünïcode \"quoted\" {braces}"}) {
            SCOPED_TRACE(prompt);
            const auto outcome =
                generator.parseTokenFile(Testing::DemoChatCompletions::themeFor(QString::fromUtf8(prompt), palette));
            EXPECT_TRUE(outcome) << (outcome ? std::string() : outcome.error().description().toStdString());
        }
    }
    // The prompt's words choose the palette.
    struct Case {
        const char* prompt;
        const char* palette;
    };
    const Case cases[] = {{"deep sea", "Ocean"}, {"Forest walk", "Forest"}, {"purple galaxy", "Violet"},
                          {"warm autumn", "Sunset"}, {"clean and minimal", "Slate"}};
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.prompt);
        // Leaving the palette out must give exactly the text that naming it gives. "deep sea", for
        // instance, has to pick Ocean although the word "ocean" is not in it.
        EXPECT_EQ(Testing::DemoChatCompletions::themeFor(QString::fromLatin1(sample.prompt)),
                  Testing::DemoChatCompletions::themeFor(QString::fromLatin1(sample.prompt),
                                                         QString::fromLatin1(sample.palette)));
    }
}

TEST(DemoThemeGenerator, TheNameIsThePromptsLeadingWordsWithoutWhatJoinsThemToTheRest) {
    struct Case {
        const char* prompt;
        const char* name;
    };
    // A leading article is dropped and a joining word ends the name: "The warm autumn of the
    // north" loses "The", stops at "of" and gives "Warm Autumn". When nothing is left, as with
    // "with and for" or an empty prompt, the expected name is "Ocean", the palette passed below.
    const Case cases[] = {
        {"Deep forest green with warm amber accents", "Deep Forest Green"},
        {"calm ocean blues for late trading sessions", "Calm Ocean Blues"},
        {"a theme for night owls", "Theme"},
        {"The warm autumn of the north", "Warm Autumn"},
        {"neon cyberpunk city lights at night", "Neon Cyberpunk City Lights"},
        {"minimal", "Minimal"},
        {"with and for", "Ocean"},
        {"", "Ocean"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.prompt);
        // The palette is fixed so that words such as "forest" in a sample cannot change it; only
        // the name varies between the cases.
        const QJsonObject file = QJsonDocument::fromJson(
                                     Testing::DemoChatCompletions::themeFor(QString::fromLatin1(sample.prompt), QStringLiteral("Ocean"))
                                         .toUtf8())
                                     .object();
        EXPECT_EQ(file.value(QStringLiteral("name")).toString(), QString::fromLatin1(sample.name));
    }
}

TEST(DemoThemeGenerator, TheDemonstrationStaysOnLoopbackAndNeedsTheHandedOverKey) {
    // A null pointer leaves the variable out altogether, while an empty string sets it to nothing.
    // The cases need both, as a missing key and an empty key must each be refused.
    const auto setupFor = [](const char* base, const char* key) {
        QProcessEnvironment environment;
        if (base) environment.insert(QLatin1String(ChatCompletionsBackend::baseURLPropertyKey), QString::fromLatin1(base));
        if (key) environment.insert(QLatin1String(Corvak::demoChatCompletionsKey), QString::fromLatin1(key));
        return Corvak::demoThemeGeneratorSetup(AppInfo::PropertyList({}, {}, environment), environment);
    };
    struct Case {
        const char* base;
        const char* key;
        bool accepted;
    };
    // Acceptance takes a loopback address and a non-empty key together. Each refused case breaks
    // just one of the two, so a failure points at the condition that was missed.
    const Case cases[] = {
        {"http://127.0.0.1:4000/v1", "k", true},
        {"http://localhost:4000/v1", "k", true},
        {"http://127.0.0.1:4000/v1", nullptr, false},
        {"http://127.0.0.1:4000/v1", "", false},
        {nullptr, "k", false},
        {"https://api.example.test/v1", "k", false},
        {"http://192.0.2.1/v1", "k", false},
        {"not an address", "k", false},
    };
    for (const Case& sample : cases) {
        // A std::string cannot be built from a null pointer, hence the "(none)" text.
        SCOPED_TRACE(std::string(sample.base ? sample.base : "(none)") + " / " + (sample.key ? sample.key : "(none)"));
        EXPECT_EQ(setupFor(sample.base, sample.key).has_value(), sample.accepted);
    }
}

// With an empty property list the standard setup puts the offline samples first, where the
// demonstration's setup puts its server.
TEST(DemoThemeGenerator, TheOnDeviceModelIsListedUnavailableWithItsReason) {
    QNetworkAccessManager network;
    const auto options = Corvak::themeGeneratorBackends(
        Corvak::standardThemeGeneratorSetup(AppInfo::PropertyList()), &network);
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[0].name, QStringLiteral("Sample replies (offline)"));
    EXPECT_EQ(options[2].name, QStringLiteral("On-device model"));
    EXPECT_EQ(options[2].unavailableReason, QStringLiteral("No on-device language model is available on this computer."));
}

TEST(DemoThemeGenerator, OnlyTheKeyedModelOpensTheAPIKeysPageFromItsError) {
    QNetworkAccessManager network;
    const auto options = Corvak::themeGeneratorBackends(
        Corvak::standardThemeGeneratorSetup(AppInfo::PropertyList()), &network);
    ASSERT_EQ(options.size(), 3);
    EXPECT_FALSE(options[0].openKeys);
    EXPECT_FALSE(options[2].openKeys);
    ASSERT_TRUE(options[1].openKeys);
    // The owner is the parent under which the window is looked up, so the test finds it by object
    // name without needing a pointer back from openKeys.
    QWidget owner;
    options[1].openKeys(&owner);
    auto* window = owner.findChild<QWidget*>(QStringLiteral("apiKeysWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("apiKeysSettingsPage")), nullptr);
    // A second press raises the same window.
    options[1].openKeys(&owner);
    EXPECT_EQ(owner.findChildren<QWidget*>(QStringLiteral("apiKeysWindow")).size(), 1);
    // The page's rows are taller than the screen: the window fits the screen
    // and scrolls them.
    const QRect available = window->screen()->availableGeometry();
    EXPECT_LE(window->height(), available.height());
    EXPECT_LE(window->width(), available.width());
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("apiKeysScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget()->objectName(), QStringLiteral("apiKeysSettingsPage"));
    // Deleting a child by hand detaches it from its parent, so the owner's destructor does not
    // delete it a second time.
    delete window;
}

// The preferred size is 560 by 720, and each side is limited to the free area less 48: a height of
// 700 gives 652, and 500 by 400 gives 452 by 352. At 900 high the limit is 852, so 720 stands. A
// default QSize is invalid, with sides of -1, and must yield the preferred size rather than a
// negative one.
TEST(DemoThemeGenerator, TheAPIKeysWindowFitsTheScreensFreeArea) {
    const struct {
        QSize available;
        QSize expected;
    } cases[] = {
        {QSize(1920, 1080), QSize(560, 720)},
        {QSize(1440, 900), QSize(560, 720)},
        {QSize(1366, 700), QSize(560, 652)},
        {QSize(500, 400), QSize(452, 352)},
        {QSize(), QSize(560, 720)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::apiKeysWindowSize(c.available), c.expected)
            << c.available.width() << "x" << c.available.height();
    }
}

} // namespace
