#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "CardGridKit/Views/QtNumberLocale.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/LiveSimulation/PathClearanceABSummarySection.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "LiveSimStudioKit/ConfigurationFormRules.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace Corvak {

namespace {

using namespace Symbols::Literals;
using LiveSimKit::LiveSimMode;
using LiveSimStudioKit::MarketTone;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Slider steps: capital in 10,000 dollars, risk in tenths of a per cent.
constexpr double capitalStep = 10000;
constexpr double riskStepsPerPercent = 10;
// "Run Instant" runs at ten times the slider's top speed.
constexpr double instantSpeed = 1000;

// The range pickers show and take market time (New York), whatever zone the
// computer runs in: they hold the market's wall-clock reading in UTC.
QDateTime toDateTime(Clock::Instant instant) {
    return PeloxDesignSystem::DisplayFormat::marketWallClock(instant);
}

Clock::Instant toInstant(const QDateTime& dateTime) {
    return PeloxDesignSystem::DisplayFormat::fromMarketWallClock(dateTime);
}

// Marks the form's secondary lines, which take the theme's caption font and
// secondary text colour whenever the theme changes.
constexpr const char* secondaryLine = "corvakSecondaryLine";

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setProperty(secondaryLine, true);
    return label;
}

MarketToneLabel* cautionLabel(const QString& name, QWidget* parent) {
    auto* label = new MarketToneLabel({}, MarketTone::caution, parent);
    label->setObjectName(name);
    label->setVisible(false);
    return label;
}

QString capitalText(double capital) {
    return QObject::tr("Capital %1")
        .arg(QString::fromStdString(LiveSimStudioKit::formatCurrencyWhole(capital, CardGridViews::numberLocale())));
}

QString riskText(double percent) { return QObject::tr("Risk per Trade %1%").arg(percent, 0, 'f', 1); }

QString speedText(double speed) {
    return QObject::tr("Speed %1").arg(QString::fromStdString(LiveSimStudioKit::speedLabel(speed)));
}

} // namespace

LiveSimConfigurationForm::LiveSimConfigurationForm(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed<QWidget>(parent), m_studio(studio) {
    setObjectName(QStringLiteral("liveSimConfigurationForm"));
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(defaultSettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &LiveSimConfigurationForm::commitSliders);
    build();
    showABSummary();

    for (const auto signal : {&LiveSimulationStudioViewModel::inputsChanged,
                              &LiveSimulationStudioViewModel::runStateChanged,
                              &LiveSimulationStudioViewModel::recordedSessionsChanged,
                              &LiveSimulationStudioViewModel::historicalRunChanged,
                              &LiveSimulationStudioViewModel::initializationChanged,
                              &LiveSimulationStudioViewModel::pathClearanceABChanged}) {
        connect(m_studio, signal, this, &LiveSimConfigurationForm::refresh);
    }
    themeDidChange();
    refresh();
}

int LiveSimConfigurationForm::settleDelay() const { return m_settle->interval(); }

void LiveSimConfigurationForm::setSettleDelay(int milliseconds) { m_settle->setInterval(milliseconds); }

QGroupBox* LiveSimConfigurationForm::section(const QString& title, const QString& name) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    layout()->addWidget(box);
    return box;
}

