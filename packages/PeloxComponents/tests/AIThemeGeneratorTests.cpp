// The theme generator: the pinned system prompt, cleaning and reading a
// reply, the validation findings, the retry prompt and the two-attempt state
// machine over a scripted backend, the mock and the chat-completions client
// against a loopback server.
#include "PeloxComponents/ThemeGenerator/AIThemeGenerator.h"

#include "testing/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace std::chrono_literals;
using Phase = AIThemeGenerator::Phase;

// Answers each call with the next scripted reply and records the prompts.
class ScriptedBackend final : public ThemeGenerationBackend {
public:
    explicit ScriptedBackend(QList<ThemeGenerationResult> replies) : m_replies(std::move(replies)) {}
    QStringList systemPrompts;
    QStringList userPrompts;

    // Both prompts are logged before a reply is chosen, so the length of either list is the number
    // of calls made, including calls that end in an error. The cancellation token is ignored: a
    // scripted call completes without waiting.
    QCoro::Task<ThemeGenerationResult> generate(QString systemPrompt, QString userPrompt,
                                                Concurrency::CancellationToken) override {
        systemPrompts << systemPrompt;
        userPrompts << userPrompt;
        // Each call uses up one reply, so a script of two serves exactly two attempts. An
        // exhausted or empty script yields an error result, because takeFirst on an empty list is
        // not allowed.
        co_return m_replies.isEmpty() ? ThemeGenerationResult(tl::unexpected(ThemeGenerationError::other("none")))
                                      : m_replies.takeFirst();
    }

private:
    QList<ThemeGenerationResult> m_replies;
};

// Lower case on purpose: the tests expect "ai-0A1B2C3D", which shows that the generator adds the
// prefix and turns the letters into upper case itself.
QString fixedId() {
    return QStringLiteral("0a1b2c3d");
}

TEST(AIThemeGeneratorPrompt, TheSystemPromptIsPinned) {
    const QString& prompt = AIThemeGenerator::systemPrompt();
    // The size counts UTF-16 code units, so nearly any edit to the prompt fails here first. A
    // deliberate change of the prompt means updating this number and the line count below.
    EXPECT_EQ(prompt.size(), 10613);
    // Newlines separate the lines and none follows the last one, so 211 newlines make 212 lines.
    EXPECT_EQ(prompt.count(u'\n') + 1, 212);
    EXPECT_FALSE(prompt.endsWith(u'\n'));
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("You are an expert UI/UX designer and color theorist.")));
    EXPECT_TRUE(prompt.endsWith(QStringLiteral("\n\nGenerate the theme JSON now:")));
    QStringList headings;
    for (const QString& line : prompt.split(u'\n')) {
        // The blank after the two signs matters: a "### " line has a third "#" there and is not
        // collected.
        if (line.startsWith(QStringLiteral("## "))) {
            headings << line;
        }
    }
    EXPECT_EQ(headings, (QStringList{"## DesignTokenFile JSON Schema", "## FlexibleColor Format",
                                     "## Color Harmony Guidelines",
                                     "## Example 1: Finance Theme (Professional & Trustworthy)",
                                     "## Example 2: Holiday Festive Theme (Warm & Joyful)", "## Important Rules"}));
    // Every fenced block of the schema and the examples is valid JSON.
    const QRegularExpression fence(QStringLiteral("```json\\n(.*?)\\n *```"), QRegularExpression::DotMatchesEverythingOption);
    int blocks = 0;
    // The group in the pattern is lazy, so a match ends at the nearest closing fence; a greedy one
    // would swallow everything up to the last fence and count one block. The closing fence may be
    // indented by spaces.
    for (auto it = fence.globalMatch(prompt); it.hasNext();) {
        const auto match = it.next();
        QJsonParseError error;
        QJsonDocument::fromJson(match.captured(1).toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << match.captured(1).left(60).toStdString();
        ++blocks;
    }
    // Without this count the loop above would pass even if the pattern matched nothing.
    EXPECT_EQ(blocks, 4);
    // match() returns the first hit, so the schema has to stay the first fenced block of the
    // prompt; an example placed before it would be measured instead.
    const QJsonObject schema = QJsonDocument::fromJson(fence.match(prompt).captured(1).toUtf8()).object();
    EXPECT_EQ(schema.value(QStringLiteral("colors")).toObject().size(), 26);
    EXPECT_EQ(schema.value(QStringLiteral("typography")).toObject().size(), 29);
}

