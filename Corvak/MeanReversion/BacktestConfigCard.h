// The card at the top of the back-test tab: the years of history to test, a
// preset picker (Default, Conservative, Aggressive; picking one replaces the
// whole back-test configuration in one write and never touches the index
// settings), every field of the back-test configuration, and, when the host
// binds one, the index settings in a collapsible editor. Run calls the host's
// action; while the host runs, the button is disabled and says so. The card
// owns nothing: it edits through bindings. Call refresh() when a bound value
// changed elsewhere, and setRunning() when the host's run starts or ends.
#pragma once

#include "Corvak/MeanReversion/ValueBinding.h"
#include "MeanReversionCore/backtest/BacktestConfiguration.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class FeatureSectionPicker;
class MRIConfigEditor;
class SliderRow;
class StepperRow;

enum class BacktestPreset { defaultPreset, conservative, aggressive };

MeanReversionCore::BacktestConfiguration presetConfiguration(BacktestPreset preset);

class BacktestConfigCard final : public QGroupBox {
    Q_OBJECT
public:
    using Configuration = MeanReversionCore::BacktestConfiguration;
    using MRIConfiguration = MeanReversionCore::MeanReversionIndex::Configuration;

    BacktestConfigCard(ValueBinding<int> years, ValueBinding<Configuration> config, std::function<void()> onRun,
                       std::optional<ValueBinding<MRIConfiguration>> mriConfig = std::nullopt,
                       QWidget* parent = nullptr);

    void setRunning(bool running);
    void refresh();
    MRIConfigEditor* mriEditor() const { return m_mriEditor; }

private:
    void edit(const std::function<void(Configuration&)>& change);
    void commitCapital();

    ValueBinding<int> m_years;
    ValueBinding<Configuration> m_config;
    std::function<void()> m_onRun;
    QPushButton* m_run;
    StepperRow* m_yearsRow;
    FeatureSectionPicker* m_presets;
    QLineEdit* m_capital;
    PeloxComponents::ThemedText* m_capitalMessage;
    SliderRow* m_risk;
    SliderRow* m_commission;
    SliderRow* m_slippage;
    StepperRow* m_stopLoss;
    StepperRow* m_takeProfit;
    StepperRow* m_maxHolding;
    QCheckBox* m_rsi;
    QCheckBox* m_tsi;
    SliderRow* m_strength;
    QCheckBox* m_shorts;
    QToolButton* m_disclosure = nullptr;
    MRIConfigEditor* m_mriEditor = nullptr;
};

} // namespace Corvak
