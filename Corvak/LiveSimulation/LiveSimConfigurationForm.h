// The studio's configuration form: symbol, timeframe, date range or recorded
// session, strategy preset, capital, risk and contract limits, replay speed,
// the run controls, and in historical mode the tools, import and export.
//
// The form owns no simulation data. It reads every value from the studio's
// state holder whenever the holder changes and writes the user's choices
// back through the holder's setters, which save the preferences. Its own
// state is what the user is typing:
// - the ticker entry, accepted only as ticker text (trimmed, upper-cased, at
//   most 10 letters, digits, ".", "-" or "/"); a refusal says why under the
//   field and keeps the text;
// - slider positions that have not settled: a slider's value reaches the
//   holder (and so the saved preferences) once the user releases it or it
//   has not moved for settleDelay(), never on every step of a drag.
//
// Quick ranges read the holder's clock and the New York market calendar:
// "Today" takes the current session up to now (refused, with a note, before
// the open or on a closed day), "Yesterday" the last complete session, "Last
// Week" a week of sessions up to now; "Reset Historical" restores the latest
// session, also up to now. The end picker never goes past now.
//
// Sections show and hide with the holder's mode; while a run is going the
// inputs are disabled and the controls follow. Actions the holder does not
// perform itself (the A/B comparison, back-test import, export) are signals
// for the studio window to handle. In historical mode the A/B run's status
// line shows under its button, and the last A/B result's summary section
// stands ahead of import and export.
//
// Main thread, like the holder.
#pragma once

#include "LiveSimStudioKit/HistoricalTradeExport.h"
#include "LiveSimStudioKit/MarketCalendar.h"
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Clock/Instant.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace LiveSimStudioKit {
struct QuickRange;
}

namespace Corvak {

class LiveSimulationStudioViewModel;
class MarketToneLabel;

class LiveSimConfigurationForm final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr int defaultSettleMilliseconds = 400;

    explicit LiveSimConfigurationForm(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);

    int settleDelay() const;
    void setSettleDelay(int milliseconds);

    // True while the host prepares an export file: the export buttons wait.
    void setPreparingExport(bool preparing);
    // What the host knows of back-test files to import.
    void setBacktestImportState(std::size_t newFiles, bool importing, const QString& status);

    // The form's actions, as its buttons and field run them.
    void submitSymbolEntry();
    void applyTodayRange();
    void applyYesterdayRange();
    void applyLastWeekRange();
    void runInstant();
    // Sends slider values that have not settled yet to the holder now.
    void commitSliders();

    void themeDidChange() override;

signals:
    void exportRequested(LiveSimStudioKit::HistoricalTradeExportFormat format);
    void importBacktestsRequested();
    void pathClearanceABRequested();
    void pathClearanceABStopRequested();

private:
    void build();
    QGroupBox* section(const QString& title, const QString& name);
    void refresh();
    void showABSummary();
    void refreshRange();
    void refreshSliders();
    void refreshSessions();
    void refreshPresets();
    void applyQuickRange(const LiveSimStudioKit::QuickRange& result);
    void sliderMoved();

    LiveSimulationStudioViewModel* m_studio;
    LiveSimStudioKit::MarketCalendar m_calendar;
    bool m_isPreparingExport = false;

    // Slider values not yet sent to the holder.
    std::optional<double> m_pendingCapital;
    std::optional<double> m_pendingRisk;
    std::optional<double> m_pendingSpeed;
    QTimer* m_settle = nullptr;

    QGroupBox* m_symbolSection = nullptr;
    QComboBox* m_symbolPicker = nullptr;
    QLineEdit* m_tickerEntry = nullptr;
    MarketToneLabel* m_tickerError = nullptr;
    QGroupBox* m_timeframeSection = nullptr;
    QButtonGroup* m_timeframes = nullptr;
    QGroupBox* m_dateRangeSection = nullptr;
    MarketToneLabel* m_rangeNotice = nullptr;
    QDateTimeEdit* m_startPicker = nullptr;
    QDateTimeEdit* m_endPicker = nullptr;
    QLabel* m_tradingDayCount = nullptr;
    MarketToneLabel* m_noTradingDays = nullptr;
    QGroupBox* m_recordedSection = nullptr;
    QToolButton* m_refreshSessions = nullptr;
    QComboBox* m_sessionPicker = nullptr;
    QLabel* m_noSessions = nullptr;
    QLabel* m_sessionWindow = nullptr;
    QGroupBox* m_strategySection = nullptr;
    QComboBox* m_presetPicker = nullptr;
    QLabel* m_presetDescription = nullptr;
    QGroupBox* m_settingsSection = nullptr;
    QLabel* m_capitalLabel = nullptr;
    QSlider* m_capitalSlider = nullptr;
    QLabel* m_riskLabel = nullptr;
    QSlider* m_riskSlider = nullptr;
    QSpinBox* m_minContracts = nullptr;
    QSpinBox* m_maxContracts = nullptr;
    QPushButton* m_startButton = nullptr;
    QToolButton* m_pauseButton = nullptr;
    QToolButton* m_stopButton = nullptr;
    QPushButton* m_resetHistorical = nullptr;
    QPushButton* m_runInstant = nullptr;
    QWidget* m_speedRow = nullptr;
    QLabel* m_speedLabel = nullptr;
    QSlider* m_speedSlider = nullptr;
    QPushButton* m_optimizeButton = nullptr;
    QCheckBox* m_stagePatch = nullptr;
    QLabel* m_stagePatchNote = nullptr;
    QPushButton* m_abButton = nullptr;
    QPushButton* m_abStop = nullptr;
    QLabel* m_abStatus = nullptr;
    QGroupBox* m_abSummarySection = nullptr;
    QPointer<QWidget> m_abSummary;
    std::optional<Clock::Instant> m_shownABResult;
    QGroupBox* m_importSection = nullptr;
    QPushButton* m_importButton = nullptr;
    QLabel* m_importStatus = nullptr;
    QGroupBox* m_exportSection = nullptr;
    QPushButton* m_exportCSV = nullptr;
    QPushButton* m_exportJSON = nullptr;
    QLabel* m_preparingExport = nullptr;
    std::size_t m_newBacktestFiles = 0;
    bool m_isImportingBacktest = false;
};

} // namespace Corvak