void LiveSimConfigurationForm::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);

    // Symbol.
    m_symbolSection = section(tr("Symbol"), QStringLiteral("symbolSection"));
    auto* symbolForm = new QFormLayout(m_symbolSection);
    m_symbolPicker = new QComboBox(m_symbolSection);
    m_symbolPicker->setObjectName(QStringLiteral("symbolPicker"));
    symbolForm->addRow(tr("Symbol"), m_symbolPicker);
    m_tickerEntry = new QLineEdit(m_symbolSection);
    m_tickerEntry->setObjectName(QStringLiteral("tickerEntry"));
    m_tickerEntry->setPlaceholderText(tr("e.g. IWM"));
    symbolForm->addRow(tr("Other Ticker"), m_tickerEntry);
    m_tickerError = cautionLabel(QStringLiteral("tickerError"), m_symbolSection);
    symbolForm->addRow(m_tickerError);
    connect(m_symbolPicker, &QComboBox::activated, this,
            [this](int index) { m_studio->setSelectedSymbol(m_symbolPicker->itemText(index).toStdString()); });
    connect(m_tickerEntry, &QLineEdit::returnPressed, this, &LiveSimConfigurationForm::submitSymbolEntry);

    // Timeframe.
    m_timeframeSection = section(tr("Timeframe"), QStringLiteral("timeframeSection"));
    auto* timeframeRow = new QHBoxLayout(m_timeframeSection);
    timeframeRow->setSpacing(0);
    m_timeframes = new QButtonGroup(this);
    const std::pair<SignalKit::Timeframe, QString> timeframes[] = {
        {SignalKit::Timeframe::m1, QStringLiteral("1m")},
        {SignalKit::Timeframe::m5, QStringLiteral("5m")},
        {SignalKit::Timeframe::m15, QStringLiteral("15m")},
    };
    for (const auto& [timeframe, label] : timeframes) {
        auto* button = new QPushButton(label, m_timeframeSection);
        button->setObjectName(QStringLiteral("timeframe") + label);
        button->setCheckable(true);
        m_timeframes->addButton(button, static_cast<int>(timeframe));
        timeframeRow->addWidget(button);
    }
    connect(m_timeframes, &QButtonGroup::idClicked, this,
            [this](int id) { m_studio->setTimeframe(static_cast<SignalKit::Timeframe>(id)); });

    // Date range.
    m_dateRangeSection = section(tr("Date Range"), QStringLiteral("dateRangeSection"));
    auto* rangeForm = new QFormLayout(m_dateRangeSection);
    auto* quick = new QHBoxLayout;
    quick->setSpacing(6);
    const std::tuple<QString, QString, void (LiveSimConfigurationForm::*)()> quickRanges[] = {
        {tr("Today"), QStringLiteral("todayButton"), &LiveSimConfigurationForm::applyTodayRange},
        {tr("Yesterday"), QStringLiteral("yesterdayButton"), &LiveSimConfigurationForm::applyYesterdayRange},
        {tr("Last Week"), QStringLiteral("lastWeekButton"), &LiveSimConfigurationForm::applyLastWeekRange},
    };
    for (const auto& [label, name, action] : quickRanges) {
        auto* button = new QPushButton(label, m_dateRangeSection);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, action);
        quick->addWidget(button);
    }
    quick->addStretch(1);
    rangeForm->addRow(quick);
    m_rangeNotice = cautionLabel(QStringLiteral("rangeNotice"), m_dateRangeSection);
    rangeForm->addRow(m_rangeNotice);
    m_startPicker = new QDateTimeEdit(m_dateRangeSection);
    m_startPicker->setObjectName(QStringLiteral("startPicker"));
    m_endPicker = new QDateTimeEdit(m_dateRangeSection);
    m_endPicker->setObjectName(QStringLiteral("endPicker"));
    for (auto* picker : {m_startPicker, m_endPicker}) {
        picker->setCalendarPopup(true);
        picker->setLocale(PeloxDesignSystem::DisplayFormat::shownLocale());
        picker->setTimeSpec(Qt::UTC);
        picker->setDisplayFormat(PeloxDesignSystem::DisplayFormat::datePattern() + QStringLiteral(", ") +
                                 PeloxDesignSystem::DisplayFormat::timePattern() + QStringLiteral(" 'ET'"));
    }
    rangeForm->addRow(tr("Start"), m_startPicker);
    rangeForm->addRow(tr("End"), m_endPicker);
    m_tradingDayCount = captionLabel({}, m_dateRangeSection);
    m_tradingDayCount->setObjectName(QStringLiteral("tradingDayCount"));
    rangeForm->addRow(m_tradingDayCount);
    m_noTradingDays = cautionLabel(QStringLiteral("noTradingDays"), m_dateRangeSection);
    m_noTradingDays->setText(QString::fromStdString(LiveSimStudioKit::tradingDaysText(0)));
    rangeForm->addRow(m_noTradingDays);
    connect(m_startPicker, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        m_rangeNotice->setVisible(false);
        m_studio->setHistoricalStartDate(toInstant(value));
    });
    connect(m_endPicker, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        m_rangeNotice->setVisible(false);
        m_studio->setHistoricalEndDate(std::min(toInstant(value), m_studio->clock().now()));
    });

    // Recorded session.
    m_recordedSection = section(tr("Recorded Session"), QStringLiteral("recordedSection"));
    auto* recordedForm = new QFormLayout(m_recordedSection);
    auto* recordedHeader = new QHBoxLayout;
    m_refreshSessions = new QToolButton(m_recordedSection);
    m_refreshSessions->setObjectName(QStringLiteral("refreshSessions"));
    m_refreshSessions->setAutoRaise(true);
    m_refreshSessions->setAccessibleName(tr("Refresh Sessions"));
    m_refreshSessions->setToolTip(tr("Refresh sessions"));
    recordedHeader->addStretch(1);
    recordedHeader->addWidget(m_refreshSessions);
    recordedForm->addRow(recordedHeader);
    m_sessionPicker = new QComboBox(m_recordedSection);
    m_sessionPicker->setObjectName(QStringLiteral("sessionPicker"));
    recordedForm->addRow(tr("Session"), m_sessionPicker);
    m_noSessions = captionLabel(tr("No recorded sessions found"), m_recordedSection);
    m_noSessions->setObjectName(QStringLiteral("noSessions"));
    recordedForm->addRow(m_noSessions);
    m_sessionWindow = new QLabel(m_recordedSection);
    m_sessionWindow->setObjectName(QStringLiteral("sessionWindow"));
    recordedForm->addRow(m_sessionWindow);
    connect(m_refreshSessions, &QToolButton::clicked, m_studio, &LiveSimulationStudioViewModel::refreshRecordedSessions);
    connect(m_sessionPicker, &QComboBox::activated, this, [this](int index) {
        const auto id = OptionsDataKit::Uuid::fromString(m_sessionPicker->itemData(index).toString().toStdString());
        m_studio->setSelectedRecordedSessionID(id);
    });

    // Strategy.
    m_strategySection = section(tr("Strategy"), QStringLiteral("strategySection"));
    auto* strategyForm = new QFormLayout(m_strategySection);
    m_presetPicker = new QComboBox(m_strategySection);
    m_presetPicker->setObjectName(QStringLiteral("presetPicker"));
    strategyForm->addRow(tr("Preset"), m_presetPicker);
    m_presetDescription = captionLabel({}, m_strategySection);
    m_presetDescription->setObjectName(QStringLiteral("presetDescription"));
    strategyForm->addRow(m_presetDescription);
    connect(m_presetPicker, &QComboBox::activated, this, [this](int index) {
        if (const auto id = SignalKit::Uuid::parse(m_presetPicker->itemData(index).toString().toStdString())) {
            m_studio->setSelectedPresetIDs({*id});
        }
    });

    // Settings.
    m_settingsSection = section(tr("Settings"), QStringLiteral("settingsSection"));
    auto* settings = new QFormLayout(m_settingsSection);
    m_capitalLabel = new QLabel(m_settingsSection);
    m_capitalLabel->setObjectName(QStringLiteral("capitalLabel"));
    m_capitalSlider = new QSlider(Qt::Horizontal, m_settingsSection);
    m_capitalSlider->setObjectName(QStringLiteral("capitalSlider"));
    m_capitalSlider->setRange(1, 50);
    settings->addRow(m_capitalLabel, m_capitalSlider);
    m_riskLabel = new QLabel(m_settingsSection);
    m_riskLabel->setObjectName(QStringLiteral("riskLabel"));
    m_riskSlider = new QSlider(Qt::Horizontal, m_settingsSection);
    m_riskSlider->setObjectName(QStringLiteral("riskSlider"));
    m_riskSlider->setRange(1, 100);
    settings->addRow(m_riskLabel, m_riskSlider);
    m_minContracts = new QSpinBox(m_settingsSection);
    m_minContracts->setObjectName(QStringLiteral("minContracts"));
    settings->addRow(tr("Min Contracts per Trade"), m_minContracts);
    m_maxContracts = new QSpinBox(m_settingsSection);
    m_maxContracts->setObjectName(QStringLiteral("maxContracts"));
    settings->addRow(tr("Max Contracts per Trade"), m_maxContracts);
    settings->addRow(captionLabel(
        tr("Position size is calculated from the risk budget, then clamped between the minimum and maximum contracts."),
        m_settingsSection));
    connect(m_capitalSlider, &QSlider::valueChanged, this, [this](int value) {
        m_pendingCapital = value * capitalStep;
        m_capitalLabel->setText(capitalText(*m_pendingCapital));
        sliderMoved();
    });
    connect(m_riskSlider, &QSlider::valueChanged, this, [this](int value) {
        m_pendingRisk = value / riskStepsPerPercent;
        m_riskLabel->setText(riskText(*m_pendingRisk));
        sliderMoved();
    });
    connect(m_minContracts, &QSpinBox::valueChanged, this, [this](int value) { m_studio->setMinContracts(value); });
    connect(m_maxContracts, &QSpinBox::valueChanged, this, [this](int value) { m_studio->setMaxContracts(value); });

    // Controls.
    auto* controls = section(tr("Controls"), QStringLiteral("controlsSection"));
    auto* controlsColumn = new QVBoxLayout(controls);
    auto* runRow = new QHBoxLayout;
    runRow->setSpacing(8);
    m_startButton = new QPushButton(controls);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setDefault(true);
    m_pauseButton = new QToolButton(controls);
    m_pauseButton->setObjectName(QStringLiteral("pauseButton"));
    m_stopButton = new QToolButton(controls);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    m_stopButton->setAccessibleName(tr("Stop"));
    m_stopButton->setToolTip(tr("Stop"));
    runRow->addWidget(m_startButton);
    runRow->addWidget(m_pauseButton);
    runRow->addWidget(m_stopButton);
    runRow->addStretch(1);
    controlsColumn->addLayout(runRow);
    m_resetHistorical = new QPushButton(tr("Reset Historical"), controls);
    m_resetHistorical->setObjectName(QStringLiteral("resetHistorical"));
    m_resetHistorical->setToolTip(tr("Clear chart data, reset state, and restore default historical dates."));
    m_runInstant = new QPushButton(tr("Run Instant"), controls);
    m_runInstant->setObjectName(QStringLiteral("runInstant"));
    auto* historicalRow = new QHBoxLayout;
    historicalRow->addWidget(m_resetHistorical);
    historicalRow->addWidget(m_runInstant);
    historicalRow->addStretch(1);
    controlsColumn->addLayout(historicalRow);
    m_speedRow = new QWidget(controls);
    auto* speedRow = new QHBoxLayout(m_speedRow);
    speedRow->setContentsMargins(0, 0, 0, 0);
    m_speedLabel = new QLabel(m_speedRow);
    m_speedLabel->setObjectName(QStringLiteral("speedLabel"));
    m_speedSlider = new QSlider(Qt::Horizontal, m_speedRow);
    m_speedSlider->setObjectName(QStringLiteral("speedSlider"));
    m_speedSlider->setRange(0, 100);
    speedRow->addWidget(m_speedLabel);
    speedRow->addWidget(m_speedSlider, 1);
    controlsColumn->addWidget(m_speedRow);
    connect(m_startButton, &QPushButton::clicked, this, [this] {
        commitSliders();
        m_studio->start();
    });
    connect(m_pauseButton, &QToolButton::clicked, m_studio, &LiveSimulationStudioViewModel::togglePause);
    connect(m_stopButton, &QToolButton::clicked, m_studio, &LiveSimulationStudioViewModel::stop);
    connect(m_resetHistorical, &QPushButton::clicked, this, [this] {
        m_studio->useLatestTradingSession();
        // During a session its close still lies ahead; the range ends now.
        const auto now = m_studio->clock().now();
        if (m_studio->historicalEndDate() > now) {
            m_studio->setHistoricalEndDate(now);
        }
    });
    connect(m_runInstant, &QPushButton::clicked, this, &LiveSimConfigurationForm::runInstant);
    connect(m_speedSlider, &QSlider::valueChanged, this, [this](int value) {
        m_pendingSpeed = value;
        m_speedLabel->setText(speedText(value));
        sliderMoved();
    });
    for (auto* slider : {m_capitalSlider, m_riskSlider, m_speedSlider}) {
        connect(slider, &QSlider::sliderReleased, this, &LiveSimConfigurationForm::commitSliders);
    }

    // Tools.
    auto* tools = section(tr("Tools"), QStringLiteral("toolsSection"));
    auto* toolsColumn = new QVBoxLayout(tools);
    m_optimizeButton = new QPushButton(tr("Optimize Parameters"), tools);
    m_optimizeButton->setObjectName(QStringLiteral("optimizeButton"));
    toolsColumn->addWidget(m_optimizeButton, 0, Qt::AlignLeft);
    m_stagePatch = new QCheckBox(tr("Stage Patch (Path Clearance)"), tools);
    m_stagePatch->setObjectName(QStringLiteral("stagePatch"));
    toolsColumn->addWidget(m_stagePatch);
    m_stagePatchNote = captionLabel(tr("Adds structural path-clearance checks to mean reversion targets."), tools);
    toolsColumn->addWidget(m_stagePatchNote);
    m_abButton = new QPushButton(tools);
    m_abButton->setObjectName(QStringLiteral("abButton"));
    auto* abRow = new QHBoxLayout;
    abRow->addWidget(m_abButton);
    m_abStop = new QPushButton(tr("Stop"), tools);
    m_abStop->setObjectName(QStringLiteral("abStop"));
    abRow->addWidget(m_abStop);
    abRow->addStretch(1);
    toolsColumn->addLayout(abRow);
    // The A/B run's progress and outcome, a line under its button.
    m_abStatus = captionLabel({}, tools);
    m_abStatus->setObjectName(QStringLiteral("abStatus"));
    toolsColumn->addWidget(m_abStatus);
    connect(m_optimizeButton, &QPushButton::clicked, this, [this] { m_studio->setShowOptimization(true); });
    connect(m_stagePatch, &QCheckBox::toggled, this,
            [this](bool enabled) { m_studio->setEnablePathClearanceStagePatch(enabled); });
    connect(m_abButton, &QPushButton::clicked, this, &LiveSimConfigurationForm::pathClearanceABRequested);
    connect(m_abStop, &QPushButton::clicked, this, &LiveSimConfigurationForm::pathClearanceABStopRequested);

    // The last A/B result, ahead of import and export.
    m_abSummarySection = section(tr("A/B Summary"), QStringLiteral("abSummarySection"));
    new QVBoxLayout(m_abSummarySection);
    connect(m_studio, &LiveSimulationStudioViewModel::pathClearanceABChanged, this,
            &LiveSimConfigurationForm::showABSummary);

    // Back-test import.
    m_importSection = section(tr("Backtest Import"), QStringLiteral("importSection"));
    auto* importColumn = new QVBoxLayout(m_importSection);
    m_importButton = new QPushButton(m_importSection);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    importColumn->addWidget(m_importButton, 0, Qt::AlignLeft);
    m_importStatus = captionLabel({}, m_importSection);
    m_importStatus->setObjectName(QStringLiteral("importStatus"));
    importColumn->addWidget(m_importStatus);
    connect(m_importButton, &QPushButton::clicked, this, &LiveSimConfigurationForm::importBacktestsRequested);

    // Export.
    m_exportSection = section(tr("Export"), QStringLiteral("exportSection"));
    auto* exportColumn = new QVBoxLayout(m_exportSection);
    // One button a row, so the titles fit the narrowest inspector.
    using LiveSimStudioKit::HistoricalTradeExportFormat;
    const auto exportTitle = [](HistoricalTradeExportFormat format) {
        const auto title = LiveSimStudioKit::exportButtonTitle(format);
        return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    };
    m_exportCSV = new QPushButton(exportTitle(HistoricalTradeExportFormat::csv), m_exportSection);
    m_exportCSV->setObjectName(QStringLiteral("exportCSV"));
    m_exportJSON = new QPushButton(exportTitle(HistoricalTradeExportFormat::json), m_exportSection);
    m_exportJSON->setObjectName(QStringLiteral("exportJSON"));
    for (auto* button : {m_exportCSV, m_exportJSON}) {
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addStretch(1);
        exportColumn->addLayout(row);
    }
    m_preparingExport = captionLabel(tr("Preparing export\u2026"), m_exportSection);
    m_preparingExport->setObjectName(QStringLiteral("preparingExport"));
    exportColumn->addWidget(m_preparingExport);
    connect(m_exportCSV, &QPushButton::clicked, this,
            [this] { emit exportRequested(LiveSimStudioKit::HistoricalTradeExportFormat::csv); });
    connect(m_exportJSON, &QPushButton::clicked, this,
            [this] { emit exportRequested(LiveSimStudioKit::HistoricalTradeExportFormat::json); });

    column->addStretch(1);
}

