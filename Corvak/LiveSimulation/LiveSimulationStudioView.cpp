#include "Corvak/LiveSimulation/LiveSimulationStudioView.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/LiveSimulation/LiveSimMacWorkspace.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/ParameterOptimizationView.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace Corvak {

namespace {

// The window's store: a direct child of one of the widget's ancestors.
FeatureStateStore* featureStateOf(QWidget* widget) {
    for (QObject* ancestor = widget; ancestor; ancestor = ancestor->parent()) {
        if (auto* store = ancestor->findChild<FeatureStateStore*>(QString(), Qt::FindDirectChildrenOnly)) {
            return store;
        }
    }
    return nullptr;
}

QLabel* centred(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

LiveSimulationStudioView::LiveSimulationStudioView(FeatureStateStore* featureState, StudioFactory makeStudio,
                                                   QWidget* parent)
    : QWidget(parent), m_featureState(featureState), m_makeStudio(std::move(makeStudio)),
      m_stack(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("liveSimulationStudio"));
    setWindowTitle(tr("Live Simulation Studio"));

    m_loading = new QWidget(this);
    m_loading->setObjectName(QStringLiteral("studioLoading"));
    auto* loading = new QVBoxLayout(m_loading);
    loading->addStretch(1);
    auto* busy = new QProgressBar(m_loading);
    busy->setRange(0, 0);
    busy->setMaximumWidth(240);
    loading->addWidget(busy, 0, Qt::AlignCenter);
    loading->addWidget(centred(studioLabel(tr("Loading Live Simulation Studio\u2026"),
                                           StudioLabelStyle::secondaryCaption, m_loading)));
    loading->addStretch(1);
    m_stack->addWidget(m_loading);

    m_unavailable = new QWidget(this);
    m_unavailable->setObjectName(QStringLiteral("studioUnavailable"));
    auto* unavailable = new QVBoxLayout(m_unavailable);
    unavailable->addStretch(1);
    unavailable->addWidget(centred(studioLabel(tr("Live Simulation Unavailable"), StudioLabelStyle::title, m_unavailable)));
    m_unavailableText = centred(studioLabel({}, StudioLabelStyle::secondaryCaption, m_unavailable));
    m_unavailableText->setObjectName(QStringLiteral("studioUnavailableText"));
    unavailable->addWidget(m_unavailableText);
    unavailable->addStretch(1);
    m_stack->addWidget(m_unavailable);

    if (m_featureState) {
        connect(m_featureState, &FeatureStateStore::slotChanged, this, [this] {
            if (auto holder = m_featureState->liveSimulation()) {
                attach(holder.get());
            }
        });
        if (auto holder = m_featureState->liveSimulation()) {
            attach(holder.get());
        }
    }
    selectContent();
}

LiveSimulationStudioView::~LiveSimulationStudioView() {
    delete m_optimizationDialog;
}

QWidget* LiveSimulationStudioView::section(QWidget* parent) {
    auto* connection = schwabConnection(parent);
    auto* auth = connection ? connection->authService() : nullptr;
    auto* store = featureStateOf(parent);
    auto factory = [connection, auth]() -> std::shared_ptr<LiveSimulationStudioViewModel> {
        if (!auth) {
            return nullptr;
        }
        return std::make_shared<LiveSimulationStudioViewModel>(LiveSimulationStudioDependencies::standard(connection));
    };
    auto* studio = new LiveSimulationStudioView(store, std::move(factory));
    auto* gate = new SchwabConnectionGate(QStringLiteral("Live Simulation"), SchwabRequirement::required, studio, auth,
                                          connection ? &connection->browserSession() : nullptr,
                                          connection ? &connection->clock() : nullptr, parent);
    gate->setObjectName(QStringLiteral("liveSimulationGate"));
    return gate;
}

LiveSimulationStudioViewModel* LiveSimulationStudioView::studio() const {
    return m_attached.data();
}

QDialog* LiveSimulationStudioView::optimizationDialog() const {
    return m_optimizationDialog.data();
}

ParameterOptimizationView* LiveSimulationStudioView::optimizationSheet() const {
    return m_optimizationDialog ? m_optimizationDialog->findChild<ParameterOptimizationView*>() : nullptr;
}

void LiveSimulationStudioView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    prepareStudio();
}

