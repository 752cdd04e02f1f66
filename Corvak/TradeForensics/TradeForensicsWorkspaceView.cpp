#include "Corvak/TradeForensics/TradeForensicsWorkspaceView.h"

#include "Corvak/Account/AccountEmptyState.h"
#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountToneText.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/Persistence/FileRevealer.h"
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "Corvak/TradeForensics/TradeForensicsTexts.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/Templates/MetricWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "PeloxWidgetTheme/WidgetTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <climits>

namespace Corvak {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;
using TradeForensicsKit::TradeForensicsPositionBucket;

namespace {

ThemedText* text(const QString& value, FontRole font = FontRole::body, ColorRole color = ColorRole::primaryText,
                 QWidget* parent = nullptr) {
    return new ThemedText(value, font, color, parent);
}

void clearLayout(QLayout* layout) {
    while (auto* item = layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            delete widget;
        } else if (auto* child = item->layout()) {
            clearLayout(child);
        }
        delete item;
    }
}

QScrollArea* scrolling(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

// One position: symbol and net cash, description, then status, account,
// contracts, unknown rows and the last event time.
QWidget* bucketRow(const TradeForensicsPositionBucket& bucket, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("forensicsBucketRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    const auto lines = TradeForensicsTexts::bucketLines(bucket);
    header->addWidget(text(lines.text, FontRole::headline));
    header->addStretch(1);
    header->addWidget(new MarketToneLabel(TradeForensicsTexts::netAmountText(bucket),
                                          LiveSimStudioKit::toneOfAmount(bucket.netAmount), row));
    column->addLayout(header);
    if (!lines.detail.isEmpty()) {
        column->addWidget(text(lines.detail, FontRole::caption, ColorRole::secondaryText, row));
    }

    auto* details = new QHBoxLayout;
    details->setSpacing(12);
    const auto status = TradeForensicsTexts::statusLabel(bucket.status);
    details->addWidget(new AccountToneText(status.text, status.tone, status.symbol, row));
    details->addWidget(text(QStringLiteral("Acct ") + displayMaskedStoredAccountNumber(bucket.accountLabel), FontRole::caption));
    details->addWidget(text(TradeForensicsTexts::openedClosedText(bucket), FontRole::caption));
    if (const auto unknown = TradeForensicsTexts::unknownRowsText(bucket)) {
        details->addWidget(new AccountToneText(*unknown, LiveSimStudioKit::MarketTone::caution,
                                               QString::fromLatin1("exclamationmark.triangle"_symbol), row));
    }
    details->addStretch(1);
    details->addWidget(text(AccountFormat::dateTimeText(bucket.lastEventDate), FontRole::caption, ColorRole::secondaryText));
    column->addLayout(details);
    return row;
}

QWidget* bucketList(const std::vector<TradeForensicsPositionBucket>& buckets, const QString& emptyTitle,
                    const QString& emptyDescription, QWidget* parent) {
    if (buckets.empty()) {
        auto* empty = new PeloxPatternKit::EmptyStateView(emptyTitle, QString::fromLatin1("checkmark.circle"_symbol),
                                                          emptyDescription, nullptr, parent);
        empty->setObjectName(QStringLiteral("forensicsBucketsEmpty"));
        return empty;
    }
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        if (i > 0) {
            auto* line = new QFrame(content);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Plain);
            column->addWidget(line);
        }
        column->addWidget(bucketRow(buckets[i], content));
    }
    column->addStretch(1);
    auto* area = scrolling(content, parent);
    area->setObjectName(QStringLiteral("forensicsBucketList"));
    return area;
}

// Five figures on two rows of two-column tiles: a one-column tile of the
// board is too narrow at the window's default width to show a unit such as
// "matched positions" beside its figure.
QWidget* summaryBoard(const TradeForensicsKit::TradeForensicsDatasetSummary& summary, QWidget* parent) {
    auto* board = new PeloxPatternKit::WidgetBoard(parent);
    board->setObjectName(QStringLiteral("forensicsSummaryBoard"));
    for (const auto& tile : TradeForensicsTexts::tiles(summary)) {
        board->addWidget(new PeloxPatternKit::MetricWidget(tile.value, tile.unit, tile.alert, tile.detail, std::nullopt,
                                                           {}, board),
                         PeloxPatternKit::WidgetBrick::regular);
    }
    // The tiles draw with the dashboards' design theme, in compact density.
    PeloxWidgetTheme::applyWidgetTheme(board);
    return board;
}

// The "Export" box; its column takes the export status.
QGroupBox* exportBox(QWidget* parent, QVBoxLayout** column) {
    auto* box = new QGroupBox(QStringLiteral("Export"), parent);
    box->setObjectName(QStringLiteral("forensicsExport"));
    *column = new QVBoxLayout(box);
    (*column)->setSpacing(8);
    return box;
}

QWidget* accountsBox(const TradeForensicsKit::TradeForensicsDatasetSummary& summary, QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Accounts"), parent);
    box->setObjectName(QStringLiteral("forensicsAccounts"));
    auto* column = new QVBoxLayout(box);
    if (summary.accounts.empty()) {
        column->addWidget(text(TradeForensicsTexts::noAccounts, FontRole::body, ColorRole::secondaryText, box));
        return box;
    }
    for (const auto& coverage : summary.accounts) {
        const auto lines = TradeForensicsTexts::accountLines(coverage);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 2, 0, 2);
        auto* label = new QVBoxLayout;
        label->setSpacing(0);
        label->addWidget(text(lines.title, FontRole::body, ColorRole::primaryText, box));
        label->addWidget(text(lines.subtitle, FontRole::caption, ColorRole::secondaryText, box));
        row->addLayout(label);
        row->addStretch(1);
        auto* counts = new QVBoxLayout;
        counts->setSpacing(2);
        counts->addWidget(text(lines.counts, FontRole::callout, ColorRole::primaryText, box), 0, Qt::AlignRight);
        if (lines.warning) {
            counts->addWidget(new AccountToneText(*lines.warning, LiveSimStudioKit::MarketTone::caution,
                                                  QString::fromLatin1("exclamationmark.triangle"_symbol), box),
                              0, Qt::AlignRight);
        }
        row->addLayout(counts);
        column->addLayout(row);
    }
    return box;
}

} // namespace