void LiveSimConfigurationForm::sliderMoved() {
    // A drag's steps restart the wait; only the value it settles on is written.
    m_settle->start();
}

void LiveSimConfigurationForm::commitSliders() {
    m_settle->stop();
    // Taken out first: each setter notifies, and the refresh that follows must
    // see no pending value left.
    const auto capital = std::exchange(m_pendingCapital, std::nullopt);
    const auto risk = std::exchange(m_pendingRisk, std::nullopt);
    const auto speed = std::exchange(m_pendingSpeed, std::nullopt);
    if (capital && *capital != m_studio->startingCapital()) {
        m_studio->setStartingCapital(*capital);
    }
    if (risk && *risk != m_studio->riskPerTrade()) {
        m_studio->setRiskPerTrade(*risk);
    }
    if (speed && *speed != m_studio->replaySpeed()) {
        m_studio->setReplaySpeed(*speed);
    }
    refreshSliders();
}

void LiveSimConfigurationForm::submitSymbolEntry() {
    const auto entry = LiveSimStudioKit::checkTickerEntry(m_tickerEntry->text().toStdString());
    switch (entry.outcome) {
    case LiveSimStudioKit::TickerEntry::Outcome::blank:
        m_tickerError->setVisible(false);
        return;
    case LiveSimStudioKit::TickerEntry::Outcome::refused:
        m_tickerError->setText(QString::fromStdString(entry.reason));
        m_tickerError->setVisible(true);
        return;
    case LiveSimStudioKit::TickerEntry::Outcome::accepted:
        m_tickerError->setVisible(false);
        m_studio->setSelectedSymbol(entry.symbol);
        m_tickerEntry->clear();
        return;
    }
}

