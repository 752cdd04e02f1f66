#include "Corvak/AlgorithmStudio/AlgorithmLaunchSheet.h"

#include "Corvak/AlgorithmStudio/AlgorithmBacktestForm.h"
#include "Corvak/AlgorithmStudio/AlgorithmFetchCandlesForm.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSection.h"
#include "Corvak/AlgorithmStudio/StockResearchLaunchForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace Corvak {

using namespace AlgorithmStudioKit;

namespace {

// What the window's frame may take of the screen's height above the sheet.
constexpr int titleBarAllowance = 60;

} // namespace

AlgorithmLaunchSheet::AlgorithmLaunchSheet(AlgorithmLaunchKind kind, AlgorithmRunCoordinator& coordinator, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_coordinator(coordinator) {
    setObjectName(QStringLiteral("algorithmLaunchSheet"));
    setWindowTitle(QString::fromUtf8(launchSheetTitle(kind).data()));
    setMinimumWidth(460);

    switch (kind) {
    case AlgorithmLaunchKind::fetchCandles: m_form = new AlgorithmFetchCandlesForm(coordinator, this); break;
    case AlgorithmLaunchKind::backtest: m_form = new AlgorithmBacktestForm(coordinator, coordinator.configPaths(), this); break;
    case AlgorithmLaunchKind::stockResearch: {
        auto* form = new StockResearchLaunchForm(
            coordinator, QString::fromStdString(coordinator.settings().algorithmsRepositoryPath), this);
        connect(form, &StockResearchLaunchForm::readyChanged, this, [this](bool ready) {
            m_stockConfigurationReady = ready;
            refreshButton();
        });
        m_form = form;
        break;
    }
    }
    m_form->setObjectName(QStringLiteral("launchForm"));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The form takes the sheet's width (its fields need far less than the
    // sheet's least width), so only its height ever scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_form);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("launchCancel"));
    m_launch = new QPushButton(this);
    m_launch->setObjectName(QStringLiteral("launchButton"));
    m_launch->setDefault(true);
    m_blockedHint = studioLabel(QString(), PeloxComponents::FontRole::callout, PeloxComponents::ColorRole::secondaryText,
                                this, true);
    m_blockedHint->setObjectName(QStringLiteral("launchBlockedHint"));
    auto* buttons = new QHBoxLayout;
    // The hint takes the row's free width, empty when there is nothing to
    // say, so the buttons keep their own width either way.
    buttons->addWidget(m_blockedHint, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_launch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_launch, &QPushButton::clicked, this, &AlgorithmLaunchSheet::launch);
    for (auto signal : {&AlgorithmRunCoordinator::isRunningChanged, &AlgorithmRunCoordinator::fetchCandlesConfigurationChanged,
                        &AlgorithmRunCoordinator::backtestConfigurationChanged,
                        &AlgorithmRunCoordinator::stockResearchConfigurationChanged})
        connect(&coordinator, signal, this, &AlgorithmLaunchSheet::refreshButton);
    refreshButton();
    // Measured once the button row holds its hint, which may take two lines.
    // Tall enough for the whole form where the screen allows it (a scroll
    // area's own hint stops at a few lines); the form scrolls only beyond that.
    const int chrome = sizeHint().height() - scroll->sizeHint().height();
    const int wanted = chrome + m_form->sizeHint().height() + 2 * scroll->frameWidth();
    const QScreen* shown = parent ? parent->screen() : screen();
    const int available = shown ? shown->availableGeometry().height() - titleBarAllowance : wanted;
    resize(520, std::min(wanted, available));
}

LaunchSheetInputs AlgorithmLaunchSheet::inputs() const {
    LaunchSheetInputs inputs;
    inputs.isRunning = m_coordinator.isRunning();
    inputs.fetchCandles = m_coordinator.fetchCandlesConfiguration();
    // The candles the launch would pass: the chosen file, or the latest fetch's.
    inputs.backtest = m_coordinator.resolveCandlesPath();
    inputs.stockResearch = m_coordinator.stockResearchConfiguration();
    inputs.stockConfigurationReady = m_stockConfigurationReady;
    return inputs;
}

bool AlgorithmLaunchSheet::canLaunch() const {
    return AlgorithmStudioKit::canLaunch(m_kind, inputs());
}

QString AlgorithmLaunchSheet::blockedHint() const {
    const auto hint = launchBlockedHint(m_kind, inputs());
    return hint ? QString::fromStdString(*hint) : QString();
}

QString AlgorithmLaunchSheet::launchButtonTitle() const {
    return QString::fromStdString(AlgorithmStudioKit::launchButtonTitle(m_kind, m_coordinator.stockResearchConfiguration().stage));
}

void AlgorithmLaunchSheet::refreshButton() {
    m_launch->setText(launchButtonTitle());
    m_launch->setEnabled(canLaunch());
    const QString hint = blockedHint();
    m_blockedHint->setText(hint);
}

void AlgorithmLaunchSheet::launch() {
    if (!canLaunch()) return;
    switch (m_kind) {
    case AlgorithmLaunchKind::fetchCandles:
        m_coordinator.startFetchCandlesInBackground(m_coordinator.fetchCandlesConfiguration());
        break;
    case AlgorithmLaunchKind::backtest: m_coordinator.startBacktestInBackground(m_coordinator.resolveCandlesPath()); break;
    case AlgorithmLaunchKind::stockResearch: m_coordinator.startStockResearch(); break;
    }
    accept();
}

} // namespace Corvak

#include "moc_AlgorithmLaunchSheet.cpp"
