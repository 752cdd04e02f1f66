#include "Corvak/LiveSimulation/LiveSimMacWorkspace.h"

#include "Corvak/LiveSimulation/CandlestickChartView.h"
#include "Corvak/LiveSimulation/LiveSimMacInspector.h"
#include "Corvak/LiveSimulation/LiveSimStatusRows.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "Corvak/LiveSimulation/StudioResultsPanels.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

namespace Corvak {

using LiveSimKit::LiveSimMode;

namespace {

struct ModeSegment {
    LiveSimMode mode;
    const char* text;
};

constexpr ModeSegment modeSegments[] = {{LiveSimMode::forward, "Live"},
                                        {LiveSimMode::replay, "Replay"},
                                        {LiveSimMode::historical, "Historical"},
                                        {LiveSimMode::recorded, "Recorded (Tier B)"}};

} // namespace

QString LiveSimMacWorkspace::modeTitle(LiveSimMode mode) {
    for (const auto& segment : modeSegments) {
        if (segment.mode == mode) {
            return tr(segment.text);
        }
    }
    return {};
}

LiveSimMacWorkspace::ModeSwitchQuestion LiveSimMacWorkspace::modeSwitchQuestion(LiveSimMode running, LiveSimMode chosen) {
    const QString from = modeTitle(running);
    return {tr("Stop the %1 Run?").arg(from),
            tr("A %1 run is going. Switching to %2 stops it first.").arg(from, modeTitle(chosen)),
            tr("Stop and Switch"), tr("Keep Running")};
}

QMessageBox* LiveSimMacWorkspace::makeModeSwitchBox(const ModeSwitchQuestion& question, QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("modeSwitchQuestion"));
    box->addButton(question.stop, QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(question.keep, QMessageBox::RejectRole));
    return box;
}

LiveSimMacWorkspace::LiveSimMacWorkspace(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio) {
    setObjectName(QStringLiteral("studioWorkspace"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Toolbar: the mode switch in the centre, the inspector toggle at the end.
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 6, 12, 6);
    toolbar->addStretch(1);
    auto* segments = new QWidget(this);
    segments->setObjectName(QStringLiteral("simulationMode"));
    segments->setAccessibleName(tr("Simulation Mode"));
    segments->setToolTip(tr("Simulation mode"));
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    m_modes = new QButtonGroup(this);
    for (const auto& segment : modeSegments) {
        auto* button = new QPushButton(tr(segment.text), segments);
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("mode-") + QString::fromLatin1(segment.text).section(' ', 0, 0));
        m_modes->addButton(button, static_cast<int>(segment.mode));
        segmentRow->addWidget(button);
    }
    toolbar->addWidget(segments);
    toolbar->addStretch(1);
    auto* tradeHistory = new QPushButton(tr("Trade History"), this);
    tradeHistory->setObjectName(QStringLiteral("tradeHistoryButton"));
    tradeHistory->setToolTip(tr("Show every closed trade with its summary"));
    connect(tradeHistory, &QPushButton::clicked, this, &LiveSimMacWorkspace::tradeHistoryRequested);
    toolbar->addWidget(tradeHistory);
    m_inspectorToggle = new QPushButton(this);
    m_inspectorToggle->setObjectName(QStringLiteral("inspectorToggle"));
    toolbar->addWidget(m_inspectorToggle);
    outer->addLayout(toolbar);
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) { chooseMode(static_cast<LiveSimMode>(id)); });
    connect(m_inspectorToggle, &QPushButton::clicked, this, &LiveSimMacWorkspace::toggleInspector);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0), this);
    shortcut->setObjectName(QStringLiteral("inspectorShortcut"));
    connect(shortcut, &QShortcut::activated, this, &LiveSimMacWorkspace::toggleInspector);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("studioSplitter"));
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter, 1);

    // Main column.
    auto* main = new QWidget(splitter);
    main->setObjectName(QStringLiteral("studioMainColumn"));
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_statusRows = new LiveSimStatusRows(studio, main);
    column->addWidget(m_statusRows);
    m_metricsStrip = new LiveSimMetricsStrip(studio, main);
    column->addWidget(m_metricsStrip);
    auto* divider = new QFrame(main);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    m_chart = new CandlestickChartView(LiveSimStudioKit::CandlestickDensity::inlineChart, main);
    auto* chartHolder = new QVBoxLayout;
    chartHolder->setContentsMargins(16, 16, 16, 16);
    chartHolder->addWidget(m_chart);
    column->addLayout(chartHolder, 1);
    splitter->addWidget(main);

    // Inspector pane.
    m_inspector = new LiveSimMacInspector(studio, splitter);
    m_inspector->setMinimumWidth(inspectorMinimumWidth);
    m_inspector->setMaximumWidth(inspectorMaximumWidth);
    splitter->addWidget(m_inspector);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({800, inspectorIdealWidth});

    for (auto signal : {&LiveSimulationStudioViewModel::candlesChanged,
                        &LiveSimulationStudioViewModel::chartOverlaysChanged,
                        &LiveSimulationStudioViewModel::chartAnnotationsChanged}) {
        connect(studio, signal, this, &LiveSimMacWorkspace::refreshChart);
    }
    connect(studio, &LiveSimulationStudioViewModel::inputsChanged, this, &LiveSimMacWorkspace::refreshMode);
    // A change of mode or recording can leave the bars of another run on the
    // chart: they make way for what Start will play.
    connect(studio, &LiveSimulationStudioViewModel::inputsChanged, this, &LiveSimMacWorkspace::refreshChart);
    connect(studio, &LiveSimulationStudioViewModel::runStateChanged, this, &LiveSimMacWorkspace::refreshChart);
    refreshChart();
    refreshMode();
    setShowInspector(true);
}

void LiveSimMacWorkspace::setShowInspector(bool shown) {
    m_showInspector = shown;
    m_inspector->setVisible(shown);
    m_inspectorToggle->setText(shown ? tr("Hide Inspector") : tr("Show Inspector"));
    m_inspectorToggle->setToolTip(shown ? tr("Hide Inspector (Ctrl+Alt+0)") : tr("Show Inspector (Ctrl+Alt+0)"));
}

void LiveSimMacWorkspace::refreshMode() {
    if (auto* button = m_modes->button(static_cast<int>(m_studio->mode()))) {
        button->setChecked(true);
    }
    emphasizeCheckedSegment(m_modes);
}

void LiveSimMacWorkspace::chooseMode(LiveSimMode mode) {
    const LiveSimMode current = m_studio->mode();
    if (mode != current && m_studio->isRunning() && !confirmStop(modeSwitchQuestion(current, mode))) {
        refreshMode();
        return;
    }
    // The studio stops a run whose mode is left.
    m_studio->setMode(mode);
    refreshMode();
}

bool LiveSimMacWorkspace::confirmStop(const ModeSwitchQuestion& question) {
    if (m_confirmStop) {
        return m_confirmStop(question);
    }
    const std::unique_ptr<QMessageBox> box(makeModeSwitchBox(question, this));
    box->exec();
    return box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
}

void LiveSimMacWorkspace::refreshChart() {
    const auto& events = m_studio->events();
    m_chart->setWaitingText(m_studio->chartWaitingText());
    if (!m_studio->chartMatchesSelection()) {
        m_chart->setInputs({}, {}, {});
        return;
    }
    m_chart->setInputs(events.candles().candles(), events.chartOverlays(), events.chartAnnotations());
}

void LiveSimMacWorkspace::themeDidChange() {}

} // namespace Corvak

#include "moc_LiveSimMacWorkspace.cpp"