TEST(AIThemeGeneratorParsing, FencesAndBlanksComeOffOnlyAtTheEnds) {
    // Blanks and tabs at the ends are dropped, a newline is not. In the third case the leading
    // newline keeps the opening fence from being at the start, so it stays while the closing fence
    // still goes. In the fourth the upper-case tag is not recognised, and the fence is not taken
    // for a bare one either, which would have left "JSON" behind.
    const struct {
        const char* reply;
        const char* cleaned;
    } cases[] = {
        {"```json\n{}\n```", "{}"},
        {" \t```\n{}\n```\t ", "{}"},
        {"\n```json\n{}\n```", "\n```json\n{}"},
        {"```JSON\n{}", "```JSON\n{}"},
        {"{}", "{}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AIThemeGenerator::stripCodeFences(QString::fromUtf8(c.reply)), QString::fromUtf8(c.cleaned)) << c.reply;
    }
}

TEST(AIThemeGeneratorParsing, RepliesThatAreNoTokenFileFailWithTheirKind) {
    // The script is empty because parseTokenFile is called directly and the backend is never
    // asked.
    AIThemeGenerator generator(std::make_shared<ScriptedBackend>(QList<ThemeGenerationResult>{}), fixedId);
    // An empty reply counts as corrupted data just as prose does. "[]" is valid JSON but no
    // object, hence the type mismatch. The last document also has an empty colour section, yet the
    // missing id is what gets reported.
    const struct {
        QString reply;
        ThemeGenerationError::Kind kind;
        // Only the beginning of the description is compared; what follows the prefix is detail
        // text that the test does not pin.
        const char* start;
    } cases[] = {
        {QStringLiteral("Here is your theme: {}"), ThemeGenerationError::Kind::parsingError, "Parsing Error: Data corrupted: "},
        {QString(), ThemeGenerationError::Kind::parsingError, "Parsing Error: Data corrupted: "},
        {QStringLiteral("[]"), ThemeGenerationError::Kind::parsingError, "Parsing Error: Type mismatch for "},
        {QStringLiteral(R"({"name":"x","colors":{}})"), ThemeGenerationError::Kind::parsingError,
         "Parsing Error: Missing required key 'id': "},
    };
    for (const auto& c : cases) {
        const auto parsed = generator.parseTokenFile(c.reply);
        ASSERT_FALSE(parsed.has_value()) << c.reply.toStdString();
        EXPECT_EQ(parsed.error().kind, c.kind);
        EXPECT_TRUE(parsed.error().description().startsWith(QString::fromUtf8(c.start)))
            << parsed.error().description().toStdString();
    }
}

TEST(AIThemeGeneratorParsing, AnyValidationFindingFailsWithEveryFindingListed) {
    AIThemeGenerator generator(std::make_shared<ScriptedBackend>(QList<ThemeGenerationResult>{}), fixedId);
    QJsonObject document = QJsonDocument::fromJson(MockBackend::financeReply().toUtf8()).object();
    QJsonObject colors = document.value(QStringLiteral("colors")).toObject();
    // Starting from a complete reply leaves the two-digit "#12" as the only change. insert()
    // replaces the existing entry.
    colors.insert(QStringLiteral("brandPrimary"), QJsonObject{{"light", "#12"}, {"dark", "#3B82F6"}});
    // toObject() returned a copy, so the edited colours have to be put back; otherwise the
    // document would still be the valid original.
    document.insert(QStringLiteral("colors"), colors);
    const auto parsed = generator.parseTokenFile(QString::fromUtf8(QJsonDocument(document).toJson()));
    ASSERT_FALSE(parsed.has_value());
    EXPECT_EQ(parsed.error().kind, ThemeGenerationError::Kind::validationError);
    EXPECT_TRUE(parsed.error().description().startsWith(QStringLiteral("Validation Error: [ERROR] colors.brandPrimary")))
        << parsed.error().description().toStdString();
}

TEST(AIThemeGeneratorParsing, AnAcceptedFileIsMarkedGeneratedWithANewId) {
    AIThemeGenerator generator(std::make_shared<ScriptedBackend>(QList<ThemeGenerationResult>{}), fixedId);
    QJsonObject document = QJsonDocument::fromJson(MockBackend::holidayReply().toUtf8()).object();
    // The null value stands for "no category": the first pass sends "seasonal", the second removes
    // the key. Both must end as "ai-generated", so the generator neither keeps the model's
    // category nor depends on there being one.
    for (const QJsonValue& category : {QJsonValue(QStringLiteral("seasonal")), QJsonValue()}) {
        if (category.isNull()) {
            document.remove(QStringLiteral("category"));
        } else {
            document.insert(QStringLiteral("category"), category);
        }
        const auto parsed = generator.parseTokenFile(QString::fromUtf8(QJsonDocument(document).toJson()));
        ASSERT_TRUE(parsed.has_value()) << parsed.error().description().toStdString();
        EXPECT_EQ(parsed->category, QStringLiteral("ai-generated"));
        EXPECT_EQ(parsed->id, QStringLiteral("ai-0A1B2C3D")) << "an example id from the prompt is never kept";
    }
    // Built without an id function, the generator uses its own source of ids. Two parses of the
    // same text must differ, so the id cannot be derived from the content.
    AIThemeGenerator random(std::make_shared<ScriptedBackend>(QList<ThemeGenerationResult>{}));
    const auto first = random.parseTokenFile(MockBackend::holidayReply());
    const auto second = random.parseTokenFile(MockBackend::holidayReply());
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ai-[0-9A-F]{8}$")).match(first->id).hasMatch()) << first->id.toStdString();
    EXPECT_NE(first->id, second->id);
}

TEST(AIThemeGeneratorRuns, ASecondAttemptCarriesTheFirstErrorAndTheRequest) {
    // The first reply fails in parsing and the second is a complete theme, so the run succeeds
    // only if the generator asks again.
    auto backend = std::make_shared<ScriptedBackend>(
        QList<ThemeGenerationResult>{QStringLiteral("not json"), MockBackend::financeReply()});
    AIThemeGenerator generator(backend, fixedId);
    QList<Phase> phases;
    // The slot reads the state while the signal is being emitted, so the generator has to store
    // the new state before it signals. The context-free connection calls the lambda directly, in
    // order.
    QObject::connect(&generator, &AIThemeGenerator::stateChanged, [&] { phases << generator.state().phase; });
    const auto outcome = QCoro::waitFor(generator.generate(QString()));
    ASSERT_TRUE(outcome.has_value());
    // One "generating" covers both attempts: the failed first one is not announced to listeners.
    EXPECT_EQ(phases, (QList<Phase>{Phase::generating, Phase::success}));
    EXPECT_EQ(generator.state().file->id, QStringLiteral("ai-0A1B2C3D"));
    ASSERT_EQ(backend->userPrompts.size(), 2);
    EXPECT_EQ(backend->systemPrompts.at(1), AIThemeGenerator::systemPrompt());
    EXPECT_TRUE(backend->userPrompts.at(1).startsWith(QStringLiteral("Previous attempt failed with error: Parsing Error: Data corrupted: ")));
    // The request was empty, so "Original request: " is followed at once by the blank line; the
    // retry text has no special form for that case.
    EXPECT_TRUE(backend->userPrompts.at(1).endsWith(
        QStringLiteral("\n\nOriginal request: \n\nPlease try again, ensuring the output is valid JSON matching the schema exactly.")));
}

TEST(AIThemeGeneratorRuns, TwoFailuresEndInTheErrorStateWithTheSecondError) {
    auto backend = std::make_shared<ScriptedBackend>(QList<ThemeGenerationResult>{
        tl::unexpected(ThemeGenerationError::networkError("first")), tl::unexpected(ThemeGenerationError::networkError("second"))});
    AIThemeGenerator generator(backend, fixedId);
    const auto outcome = QCoro::waitFor(generator.generate(QStringLiteral("  Ocean calm ")));
    ASSERT_FALSE(outcome.has_value());
    // The caller gets the last error; the first one survives only inside the retry prompt.
    EXPECT_EQ(outcome.error().message, QStringLiteral("second"));
    EXPECT_EQ(generator.state().phase, Phase::error);
    // Three parts are joined here: the state's own lead, the prefix of the error kind, and the
    // message "second".
    EXPECT_EQ(generator.state().errorText, QStringLiteral("Theme generation failed: Network Error: second"));
    EXPECT_EQ(generator.state().error, ThemeGenerationError::networkError("second"));
    // The request reaches the backend untrimmed. In the retry prompt its two leading blanks follow
    // the one after the colon, which makes the three blanks expected below.
    EXPECT_EQ(backend->userPrompts.at(0), QStringLiteral("  Ocean calm "));
    EXPECT_TRUE(backend->userPrompts.at(1).contains(QStringLiteral("Network Error: first\n\nOriginal request:   Ocean calm \n\n")));
}

TEST(AIThemeGeneratorRuns, OverTheMockAGenerationSucceeds) {
    AIThemeGenerator generator(std::make_shared<MockBackend>(1ms));
    const auto outcome = QCoro::waitFor(generator.generate(QStringLiteral("Christmas")));
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    EXPECT_EQ(generator.state().phase, Phase::success);
}

// Runs the generator over real HTTP against a local server. The network manager is declared after
// the server and so is destroyed before it.
class GeneratorOverChatTest : public ::testing::Test {
protected:
    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;

    // The smallest reply body these tests need: the model's text sits at
    // choices[0].message.content.
    static QByteArray chat(const QString& content) {
        return QJsonDocument(QJsonObject{{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", content}}}}}}})
            .toJson(QJsonDocument::Compact);
    }

    // Backend and generator are locals, which works because waitFor runs the event loop until the
    // coroutine has finished. The key callback captures nothing, so its coroutine has no closure
    // data that could disappear while it is suspended.
    AIThemeGenerator::GenerationOutcome generate(std::chrono::milliseconds timeout = 60s) {
        auto backend = std::make_shared<ChatCompletionsBackend>(
            &network, server.url(QStringLiteral("/v1")),
            []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("sk-loopback"); }, timeout);
        AIThemeGenerator generator(backend, fixedId);
        return QCoro::waitFor(generator.generate(QStringLiteral("finance")));
    }
};

TEST_F(GeneratorOverChatTest, AFencedReplyAfterABadOneIsAccepted) {
    // The first answer is a successful HTTP reply whose content is cut-off JSON, so the retry is
    // caused by parsing, not by the transport. The second also exercises the removal of fences.
    server.route("POST", QStringLiteral("/v1/chat/completions"))
        .respondInSequence({Testing::HttpResponse::json(chat(QStringLiteral("{\"broken\":"))),
                            Testing::HttpResponse::json(chat(QStringLiteral("```json\n") + MockBackend::financeReply() +
                                                             QStringLiteral("\n```")))});
    const auto outcome = generate();
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    EXPECT_EQ(outcome->name, QStringLiteral("Corporate Finance"));
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(GeneratorOverChatTest, AnHttpErrorOrATimeOutTwiceIsTheError) {
    server.route("POST", QStringLiteral("/v1/chat/completions")).respond(Testing::HttpResponse::text("overloaded", 503));
    const auto refused = generate();
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().description(), QStringLiteral("Network Error: HTTP 503: overloaded"));
    // Two requests for one call: an HTTP error is tried again just like an unreadable reply.
    EXPECT_EQ(server.requestCount(), 2);

    server.route("POST", QStringLiteral("/v1/chat/completions"))
        .respond(Testing::HttpResponse::json(chat(MockBackend::financeReply())).delayedBy(3s));
    // The reply would be valid but comes after 3 s, so both attempts give up at 150 ms and its
    // content never counts.
    const auto late = generate(150ms);
    ASSERT_FALSE(late.has_value());
    EXPECT_EQ(late.error().description(), QStringLiteral("Network Error: The request timed out."));
}

} // namespace
