// The export section's wiring: its buttons follow the connection and drive the
// model kept in the feature-state store, and a section opened again shows the
// same export.
#include "Corvak/Robinhood/tests/RobinhoodTestSupport.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/RobinhoodExport/RobinhoodHistoryExportSection.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"
#include "testing/TemporaryFolder.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodHistoryExportSection;

// Members are destroyed in reverse order, so the feature-state store goes before the service, and
// the temporary folder goes last. A section made inside a test is gone before any of them.
class RobinhoodHistoryExportSectionTest : public RobinhoodTest {
protected:
    void SetUp() override {
        service = makeService();
        // The lambda reads `tools` when it is called, not when it is made, so a test can set the
        // list after SetUp has run.
        makeExporter = [this] {
            // Exports are made under the temporary folder, which is what lets a test check the
            // revealed folder by its path prefix.
            auto exporter = Corvak::defaultRobinhoodHistoryExporter(std::filesystem::path(temporary.path().toStdString()), QStringLiteral("1.0 (1)"));
            exporter.clock = &clock;
            exporter.pause = 0s;
            // An unset optional keeps the default list, while a set but empty one means that no
            // history tool is read. The two cases end in different statuses.
            if (tools) exporter.tools = *tools;
            return exporter;
        };
    }

    template<typename T>
    static T* find(const QWidget& section, const char* name) {
        // The result is null when no such child exists now. The section replaces its widgets as
        // its state changes, so tests look them up by name again instead of keeping pointers
        // across a change.
        return section.findChild<T*>(QString::fromLatin1(name));
    }

    Testing::TemporaryFolder temporary;
    std::unique_ptr<Corvak::RobinhoodAuthService> service;
    Corvak::FeatureStateStore featureState;
    std::function<Corvak::RobinhoodHistoryExporter()> makeExporter;
    // The history tools to read; the section's own list when unset.
    std::optional<std::vector<std::string>> tools;
};

TEST_F(RobinhoodHistoryExportSectionTest, StartsWhenConnectedAndShowsTheResultAgainWhenReopened) {
    // With no history tools to read, nothing can stop early, so the run ends as "Exported every
    // page".
    tools = std::vector<std::string>{};
    auto section = std::make_unique<RobinhoodHistoryExportSection>(*service, featureState, makeExporter);
    auto* start = find<QPushButton>(*section, "robinhoodExportStart");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), QStringLiteral("Export Order History"));
    // Nobody has signed in yet, so the button is there but disabled, and building the section
    // alone has put no export in the store.
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(featureState.robinhoodExport());

    signIn(*service, ada);
    // Signing in can make the section build its content anew, so the pointer found before must not
    // be used again.
    start = find<QPushButton>(*section, "robinhoodExportStart");
    ASSERT_TRUE(start && start->isEnabled());
    // The delay keeps the run going long enough for the wait below to see the Cancel button. With
    // instant replies the run could be over before the first look.
    robinhood.replyDelay = 50ms;
    start->click();
    ASSERT_TRUE(featureState.robinhoodExport());
    ASSERT_TRUE(Testing::waitUntil([&] { return find<QPushButton>(*section, "robinhoodExportCancel") != nullptr; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return find<QLabel>(*section, "robinhoodExportStatus") != nullptr; }));
    EXPECT_EQ(find<QLabel>(*section, "robinhoodExportStatus")->text(), QStringLiteral("Exported every page"));
    EXPECT_EQ(find<QPushButton>(*section, "robinhoodExportStart")->text(), QStringLiteral("Export Again"));

    // Closed and opened again: the same result, from the same model.
    const auto model = featureState.robinhoodExport();
    // The first section is destroyed before the second is built, so the result can only come from
    // the model in the store.
    section.reset();
    RobinhoodHistoryExportSection reopened(*service, featureState, makeExporter);
    EXPECT_EQ(featureState.robinhoodExport(), model);
    ASSERT_TRUE(find<QLabel>(reopened, "robinhoodExportStatus"));
    EXPECT_EQ(find<QLabel>(reopened, "robinhoodExportStatus")->text(), QStringLiteral("Exported every page"));

    // Show in File Manager hands the export's folder to the desktop; where
    // nothing opens it, the folder's path is offered to copy.
    auto* reveal = find<QPushButton>(reopened, "robinhoodExportReveal");
    ASSERT_TRUE(reveal);
    // The opener's answer decides the outcome: true means the desktop took the folder and no
    // dialog appears, false brings up one dialog with the path.
    for (const bool manager : {true, false}) {
        SCOPED_TRACE(manager ? "a file manager takes the folder" : "no file manager");
        // The list is declared before the override whose lambda refers to it, so it outlives that
        // override.
        QList<QUrl> handed;
        Desktop::OpenerOverride opener([&](const QUrl& url) {
            handed.append(url);
            return manager;
        });
        // The checks below do not wait, so the hand-over and the fallback dialog must both happen
        // within the click.
        reveal->click();
        ASSERT_EQ(handed.size(), 1);
        EXPECT_TRUE(handed[0].isLocalFile());
        EXPECT_TRUE(handed[0].toLocalFile().startsWith(temporary.path())) << handed[0].toLocalFile().toStdString();
        const auto dialogs = reopened.findChildren<Desktop::AddressFallbackDialog*>();
        ASSERT_EQ(dialogs.size(), manager ? 0 : 1);
        if (!manager) {
            EXPECT_EQ(dialogs[0]->text(), handed[0].toLocalFile());
        }
        // Deleting the dialogs takes them out of the section's children, so each pass counts only
        // its own.
        qDeleteAll(dialogs);
    }
}

