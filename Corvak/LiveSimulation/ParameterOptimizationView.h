// The sheet in which the user runs a grid search over strategy parameters for
// the studio's symbol, timeframe and historical range, follows its progress
// and takes a result into the studio.
//
// The sheet chooses the grid (a search depth, or four comma-separated custom
// lists) and the goal, calls the start callback and reads the progress
// stream it returns: the bar, the best result so far, then the best
// configuration and the top five outcomes under the current goal, each row
// saying how many combinations came out alike with it. Every result reads
// after costs, as the run's equity will (its P&L before commissions and the
// commissions beside it), with its trade count. The stop callback
// reaches the search itself, so Stop and Cancel end the run rather than only
// the reading; the sheet also stops a run when it goes away, since nothing
// would read its progress any more.
//
// "Use This Configuration" and each row's "Use" call the save callback and
// ask to close (closeRequested).
#pragma once

#include "LiveSimKit/engine/ExperimentScoringRule.h"
#include "LiveSimKit/engine/OptimizationResult.h"
#include "LiveSimKit/engine/ParameterGrid.h"
#include "LiveSimKit/engine/runtime/SimStream.h"
#include "LiveSimStudioKit/OptimizationSheetRules.h"
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Clock/Instant.h"
#include "platform/Concurrency/TaskOwner.h"
#include "signals/market/Timeframe.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace Corvak {

class ParameterOptimizationView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    using OptimizeCallback = std::function<LiveSimKit::SimStream<LiveSimKit::OptimizationProgress>(
        LiveSimKit::ParameterGrid, LiveSimKit::ExperimentScoringRule)>;
    using SaveCallback = std::function<void(const LiveSimKit::OptimizationResult&)>;

    struct Selection {
        QString symbol;
        SignalKit::Timeframe timeframe = SignalKit::Timeframe::m5;
        Clock::Instant startDate{};
        Clock::Instant endDate{};
    };

    ParameterOptimizationView(Selection selection, OptimizeCallback onOptimize, SaveCallback onSaveResult,
                              std::function<void()> onStop, QWidget* parent = nullptr);
    ~ParameterOptimizationView() override;

    bool isRunning() const { return m_isRunning; }
    LiveSimStudioKit::OptimizationGridType gridType() const { return m_gridType; }
    void setGridType(LiveSimStudioKit::OptimizationGridType type);
    LiveSimKit::ExperimentScoringRule scoringRule() const { return m_rule; }
    void setScoringRule(LiveSimKit::ExperimentScoringRule rule);
    const std::vector<LiveSimKit::OptimizationResult>& results() const { return m_results; }
    // The grid Start would search now.
    LiveSimKit::ParameterGrid selectedGrid() const;

    void start();
    void stop();
    void cancel();

    void themeDidChange() override;

signals:
    void closeRequested();
    void runningChanged();

private:
    void build();
    void refresh();
    void refreshResults();
    void apply(const LiveSimKit::OptimizationProgress& progress);
    void finishRun();
    void use(const LiveSimKit::OptimizationResult& result);
    LiveSimStudioKit::CustomGridTexts customTexts() const;

    Selection m_selection;
    OptimizeCallback m_onOptimize;
    SaveCallback m_onSaveResult;
    std::function<void()> m_onStop;

    LiveSimStudioKit::OptimizationGridType m_gridType = LiveSimStudioKit::OptimizationGridType::quick;
    // The settings the shown search sweeps, named in its combinations' texts.
    std::vector<LiveSimStudioKit::GridParameter> m_swept;
    LiveSimKit::ExperimentScoringRule m_rule = LiveSimKit::ExperimentScoringRule::profitFactor;
    bool m_isRunning = false;
    std::optional<LiveSimKit::OptimizationProgress> m_progress;
    std::vector<LiveSimKit::OptimizationResult> m_results;
    std::optional<LiveSimKit::OptimizationResult> m_bestResult;

    QButtonGroup* m_gridButtons = nullptr;
    QButtonGroup* m_ruleButtons = nullptr;
    QLabel* m_estimate = nullptr;
    QGroupBox* m_customSection = nullptr;
    QLineEdit* m_riskField = nullptr;
    QLineEdit* m_atrField = nullptr;
    QLineEdit* m_target1Field = nullptr;
    QLineEdit* m_target2Field = nullptr;
    QLabel* m_goalFooter = nullptr;
    QGroupBox* m_runningSection = nullptr;
    QLabel* m_testing = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_barValue = nullptr;
    QLabel* m_bestScore = nullptr;
    QWidget* m_resultsHost = nullptr;
    QVBoxLayout* m_resultsColumn = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_startButton = nullptr;
    QWidget* m_searchSection = nullptr;
    QWidget* m_goalSection = nullptr;

    Concurrency::TaskOwner m_reading; // last member: cancelled first
};

} // namespace Corvak
