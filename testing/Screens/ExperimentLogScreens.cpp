// Screens of the Experiment Log section over a fresh copy of the fixture
// research checkout: the log page itself in the main window, the New Idea
// sheet filled in with an idea that builds on an entry of the log, and the
// question a web link of the log page asks before it opens in the browser.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"
#include "Corvak/ExperimentLog/AddIdeaSheet.h"
#include "Corvak/ExperimentLog/ExperimentLogView.h"
#include "Corvak/Navigation/AppSection.h"
#include "platform/WebHost/WebView.h"
#include "testing/ExperimentLogCheckout/ExperimentLogCheckout.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace Screens {

namespace {

using namespace std::chrono_literals;

// A checkout for this run of the renderer, pointed at by the workspace settings.
QString checkout() {
    static Testing::TemporaryFolder folder;
    static const bool written = Testing::ExperimentLogCheckout::write(folder.path());
    (void)written;
    auto settings = Corvak::loadWorkspaceSettings();
    settings.algorithmsRepositoryPath = folder.path().toStdString();
    settings.defaultWorkingDirectoryPath = settings.algorithmsRepositoryPath;
    Corvak::storeWorkspaceSettings(settings);
    return folder.path();
}

std::unique_ptr<QWidget> logPage(ScreenFixture& fixture) {
    checkout();
    auto window = fixture.mainWindow(Corvak::AppSection::experimentLog);
    Testing::waitUntil([&] { return window->findChild<Corvak::ExperimentLogView*>() != nullptr; });
    auto* view = window->findChild<Corvak::ExperimentLogView*>();
    auto* page = view ? view->findChild<WebHost::WebView*>() : nullptr;
    if (page) {
        bool loaded = false;
        QObject::connect(page, &QWebEngineView::loadFinished, page, [&loaded] { loaded = true; });
        Testing::waitUntil([&] { return view->model().phase() == Corvak::ExperimentLogModel::Phase::ready(); }, 10s);
        Testing::waitUntil([&] { return loaded; }, 15s);
        QObject::disconnect(page, &QWebEngineView::loadFinished, page, nullptr);
        // The page's own script lays the entries out after the load.
        fixture.settle(1500ms);
    }
    return window;
}

std::unique_ptr<QWidget> newIdea(ScreenFixture& fixture) {
    const auto path = checkout();
    return fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* backdrop = new QWidget(parent);
        auto* column = new QVBoxLayout(backdrop);
        const ExperimentLogKit::ExperimentLogStore store(path.toStdString());
        auto contents = store.read();
        auto entries = contents ? contents->entries : std::vector<ExperimentLogKit::ExperimentLogEntry>{};
        std::reverse(entries.begin(), entries.end());
        auto* sheet = new Corvak::AddIdeaSheet(
            entries, [](const ExperimentLogKit::IdeaDraft&) -> tl::expected<void, QString> { return {}; }, backdrop);
        // Drawn in place, as the sheet stands over the section.
        sheet->setWindowFlags(Qt::Widget);
        sheet->setFixedSize(540, 600);
        sheet->findChild<QLineEdit*>(QStringLiteral("ideaTitle"))->setText(QStringLiteral("Fade the 0DTE open"));
        sheet->findChild<QPlainTextEdit*>(QStringLiteral("ideaHypothesis"))
            ->setPlainText(QStringLiteral("0DTE call premium overshoots in the first 15 minutes after a gap up, "
                                          "and fades back by 10:30."));
        sheet->findChild<QPlainTextEdit*>(QStringLiteral("ideaChange"))
            ->setPlainText(QStringLiteral("Sell the overshoot instead of the gap itself."));
        sheet->findChild<QComboBox*>(QStringLiteral("ideaKind"))->setCurrentIndex(4);
        sheet->findChild<QLineEdit*>(QStringLiteral("ideaSymbols"))->setText(QStringLiteral("SPY, QQQ"));
        auto* buildsOn = sheet->findChild<QComboBox*>(QStringLiteral("ideaBuildsOn"));
        buildsOn->setCurrentIndex(buildsOn->count() > 2 ? 2 : 0);
        sheet->findChild<QPlainTextEdit*>(QStringLiteral("ideaTradingRules"))
            ->setPlainText(QStringLiteral("Enter at 9:45 when premium is 20% above the open.\nExit at 10:30."));
        sheet->findChild<QLineEdit*>(QStringLiteral("ideaTags"))->setText(QStringLiteral("0dte, Gaps, fade"));
        column->addWidget(sheet, 0, Qt::AlignHCenter | Qt::AlignTop);
        return backdrop;
    });
}

// A link whose address carries more than fits on one line.
std::unique_ptr<QWidget> openLink(ScreenFixture& fixture) {
    return fixture.panel([](QWidget* parent) -> QWidget* {
        auto* backdrop = new QWidget(parent);
        auto* column = new QVBoxLayout(backdrop);
        const QUrl address(QStringLiteral(
            "https://example.com/collect?file=experiment-log.html&notes=Fade%20the%200DTE%20open%3A%20sell%20the%20"
            "overshoot%20at%209%3A45%20when%20premium%20is%2020%25%20above%20the%20open&token=7f3c9a12e4b8d6f0"));
        QDialog* dialog = WebHost::linkConfirmationDialog(address, backdrop);
        // Drawn in place, as the dialog stands over the section.
        dialog->setWindowFlags(Qt::Widget);
        dialog->setFixedSize(480, 280);
        column->addWidget(dialog, 0, Qt::AlignHCenter | Qt::AlignTop);
        return backdrop;
    });
}

} // namespace

void registerExperimentLogScreens(ScreenRegistry& screens) {
    const auto size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("experimentlog-page"), size, logPage);
    screens.add(QStringLiteral("experimentlog-new-idea"), size, newIdea);
    screens.add(QStringLiteral("experimentlog-open-link"), size, openLink);
}

} // namespace Screens