TEST_F(RobinhoodHistoryExportSectionTest, CancelEndsTheRunAndProblemsOpenOnDemand) {
    // Here the sign-in comes before the section, which must therefore pick up an existing
    // connection when it is built. A click on a disabled button would do nothing.
    signIn(*service, ada);
    RobinhoodHistoryExportSection section(*service, featureState, makeExporter);
    // The scripted refusal asks for a wait of 60 seconds. The test never moves the clock, so the
    // run stays in that wait until Cancel ends it.
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited("60"));
    find<QPushButton>(section, "robinhoodExportStart")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == 1; }));
    // The pending deadline at now plus 60 seconds proves that the run has reached its wait.
    // Cancelling earlier would test a different moment of the run.
    const auto waitEnd = clock.now() + 60s;
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(waitEnd); }));
    auto* cancel = find<QPushButton>(section, "robinhoodExportCancel");
    ASSERT_TRUE(cancel);
    cancel->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return find<QLabel>(section, "robinhoodExportStatus") != nullptr; }));
    EXPECT_EQ(find<QLabel>(section, "robinhoodExportStatus")->text(), QStringLiteral("Export cancelled"));

    // The default tools are not offered by the fake: each is a problem to check.
    find<QPushButton>(section, "robinhoodExportStart")->click();
    // The label of the cancelled run can still be there at first, so the wait compares the text
    // and not just the label's presence. The null check covers the time when a running export
    // shows no status.
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* status = find<QLabel>(section, "robinhoodExportStatus");
        return status && status->text() == QStringLiteral("Exported, but some reads stopped early");
    }));
    auto* problems = find<QToolButton>(section, "robinhoodExportProblems");
    auto* list = find<QWidget>(section, "robinhoodExportProblemList");
    ASSERT_TRUE(problems && list);
    EXPECT_EQ(problems->text(), QStringLiteral("5 reads to check"));
    // The section is never shown on screen, so isVisible() would be false for every child.
    // isHidden() tells whether the list itself was hidden.
    EXPECT_TRUE(list->isHidden());
    problems->click();
    EXPECT_FALSE(list->isHidden());
}

} // namespace
