#include "Corvak/RobinhoodWorkspace/RobinhoodWorkspaceView.h"

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodHistoryView.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodReadList.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodToolCatalog.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Shell/FeatureSectionPicker.h"

#include "platform/Concurrency/Sleep.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace Corvak {

using RobinhoodKit::RobinhoodArea;
using RobinhoodKit::RobinhoodSymbolSearch;

namespace {

QStringList areaTitles() {
    QStringList titles;
    for (auto area : RobinhoodKit::allRobinhoodAreas()) titles << QString::fromUtf8(RobinhoodKit::title(area));
    return titles;
}

} // namespace

QString RobinhoodWorkspaceView::areaKey(const QString& windowID) {
    const QString key = QString::fromLatin1(areaSettingKey);
    return windowID.isEmpty() ? key : QStringLiteral("windows/%1/%2").arg(windowID, key);
}

RobinhoodArea RobinhoodWorkspaceView::storedArea(const QString& windowID) {
    const auto raw = QSettings().value(areaKey(windowID)).toString().toStdString();
    return RobinhoodKit::robinhoodAreaFromRawValue(raw).value_or(RobinhoodArea::overview);
}

namespace {

QString windowOf(const QWidget* parent) {
    const auto* environment = robinhoodWorkspaceEnvironment(parent);
    return environment ? environment->windowID : QString();
}

} // namespace

RobinhoodWorkspaceView::RobinhoodWorkspaceView(RobinhoodAuthService& service, const Clock::TimeSource& clock, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_clock(clock), m_areaKey(areaKey(windowOf(parent))),
      m_area(storedArea(windowOf(parent))) {
    setObjectName(QStringLiteral("robinhoodWorkspace"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* top = new QHBoxLayout(bar);
    top->setContentsMargins(16, 8, 16, 8);
    m_picker = new FeatureSectionPicker(QStringLiteral("Robinhood View"), areaTitles(), bar);
    m_picker->setObjectName(QStringLiteral("robinhoodAreaPicker"));
    m_picker->setSelectedIndex(static_cast<int>(m_area));
    connect(m_picker, &FeatureSectionPicker::selectionChanged, this,
            [this](int index) { setArea(RobinhoodKit::allRobinhoodAreas().at(static_cast<std::size_t>(index))); });
    top->addWidget(m_picker);
    top->addStretch(1);
    m_searchField = new QLineEdit(bar);
    m_searchField->setObjectName(QStringLiteral("robinhoodSearchField"));
    m_searchField->setPlaceholderText(QStringLiteral("Company or symbol"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setMinimumWidth(220);
    connect(m_searchField, &QLineEdit::textChanged, this, &RobinhoodWorkspaceView::setSearchText);
    top->addWidget(m_searchField);
    m_refresh = new QPushButton(QStringLiteral("Refresh"), bar);
    m_refresh->setObjectName(QStringLiteral("robinhoodRefresh"));
    connect(m_refresh, &QPushButton::clicked, this, &RobinhoodWorkspaceView::refresh);
    top->addWidget(m_refresh);
    auto* disconnect = new QPushButton(QStringLiteral("Disconnect"), bar);
    disconnect->setObjectName(QStringLiteral("robinhoodDisconnect"));
    connect(disconnect, &QPushButton::clicked, this, &RobinhoodWorkspaceView::askToDisconnect);
    top->addWidget(disconnect);
    m_column->addWidget(bar);

    connect(&service, &RobinhoodAuthService::runningExportsChanged, this, &RobinhoodWorkspaceView::updateRefresh);
    updateRefresh();
    showArea();
}

void RobinhoodWorkspaceView::setArea(RobinhoodArea area) {
    if (area == m_area && m_areaView) return;
    m_area = area;
    QSettings().setValue(m_areaKey, QString::fromUtf8(RobinhoodKit::rawValue(area)));
    m_picker->setSelectedIndex(static_cast<int>(area));
    showArea();
}

void RobinhoodWorkspaceView::showArea() {
    if (m_areaView) {
        m_areaView->hide();
        m_areaView->deleteLater();
    }
    if (!m_service) return;
    QWidget* view = nullptr;
    if (m_area == RobinhoodArea::history) {
        auto* history = new RobinhoodHistoryView(*m_service, m_clock, this);
        history->setSearch(m_search);
        connect(history, &RobinhoodHistoryView::searchCleared, this, [this] { setSearch({}); });
        view = history;
    } else if (m_area == RobinhoodArea::tools) {
        view = new RobinhoodToolCatalog(*m_service, this);
    } else {
        auto* list = new RobinhoodReadList(*m_service, *RobinhoodKit::readSection(m_area), m_clock, this);
        list->setSearch(m_search);
        connect(list, &RobinhoodReadList::searchCleared, this, [this] { setSearch({}); });
        view = list;
    }
    m_areaView = view;
    m_column->addWidget(view, 1);
}

void RobinhoodWorkspaceView::setSearch(RobinhoodSymbolSearch search) {
    m_search = std::move(search);
    if (auto* list = qobject_cast<RobinhoodReadList*>(m_areaView.data())) list->setSearch(m_search);
    if (auto* history = qobject_cast<RobinhoodHistoryView*>(m_areaView.data())) history->setSearch(m_search);
}

void RobinhoodWorkspaceView::setSearchText(const QString& text) {
    if (m_searchField->text() != text) {
        m_searchField->setText(text); // comes back here through textChanged
        return;
    }
    const auto query = text.trimmed();
    if (query.isEmpty()) {
        m_searchTask.cancel();
        setSearch({});
        return;
    }
    m_searchTask.start([self = QPointer(this), query](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(self->m_clock, searchPause, token);
        if (!slept || token.isCancelled() || !self || !self->m_service) co_return;
        if (!RobinhoodKit::followsSymbolSearch(self->m_area)) self->setArea(RobinhoodArea::quotes);
        self->setSearch({query.toStdString(), true, {}});
        auto matches = co_await self->m_service->searchSymbols(query);
        if (token.isCancelled() || !self) co_return;
        self->setSearch({query.toStdString(), false, std::move(matches)});
    });
}

void RobinhoodWorkspaceView::refresh() {
    if (!m_service || m_service->runningExports() > 0) return;
    // Not tied to the view: a successful refresh raises the catalogue revision and the area reloads.
    auto running = m_service->refreshConnection();
}

void RobinhoodWorkspaceView::askToDisconnect() {
    if (m_confirmation) return;
    m_confirmation = RobinhoodViewParts::confirmDisconnect(
        this, QStringLiteral("robinhoodDisconnectConfirmation"),
        QStringLiteral("Corvak forgets this connection. Disconnect the agent in the Robinhood app too if you want Robinhood to stop offering it."),
        [self = QPointer(this)] {
            if (self && self->m_service) auto running = self->m_service->disconnect();
        });
}

void RobinhoodWorkspaceView::updateRefresh() {
    const bool exporting = m_service && m_service->runningExports() > 0;
    m_refresh->setEnabled(!exporting);
    m_refresh->setToolTip(exporting ? QStringLiteral("Refresh is off while the order history export runs")
                                    : QStringLiteral("Refresh the Robinhood connection and reload this area"));
}

void RobinhoodWorkspaceView::themeDidChange() {}

} // namespace Corvak

#include "moc_RobinhoodWorkspaceView.cpp"
