// The quote-capture part of the config tab: the capture's state, the symbol
// to capture, a capture policy of its own, the switch that starts and stops
// capture, a restart with the edited policy while capture runs, and the
// export of the captured quotes into a dated folder beside the capture
// database ("Export for Supabase").
//
// Its fields are view state: they start from the given symbol and the
// default capture policy each time the section is built, and never read the
// symbol or policy of a capture already running. The switch follows the
// manager's state (on exactly while it runs) and never moves by itself. The
// restart reads the symbol and policy after the stop has finished, so edits
// made meanwhile are used. Without a capture manager the status reads "Idle",
// the switch and the export are disabled and the restart is hidden.
//
// The export runs on a worker thread over the manager's own database, which
// serialises it with the recorders; capture does not pause. Its result line
// stays until the section is discarded. Main thread.
#pragma once

#include "Corvak/OptionsPicker/OptionsCaptureForm.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Corvak {

class SliderRow;
class StepperRow;
class SymbolLabel;
class SymbolPicker;

class OptionsCaptureSection final : public QWidget {
    Q_OBJECT
public:
    // How a capture state reads in the status row.
    struct StatusLabel {
        QString text;
        const char* symbolName = "";
        enum class Tone { secondary, warning, success, error } tone = Tone::secondary;
    };
    static StatusLabel statusLabel(const OptionsCaptureManager::State& state);

    OptionsCaptureSection(QString symbol, OptionsCaptureManager* capture, QWidget* parent = nullptr);

    const OptionsCaptureForm& form() const { return m_form; }
    OptionsDataKit::CapturePolicy makePolicy() const { return m_form.makePolicy(); }
    bool isExporting() const { return m_exporting; }
    const QString& exportStatus() const { return m_exportStatus; }

    // The switch's action: start with the section's symbol and policy, or stop.
    QCoro::Task<> setCapturing(bool on);
    // Stop, then start with the symbol and policy as they are after the stop.
    QCoro::Task<> restartCapture();
    QCoro::Task<> exportCaptureData();

signals:
    // An export finished (its status line changed).
    void exportFinished();

private:
    void refresh();
    void refreshPolicy();

    OptionsCaptureForm m_form;
    QPointer<OptionsCaptureManager> m_capture;
    OptionsCaptureManager::State m_captureState;
    bool m_exporting = false;
    QString m_exportStatus;

    SymbolLabel* m_status;
    SymbolPicker* m_symbol;
    QCheckBox* m_capturing;
    StepperRow* m_dteMin;
    StepperRow* m_dteMax;
    SliderRow* m_distance;
    StepperRow* m_strikes;
    QCheckBox* m_useDelta;
    SliderRow* m_deltaMin;
    SliderRow* m_deltaMax;
    QPushButton* m_restart;
    QPushButton* m_export;
    QLabel* m_exportLine;
};

} // namespace Corvak