TradeForensicsWorkspaceView::Page TradeForensicsWorkspaceView::pageFor(bool hasLoaded, int totalProjectedRows,
                                                                       TradeForensicsViewModel::Workspace workspace) {
    if (!hasLoaded) {
        return Page::loading;
    }
    if (totalProjectedRows == 0) {
        return Page::empty;
    }
    switch (workspace) {
    case TradeForensicsViewModel::Workspace::overview: return Page::overview;
    case TradeForensicsViewModel::Workspace::positions: return Page::positions;
    case TradeForensicsViewModel::Workspace::review: return Page::review;
    }
    return Page::overview;
}

QString TradeForensicsWorkspaceView::pageName(Page page) {
    switch (page) {
    case Page::loading: return QStringLiteral("forensicsLoading");
    case Page::empty: return QStringLiteral("forensicsEmpty");
    case Page::overview: return QStringLiteral("forensicsOverview");
    case Page::positions: return QStringLiteral("forensicsPositions");
    case Page::review: return QStringLiteral("forensicsReview");
    }
    return QStringLiteral("forensicsLoading");
}

bool TradeForensicsWorkspaceView::showsExportStatus(Page page, std::optional<Page> exportStartedOn) {
    switch (page) {
    case Page::overview: return true;
    case Page::empty:
    case Page::positions:
    case Page::review: return exportStartedOn == page;
    case Page::loading: return false;
    }
    return false;
}

