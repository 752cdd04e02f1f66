#include "Corvak/ExperimentLog/ExperimentLogView.h"

#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"
#include "Corvak/ExperimentLog/AddIdeaSheet.h"

#include <PeloxPatternKit/EmptyStateView.h>

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"
#include "platform/WebHost/FolderScheme.h"
#include "platform/WebHost/WebView.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <ranges>

namespace Corvak {

using namespace Symbols::Literals;
using Phase = ExperimentLogModel::Phase;

namespace {

// QWebEnginePage shows nothing from HTML text past 2 MB; a larger log is
// loaded from its file instead, which holds the same text just read.
constexpr qsizetype pageTextLimit = 2 * 1024 * 1024 - 4096;

std::unique_ptr<ExperimentLogModel> modelForWorkspace() {
    // The log lives in the research checkout the algorithm studio runs.
    const auto path = loadWorkspaceSettings().algorithmsRepositoryPath;
    return std::make_unique<ExperimentLogModel>(ExperimentLogKit::ExperimentLogStore(path));
}

} // namespace

ExperimentLogView::ExperimentLogView(QWidget* parent)
    : ExperimentLogView(modelForWorkspace(), &ExperimentLogView::webHostPage, parent) {}

ExperimentLogView::ExperimentLogView(std::unique_ptr<ExperimentLogModel> model, const PageFactory& makePage,
                                     QWidget* parent)
    : QWidget(parent), m_model(std::move(model)),
      m_logFolder(std::make_unique<WebHost::ServedFolder>(
          QString::fromStdString(m_model->store().logFolder().string()))) {
    setObjectName(QStringLiteral("experimentLog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("experimentLogToolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_subtitle = new QLabel(toolbar);
    m_subtitle->setObjectName(QStringLiteral("experimentLogSubtitle"));
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->setContentsMargins(12, 0, 12, 0);
    toolbar->addWidget(m_subtitle);
    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);

    const auto makeAction = [&](const QString& objectName, const QString& text, const char* symbol,
                               const QString& help) {
        auto* action = toolbar->addAction(text);
        action->setObjectName(objectName);
        action->setProperty("symbol", QString::fromLatin1(symbol));
        action->setToolTip(help);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        this->addAction(action);
        return action;
    };
    m_addIdea = makeAction(QStringLiteral("addIdeaAction"), QStringLiteral("Add Idea"), "plus"_symbol,
                          QStringLiteral("Add an experiment idea (Ctrl+N)"));
    m_addIdea->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(m_addIdea, &QAction::triggered, this, &ExperimentLogView::openNewIdeaSheet);
    auto* reload = makeAction(QStringLiteral("reloadAction"), QStringLiteral("Reload"), "arrow.clockwise"_symbol,
                             QStringLiteral("Reload the experiment log (Ctrl+R)"));
    reload->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    connect(reload, &QAction::triggered, this, [this] { m_model->reload(); });
    auto* reveal = makeAction(QStringLiteral("showInFinderAction"), QStringLiteral("Show in File Manager"), "folder"_symbol,
                             QStringLiteral("Show the experiment log in the file manager"));
    connect(reveal, &QAction::triggered, this, [this] { m_model->showInFinder(this); });
    column->addWidget(toolbar);

    auto* content = new QWidget(this);
    m_stack = new QStackedLayout(content);
    m_loading = new QWidget(content);
    m_loading->setObjectName(QStringLiteral("experimentLogLoading"));
    auto* loadingColumn = new QVBoxLayout(m_loading);
    auto* spinner = new QProgressBar(m_loading);
    spinner->setRange(0, 0);
    spinner->setMaximumWidth(240);
    loadingColumn->addStretch();
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    loadingColumn->addStretch();
    m_stack->addWidget(m_loading);
    m_page = makePage(content);
    m_stack->addWidget(m_page.widget);
    column->addWidget(content, 1);

    connect(m_model.get(), &ExperimentLogModel::phaseChanged, this, &ExperimentLogView::showPhase);
    connect(m_model.get(), &ExperimentLogModel::entriesChanged, this, &ExperimentLogView::showPhase);
    connect(m_model.get(), &ExperimentLogModel::revisionChanged, this, &ExperimentLogView::showPageText);
    showPhase();
}

ExperimentLogView::~ExperimentLogView() {
    m_model->stopWatching();
}

ExperimentLogView::Page ExperimentLogView::webHostPage(QWidget* parent) {
    auto* view = new WebHost::WebView(parent);
    view->setObjectName(QStringLiteral("experimentLogPage"));
    view->setNavigationRule(&ExperimentLogView::navigationRule);
    return {view, &view->hostedPage()};
}

std::optional<WebHost::NavigationAction> ExperimentLogView::navigationRule(const WebHost::NavigationRequest& request) {
    // Only a link the user clicks in the page itself, to a file of the folder
    // the page is shown from: what a script opens is "scripted" and frames are
    // not the main frame, so neither goes anywhere, and no link leads to a
    // file of the computer outside the log folder.
    const auto scheme = QString::fromLatin1(WebHost::folderSchemeName());
    if (request.kind == WebHost::NavigationKind::linkClicked && request.mainFrame &&
        request.url.scheme() == scheme && request.currentUrl.scheme() == scheme &&
        request.url.host() == request.currentUrl.host()) {
        return WebHost::NavigationAction::allow;
    }
    return std::nullopt;
}

ExperimentLogView::Notice ExperimentLogView::notice(const Phase& phase) {
    switch (phase.kind) {
    case Phase::Kind::missingRepository:
        return {"folder.badge.questionmark"_symbol, QStringLiteral("Algorithms repository not found"),
                QStringLiteral("Experiment Log reads Corvak_Algorithms at ") + phase.text +
                    QStringLiteral(". Set the repository in Algorithm Studio's settings."),
                QStringLiteral("Open Algorithm Studio")};
    case Phase::Kind::noLog:
        return {"list.bullet.clipboard"_symbol, QStringLiteral("No experiment log yet"),
                phase.canCreate ? QStringLiteral("Add your first idea to start the log.")
                                : QStringLiteral("This checkout of Corvak_Algorithms doesn't include the experiment "
                                                 "log. Switch it to a branch with "
                                                 "Documentation/experiments/experiment-log."),
                {}};
    case Phase::Kind::unreadable:
        return {"exclamationmark.triangle"_symbol, QStringLiteral("The experiment log couldn't be read"), phase.text,
                QStringLiteral("Show in File Manager")};
    case Phase::Kind::loading:
    case Phase::Kind::ready:
        break;
    }
    return {};
}

bool ExperimentLogView::canAddIdea(const Phase& phase) {
    return phase.kind == Phase::Kind::ready || (phase.kind == Phase::Kind::noLog && phase.canCreate);
}

void ExperimentLogView::showPhase() {
    const auto& phase = m_model->phase();
    m_addIdea->setEnabled(canAddIdea(phase));
    m_subtitle->setText(phase.kind == Phase::Kind::ready ? m_model->summary() : QString());
    if (phase.kind == Phase::Kind::loading) {
        m_stack->setCurrentWidget(m_loading);
        return;
    }
    if (phase.kind == Phase::Kind::ready) {
        showPageText();
        m_stack->setCurrentWidget(m_page.widget);
        return;
    }
    const auto shown = notice(phase);
    if (m_notice && m_notice->property("notice").toStringList() ==
                        QStringList{shown.symbol, shown.title, shown.text, shown.button}) {
        m_stack->setCurrentWidget(m_notice);
        return;
    }
    QPushButton* button = nullptr;
    if (!shown.button.isEmpty()) {
        button = new QPushButton(shown.button);
        button->setObjectName(QStringLiteral("noticeButton"));
        const bool opensStudio = phase.kind == Phase::Kind::missingRepository;
        connect(button, &QPushButton::clicked, this, [this, opensStudio] {
            if (opensStudio) {
                emit openAlgorithmStudioRequested();
            } else {
                m_model->showInFinder(this);
            }
        });
    }
    auto* next = new PeloxPatternKit::EmptyStateView(shown.title, shown.symbol, shown.text, button, this);
    next->setObjectName(QStringLiteral("experimentLogNotice"));
    next->setProperty("notice", QStringList{shown.symbol, shown.title, shown.text, shown.button});
    if (m_notice) {
        m_stack->removeWidget(m_notice);
        m_notice->deleteLater();
    }
    m_notice = next;
    m_stack->addWidget(next);
    m_stack->setCurrentWidget(next);
}

void ExperimentLogView::showPageText() {
    if (m_model->phase().kind != Phase::Kind::ready || m_model->revision() == m_shownRevision) {
        return;
    }
    m_shownRevision = m_model->revision();
    // Relative references of the page resolve inside the served log folder.
    const auto file = m_logFolder->url(QString::fromStdString(m_model->store().logPath().filename().string()));
    if (m_model->html().size() * 3 > pageTextLimit && m_model->html().toUtf8().size() > pageTextLimit) {
        m_page.page->load(file);
    } else {
        m_page.page->setHtml(m_model->html(), file);
    }
}

void ExperimentLogView::openNewIdeaSheet() {
    if (!canAddIdea(m_model->phase()) || m_sheet) {
        return;
    }
    // Newest first: the page lists entries oldest first.
    std::vector<ExperimentLogKit::ExperimentLogEntry> buildsOn(m_model->entries().rbegin(), m_model->entries().rend());
    m_sheet = new AddIdeaSheet(std::move(buildsOn), m_model->saveIdeaAction(), this);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->setWindowModality(Qt::WindowModal);
    connect(m_sheet, &AddIdeaSheet::saved, m_model.get(), &ExperimentLogModel::ideaAdded);
    m_sheet->open();
}

QCoro::Task<> ExperimentLogView::appear() {
    const QPointer<ExperimentLogView> self(this);
    co_await m_model->reload();
    if (self && self->isVisible()) {
        self->m_model->startWatching();
    }
}

void ExperimentLogView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    appear();
}

void ExperimentLogView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_model->stopWatching();
}

bool ExperimentLogView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::Polish) {
        paintActionIcons();
    }
    return handled;
}

void ExperimentLogView::paintActionIcons() {
    const auto colour = palette().color(QPalette::ButtonText);
    for (auto* action : actions()) {
        action->setIcon(Symbols::icon(action->property("symbol").toString(), colour));
    }
}

} // namespace Corvak

#include "moc_ExperimentLogView.cpp"
