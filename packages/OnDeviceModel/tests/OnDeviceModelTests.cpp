/*
 * Checks the explanations and the service beneath them, first with no usable model and then with a
 * scripted one that can refuse a session, answer or fail on demand. Coroutines are driven to their
 * end through waitFor, so each test reads as straight-line code. The scripted model shares its
 * script and its prompt log with its sessions, which lets a test look at what was asked after the
 * session is gone. One test swaps the process-wide system model and has to put it back, because
 * others rely on there being none.
 */
#include "OnDeviceModel/FoundationModelsService.h"
#include "OnDeviceModel/SimpleExplanationGenerator.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/WaitFor.h"

#include <gtest/gtest.h>

namespace OnDeviceModel {
namespace {

using ServiceError = FoundationModelsService::ServiceError;

// A local model standing in for the platform's: it answers with the words of
// a fixed reply, growing one word per snapshot, or fails with a description.
class ScriptedModel final : public LanguageModel {
public:
    // The defaults describe a working model, so a test names only the field it wants to differ.
    struct Script {
        bool available = true;
        bool givesSession = true;
        QString reply = QStringLiteral("Buy low, sell high. ");
        std::optional<QString> failure;
    };

    explicit ScriptedModel(Script script) : m_script(std::make_shared<Script>(std::move(script))) {}

    bool isAvailable() const override { return m_script->available; }
    // With givesSession off, the model still reports itself available but returns null, which is
    // the case where make succeeds and the later answer fails.
    std::unique_ptr<LanguageModelSession> makeSession() override {
        return m_script->givesSession ? std::make_unique<Session>(m_script, m_prompts) : nullptr;
    }
    const QStringList& prompts() const { return *m_prompts; }

private:
    class Session final : public LanguageModelSession {
    public:
        Session(std::shared_ptr<Script> script, std::shared_ptr<QStringList> prompts)
            : m_script(std::move(script)), m_prompts(std::move(prompts)) {}

        QCoro::Task<tl::expected<QString, QString>> respond(QString prompt) override {
            // Logged before the wait and the failure check, so a prompt that ends in failure is
            // recorded too.
            m_prompts->append(prompt);
            // The short sleep makes the coroutine suspend, so callers are tested against an answer
            // that arrives later, not one ready at once.
            const bool slept = co_await Concurrency::sleep(Clock::SystemClock::shared(), std::chrono::milliseconds{1});
            static_cast<void>(slept);
            if (m_script->failure) {
                co_return tl::unexpected(*m_script->failure);
            }
            co_return m_script->reply;
        }

        QCoro::Task<tl::expected<void, QString>> streamResponse(
            QString prompt, std::function<void(const QString&)> snapshot) override {
            m_prompts->append(prompt);
            QString sofar;
            // The default reply ends in a space, so split gives five parts, the last one empty.
            // The fourth snapshot is "Buy low, sell high. " and the fifth only adds another space.
            for (const auto& word : m_script->reply.split(QLatin1Char(' '))) {
                const bool slept =
                    co_await Concurrency::sleep(Clock::SystemClock::shared(), std::chrono::milliseconds{1});
                static_cast<void>(slept);
                sofar += word + QLatin1Char(' ');
                snapshot(sofar);
            }
            // Checked after the loop, so a failing script still delivers its whole reply as
            // snapshots before the error.
            if (m_script->failure) {
                co_return tl::unexpected(*m_script->failure);
            }
            co_return {};
        }

    private:
        std::shared_ptr<Script> m_script;
        std::shared_ptr<QStringList> m_prompts;
    };

