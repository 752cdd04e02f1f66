// The generation backends: the mock's canned replies (complete token files
// that the generator accepts), the chat-completions client against a
// loopback server that speaks the wire (request shape, key, status and body
// failures, time-out), and the on-device backend without a model.
#include "PeloxComponents/ThemeGenerator/AIThemeGenerator.h"
#include "PeloxComponents/ThemeGenerator/ThemeGenerationBackend.h"

#include "OnDeviceModel/LanguageModel.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Concurrency/CancellationSource.h"

#include "testing/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcessEnvironment>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace std::chrono_literals;
using Testing::HttpResponse;

// The same value is handed to the client, echoed back by the server in one case and searched for
// in error texts, so the checks for a leaked key look for exactly what was sent.
const QString secretKey = QStringLiteral("sk-test-0123456789abcdef");

// Wraps a ready value as the asynchronous key provider the client expects; std::nullopt stands for
// "no key stored". The captured key lives in the lambda object, not in the coroutine frame. That
// works here because the body finishes without suspending; a co_await added before the co_return
// would need the provider to outlive the task.
ChatCompletionsBackend::KeyProvider fixedKey(std::optional<QString> key) {
    return [key]() -> QCoro::Task<std::optional<QString>> { co_return key; };
}

// Builds the smallest success body these tests need: the answer sits at
// choices[0].message.content. The content is an ordinary JSON string, so when it holds JSON
// itself, its quotes are escaped once more on the wire.
QByteArray chatReply(const QString& content) {
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}};
    return QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("chatcmpl-1")},
                                     {QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("message"), message}}}}})
        .toJson(QJsonDocument::Compact);
}

TEST(MockThemeBackend, BothCannedRepliesAreGeneratedThemesTheGeneratorAccepts) {
    for (const int choice : {0, 1}) {
        // The second argument picks the reply: 0 gives the finance theme, 1 the holiday theme.
        // With a fixed picker and a wait of 0 ms the test is repeatable and quick.
        auto backend = std::make_shared<MockBackend>(0ms, [choice] { return choice; });
        const auto reply = QCoro::waitFor(backend->generate(QStringLiteral("s"), QStringLiteral("u")));
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(*reply, choice == 0 ? MockBackend::financeReply() : MockBackend::holidayReply());
        AIThemeGenerator generator(backend);
        // Feeds the canned text through the same parser the generator offers for token files, so
        // an edit to either reply that breaks the format fails here with the parser's own message.
        const auto parsed = generator.parseTokenFile(*reply);
        ASSERT_TRUE(parsed.has_value()) << parsed.error().description().toStdString();
        EXPECT_EQ(parsed->category, QStringLiteral("ai-generated"));
        EXPECT_EQ(parsed->name, choice == 0 ? QStringLiteral("Corporate Finance") : QStringLiteral("Holiday Festive"));
    }
}

// The wait is 10 s, so a backend that ignored the token would hold the test that long and then
// fail on has_value(). The cancellation comes after generate() has returned its task and before
// anything waits on it, and it is reported as kind other, not as a network error.
TEST(MockThemeBackend, ACancelledWaitGivesNoReply) {
    Concurrency::CancellationSource source;
    MockBackend backend(10s, [] { return 0; });
    auto task = backend.generate(QStringLiteral("s"), QStringLiteral("u"), source.token());
    source.cancel();
    const auto reply = QCoro::waitFor(std::move(task));
    ASSERT_FALSE(reply.has_value());
    EXPECT_EQ(reply.error().kind, ThemeGenerationError::Kind::other);
}

// GoogleTest builds a new fixture for each test, so the server's request count and routes start
// afresh every time. Within one test, all calls to run() share the same server and network
// manager.
class ChatCompletionsTest : public ::testing::Test {
protected:
    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;

