// The studio's buttons that hand a file or a folder to the desktop, where no
// program takes it: each says what happened and offers the path to copy, as
// Send Feedback offers the address without a mail program.
#include "AlgorithmStudioFixture.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioDocuments.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace AlgorithmStudioTest;
using namespace AlgorithmStudioKit;

// The one fallback dialog open now, wherever it was placed.
Desktop::AddressFallbackDialog* shownFallback() {
    // Both the top-level widget itself and its descendants are searched, so the dialog is found
    // whether it is a window of its own or sits inside one. A hidden dialog does not count as
    // shown.
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Desktop::AddressFallbackDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
        if (auto* dialog = widget->findChild<Desktop::AddressFallbackDialog*>(); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Stands in for a desktop where nothing takes a URL: the override records each URL and returns
// false, which sends the buttons to their fallback dialog. The lambda captures this, so the object
// must stay where it was built. The list is declared before the override, so it outlives it.
struct RefusingDesktop {
    std::vector<QUrl> asked;
    Desktop::OpenerOverride opener{[this](const QUrl& url) {
        asked.push_back(url);
        return false;
    }};
};

TEST(StudioOpenButtonsTest, AFileNoProgramOpensIsNamedWithItsPathToCopy) {
    RefusingDesktop desktop;
    QWidget host;
    auto* markdown = Corvak::openPathButton(QStringLiteral("Open Markdown Report"), "/runs/a/report.md", &host);
    host.show();
    markdown->click();
    ASSERT_EQ(desktop.asked, std::vector<QUrl>{QUrl::fromLocalFile(QStringLiteral("/runs/a/report.md"))});
    // Taking ownership deletes the dialog at the end of the test, before its host goes. A dialog
    // left open could be found by the next test's search.
    std::unique_ptr<Desktop::AddressFallbackDialog> dialog(shownFallback());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(), QDir::toNativeSeparators(QStringLiteral("/runs/a/report.md")));
    // The title is built here from an empty name, so this also expects a title that does not
    // depend on the path.
    EXPECT_EQ(dialog->windowTitle(), Desktop::fileNotOpened(QString()).title);
}

TEST(StudioOpenButtonsTest, TheReportsOpenPDFButtonSaysSoWhenNoProgramOpensTheReport) {
    RefusingDesktop desktop;
    StudioFixture fixture;
    Corvak::AlgorithmRunRecord record;
    record.title = "Breakout";
    record.runKindRaw = "backtest";
    record.reportPDFPath = "/runs/breakout/report.pdf";
    record.summaryData = ObjectStore::Bytes(encodeRunSummary(AlgorithmRunSummary{}));
    const Corvak::RunRef run = fixture.context().insert(std::move(record));
    Corvak::AlgorithmReportsDocumentView view;
    view.show(run, std::nullopt, std::nullopt);
    auto* open = view.findChild<QPushButton*>(QStringLiteral("openReportPDFButton"));
    ASSERT_NE(open, nullptr);
    open->click();
    std::unique_ptr<Desktop::AddressFallbackDialog> dialog(shownFallback());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(), QDir::toNativeSeparators(QStringLiteral("/runs/breakout/report.pdf")));
}

TEST(StudioOpenButtonsTest, AFolderNoFileManagerShowsIsNamedWithItsPathToCopy) {
    RefusingDesktop desktop;
    QWidget host;
    auto* reveal = Corvak::revealPathButton("/runs/a/report.md", &host);
    host.show();
    reveal->click();
    // No file manager answers on the test's bus; the folder opener refuses.
    Desktop::AddressFallbackDialog* shown = nullptr;
    // Revealing a folder is answered in a later turn of the event loop, so the dialog is waited
    // for. The condition stores the pointer it found, and that same dialog is checked below.
    ASSERT_TRUE(Testing::waitUntil([&] { return (shown = shownFallback()) != nullptr; }));
    std::unique_ptr<Desktop::AddressFallbackDialog> dialog(shown);
    // For /runs/a/report.md the folder /runs/a is offered and asked for, not the file itself.
    EXPECT_EQ(dialog->text(), QDir::toNativeSeparators(QStringLiteral("/runs/a")));
    EXPECT_EQ(desktop.asked, std::vector<QUrl>{QUrl::fromLocalFile(QStringLiteral("/runs/a"))});
}

} // namespace
