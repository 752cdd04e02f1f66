#include "Corvak/PriceAction/PriceActionFeatureView.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/PriceAction/PriceActionSignalTable.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace Corvak {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QWidget* liveTab(PriceActionViewModel* model, QWidget* parent) {
    auto* tab = new QWidget(parent);
    auto* column = new QVBoxLayout(tab);
    auto* controls = new QHBoxLayout;
    auto* symbol = new QLineEdit(model->selectedSymbol(), tab);
    symbol->setObjectName(QStringLiteral("priceActionSymbol"));
    auto* strategy = new QComboBox(tab);
    strategy->setObjectName(QStringLiteral("priceActionStrategy"));
    for (auto selection : allStrategySelections) {
        strategy->addItem(displayName(selection));
    }
    auto* refresh = new QPushButton(QObject::tr("Refresh"), tab);
    refresh->setObjectName(QStringLiteral("priceActionRefresh"));
    controls->addWidget(new QLabel(QObject::tr("Symbol"), tab));
    controls->addWidget(symbol);
    controls->addWidget(new QLabel(QObject::tr("Strategy"), tab));
    controls->addWidget(strategy);
    controls->addStretch();
    controls->addWidget(refresh);
    column->addLayout(controls);

    // Loading wins over an error, and an error over the latest signal.
    auto* content = new QStackedWidget(tab);
    auto* progress = new QWidget(content);
    progress->setObjectName(QStringLiteral("priceActionProgress"));
    auto* progressColumn = new QVBoxLayout(progress);
    auto* bar = new QProgressBar(progress);
    bar->setRange(0, 0);
    progressColumn->addWidget(bar);
    progressColumn->addWidget(new QLabel(QObject::tr("Fetching live data…"), progress), 0, Qt::AlignCenter);
    progressColumn->addStretch();
    auto* unavailable = new QWidget(content);
    unavailable->setObjectName(QStringLiteral("priceActionUnavailable"));
    auto* unavailableColumn = new QVBoxLayout(unavailable);
    unavailableColumn->addWidget(new QLabel(QObject::tr("Live Data Unavailable"), unavailable), 0, Qt::AlignCenter);
    auto* error = plainLabel({}, unavailable, "priceActionError");
    error->setAlignment(Qt::AlignCenter);
    unavailableColumn->addWidget(error);
    auto* retry = new QPushButton(QObject::tr("Retry"), unavailable);
    retry->setObjectName(QStringLiteral("priceActionRetry"));
    unavailableColumn->addWidget(retry, 0, Qt::AlignCenter);
    unavailableColumn->addStretch();
    auto* latest = plainLabel({}, content, "priceActionLatestSignal");
    latest->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    content->addWidget(progress);
    content->addWidget(unavailable);
    content->addWidget(latest);
    column->addWidget(content, 1);

    auto update = [=] {
        refresh->setEnabled(!model->isLoading());
        strategy->setCurrentIndex(static_cast<int>(model->strategySelection()));
        if (!symbol->hasFocus()) {
            symbol->setText(model->selectedSymbol());
        }
        if (model->isLoading()) {
            content->setCurrentWidget(progress);
        } else if (model->errorMessage()) {
            error->setText(*model->errorMessage());
            content->setCurrentWidget(unavailable);
        } else {
            const auto& signal = model->latestSignal();
            latest->setText(signal ? QObject::tr("Latest signal: ") + signalRowTexts(*signal).join(QStringLiteral(" · "))
                                   : QObject::tr("No confirmed signal"));
            content->setCurrentWidget(latest);
        }
    };
    QObject::connect(model, &PriceActionViewModel::changed, tab, update);
    QObject::connect(strategy, &QComboBox::activated, tab,
                     [model](int index) { model->setStrategySelection(allStrategySelections.at(index)); });
    QObject::connect(symbol, &QLineEdit::editingFinished, tab,
                     [model, symbol] { model->setSelectedSymbol(symbol->text().trimmed().toUpper()); });
    auto run = [model, symbol] {
        model->setSelectedSymbol(symbol->text().trimmed().toUpper());
        model->refreshLiveData();
    };
    QObject::connect(refresh, &QPushButton::clicked, tab, run);
    QObject::connect(retry, &QPushButton::clicked, tab, run);
    update();
    return tab;
}

QWidget* signalsTab(PriceActionViewModel* model, QWidget* parent) {
    auto* tab = new QStackedWidget(parent);
    auto* table = new QTableView(tab);
    table->setObjectName(QStringLiteral("priceActionSignalTable"));
    auto* rows = new PriceActionSignalTableModel(table);
    table->setModel(rows);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* empty = new QWidget(tab);
    empty->setObjectName(QStringLiteral("priceActionNoSignals"));
    auto* column = new QVBoxLayout(empty);
    column->addStretch();
    column->addWidget(new QLabel(QObject::tr("No Signals Yet"), empty), 0, Qt::AlignCenter);
    column->addWidget(new QLabel(QObject::tr("Refresh live data or adjust the strategy settings to generate signals."), empty),
                      0, Qt::AlignCenter);
    auto* refresh = new QPushButton(QObject::tr("Refresh Live Data"), empty);
    refresh->setObjectName(QStringLiteral("priceActionSignalsRefresh"));
    column->addWidget(refresh, 0, Qt::AlignCenter);
    column->addStretch();
    tab->addWidget(table);
    tab->addWidget(empty);
    auto update = [=] {
        rows->setSignals(model->tradeSignals());
        table->resizeColumnsToContents();
        refresh->setEnabled(!model->isLoading());
        tab->setCurrentWidget(model->tradeSignals().empty() ? empty : static_cast<QWidget*>(table));
    };
    QObject::connect(model, &PriceActionViewModel::changed, tab, update);
    QObject::connect(refresh, &QPushButton::clicked, tab, [model] { model->refreshLiveData(); });
    update();
    return tab;
}

} // namespace

PriceActionFeatureView::PriceActionFeatureView(PriceActionViewModel* viewModel, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("priceActionFeature"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("priceActionTabs"));
    m_tabs->addTab(liveTab(viewModel, m_tabs), tr("Live"));
    m_tabs->addTab(signalsTab(viewModel, m_tabs), tr("Signals"));
    layout->addWidget(m_tabs);
}

QWidget* PriceActionFeatureView::section(QWidget* parent) {
    auto* connection = schwabConnection(parent);
    auto* auth = connection ? connection->authService() : nullptr;
    QWidget* content = nullptr;
    if (!auth) {
        content = new SchwabNotConfiguredView;
    } else {
        auto* store = windowFeatureState(parent);
        auto holder = store ? store->priceAction() : nullptr;
        if (!holder) {
            PriceActionViewModel::Services services;
            services.marketData = connection->meanReversionMarketData();
            services.streaming = connection->streaming();
            holder = std::make_shared<PriceActionViewModel>(std::move(services));
            if (store) {
                store->setPriceAction(holder);
            }
        }
        content = new PriceActionFeatureView(holder.get());
        if (!store) {
            // Outside a window the view keeps its holder itself.
            QObject::connect(content, &QObject::destroyed, [holder] {});
        }
    }
    auto* gate = new SchwabConnectionGate(QStringLiteral("Price Action"), SchwabRequirement::liveDataOnly, content, auth,
                                          connection ? &connection->browserSession() : nullptr,
                                          connection ? &connection->clock() : nullptr, parent);
    gate->setObjectName(QStringLiteral("priceActionGate"));
    return gate;
}

} // namespace Corvak
