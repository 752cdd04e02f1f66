#include "Corvak/OptionsPicker/ConfigTabView.h"

#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Corvak {

QString ConfigTabView::captureStateText(const OptionsCaptureManager* capture) {
    if (!capture)
        return tr("Quote capture is unavailable.");
    using Kind = OptionsCaptureManager::State::Kind;
    switch (capture->state().kind) {
    case Kind::idle:
        return tr("Capture off");
    case Kind::starting:
        return tr("Starting capture\u2026");
    case Kind::running:
        return tr("Capturing %1").arg(capture->captureSymbol());
    case Kind::error:
        break;
    }
    return capture->state().message;
}

ConfigTabView::ConfigTabView(OptionsPickerViewModel* model, OptionsCaptureManager* capture, QWidget* parent)
    : QWidget(parent), m_model(model), m_capture(capture) {
    setObjectName(QStringLiteral("optionsPickerConfig"));
    auto* layout = new QVBoxLayout(this);

    auto* picker = new QGroupBox(tr("Picker"), this);
    auto* form = new QFormLayout(picker);
    m_profile = new QComboBox(picker);
    m_profile->setObjectName(QStringLiteral("configRiskProfile"));
    m_profile->addItem(tr("Safe"));
    m_profile->addItem(tr("Aggressive"));
    form->addRow(tr("Risk profile"), m_profile);
    m_maxSpread = new QDoubleSpinBox(picker);
    m_maxSpread->setObjectName(QStringLiteral("configMaxSpread"));
    m_maxSpread->setRange(0.5, 50);
    m_maxSpread->setSingleStep(0.5);
    m_maxSpread->setSuffix(QStringLiteral("%"));
    form->addRow(tr("Largest spread"), m_maxSpread);
    m_minVolume = new QSpinBox(picker);
    m_minVolume->setObjectName(QStringLiteral("configMinVolume"));
    m_minVolume->setRange(0, 100000);
    form->addRow(tr("Least volume"), m_minVolume);
    m_minOpenInterest = new QSpinBox(picker);
    m_minOpenInterest->setObjectName(QStringLiteral("configMinOpenInterest"));
    m_minOpenInterest->setRange(0, 1000000);
    form->addRow(tr("Least open interest"), m_minOpenInterest);
    m_maxDistance = new QDoubleSpinBox(picker);
    m_maxDistance->setObjectName(QStringLiteral("configMaxDistance"));
    m_maxDistance->setRange(0.1, 20);
    m_maxDistance->setSingleStep(0.1);
    m_maxDistance->setSuffix(QStringLiteral("%"));
    form->addRow(tr("Largest strike distance"), m_maxDistance);
    auto* reset = new QPushButton(tr("Reset to Defaults"), picker);
    reset->setObjectName(QStringLiteral("configReset"));
    form->addRow(QString(), reset);
    layout->addWidget(picker);

    auto* captureBox = new QGroupBox(tr("Quote Capture"), this);
    auto* captureRow = new QHBoxLayout(captureBox);
    m_captureState = new QLabel(captureBox);
    m_captureState->setObjectName(QStringLiteral("captureState"));
    m_captureState->setTextFormat(Qt::PlainText);
    m_captureState->setWordWrap(true);
    captureRow->addWidget(m_captureState, 1);
    m_captureStart = new QPushButton(tr("Start Capture"), captureBox);
    m_captureStart->setObjectName(QStringLiteral("captureStart"));
    m_captureStop = new QPushButton(tr("Stop Capture"), captureBox);
    m_captureStop->setObjectName(QStringLiteral("captureStop"));
    captureRow->addWidget(m_captureStart);
    captureRow->addWidget(m_captureStop);
    layout->addWidget(captureBox);
    layout->addStretch();

    load();
    connect(m_profile, &QComboBox::activated, this, &ConfigTabView::store);
    for (auto* box : {m_maxSpread, m_maxDistance})
        connect(box, &QDoubleSpinBox::editingFinished, this, &ConfigTabView::store);
    for (auto* box : {m_minVolume, m_minOpenInterest})
        connect(box, &QSpinBox::editingFinished, this, &ConfigTabView::store);
    connect(reset, &QPushButton::clicked, this, [this] {
        m_model->setRiskProfile(SignalKit::RiskProfile::safe);
        m_model->setStrategyConfig(SignalKit::StrategyConfig{});
        load();
    });
    if (m_capture) {
        connect(m_capture, &OptionsCaptureManager::stateChanged, this, &ConfigTabView::refreshCapture);
        connect(m_captureStart, &QPushButton::clicked, this, [this] {
            if (m_capture)
                auto starting = m_capture->start(m_capture->captureSymbol(), m_capture->capturePolicy());
        });
        connect(m_captureStop, &QPushButton::clicked, this, [this] {
            if (m_capture)
                auto stopping = m_capture->stop();
        });
    }
    refreshCapture();
}

void ConfigTabView::load() {
    const auto& config = m_model->strategyConfig();
    m_profile->setCurrentIndex(m_model->riskProfile() == SignalKit::RiskProfile::safe ? 0 : 1);
    m_maxSpread->setValue(config.maxSpreadPct * 100);
    m_minVolume->setValue(config.minVolume);
    m_minOpenInterest->setValue(config.minOpenInterest);
    m_maxDistance->setValue(config.maxStrikeDistancePct * 100);
}

void ConfigTabView::store() {
    m_model->setRiskProfile(m_profile->currentIndex() == 0 ? SignalKit::RiskProfile::safe
                                                           : SignalKit::RiskProfile::aggressive);
    auto config = m_model->strategyConfig();
    config.maxSpreadPct = m_maxSpread->value() / 100;
    config.minVolume = m_minVolume->value();
    config.minOpenInterest = m_minOpenInterest->value();
    config.maxStrikeDistancePct = m_maxDistance->value() / 100;
    m_model->setStrategyConfig(std::move(config));
}

void ConfigTabView::refreshCapture() {
    m_captureState->setText(captureStateText(m_capture));
    using Kind = OptionsCaptureManager::State::Kind;
    const auto kind = m_capture ? m_capture->state().kind : Kind::idle;
    m_captureStart->setEnabled(m_capture && kind != Kind::running && kind != Kind::starting);
    m_captureStop->setEnabled(m_capture && kind != Kind::idle);
}

} // namespace Corvak