void LiveSimConfigurationForm::applyQuickRange(const LiveSimStudioKit::QuickRange& result) {
    if (!result.range) {
        m_rangeNotice->setText(QString::fromStdString(result.refusal));
        m_rangeNotice->setVisible(true);
        return;
    }
    m_rangeNotice->setVisible(false);
    m_studio->setHistoricalStartDate(result.range->start);
    m_studio->setHistoricalEndDate(result.range->end);
}

void LiveSimConfigurationForm::applyTodayRange() {
    applyQuickRange(LiveSimStudioKit::todayRange(m_calendar, m_studio->clock().now()));
}

void LiveSimConfigurationForm::applyYesterdayRange() {
    applyQuickRange(LiveSimStudioKit::yesterdayRange(m_calendar, m_studio->clock().now()));
}

void LiveSimConfigurationForm::applyLastWeekRange() {
    applyQuickRange(LiveSimStudioKit::lastWeekRange(m_calendar, m_studio->clock().now()));
}

void LiveSimConfigurationForm::runInstant() {
    // The instant speed replaces whatever the speed slider was moving to.
    m_pendingSpeed.reset();
    commitSliders();
    m_studio->setReplaySpeed(instantSpeed);
    m_studio->start();
}

void LiveSimConfigurationForm::showABSummary() {
    // Rebuilt only for a new result, so an open disclosure stays open while
    // the studio reports other changes.
    const auto& result = m_studio->pathClearanceABResult();
    const auto executed = result ? std::optional(result->executedAt) : std::nullopt;
    if (executed == m_shownABResult && (m_abSummary != nullptr) == result.has_value()) {
        return;
    }
    m_shownABResult = executed;
    delete m_abSummary;
    m_abSummary = result ? new PathClearanceABSummarySection(*result, m_abSummarySection) : nullptr;
    if (m_abSummary) {
        m_abSummarySection->layout()->addWidget(m_abSummary);
    }
    refresh();
}