    // Runs one complete request against the loopback server. waitFor() spins an event loop until
    // the task ends, which lets network events arrive and keeps the local backend alive for as
    // long as its coroutine needs it. The default of 60 s is far above what a loopback reply
    // takes, so only a test that passes a shorter limit meets the time-out.
    ThemeGenerationResult run(std::optional<QString> key = secretKey, std::chrono::milliseconds timeout = 60s) {
        ChatCompletionsBackend backend(&network, server.url(QStringLiteral("/v1")), fixedKey(std::move(key)), timeout);
        return QCoro::waitFor(backend.generate(QStringLiteral("system text"), QStringLiteral("user text")));
    }
};

TEST_F(ChatCompletionsTest, PostsOneChatRequestWithTheBearerKeyAndGivesTheFirstChoice) {
    // The base address ends in /v1 and the client adds /chat/completions, so this is the full path
    // to serve. The content is JSON text, and the test expects it back as a plain string,
    // unparsed.
    server.route("POST", QStringLiteral("/v1/chat/completions")).respond(HttpResponse::json(chatReply(QStringLiteral("{\"id\":1}"))));
    const auto reply = run();
    ASSERT_TRUE(reply.has_value()) << reply.error().description().toStdString();
    EXPECT_EQ(*reply, QStringLiteral("{\"id\":1}"));

    // Stops the test unless exactly one request arrived; first() on an empty list would be
    // undefined.
    ASSERT_EQ(server.requestCount(), 1);
    const auto request = server.requests().first();
    EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer ") + secretKey.toUtf8());
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Comparing the
    // whole list means that a field added to the request fails here until it is named too.
    EXPECT_EQ(body.keys(), (QStringList{"max_tokens", "messages", "model", "response_format", "temperature"}));
    EXPECT_EQ(body.value(QStringLiteral("model")).toString(), QStringLiteral("gpt-4-turbo"));
    EXPECT_EQ(body.value(QStringLiteral("temperature")).toDouble(), 0.7);
    EXPECT_EQ(body.value(QStringLiteral("max_tokens")).toInt(), 2048);
    EXPECT_EQ(body.value(QStringLiteral("response_format")).toObject().value(QStringLiteral("type")).toString(),
              QStringLiteral("json_object"));
    const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
    // Both entries are compared as whole objects, so the order (system before user) and the
    // absence of further fields are checked along with the texts.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0).toObject(), (QJsonObject{{"role", "system"}, {"content", "system text"}}));
    EXPECT_EQ(messages.at(1).toObject(), (QJsonObject{{"role", "user"}, {"content", "user text"}}));
    EXPECT_TRUE(request.body.contains("0.7")) << "numbers leave without the user's locale";
}

// Each row is one server reply and the error it must turn into. A status outside the success range
// gives "HTTP <status>: <body>"; the body 0xff 0xfe is not valid UTF-8, so its row ends in
// "Unknown error", whereas the empty body of the 302 leaves nothing after the colon. That 302 row
// also shows that redirects are not followed. An empty choices array is a network error, but a
// body without the expected structure is kind other.
TEST_F(ChatCompletionsTest, FailuresOfTheServiceAreNetworkErrorsThatNeverCarryTheKey) {
    const struct {
        const char* name;
        HttpResponse response;
        ThemeGenerationError::Kind kind;
        // Null where only the kind is fixed and the wording is left open, as for a dropped
        // connection or a body that does not parse.
        const char* description;
    } cases[] = {
        {"401", HttpResponse::text("denied", 401), ThemeGenerationError::Kind::networkError, "Network Error: HTTP 401: denied"},
        {"500 not UTF-8", HttpResponse::text(QByteArray("\xff\xfe", 2), 500), ThemeGenerationError::Kind::networkError,
         "Network Error: HTTP 500: Unknown error"},
        {"no choices", HttpResponse::json(R"({"choices": []})"), ThemeGenerationError::Kind::networkError,
         "Network Error: No content in response"},
        {"no choices key", HttpResponse::json(R"({"id": "x"})"), ThemeGenerationError::Kind::other, nullptr},
        {"not JSON", HttpResponse::text("<html>"), ThemeGenerationError::Kind::other, nullptr},
        {"204", HttpResponse::withStatus(204), ThemeGenerationError::Kind::other, nullptr},
        {"dropped", HttpResponse::droppedConnection(), ThemeGenerationError::Kind::networkError, nullptr},
        {"echoes the key", HttpResponse::text("Incorrect API key provided: " + secretKey.toUtf8(), 401),
         ThemeGenerationError::Kind::networkError, "Network Error: HTTP 401: Incorrect API key provided: [key]"},
        {"redirect", HttpResponse::withStatus(302).withHeader("Location", "http://127.0.0.1:9/elsewhere"),
         ThemeGenerationError::Kind::networkError, "Network Error: HTTP 302: "},
    };
    for (const auto& c : cases) {
        // Routing the same method and path again puts this row's reply in place of the previous
        // one; run() then builds a new backend, so no client state passes from row to row.
        server.route("POST", QStringLiteral("/v1/chat/completions")).respond(c.response);
        const auto reply = run();
        ASSERT_FALSE(reply.has_value()) << c.name;
        EXPECT_EQ(reply.error().kind, c.kind) << c.name;
        // Without this test a null description would become an empty QString and be compared as if
        // an empty text were expected.
        if (c.description) {
            EXPECT_EQ(reply.error().description(), QString::fromUtf8(c.description)) << c.name;
        }
        // Holds for every row, including those without a fixed text. The row that echoes the key
        // shows how: the server's message is kept, but the key inside it is replaced by "[key]".
        EXPECT_FALSE(reply.error().description().contains(secretKey)) << c.name;
    }
    EXPECT_EQ(ThemeGenerationError::networkError({}).recoverySuggestion(),
              QStringLiteral("Please check your network connection and try again."));
}