void LiveSimulationStudioView::prepareStudio() {
    if (!m_featureState || m_featureState->liveSimulation()) {
        return;
    }
    // Made once per window; every later showing reuses it as the user left it.
    if (auto holder = m_makeStudio ? m_makeStudio() : nullptr) {
        m_featureState->setLiveSimulation(std::move(holder));
    }
}

void LiveSimulationStudioView::attach(LiveSimulationStudioViewModel* studio) {
    if (m_attached == studio) {
        return;
    }
    if (m_attached) {
        disconnect(m_attached, nullptr, this, nullptr);
    }
    delete m_optimizationDialog;
    if (m_workspace) {
        m_stack->removeWidget(m_workspace);
        delete m_workspace;
    }
    m_attached = studio;
    m_workspace = new LiveSimMacWorkspace(studio, this);
    m_stack->addWidget(m_workspace);
    connect(studio, &LiveSimulationStudioViewModel::initializationChanged, this,
            &LiveSimulationStudioView::selectContent);
    connect(studio, &LiveSimulationStudioViewModel::showOptimizationChanged, this,
            &LiveSimulationStudioView::syncOptimizationSheet);
    selectContent();
    syncOptimizationSheet();
}

void LiveSimulationStudioView::selectContent() {
    if (!m_attached) {
        m_stack->setCurrentWidget(m_loading);
    } else if (const auto& error = m_attached->storageError()) {
        m_unavailableText->setText(*error);
        m_stack->setCurrentWidget(m_unavailable);
    } else {
        m_stack->setCurrentWidget(m_workspace);
    }
}

void LiveSimulationStudioView::syncOptimizationSheet() {
    auto* studio = m_attached.data();
    const bool shown = studio && studio->showOptimization();
    if (!shown) {
        // Closing the sheet ends its run; nothing would read the progress.
        // Later, since this may run inside the dialog's own closing signal.
        if (m_optimizationDialog) {
            m_optimizationDialog->hide();
            m_optimizationDialog->deleteLater();
            m_optimizationDialog = nullptr;
        }
        return;
    }
    if (m_optimizationDialog) {
        return;
    }
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("optimizationDialog"));
    dialog->setWindowTitle(tr("Parameter Optimization"));
    dialog->resize(560, 640);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    const ParameterOptimizationView::Selection selection{QString::fromStdString(studio->selectedSymbol()),
                                                         studio->timeframe(), studio->historicalStartDate(),
                                                         studio->historicalEndDate()};
    QPointer<LiveSimulationStudioViewModel> guarded(studio);
    auto* sheet = new ParameterOptimizationView(
        selection,
        [guarded](LiveSimKit::ParameterGrid grid, LiveSimKit::ExperimentScoringRule rule) {
            if (!guarded) {
                auto empty = LiveSimKit::makeSimStream<LiveSimKit::OptimizationProgress>();
                empty->finish();
                return empty;
            }
            return guarded->runParameterOptimization(std::move(grid), rule);
        },
        [guarded](const LiveSimKit::OptimizationResult& result) {
            if (guarded) {
                guarded->applyOptimalConfig(result);
            }
        },
        [guarded] {
            if (guarded) {
                guarded->cancelParameterOptimization();
            }
        },
        dialog);
    layout->addWidget(sheet);
    connect(sheet, &ParameterOptimizationView::closeRequested, dialog, &QDialog::reject);
    // However the dialog closes, the studio's flag follows.
    connect(dialog, &QDialog::finished, this, [guarded] {
        if (guarded) {
            guarded->setShowOptimization(false);
        }
    });
    m_optimizationDialog = dialog;
    dialog->open();
}

} // namespace Corvak