void LiveSimConfigurationForm::setPreparingExport(bool preparing) {
    m_isPreparingExport = preparing;
    refresh();
}

void LiveSimConfigurationForm::setBacktestImportState(std::size_t newFiles, bool importing, const QString& status) {
    m_newBacktestFiles = newFiles;
    m_isImportingBacktest = importing;
    m_importStatus->setText(status);
    refresh();
}

void LiveSimConfigurationForm::refresh() {
    const auto mode = m_studio->mode();
    const bool running = m_studio->isRunning();
    const bool historical = mode == LiveSimMode::historical;

    {
        const QSignalBlocker blocker(m_symbolPicker);
        m_symbolPicker->clear();
        for (const auto& symbol : LiveSimStudioKit::symbolOptions(m_studio->selectedSymbol())) {
            m_symbolPicker->addItem(QString::fromStdString(symbol));
        }
        m_symbolPicker->setCurrentText(QString::fromStdString(m_studio->selectedSymbol()));
    }
    if (auto* button = m_timeframes->button(static_cast<int>(m_studio->timeframe()))) {
        button->setChecked(true);
    }
    // The chosen segment also reads in bold, so it stands out whatever the style draws for a checked button.
    for (auto* button : m_timeframes->buttons()) {
        QFont font;
        font.setBold(button->isChecked());
        button->setFont(font);
    }

    m_dateRangeSection->setVisible(historical);
    m_recordedSection->setVisible(mode == LiveSimMode::recorded);
    m_speedRow->setVisible(mode != LiveSimMode::forward);
    m_resetHistorical->setVisible(historical);
    m_runInstant->setVisible(historical && !running);
    m_stagePatch->setVisible(historical);
    m_stagePatchNote->setVisible(historical);
    m_abButton->setVisible(historical);
    m_importSection->setVisible(historical);
    m_abSummarySection->setVisible(historical && m_studio->pathClearanceABResult().has_value());
    m_exportSection->setVisible(historical);

    for (QWidget* input : std::initializer_list<QWidget*>{m_symbolSection, m_timeframeSection, m_dateRangeSection,
                                                          m_strategySection, m_settingsSection}) {
        input->setEnabled(!running);
    }
    m_sessionPicker->setEnabled(!running);

    refreshRange();
    refreshSessions();
    refreshPresets();
    refreshSliders();

    {
        const QSignalBlocker minBlocker(m_minContracts);
        const QSignalBlocker maxBlocker(m_maxContracts);
        const auto minBounds = LiveSimStudioKit::minContractsBounds(m_studio->maxContracts());
        const auto maxBounds = LiveSimStudioKit::maxContractsBounds(m_studio->minContracts());
        m_minContracts->setRange(static_cast<int>(minBounds.minimum), static_cast<int>(minBounds.maximum));
        m_minContracts->setValue(static_cast<int>(m_studio->minContracts()));
        m_maxContracts->setRange(static_cast<int>(maxBounds.minimum), static_cast<int>(maxBounds.maximum));
        m_maxContracts->setValue(static_cast<int>(m_studio->maxContracts()));
    }

    const auto& theme = this->theme();
    const QColor text = theme.color(ColorRole::primaryText);
    m_startButton->setText(running ? tr("Restart") : tr("Start"));
    m_startButton->setIcon(Symbols::icon(running ? "arrow.clockwise"_symbol : "play.fill"_symbol, text));
    const bool paused = m_studio->isPaused();
    m_pauseButton->setIcon(Symbols::icon(paused ? "play.fill"_symbol : "pause.fill"_symbol, text));
    m_pauseButton->setAccessibleName(paused ? tr("Resume") : tr("Pause"));
    m_pauseButton->setToolTip(m_pauseButton->accessibleName());
    m_pauseButton->setEnabled(running);
    m_stopButton->setEnabled(running);

    m_optimizeButton->setEnabled(!running);
    {
        const QSignalBlocker blocker(m_stagePatch);
        m_stagePatch->setChecked(m_studio->enablePathClearanceStagePatch());
    }
    m_stagePatch->setEnabled(!running && !m_studio->isRunningPathClearanceAB());
    m_abButton->setText(m_studio->isRunningPathClearanceAB() ? tr("Running A/B\u2026") : tr("Run A/B (Baseline vs Stage)"));
    m_abButton->setEnabled(m_studio->canRunPathClearanceAB());
    m_abStop->setVisible(historical && m_studio->isRunningPathClearanceAB());
    m_abStatus->setText(m_studio->pathClearanceABStatus().value_or(QString()));
    m_abStatus->setVisible(historical && !m_abStatus->text().isEmpty());

    m_importButton->setText(QString::fromStdString(LiveSimStudioKit::importButtonTitle(m_newBacktestFiles)));
    m_importButton->setEnabled(!m_isImportingBacktest);
    m_importStatus->setVisible(!m_importStatus->text().isEmpty());

    const bool canExport = m_studio->canExportHistoricalRun() && !m_isPreparingExport;
    m_exportCSV->setEnabled(canExport);
    m_exportJSON->setEnabled(canExport);
    m_preparingExport->setVisible(m_isPreparingExport);
}