TEST_F(ChatCompletionsTest, ASlowServiceTimesOutAndAMissingKeySendsNothing) {
    // The reply comes after 3 s and the client gives up after 200 ms, a margin of fifteen times,
    // so a slow machine does not turn this into a success.
    server.route("POST", QStringLiteral("/v1/chat/completions"))
        .respond(HttpResponse::json(chatReply(QStringLiteral("late"))).delayedBy(3s));
    const auto late = run(secretKey, 200ms);
    ASSERT_FALSE(late.has_value());
    EXPECT_EQ(late.error().kind, ThemeGenerationError::Kind::networkError);
    EXPECT_EQ(late.error().description(), QStringLiteral("Network Error: The request timed out."));

    // Taken after the timed-out call, so the comparison below concerns the keyless call alone,
    // whatever the first one added to the count.
    const int before = server.requestCount();
    const auto keyless = run(std::nullopt);
    ASSERT_FALSE(keyless.has_value());
    // A missing key has its own kind, so a caller can tell it from a service that cannot be
    // reached. The unchanged count below shows that the check comes before any traffic.
    EXPECT_EQ(keyless.error().kind, ThemeGenerationError::Kind::missingKey);
    EXPECT_EQ(keyless.error().description(), QStringLiteral("Missing API Key: No OpenAI API key is stored."));
    EXPECT_EQ(server.requestCount(), before);
}

TEST(ChatCompletionsSettings, TheBaseAddressIsAProductSettingWithADefault) {
    // Supplies the setting through an environment built for the purpose, with the other two
    // sources left empty, so the process's real environment is neither read nor changed.
    const auto with = [](const char* value) {
        QProcessEnvironment environment;
        environment.insert(QLatin1String(ChatCompletionsBackend::baseURLPropertyKey), QString::fromUtf8(value));
        return ChatCompletionsBackend::baseURL(AppInfo::PropertyList({}, {}, environment));
    };
    EXPECT_EQ(ChatCompletionsBackend::baseURL(AppInfo::PropertyList()), ChatCompletionsBackend::defaultBaseURL());
    // An unusable setting falls back to the default instead of failing: this one has no scheme,
    // and the next has a scheme that is not HTTP.
    EXPECT_EQ(with("not a url"), ChatCompletionsBackend::defaultBaseURL());
    EXPECT_EQ(with("file:///etc/passwd"), ChatCompletionsBackend::defaultBaseURL());
    EXPECT_EQ(with("http://127.0.0.1:9/v1"), QUrl(QStringLiteral("http://127.0.0.1:9/v1")));
    QNetworkAccessManager network;
    ChatCompletionsBackend backend(&network, QUrl(QStringLiteral("https://example.test/v1")), {});
    // The path is appended to the base. Resolving "chat/completions" as a relative reference
    // against ".../v1" would instead replace the last segment and lose the v1.
    EXPECT_EQ(backend.endpoint(), QUrl(QStringLiteral("https://example.test/v1/chat/completions")));
}

