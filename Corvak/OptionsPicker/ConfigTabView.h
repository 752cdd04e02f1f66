// The config tab: the risk profile and the picker's filter thresholds (they
// take effect at the next scoring tick, without loading anything), a reset
// to the defaults, and the quote capture's state with its start and stop.
#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Corvak {

class OptionsCaptureManager;
class OptionsPickerViewModel;

class ConfigTabView final : public QWidget {
    Q_OBJECT
public:
    ConfigTabView(OptionsPickerViewModel* model, OptionsCaptureManager* capture, QWidget* parent = nullptr);

    // "Capture off", "Starting capture…", "Capturing SPY", or the error's reason.
    static QString captureStateText(const OptionsCaptureManager* capture);

private:
    void load();
    void store();
    void refreshCapture();

    OptionsPickerViewModel* m_model;
    QPointer<OptionsCaptureManager> m_capture;
    QComboBox* m_profile;
    QDoubleSpinBox* m_maxSpread;
    QSpinBox* m_minVolume;
    QSpinBox* m_minOpenInterest;
    QDoubleSpinBox* m_maxDistance;
    QLabel* m_captureState;
    QPushButton* m_captureStart;
    QPushButton* m_captureStop;
};

} // namespace Corvak
