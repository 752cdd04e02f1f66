#include "Corvak/ExperimentLog/ExperimentLogModel.h"

#include "ExperimentLogKit/ExperimentLogDocument.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Corvak {
namespace {

using namespace std::chrono_literals;
using ExperimentLogKit::ExperimentLogStore;
using ExperimentLogKit::IdeaDraft;
using Phase = ExperimentLogModel::Phase;

const QByteArray emptyPage = "<html><body>\n"
                             "<script type=\"application/json\" id=\"corvak-experiment-log-data\">\n"
                             "{\"schemaVersion\":1,\"entries\":[\n"
                             "]}\n"
                             "</script>\n"
                             "</body></html>\n";

QByteArray pageWith(const std::vector<std::string>& lines) {
    QByteArray block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        block += (i == 0 ? "" : ",") + QByteArray::fromStdString(lines[i]) + "\n";
    }
    QByteArray page = emptyPage;
    return page.replace("[\n]}", "[\n" + block + "]}");
}

std::string ideaLine(const std::string& id, const char* verdict = "idea", const char* review = nullptr) {
    std::string line = R"({"id":")" + id + R"(","title":"T","recordedAt":"2025-03-14T18:05:09Z","source":"script",)"
                       R"("kind":"other","hypothesis":"h","verdict":")" + verdict + "\"";
    if (review) {
        line += R"(,"reviewStatus":")" + std::string(review) + "\"";
    }
    return line + "}";
}

class ExperimentLogModelTest : public ::testing::Test {
protected:
    QString logFolder() const { return m_checkout.filePath(QStringLiteral("Documentation/experiments/experiment-log")); }
    QString logName() const { return QStringLiteral("Documentation/experiments/experiment-log/experiment-log.html"); }
    QString templateName() const {
        return QStringLiteral("Documentation/experiments/experiment-log/experiment-log.template.html");
    }
    std::unique_ptr<ExperimentLogModel> makeModel(QString path = {}) {
        if (path.isEmpty()) {
            path = m_checkout.path();
        }
        return std::make_unique<ExperimentLogModel>(ExperimentLogStore(path.toStdString()), &m_clock);
    }
    static void reload(ExperimentLogModel& model) { ASSERT_TRUE(Concurrency::waitFor(model.reload())); }

    // Writes the page as a script does: a new file moved over the old one.
    void replaceLog(const QByteArray& text) const {
        const auto temporary = logFolder() + QStringLiteral("/.next.html");
        QFile file(temporary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ASSERT_EQ(::rename(temporary.toLocal8Bit().constData(), m_checkout.filePath(logName()).toLocal8Bit().constData()),
                  0);
    }

    Testing::TemporaryFolder m_checkout;
    Clock::ManualClock m_clock{*Coding::parseIso8601("2025-03-14T18:05:09Z", Coding::FractionalSeconds::forbidden)};
};

TEST_F(ExperimentLogModelTest, PhaseFollowsWhatTheDiskShows) {
    auto model = makeModel(m_checkout.filePath(QStringLiteral("missing")));
    EXPECT_EQ(model->phase(), Phase::loading());
    reload(*model);
    EXPECT_EQ(model->phase(), Phase::missingRepository(m_checkout.filePath(QStringLiteral("missing"))));

    ASSERT_TRUE(m_checkout.writeFile(QStringLiteral("a-file"), "x"));
    model = makeModel(m_checkout.filePath(QStringLiteral("a-file")));
    reload(*model);
    EXPECT_EQ(model->phase(), Phase::missingRepository(m_checkout.filePath(QStringLiteral("a-file"))));

    model = makeModel();
    reload(*model);
    EXPECT_EQ(model->phase(), Phase::noLog(false));
    ASSERT_TRUE(m_checkout.writeFile(templateName(), emptyPage));
    reload(*model);
    EXPECT_EQ(model->phase(), Phase::noLog(true));

    ASSERT_TRUE(m_checkout.writeFile(logName(), pageWith({ideaLine("idea-one"), ideaLine("test-two", "failure", "needsReview")})));
    reload(*model);
    EXPECT_EQ(model->phase(), Phase::ready());
    EXPECT_EQ(model->entries().size(), 2u);
    EXPECT_EQ(model->summary(), QStringLiteral("1 idea · 1 tested · 1 needs review"));

    ASSERT_TRUE(m_checkout.writeFile(logName(), "<html>no block</html>"));
    reload(*model);
    EXPECT_EQ(model->phase(), Phase::unreadable(QStringLiteral("The log has no corvak-experiment-log-data block.")));
    EXPECT_TRUE(model->entries().empty());
}

TEST_F(ExperimentLogModelTest, RevisionMovesOnlyWithChangedText) {
    ASSERT_TRUE(m_checkout.writeFile(logName(), pageWith({ideaLine("idea-one")})));
    auto model = makeModel();
    reload(*model);
    const auto first = model->revision();
    const auto html = model->html();
    reload(*model);
    EXPECT_EQ(model->revision(), first);

    ASSERT_TRUE(m_checkout.writeFile(logName(), pageWith({ideaLine("idea-one")}) + " "));
    reload(*model);
    EXPECT_EQ(model->revision(), first + 1);

    // A failed read keeps the last good page and its revision.
    const auto good = model->html();
    ASSERT_TRUE(m_checkout.writeFile(logName(), pageWith({ideaLine("idea-one"), ideaLine("idea-one")})));
    reload(*model);
    EXPECT_EQ(model->phase().kind, Phase::Kind::unreadable);
    EXPECT_EQ(model->html(), good);
    EXPECT_EQ(model->revision(), first + 1);
    EXPECT_NE(html, good);
}

TEST_F(ExperimentLogModelTest, WatchReloadsOnceAfterABurstOfReplacements) {
    ASSERT_TRUE(m_checkout.writeFile(logName(), pageWith({})));
    auto model = makeModel();
    reload(*model);
    model->startWatching();
    ASSERT_TRUE(model->isWatching());
    const auto before = model->revision();

    // Five replacements 0.1 s apart on the model's clock, each seen by the watch
    // (a reload then waits for the quiet time after it) before the clock moves on.
    Clock::Instant quietEnd{};
    for (int i = 1; i <= 5; ++i) {
        std::vector<std::string> lines;
        for (int k = 0; k < i; ++k) {
            lines.push_back(ideaLine("idea-" + std::to_string(k) + "-x"));
        }
        replaceLog(pageWith(lines));
        quietEnd = m_clock.now() + ExperimentLogModel::reloadDelay;
        ASSERT_TRUE(Testing::waitUntil([&] { return m_clock.hasPendingDeadline(quietEnd); })) << "change " << i;
        if (i < 5) {
            m_clock.advance(100ms);
        }
    }
    m_clock.advance(ExperimentLogModel::reloadDelay - 1ms);
    EXPECT_TRUE(m_clock.hasPendingDeadline(quietEnd)) << "the reload waits for a quiet 0.3 s after the last change";
    EXPECT_EQ(model->revision(), before);
    m_clock.advance(1ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return model->revision() != before; }));
    EXPECT_EQ(model->revision(), before + 1) << "one reload for the whole burst";
    EXPECT_EQ(model->entries().size(), 5u);
}