TEST(ChatCompletionsSettings, TheKeyTravelsOverPlainHttpOnlyToThisComputer) {
    const auto with = [](const char* value) {
        QProcessEnvironment environment;
        environment.insert(QLatin1String(ChatCompletionsBackend::baseURLPropertyKey), QString::fromUtf8(value));
        return ChatCompletionsBackend::baseURL(AppInfo::PropertyList({}, {}, environment));
    };
    const struct {
        const char* setting;
        bool kept;
    } cases[] = {
        {"https://models.example.com/v1", true},
        {"http://localhost:8080/v1", true},
        {"http://[::1]:8080/v1", true},
        {"http://models.example.com/v1", false},
        {"http://10.0.0.7:8080/v1", false},
        {"HTTP://models.example.com/v1", false},
    };
    for (const auto& c : cases) {
        const QUrl setting(QString::fromUtf8(c.setting));
        EXPECT_EQ(with(c.setting), c.kept ? setting : ChatCompletionsBackend::defaultBaseURL()) << c.setting;
    }

    // A backend built on such an address by hand neither reads the key nor sends anything.
    QNetworkAccessManager network;
    // Declared before the backend because the provider below holds a reference to it; it counts
    // how often the key is asked for.
    int asked = 0;
    // Names under .invalid are reserved and do not resolve, so a regression here would still reach
    // no real host.
    ChatCompletionsBackend backend(&network, QUrl(QStringLiteral("http://models.invalid/v1")),
                                   [&asked]() -> QCoro::Task<std::optional<QString>> {
                                       ++asked;
                                       co_return secretKey;
                                   });
    const auto reply = QCoro::waitFor(backend.generate(QStringLiteral("s"), QStringLiteral("u")));
    ASSERT_FALSE(reply.has_value());
    EXPECT_EQ(reply.error().kind, ThemeGenerationError::Kind::networkError);
    // A failed host look-up would be a network error as well. The name of the setting in the text
    // is what shows that the address itself was refused.
    EXPECT_TRUE(reply.error().description().contains(QLatin1String(ChatCompletionsBackend::baseURLPropertyKey)));
    EXPECT_FALSE(reply.error().description().contains(secretKey));
    // Zero proves the order: the address is judged before the key provider is called, so the key
    // is not even loaded for such an address.
    EXPECT_EQ(asked, 0);
}

TEST(ChatCompletionsSettings, ABuiltBackendNamesItsEndpoint) {
    QNetworkAccessManager network;
    // The key provider is empty and no event loop runs: the endpoint is worked out from the base
    // address alone.
    ChatCompletionsBackend backend(&network, QUrl(QStringLiteral("https://example.test/v1")), {});
    EXPECT_EQ(backend.endpoint(), QUrl(QStringLiteral("https://example.test/v1/chat/completions")));
}

// A backend built without a model still accepts generate(); the call ends in an error value, not
// in a crash or an exception, and carries the text for the user.
TEST(OnDeviceThemeBackend, WithoutAModelEveryCallFailsWithTheModelsText) {
    OnDeviceModelBackend backend;
    EXPECT_FALSE(backend.isAvailable());
    const auto reply = QCoro::waitFor(backend.generate(QStringLiteral("s"), QString()));
    ASSERT_FALSE(reply.has_value());
    EXPECT_EQ(reply.error().description(), QStringLiteral("No on-device language model is available on this computer"));
}