void LiveSimConfigurationForm::refreshRange() {
    const auto now = toDateTime(m_studio->clock().now());
    const auto start = toDateTime(m_studio->historicalStartDate());
    const QSignalBlocker startBlocker(m_startPicker);
    const QSignalBlocker endBlocker(m_endPicker);
    m_startPicker->setMaximumDateTime(now);
    m_startPicker->setDateTime(start);
    // The end lies between the start and now; a start after now (a "Today"
    // before the open written elsewhere) leaves the end pinned to the start.
    m_endPicker->setMinimumDateTime(start);
    m_endPicker->setMaximumDateTime(std::max(now, start));
    m_endPicker->setDateTime(toDateTime(m_studio->historicalEndDate()));

    const auto days = m_calendar.tradingDays(m_studio->historicalStartDate(), m_studio->historicalEndDate()).size();
    m_tradingDayCount->setText(QString::fromStdString(LiveSimStudioKit::tradingDaysText(days)));
    m_tradingDayCount->setVisible(days > 0);
    m_noTradingDays->setVisible(days == 0);
}

void LiveSimConfigurationForm::refreshSliders() {
    if (!m_pendingCapital) {
        const QSignalBlocker blocker(m_capitalSlider);
        m_capitalSlider->setValue(static_cast<int>(std::lround(m_studio->startingCapital() / capitalStep)));
        m_capitalLabel->setText(capitalText(m_studio->startingCapital()));
    }
    if (!m_pendingRisk) {
        const QSignalBlocker blocker(m_riskSlider);
        m_riskSlider->setValue(static_cast<int>(std::lround(m_studio->riskPerTrade() * riskStepsPerPercent)));
        m_riskLabel->setText(riskText(m_studio->riskPerTrade()));
    }
    if (!m_pendingSpeed) {
        const QSignalBlocker blocker(m_speedSlider);
        m_speedSlider->setValue(static_cast<int>(std::lround(m_studio->replaySpeed())));
        m_speedLabel->setText(speedText(m_studio->replaySpeed()));
    }
}