TradeForensicsWorkspaceView::TradeForensicsWorkspaceView(QWidget* parent) : TradeForensicsWorkspaceView(Options{}, parent) {}

TradeForensicsWorkspaceView::TradeForensicsWorkspaceView(Options options, QWidget* parent)
    : Themed<QWidget>(parent), m_options(std::move(options)),
      m_model(m_options.services ? new TradeForensicsViewModel(*m_options.services, this)
                                 : new TradeForensicsViewModel(this)) {
    setObjectName(QStringLiteral("tradeForensicsWorkspace"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Toolbar: picker in the middle, the two actions at the trailing edge.
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("forensicsToolbar"));
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(12, 8, 12, 8);
    m_updated = new QLabel(toolbar);
    m_updated->setObjectName(QStringLiteral("forensicsUpdated"));
    m_updated->setTextFormat(Qt::PlainText);
    m_updated->setForegroundRole(QPalette::PlaceholderText);
    bar->addWidget(m_updated, 1);
    m_picker = new FeatureSectionPicker(QStringLiteral("Trade Forensics View"), TradeForensicsViewModel::titles(), toolbar);
    m_picker->setObjectName(QStringLiteral("forensicsWorkspacePicker"));
    bar->addWidget(m_picker);
    bar->addStretch(1);
    m_export = new QPushButton(QStringLiteral("Export Option Trades"), toolbar);
    m_export->setObjectName(QStringLiteral("forensicsExportButton"));
    m_export->setToolTip(TradeForensicsTexts::exportHelp);
    m_refresh = new QPushButton(QStringLiteral("Refresh"), toolbar);
    m_refresh->setObjectName(QStringLiteral("forensicsRefreshButton"));
    m_refresh->setToolTip(TradeForensicsTexts::refreshHelp);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(shortcut, &QShortcut::activated, m_refresh, &QPushButton::animateClick);
    bar->addWidget(m_export);
    bar->addWidget(m_refresh);
    layout->addWidget(toolbar);

    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);

    // The store-failure banner; the text is fixed once the stores are open.
    const auto failure = m_options.storeFailure ? m_options.storeFailure() : AccountHistoryStore::shared().openFailureMessage();
    if (failure) {
        auto* banner = new PeloxComponents::ThemedSurface(ColorRole::secondaryBackground, this);
        banner->setObjectName(QStringLiteral("forensicsStoreBanner"));
        auto* row = new QHBoxLayout(banner);
        row->setContentsMargins(12, 8, 12, 8);
        row->addWidget(new AccountToneText(*failure, LiveSimStudioKit::MarketTone::neutral,
                                           QString::fromLatin1("externaldrive.badge.exclamationmark"_symbol), banner),
                       1);
        layout->addWidget(banner);
    }

    connect(m_picker, &FeatureSectionPicker::selectionChanged, this, [this](int index) {
        m_model->setSelectedWorkspace(static_cast<TradeForensicsViewModel::Workspace>(index));
    });
    connect(m_export, &QPushButton::clicked, this, &TradeForensicsWorkspaceView::startExport);
    connect(m_refresh, &QPushButton::clicked, m_model, &TradeForensicsViewModel::load);
    connect(m_model, &TradeForensicsViewModel::changed, this, &TradeForensicsWorkspaceView::refresh);
    connect(m_model, &TradeForensicsViewModel::exportProgressChanged, this,
            &TradeForensicsWorkspaceView::rebuildExportStatus);
    themeDidChange();
    refresh();
}

void TradeForensicsWorkspaceView::themeDidChange() {
    const auto& colour = theme().color(ColorRole::primaryText);
    m_export->setIcon(Symbols::icon(QString::fromLatin1("square.and.arrow.up"_symbol), colour));
    m_refresh->setIcon(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), colour));
    Themed<QWidget>::themeDidChange();
}

void TradeForensicsWorkspaceView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (!m_startedLoading) {
        m_startedLoading = true;
        m_model->load();
    }
}