    std::shared_ptr<Script> m_script;
    std::shared_ptr<QStringList> m_prompts = std::make_shared<QStringList>();
};

std::shared_ptr<ScriptedModel> model(ScriptedModel::Script script = {}) {
    return std::make_shared<ScriptedModel>(std::move(script));
}

// The map sorts by key, so Delta comes before Expiry in the texts expected below.
const SimpleExplanationGenerator::Settings twoSettings{{QStringLiteral("Delta"), QStringLiteral("0.30")},
                                                       {QStringLiteral("Expiry"), QStringLiteral("0DTE")}};

TEST(OnDeviceModel, ThisPlatformReportsTheModelUnavailable) {
    EXPECT_FALSE(FoundationModelsService::isAvailable());
    // With no argument make looks up the system model, and an unavailable one gives an error
    // instead of a service without a session.
    const auto service = FoundationModelsService::make();
    ASSERT_FALSE(service);
    EXPECT_EQ(service.error(), ServiceError::notAvailable());
    EXPECT_EQ(service.error().description(), QStringLiteral("No on-device language model is available on this computer"));
}

// No model is passed, so this runs through the system model. The last case pins the exact layout
// of the settings list, which a later test relies on when it compares against fallbackExplanation
// itself.
TEST(OnDeviceModel, EveryExplanationFallsBackWithoutAModel) {
    const auto term = Concurrency::waitFor(SimpleExplanationGenerator::explainTerm(
        QStringLiteral("Delta"), QStringLiteral("Rate of change"), QStringLiteral("Delta is how much the option moves.")));
    EXPECT_EQ(term, QStringLiteral("Delta is how much the option moves."));

    const auto bare = Concurrency::waitFor(SimpleExplanationGenerator::explainAlgorithm(
        QStringLiteral("MRI"), QStringLiteral("Mean reversion"), QStringLiteral("Buys dips."), {}));
    EXPECT_EQ(bare, QStringLiteral("Buys dips."));

    const auto withSettings = Concurrency::waitFor(SimpleExplanationGenerator::explainAlgorithm(
        QStringLiteral("MRI"), QStringLiteral("Mean reversion"), QStringLiteral("Buys dips."), twoSettings));
    EXPECT_EQ(withSettings, QStringLiteral("Buys dips.\n\nYour current settings:\n- Delta: 0.30\n- Expiry: 0DTE"));
}

TEST(OnDeviceModel, AnInstalledModelIsUsedAndFailuresStillFallBack) {
    const auto local = model();
    installSystemLanguageModel(local);
    const auto answer = Concurrency::waitFor(SimpleExplanationGenerator::explainTerm(
        QStringLiteral("Theta"), QStringLiteral("Time decay"), QStringLiteral("fallback")));
    // Restored before the first check, because a failing ASSERT leaves the test at once and would
    // keep the scripted model installed for later tests.
    installSystemLanguageModel(nullptr);
    EXPECT_EQ(answer, QStringLiteral("Buy low, sell high. "));
    // A single prompt shows that the installed model was asked exactly once for the explanation.
    ASSERT_EQ(local->prompts().size(), 1);
    EXPECT_EQ(local->prompts().front(),
              QStringLiteral("Explain this trading term in simple, everyday language (2-3 sentences):\n\nTerm: Theta\n"
                             "Definition: Time decay\n\nUse an analogy if helpful. Keep it very simple."));
    EXPECT_FALSE(FoundationModelsService::isAvailable());

    // This model is passed directly, while the system model is unavailable again, so the fallback
    // here comes from the failed answer and not from a missing model.
    const auto failing = model({.failure = QStringLiteral("the model is busy")});
    const auto fellBack = Concurrency::waitFor(SimpleExplanationGenerator::explainAlgorithm(
        QStringLiteral("MRI"), QStringLiteral("d"), QStringLiteral("Buys dips."), twoSettings, failing));
    EXPECT_EQ(fellBack, SimpleExplanationGenerator::fallbackExplanation(QStringLiteral("Buys dips."), twoSettings));
}

TEST(OnDeviceModel, AlgorithmPromptListsSettingsOnlyWhenThereAreAny) {
    const auto bare = SimpleExplanationGenerator::algorithmPrompt(QStringLiteral("MRI"), QStringLiteral("d"), {});
    EXPECT_TRUE(bare.startsWith(QStringLiteral("Explain this trading algorithm in simple terms (2-5 bullet points, "
                                               "non-technical language):\n\nAlgorithm: MRI\nDescription: d\n\n")));
    // Ending on this sentence proves that no settings section follows it.
    EXPECT_TRUE(bare.endsWith(QStringLiteral("Use everyday analogies where possible.")));
    const auto configured =
        SimpleExplanationGenerator::algorithmPrompt(QStringLiteral("MRI"), QStringLiteral("d"), twoSettings);
    EXPECT_TRUE(configured.endsWith(QStringLiteral(
        "where possible.\n\nThe user has configured these settings:\n- Delta: 0.30\n- Expiry: 0DTE\n\n"
        "Mention how their settings affect the algorithm if relevant.")));
}

TEST(OnDeviceModel, ServiceErrors) {
    const auto failing = FoundationModelsService::make(model({.failure = QStringLiteral("X")}));
    ASSERT_TRUE(failing);
    const auto failed = Concurrency::waitFor((*failing)->respond(QStringLiteral("p")));
    // Two layers are checked: the outer one says the wait gave a result, the inner one is the
    // service's own answer or error.
    ASSERT_TRUE(failed && !*failed);
    EXPECT_EQ(failed->error().description(), QStringLiteral("Generation failed: X"));

    // make succeeds here because it only tests availability; the missing session shows up once an
    // answer is asked for.
    const auto sessionless = FoundationModelsService::make(model({.givesSession = false}));
    ASSERT_TRUE(sessionless);
    const auto noSession = Concurrency::waitFor((*sessionless)->respond(QStringLiteral("p")));
    ASSERT_TRUE(noSession && !*noSession);
    EXPECT_EQ(noSession->error().description(), QStringLiteral("Failed to create AI session"));

    // Without a session the error is pushed and the stream finished before streamResponse returns,
    // so the first element is already waiting.
    const auto stream = (*sessionless)->streamResponse(QStringLiteral("p"));
    const auto first = Concurrency::waitFor(stream->next());
    // Three layers: the wait's result, then the channel's element, then the element's own answer
    // or error, which must be an error here.
    ASSERT_TRUE(first && *first);
    ASSERT_FALSE(**first);
    EXPECT_EQ((*first)->error(), ServiceError::sessionCreationFailed());
}

TEST(OnDeviceModel, StreamedSnapshotsGrowToTheWholeAnswer) {
    const auto service = FoundationModelsService::make(model());
    ASSERT_TRUE(service);
    const auto stream = (*service)->streamResponse(QStringLiteral("p"));
    QStringList snapshots;
    // The lambda captures nothing: stream and output are parameters, which the coroutine keeps for
    // itself, with the list held by reference. The loop ends when next gives nothing, after the
    // producer has finished the stream.
    const bool done = Concurrency::waitFor([](auto stream, QStringList& out) -> QCoro::Task<> {
        while (auto value = co_await stream->next()) {
            // value() throws on an element that holds an error, so this loop accepts snapshots
            // only.
            out << value->value();
        }
    }(stream, snapshots));
    ASSERT_TRUE(done);
    // With fewer than two snapshots the loop below would compare nothing and pass.
    ASSERT_GE(snapshots.size(), 2);
    for (int i = 1; i < snapshots.size(); ++i) {
        EXPECT_TRUE(snapshots[i].startsWith(snapshots[i - 1]));
    }
    // Trimmed because the last snapshot carries two trailing spaces, one more than the reply.
    EXPECT_EQ(snapshots.back().trimmed(), QStringLiteral("Buy low, sell high."));

    // A failure after some text ends the stream with generationFailed.
    const auto failing = FoundationModelsService::make(model({.failure = QStringLiteral("cut off")}));
    const auto failingStream = (*failing)->streamResponse(QStringLiteral("p"));
    std::optional<ServiceError> ending;
    // Skips the snapshots and keeps the error, reading on until the stream finishes, so the wait
    // also shows that a failed stream does end.
    Concurrency::waitFor([](auto stream, std::optional<ServiceError>& out) -> QCoro::Task<> {
        while (auto value = co_await stream->next()) {
            if (!*value) {
                out = value->error();
            }
        }
    }(failingStream, ending));
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->description(), QStringLiteral("Generation failed: cut off"));
}

} // namespace
} // namespace OnDeviceModel