void LiveSimConfigurationForm::refreshSessions() {
    const auto& sessions = m_studio->recordedSessions();
    const QSignalBlocker blocker(m_sessionPicker);
    m_sessionPicker->clear();
    m_sessionPicker->addItem(tr("Select session"), QString());
    for (const auto& session : sessions) {
        m_sessionPicker->addItem(StudioTexts::recordedSessionLabel(session), QString::fromStdString(session.id.toString()));
    }
    const auto selected = m_studio->selectedRecordedSession();
    m_sessionPicker->setCurrentIndex(
        selected ? std::max(0, m_sessionPicker->findData(QString::fromStdString(selected->id.toString()))) : 0);
    m_sessionPicker->setVisible(!sessions.empty());
    m_noSessions->setVisible(sessions.empty());
    m_sessionWindow->setVisible(selected.has_value());
    if (selected) {
        m_sessionWindow->setText(tr("Window: %1").arg(StudioTexts::recordedSessionLabel(*selected)));
    }
}

void LiveSimConfigurationForm::refreshPresets() {
    const auto& presets = m_studio->availablePresets();
    const auto& selected = m_studio->selectedPresetIDs();
    const QSignalBlocker blocker(m_presetPicker);
    m_presetPicker->clear();
    for (const auto& preset : presets) {
        // A preset whose stored configuration a search's combination
        // replaced is not named as if it ran as stored.
        m_presetPicker->addItem(
            QString::fromStdString(LiveSimStudioKit::presetShownName(preset, m_studio->appliedConfiguration())),
            QString::fromStdString(preset.id.toString()));
    }
    const auto* shown = LiveSimStudioKit::shownPreset(presets, selected);
    m_presetPicker->setCurrentIndex(shown ? static_cast<int>(shown - presets.data()) : -1);
    auto description = LiveSimStudioKit::selectedPresetDescription(presets, selected);
    const auto applied =
        shown ? LiveSimStudioKit::appliedConfigurationText(*shown, m_studio->appliedConfiguration()) : std::nullopt;
    if (applied) {
        description = std::string_view(*applied);
    }
    m_presetDescription->setVisible(description.has_value());
    m_presetDescription->setText(description ? QString::fromUtf8(description->data(), static_cast<qsizetype>(description->size()))
                                             : QString());
}