void TradeForensicsWorkspaceView::startExport() {
    if (!m_model->isExporting()) {
        m_exportStartedOn = m_page;
    }
    m_model->exportOptionTrades();
}

void TradeForensicsWorkspaceView::refresh() {
    m_picker->setSelectedIndex(static_cast<int>(m_model->selectedWorkspace()));
    m_export->setEnabled(!m_model->isExporting() && m_model->hasLoaded());
    m_refresh->setEnabled(!m_model->isLoading());
    m_updated->setText(TradeForensicsTexts::updatedText(m_model->isLoading(), m_model->lastLoadedAt(), m_model->now()));
    rebuildPage();
    rebuildExportStatus();
}

void TradeForensicsWorkspaceView::rebuildPage() {
    const auto& dashboard = m_model->dashboard();
    const auto page = pageFor(m_model->hasLoaded(), dashboard.summary.totalProjectedRows, m_model->selectedWorkspace());
    if (page == m_page && m_pages->count() > 0 && m_shownDashboard && *m_shownDashboard == dashboard) {
        return;
    }
    m_page = page;
    m_shownDashboard = dashboard;
    while (m_pages->count() > 0) {
        auto* old = m_pages->widget(0);
        m_pages->removeWidget(old);
        old->deleteLater();
    }
    m_exportStatus = nullptr;
    m_exportColumn = nullptr;
    m_pageLayout = nullptr;
    QWidget* content = nullptr;
    switch (page) {
    case Page::loading: {
        content = new QWidget(m_pages);
        auto* column = new QVBoxLayout(content);
        column->addStretch(1);
        auto* progress = new QProgressBar(content);
        progress->setRange(0, 0);
        progress->setMaximumWidth(240);
        column->addWidget(progress, 0, Qt::AlignHCenter);
        column->addWidget(text(QStringLiteral("Loading trade history\u2026"), FontRole::body, ColorRole::secondaryText,
                               content),
                          0, Qt::AlignHCenter);
        column->addStretch(1);
        break;
    }
    case Page::empty: {
        auto* empty = new AccountEmptyState(
            "doc.text.magnifyingglass"_symbol, QStringLiteral("No Trade History Yet"),
            QStringLiteral("Open Account to load transactions from Schwab. Trade Forensics reads the history Account saves."),
            QStringLiteral("Refresh"), m_pages);
        empty->button()->setObjectName(QStringLiteral("forensicsEmptyRefresh"));
        connect(empty, &AccountEmptyState::buttonClicked, m_model, &TradeForensicsViewModel::load);
        content = empty;
        break;
    }
    case Page::overview: {
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setSpacing(20);
        // Saved records the load could not read are named above the figures they are missing from.
        if (const auto skipped = TradeForensicsTexts::skippedRecordsText(dashboard.summary.skippedRecords)) {
            auto* note = new AccountToneText(*skipped, LiveSimStudioKit::MarketTone::caution,
                                             QString::fromLatin1("exclamationmark.triangle"_symbol), column);
            note->setObjectName(QStringLiteral("forensicsDashboardSkipped"));
            layout->addWidget(note);
        }
        layout->addWidget(summaryBoard(dashboard.summary, column));
        layout->addWidget(accountsBox(dashboard.summary, column));
        m_exportStatus = exportBox(column, &m_exportColumn);
        layout->addWidget(m_exportStatus);
        layout->addStretch(1);
        content = scrolling(column, m_pages);
        break;
    }
    case Page::positions:
        content = bucketList(dashboard.recentBuckets, QStringLiteral("No Matched Positions"),
                             QStringLiteral("No option trades could be matched into positions yet."), m_pages);
        break;
    case Page::review:
        content = bucketList(dashboard.reviewBuckets, QStringLiteral("Nothing to Review"),
                             QStringLiteral("Every matched position is complete."), m_pages);
        break;
    }
    auto* page_ = new QWidget(m_pages);
    page_->setObjectName(pageName(page));
    auto* pageLayout = new QVBoxLayout(page_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    content->setParent(page_);
    pageLayout->addWidget(content);
    m_pageLayout = pageLayout;
    m_pages->addWidget(page_);
}

void TradeForensicsWorkspaceView::rebuildExportStatus() {
    // Another page takes the status at its top once an export starts there.
    if (!m_exportColumn && m_pageLayout && showsExportStatus(m_page, m_exportStartedOn)) {
        auto* holder = new QWidget;
        auto* margins = new QVBoxLayout(holder);
        margins->setContentsMargins(12, 12, 12, 0);
        m_exportStatus = exportBox(holder, &m_exportColumn);
        margins->addWidget(m_exportStatus);
        m_pageLayout->insertWidget(0, holder);
    }
    if (!m_exportColumn) {
        return;
    }
    clearLayout(m_exportColumn);
    auto* box = m_exportStatus;
    if (m_model->isExporting()) {
        const auto [written, total] = m_model->exportProgress();
        auto* progress = new QProgressBar(box);
        progress->setObjectName(QStringLiteral("forensicsExportProgress"));
        progress->setRange(0, total > 0 ? static_cast<int>(std::min<std::size_t>(total, INT_MAX)) : 0);
        progress->setValue(static_cast<int>(std::min<std::size_t>(written, INT_MAX)));
        progress->setTextVisible(false);
        m_exportColumn->addWidget(progress);
        m_exportColumn->addWidget(text(TradeForensicsTexts::exportProgressText(written, total), FontRole::body,
                                       ColorRole::primaryText, box));
    } else if (const auto& last = m_model->lastExport()) {
        const bool empty = TradeForensicsTexts::exportWasEmpty(*last);
        auto* result = new AccountToneText(
            TradeForensicsTexts::exportResultText(*last),
            empty ? LiveSimStudioKit::MarketTone::caution : LiveSimStudioKit::MarketTone::bullish,
            empty ? QString::fromLatin1("exclamationmark.triangle"_symbol) : QString::fromLatin1("checkmark.circle"_symbol),
            box);
        result->setObjectName(QStringLiteral("forensicsExportResult"));
        m_exportColumn->addWidget(result);
        auto* folder = text(QString::fromStdString(last->directory.string()), FontRole::caption, ColorRole::secondaryText, box);
        m_exportColumn->addWidget(folder);
        if (const auto skipped = TradeForensicsTexts::skippedRecordsText(last->skippedRecords)) {
            auto* note = new AccountToneText(*skipped, LiveSimStudioKit::MarketTone::caution,
                                             QString::fromLatin1("exclamationmark.triangle"_symbol), box);
            note->setObjectName(QStringLiteral("forensicsExportSkipped"));
            m_exportColumn->addWidget(note);
        }
        auto* reveal = new QPushButton(QStringLiteral("Show in File Manager"), box);
        reveal->setObjectName(QStringLiteral("forensicsShowInFinder"));
        const auto directory = QString::fromStdString(last->directory.string());
        connect(reveal, &QPushButton::clicked, this, [this, directory] {
            if (m_options.reveal) {
                m_options.reveal(directory);
            } else {
                FileRevealer().revealOrOffer(QUrl::fromLocalFile(directory), this);
            }
        });
        m_exportColumn->addWidget(reveal, 0, Qt::AlignLeft);
    } else {
        m_exportColumn->addWidget(text(TradeForensicsTexts::explanation, FontRole::body, ColorRole::secondaryText, box));
    }
    if (const auto& error = m_model->exportError()) {
        auto* failed = new AccountToneText(*error, LiveSimStudioKit::MarketTone::bearish,
                                           QString::fromLatin1("arrow.down.right"_symbol), box);
        failed->setObjectName(QStringLiteral("forensicsExportError"));
        m_exportColumn->addWidget(failed);
    }
}

} // namespace Corvak

#include "moc_TradeForensicsWorkspaceView.cpp"