TEST_F(ExperimentLogModelTest, StoppingTheWatchCancelsAWaitingReload) {
    ASSERT_TRUE(m_checkout.writeFile(logName(), pageWith({})));
    auto model = makeModel();
    reload(*model);
    model->startWatching();
    const auto before = model->revision();
    replaceLog(pageWith({ideaLine("idea-new")}));
    const auto quietEnd = m_clock.now() + ExperimentLogModel::reloadDelay;
    ASSERT_TRUE(Testing::waitUntil([&] { return m_clock.hasPendingDeadline(quietEnd); })) << "the watch saw the change";
    model->stopWatching();
    EXPECT_FALSE(m_clock.hasPendingDeadline(quietEnd)) << "the waiting reload is cancelled";
    m_clock.advance(ExperimentLogModel::reloadDelay * 2);
    EXPECT_EQ(model->revision(), before);
    EXPECT_FALSE(model->isWatching());
}

TEST_F(ExperimentLogModelTest, AddingTheFirstIdeaCreatesTheLogAndStartsTheWatch) {
    ASSERT_TRUE(m_checkout.writeFile(templateName(), emptyPage));
    auto model = makeModel();
    reload(*model);
    model->startWatching();
    EXPECT_EQ(model->phase(), Phase::noLog(true));

    IdeaDraft draft;
    draft.title = "Fade the open";
    draft.hypothesis = "Gaps fill.";
    const auto saved = model->saveIdeaAction()(draft);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    model->ideaAdded();
    ASSERT_TRUE(Testing::waitUntil([&] { return model->phase() == Phase::ready(); }));
    EXPECT_TRUE(model->isWatching());
    ASSERT_EQ(model->entries().size(), 1u);
    EXPECT_EQ(model->entries().front().id, "idea-" + IdeaDraft::localDayStamp(m_clock.now()) + "-fade-the-open");
    EXPECT_EQ(model->entries().front().recordedAt, "2025-03-14T18:05:09Z");
}

TEST_F(ExperimentLogModelTest, AddingWhileAScriptHoldsTheLockFailsAsBusyAndChangesNothing) {
    ASSERT_TRUE(m_checkout.writeFile(logName(), pageWith({ideaLine("idea-one")})));
    const auto lockFile = logFolder() + QStringLiteral("/.experiment-log.lock");
    QProcess script;
    script.start(QStringLiteral("/usr/bin/flock"), {QStringLiteral("--exclusive"), lockFile, QStringLiteral("sleep"),
                                                    QStringLiteral("5")});
    ASSERT_TRUE(script.waitForStarted());
    ASSERT_TRUE(Testing::waitUntil([&] {
        const int descriptor = ::open(lockFile.toLocal8Bit().constData(), O_RDWR);
        const bool held = descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        ::close(descriptor);
        return held;
    }));

    auto model = makeModel();
    reload(*model);
    const auto page = model->html();
    IdeaDraft draft;
    draft.title = "Blocked";
    draft.hypothesis = "h";
    const auto saved = model->saveIdeaAction()(draft);
    script.kill();
    script.waitForFinished();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), QStringLiteral("A script is writing the experiment log. Try again in a moment."));
    reload(*model);
    EXPECT_EQ(model->html(), page);
    EXPECT_EQ(model->entries().size(), 1u);
}

} // namespace
} // namespace Corvak
