// The config tab: the risk profile, 0DTE, the picker's filter thresholds, a
// weight preset and the five scoring weights, a reset to the defaults behind
// a confirmation, and the quote-capture section.
//
// Every control writes straight into the state holder's configuration; no
// edit starts an analysis or a scoring pass, the next scoring tick reads the
// new values. The preset shown as chosen is found again from the current
// weights each time (ScoringPreset), so it clears when a weight is moved off
// the preset and comes back when all five match it again. The reset replaces
// the whole configuration with the default one and the profile with "Safe";
// the capture section keeps its fields.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class OptionsCaptureManager;
class OptionsCaptureSection;
class OptionsPickerViewModel;
class SliderRow;
class StepperRow;

class ConfigTabView final : public QWidget {
    Q_OBJECT
public:
    ConfigTabView(OptionsPickerViewModel* model, OptionsCaptureManager* capture, QWidget* parent = nullptr);

    // "Slightly ITM/ATM delta for higher probability" or "Slightly OTM delta
    // for higher potential return".
    static QString riskProfileFooter(bool safe);

    // The confirmed reset: the default configuration and the "Safe" profile.
    void resetToDefaults();
    // The confirmation shown by "Reset to Defaults"; null while none shows.
    QMessageBox* resetConfirmation() const { return m_confirmation; }
    OptionsCaptureSection* captureSection() const { return m_captureSection; }

private:
    void refresh();

    OptionsPickerViewModel* m_model;
    QButtonGroup* m_profile;
    PeloxComponents::ThemedText* m_profileFooter;
    QCheckBox* m_allow0DTE;
    SliderRow* m_maxSpread;
    SliderRow* m_maxDistance;
    StepperRow* m_minVolume;
    StepperRow* m_minOpenInterest;
    QButtonGroup* m_preset;
    std::array<SliderRow*, 5> m_weights{};
    QPointer<QMessageBox> m_confirmation;
    OptionsCaptureSection* m_captureSection;
};

} // namespace Corvak