void LiveSimConfigurationForm::themeDidChange() {
    // Nothing to recolour until the form is built (its last widget exists).
    if (m_preparingExport) {
        const auto& theme = this->theme();
        for (auto* label : findChildren<QLabel*>()) {
            if (label->property(secondaryLine).toBool()) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, theme.color(ColorRole::secondaryText));
                label->setPalette(palette);
                label->setFont(theme.font(FontRole::caption));
            }
        }
        const QColor text = theme.color(ColorRole::primaryText);
        m_refreshSessions->setIcon(Symbols::icon("arrow.clockwise"_symbol, text));
        m_stopButton->setIcon(Symbols::icon("stop.fill"_symbol, text));
        m_resetHistorical->setIcon(Symbols::icon("arrow.counterclockwise"_symbol, text));
        m_runInstant->setIcon(Symbols::icon("bolt.fill"_symbol, text));
        m_optimizeButton->setIcon(Symbols::icon("wand.and.stars"_symbol, text));
        m_abButton->setIcon(Symbols::icon("chart.bar.xaxis"_symbol, text));
        m_importButton->setIcon(Symbols::icon("square.and.arrow.down.on.square"_symbol, text));
        refresh();
    }
    Themed<QWidget>::themeDidChange();
}

} // namespace Corvak

#include "moc_LiveSimConfigurationForm.cpp"
