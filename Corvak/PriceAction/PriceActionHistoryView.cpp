#include "Corvak/PriceAction/PriceActionHistoryView.h"

#include "Corvak/Persistence/DeleteRunsConfirmation.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/TickerLogos/TickerSymbolLabel.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/ObjectStore/Context.h"
#include "platform/ObjectStore/StoreChangeSignal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvak {

namespace {

constexpr int idRole = Qt::UserRole;

std::optional<ObjectStore::Uuid> idOf(const QListWidgetItem* item) {
    if (!item) {
        return std::nullopt;
    }
    return ObjectStore::Uuid::fromString(item->data(idRole).toString().toStdString());
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// One saved run: label and date, the symbol, the figures and the notes.
QWidget* runRow(const PriceActionBacktestRun& run, QWidget* parent, QPushButton** deleteButton) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("priceActionHistoryRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    auto* label = plainLabel(QString::fromStdString(run.versionLabel), row);
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    top->addWidget(label, 1);
    auto* date = plainLabel(formatRunDate(run.runDate), row);
    date->setForegroundRole(QPalette::PlaceholderText);
    top->addWidget(date);
    *deleteButton = new QPushButton(QObject::tr("Delete"), row);
    (*deleteButton)->setObjectName(QStringLiteral("priceActionHistoryDelete"));
    top->addWidget(*deleteButton);
    column->addLayout(top);
    TickerSymbolLabel::Style style;
    style.logoSize = 18;
    column->addWidget(new TickerSymbolLabel(QString::fromStdString(run.symbol), style, row), 0, Qt::AlignLeft);
    auto* metrics = plainLabel(savedRunMetricsLine(run), row);
    metrics->setObjectName(QStringLiteral("priceActionHistoryMetrics"));
    metrics->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(metrics);
    if (const QString exits = savedRunExitsLine(run); !exits.isEmpty()) {
        auto* line = plainLabel(exits, row);
        line->setObjectName(QStringLiteral("priceActionHistoryExits"));
        line->setWordWrap(true);
        line->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(line);
    }
    if (!run.notes.empty()) {
        // At most three lines of notes.
        const QStringList lines = QString::fromStdString(run.notes).split(QLatin1Char('\n'));
        QString shown = lines.mid(0, 3).join(QLatin1Char('\n'));
        if (lines.size() > 3) {
            shown += QStringLiteral("…");
        }
        auto* notes = plainLabel(shown, row);
        notes->setObjectName(QStringLiteral("priceActionHistoryNotes"));
        notes->setWordWrap(true);
        notes->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(notes);
    }
    return row;
}

} // namespace

PriceActionHistoryView::PriceActionHistoryView(ObjectStore::Container container, QWidget* parent)
    : QWidget(parent), m_container(std::move(container)) {
    setObjectName(QStringLiteral("priceActionHistory"));
    m_pages = new QStackedWidget(this);
    auto* empty = new PeloxPatternKit::EmptyStateView(tr("No Saved Runs"), QStringLiteral("tray"),
                                                      tr("Save a backtest run to see it here."), nullptr, m_pages);
    m_list = new QListWidget(m_pages);
    PeloxComponents::useSoftSelection(m_list);
    m_list->setObjectName(QStringLiteral("priceActionHistoryList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    m_pages->addWidget(empty);
    m_pages->addWidget(m_list);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("priceActionHistoryProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_problem);
    layout->addWidget(m_pages, 1);

    connect(m_list, &QListWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        if (QMenu* menu = contextMenuAt(position)) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(m_list->viewport()->mapToGlobal(position));
        }
    });
    auto* changes = new ObjectStore::StoreChangeSignal(m_container, this);
    connect(changes, &ObjectStore::StoreChangeSignal::changed, this, [this](const QStringList& types) {
        if (types.contains(QStringLiteral("PriceActionBacktestRun"))) {
            reload();
        }
    });
    reload();
}

bool PriceActionHistoryView::eventFilter(QObject* watched, QEvent* event) {
    // The platform's Delete command: Delete, or Backspace as some keyboards have it.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            requestDeletion(selection());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

PriceActionHistoryView::RunIds PriceActionHistoryView::selection() const {
    RunIds ids;
    for (const QListWidgetItem* item : m_list->selectedItems()) {
        if (const auto id = idOf(item)) {
            ids.insert(*id);
        }
    }
    return ids;
}

void PriceActionHistoryView::setSelection(const RunIds& ids) {
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        const auto id = idOf(item);
        item->setSelected(id && ids.count(*id) > 0);
    }
}

QMessageBox* PriceActionHistoryView::deleteConfirmation() const {
    return m_confirmation.data();
}

bool PriceActionHistoryView::isShowingEmptyState() const {
    return m_pages->currentIndex() == 0;
}

QString PriceActionHistoryView::problem() const {
    return m_problem->isVisible() ? m_problem->text() : QString();
}

void PriceActionHistoryView::showProblem(const QString& text) {
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

void PriceActionHistoryView::reload() {
    const RunIds selected = selection();
    ObjectStore::Context context(m_container);
    auto runs = context.fetch(ObjectStore::FetchDescriptor<PriceActionBacktestRun>().sortedBy(
        &PriceActionBacktestRun::runDate, ObjectStore::SortOrder::reverse));
    if (!runs) {
        showProblem(tr("The saved runs could not be read: %1").arg(QString::fromStdString(runs.error().description)));
        m_runs.clear();
    } else {
        m_runs = std::move(*runs);
    }
    m_list->clear();
    for (const auto& run : m_runs) {
        auto* item = new QListWidgetItem(m_list);
        item->setData(idRole, QString::fromStdString(run->id.toString()));
        QPushButton* remove = nullptr;
        auto* row = runRow(*run, m_list, &remove);
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
        item->setSelected(selected.count(run->id) > 0);
        connect(remove, &QPushButton::clicked, this, [this, id = run->id] { requestDeletion({id}); });
    }
    m_pages->setCurrentIndex(m_runs.empty() ? 0 : 1);
}

QMenu* PriceActionHistoryView::contextMenuAt(const QPoint& position) {
    const auto clicked = idOf(m_list->itemAt(position));
    if (!clicked) {
        return nullptr;
    }
    RunIds ids = selection();
    if (ids.count(*clicked) == 0) {
        ids = {*clicked};
    }
    auto* menu = new QMenu(this);
    const QString title = ids.size() == 1 ? tr("Delete Run") : tr("Delete %1 Runs").arg(ids.size());
    QAction* remove = menu->addAction(title);
    connect(remove, &QAction::triggered, this, [this, ids] { requestDeletion(ids); });
    return menu;
}

void PriceActionHistoryView::requestDeletion(RunIds ids) {
    if (ids.empty()) {
        return;
    }
    m_pendingDeletion = std::move(ids);
    if (m_confirmation) {
        m_confirmation->setText(deleteRunsTitle(m_pendingDeletion.size()));
        return;
    }
    m_confirmation = openDeleteRunsConfirmation(this, m_pendingDeletion.size(),
                                                tr("Saved results and notes can't be recovered."), [this](bool confirmed) {
                                                    m_confirmation = nullptr;
                                                    if (confirmed) {
                                                        deletePendingRuns();
                                                    }
                                                    m_pendingDeletion.clear();
                                                });
    m_confirmation->setObjectName(QStringLiteral("priceActionDeleteConfirmation"));
}

void PriceActionHistoryView::deletePendingRuns() {
    if (m_pendingDeletion.empty()) {
        return;
    }
    const RunIds pending = std::exchange(m_pendingDeletion, {});
    ObjectStore::Context context(m_container);
    auto stored = context.fetch(ObjectStore::FetchDescriptor<PriceActionBacktestRun>());
    if (!stored) {
        showProblem(tr("The runs could not be deleted: %1").arg(QString::fromStdString(stored.error().description)));
        return;
    }
    for (const auto& run : *stored) {
        if (pending.count(run->id) > 0) {
            context.remove(run);
        }
    }
    RunIds remaining = selection();
    for (const auto& id : pending) {
        remaining.erase(id);
    }
    if (auto saved = context.save(); !saved) {
        showProblem(tr("The runs could not be deleted: %1").arg(QString::fromStdString(saved.error().description)));
        return;
    }
    showProblem({});
    reload();
    setSelection(remaining);
}

} // namespace Corvak

#include "moc_PriceActionHistoryView.cpp"