// Notes each prompt in a list that belongs to someone else. The backend receives sessions as
// unique_ptr and may destroy them before the test looks, so the record cannot be kept in the
// session.
class RecordingSession final : public OnDeviceModel::LanguageModelSession {
public:
    // Not owned; it points into the RecordingModel that made the session, so that model has to
    // outlive it.
    QStringList* prompts;
    explicit RecordingSession(QStringList* into) : prompts(into) {}
    QCoro::Task<tl::expected<QString, QString>> respond(QString prompt) override {
        prompts->append(prompt);
        co_return QStringLiteral("answer");
    }
    // Reports success without calling the callback, so a caller that streamed would receive no
    // text at all.
    QCoro::Task<tl::expected<void, QString>> streamResponse(QString, std::function<void(const QString&)>) override {
        co_return tl::expected<void, QString>{};
    }
};

class RecordingModel final : public OnDeviceModel::LanguageModel {
public:
    // Shared by all sessions of this model: prompts from several sessions would end up here in the
    // order they were answered.
    QStringList prompts;
    bool isAvailable() const override { return true; }
    std::unique_ptr<OnDeviceModel::LanguageModelSession> makeSession() override {
        return std::make_unique<RecordingSession>(&prompts);
    }
};

TEST(OnDeviceThemeBackend, AnAvailableModelGetsThePromptsJoinedByTwoLineFeeds) {
    // The test keeps its own share of the model, so it can read the prompts after the backend has
    // used it.
    auto model = std::make_shared<RecordingModel>();
    OnDeviceModelBackend backend(model);
    ASSERT_TRUE(backend.isAvailable());
    EXPECT_EQ(QCoro::waitFor(backend.generate(QStringLiteral("system"), QString())).value(), QStringLiteral("answer"));
    // The separator is added even when the user prompt is empty, hence "system" plus two line
    // feeds. Comparing the whole list also shows that the model was asked once, and that
    // isAvailable() sent no prompt.
    EXPECT_EQ(model->prompts, QStringList{QStringLiteral("system\n\n")});
}

// A model that is available but opens no session, or whose answers fail.
class BrokenModel final : public OnDeviceModel::LanguageModel {
public:
    // Opens normally and then fails on the first question, which separates a failure to answer
    // from a failure to open a session.
    class FailingSession final : public OnDeviceModel::LanguageModelSession {
    public:
        QCoro::Task<tl::expected<QString, QString>> respond(QString) override {
            co_return tl::unexpected(QStringLiteral("The model ran out of memory"));
        }
        QCoro::Task<tl::expected<void, QString>> streamResponse(QString, std::function<void(const QString&)>) override {
            co_return tl::expected<void, QString>{};
        }
    };
    explicit BrokenModel(bool opensSessions) : opens(opensSessions) {}
    // Always true, whatever the opens flag says. The test below still expects the backend to
    // report itself unavailable when no session can be opened, so the backend's answer rests on
    // more than this one.
    bool isAvailable() const override { return true; }
    std::unique_ptr<OnDeviceModel::LanguageModelSession> makeSession() override {
        // A null pointer is how a model says that it cannot open a session; the backend must check
        // for it before use.
        return opens ? std::make_unique<FailingSession>() : nullptr;
    }
    bool opens;
};

TEST(OnDeviceThemeBackend, AFailureOfTheModelIsReportedInTheServicesWords) {
    const struct {
        const char* name;
        bool opensSessions;
        // What the backend should report, not the model: false in the first row although
        // BrokenModel calls itself available.
        bool available;
        QString description;
    } cases[] = {
        {"no session", false, false, QStringLiteral("Failed to create AI session")},
        {"the answer fails", true, true, QStringLiteral("The model ran out of memory")},
    };
    for (const auto& c : cases) {
        OnDeviceModelBackend backend(std::make_shared<BrokenModel>(c.opensSessions));
        EXPECT_EQ(backend.isAvailable(), c.available) << c.name;
        const auto reply = QCoro::waitFor(backend.generate(QStringLiteral("s"), QStringLiteral("u")));
        ASSERT_FALSE(reply.has_value()) << c.name;
        // Both failures arrive as kind other, and the text stands alone, without the "Network
        // Error:" prefix of the chat client. The model's own message is passed on unchanged.
        EXPECT_EQ(reply.error().kind, ThemeGenerationError::Kind::other) << c.name;
        EXPECT_EQ(reply.error().description(), c.description) << c.name;
    }
}

} // namespace
