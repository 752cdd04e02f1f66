#include "Corvak/OptionsPicker/ConfigTabView.h"

#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/ConfigFormSection.h"
#include "Corvak/OptionsPicker/OptionsCaptureSection.h"
#include "Corvak/OptionsPicker/OptionsPickerFormat.h"
#include "Corvak/OptionsPicker/ScoringPreset.h"
#include "Corvak/Persistence/NumberFormatting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using SignalKit::RiskProfile;
using SignalKit::ScoringWeights;

namespace {

// The five scoring weights in the order the form shows them.
struct WeightRow {
    const char* title;
    const char* objectName;
    double ScoringWeights::*member;
    double lower;
    double upper;
};
constexpr std::array<WeightRow, 5> weightRows = {{
    {"Liquidity", "configWeightLiquidity", &ScoringWeights::liquidity, 0, 1},
    {"Flow", "configWeightFlow", &ScoringWeights::flow, 0, 1},
    {"Delta fit", "configWeightDeltaFit", &ScoringWeights::deltaFit, 0, 1},
    {"DTE fit", "configWeightDteFit", &ScoringWeights::dteFit, 0, 1},
    {"Extreme delta penalty", "configWeightExtremeDelta", &ScoringWeights::extremeDeltaPenalty, -0.30, 0},
}};

QString wholeNumber(int value) {
    return QLocale().toString(value);
}

} // namespace

QString ConfigTabView::riskProfileFooter(bool safe) {
    return safe ? QStringLiteral("Slightly ITM/ATM delta for higher probability")
                : QStringLiteral("Slightly OTM delta for higher potential return");
}

ConfigTabView::ConfigTabView(OptionsPickerViewModel* model, OptionsCaptureManager* capture, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("optionsPickerConfig"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* form = new QWidget(scroll);
    form->setObjectName(QStringLiteral("configForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 8, 16, 16);
    scroll->setWidget(form);

    // Risk profile: two segments and a footer that follows the choice.
    auto risk = makeConfigFormSection(form, tr("Risk Profile"), riskProfileFooter(true));
    m_profileFooter = risk.footer;
    m_profileFooter->setObjectName(QStringLiteral("configRiskFooter"));
    m_profile = new QButtonGroup(this);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    for (const auto& [text, profile] : {std::pair{QStringLiteral("Safe"), RiskProfile::safe},
                                        std::pair{QStringLiteral("Aggressive"), RiskProfile::aggressive}}) {
        auto* segment = new QPushButton(text, form);
        segment->setObjectName(profile == RiskProfile::safe ? QStringLiteral("configRiskSafe")
                                                            : QStringLiteral("configRiskAggressive"));
        segment->setCheckable(true);
        m_profile->addButton(segment, static_cast<int>(profile));
        segments->addWidget(segment);
    }
    segments->addStretch();
    risk.rows->addLayout(segments);
    layout->addWidget(risk.widget);

    auto expirations = makeConfigFormSection(form, tr("Expirations"), tr("Include contracts that expire today."));
    m_allow0DTE = new QCheckBox(tr("Allow 0DTE"), form);
    m_allow0DTE->setObjectName(QStringLiteral("configAllow0DTE"));
    expirations.rows->addWidget(m_allow0DTE);
    layout->addWidget(expirations.widget);

    auto thresholds = makeConfigFormSection(form, tr("Filter Thresholds"));
    m_maxSpread = new SliderRow(QStringLiteral("Max spread"), 0.01, 0.30, 0.01, form);
    m_maxSpread->setObjectName(QStringLiteral("configMaxSpread"));
    m_maxDistance = new SliderRow(QStringLiteral("Max strike distance"), 0.005, 0.10, 0.005, form);
    m_maxDistance->setObjectName(QStringLiteral("configMaxDistance"));
    m_minVolume = new StepperRow(form);
    m_minVolume->setObjectName(QStringLiteral("configMinVolume"));
    m_minOpenInterest = new StepperRow(form);
    m_minOpenInterest->setObjectName(QStringLiteral("configMinOpenInterest"));
    for (QWidget* row : std::initializer_list<QWidget*>{m_maxSpread, m_maxDistance, m_minVolume, m_minOpenInterest})
        thresholds.rows->addWidget(row);
    layout->addWidget(thresholds.widget);

    auto presets = makeConfigFormSection(
        form, tr("Weight Preset"),
        tr("A preset replaces the scoring weights below. Changing a weight by hand clears the preset."));
    m_preset = new QButtonGroup(this);
    // No choice shows while the weights match no preset.
    m_preset->setExclusive(false);
    for (const auto preset : allScoringPresets) {
        auto* choice = new QRadioButton(title(preset), form);
        choice->setObjectName(QStringLiteral("configPreset-") + rawValue(preset));
        m_preset->addButton(choice, static_cast<int>(preset));
        presets.rows->addWidget(choice);
    }
    layout->addWidget(presets.widget);

    auto weightsPart = makeConfigFormSection(form, tr("Scoring Weights"));
    for (std::size_t index = 0; index < weightRows.size(); ++index) {
        const auto& row = weightRows[index];
        m_weights[index] = new SliderRow(QString::fromLatin1(row.title), row.lower, row.upper, 0.05, form);
        m_weights[index]->setObjectName(QString::fromLatin1(row.objectName));
        weightsPart.rows->addWidget(m_weights[index]);
    }
    layout->addWidget(weightsPart.widget);

    auto resetPart = makeConfigFormSection(form, {});
    auto* reset = new QPushButton(tr("Reset to Defaults"), form);
    reset->setObjectName(QStringLiteral("configReset"));
    resetPart.rows->addWidget(reset, 0, Qt::AlignLeft);
    layout->addWidget(resetPart.widget);

    m_captureSection = new OptionsCaptureSection(m_model->selectedSymbol(), capture, form);
    layout->addWidget(m_captureSection);
    layout->addStretch();

    // Each control writes one field of the state holder's configuration.
    const auto edit = [this](auto change) {
        auto config = m_model->strategyConfig();
        change(config);
        m_model->setStrategyConfig(std::move(config));
    };
    connect(m_profile, &QButtonGroup::idClicked, this,
            [this](int id) { m_model->setRiskProfile(static_cast<RiskProfile>(id)); });
    connect(m_allow0DTE, &QCheckBox::toggled, this,
            [edit](bool on) { edit([on](SignalKit::StrategyConfig& config) { config.allow0DTE = on; }); });
    connect(m_maxSpread, &SliderRow::moved, this, [edit](double value) {
        edit([value](SignalKit::StrategyConfig& config) { config.maxSpreadPct = onDecimalGrid(value); });
    });
    connect(m_maxDistance, &SliderRow::moved, this, [edit](double value) {
        edit([value](SignalKit::StrategyConfig& config) { config.maxStrikeDistancePct = onDecimalGrid(value); });
    });
    connect(m_minVolume, &StepperRow::stepped, this, [edit](int steps) {
        edit([steps](SignalKit::StrategyConfig& config) {
            config.minVolume = std::clamp(config.minVolume + steps * 10, 0, 1000);
        });
    });
    connect(m_minOpenInterest, &StepperRow::stepped, this, [edit](int steps) {
        edit([steps](SignalKit::StrategyConfig& config) {
            config.minOpenInterest = std::clamp(config.minOpenInterest + steps * 50, 0, 5000);
        });
    });
    connect(m_preset, &QButtonGroup::idClicked, this, [this, edit](int id) {
        edit([id](SignalKit::StrategyConfig& config) { config.weights = weights(static_cast<ScoringPreset>(id)); });
        // Choosing the preset already chosen changes nothing, and its button stays on.
        refresh();
    });
    for (std::size_t index = 0; index < weightRows.size(); ++index) {
        connect(m_weights[index], &SliderRow::moved, this, [edit, member = weightRows[index].member](double value) {
            edit([member, value](SignalKit::StrategyConfig& config) { config.weights.*member = onDecimalGrid(value); });
        });
    }
    connect(reset, &QPushButton::clicked, this, [this] {
        if (m_confirmation)
            return;
        m_confirmation = new QMessageBox(QMessageBox::Warning, tr("Reset Options Picker settings?"),
                                         tr("The risk profile, filter thresholds and scoring weights return to their "
                                            "defaults."),
                                         QMessageBox::Cancel, this);
        m_confirmation->setObjectName(QStringLiteral("configResetConfirmation"));
        m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
        auto* confirm = m_confirmation->addButton(tr("Reset to Defaults"), QMessageBox::DestructiveRole);
        confirm->setObjectName(QStringLiteral("configResetConfirm"));
        connect(confirm, &QAbstractButton::clicked, this, &ConfigTabView::resetToDefaults);
        m_confirmation->open();
    });
    connect(m_model, &OptionsPickerViewModel::changed, this, &ConfigTabView::refresh);
    refresh();
}

void ConfigTabView::resetToDefaults() {
    // The state holder notifies only when a value changes.
    m_model->setStrategyConfig(SignalKit::StrategyConfig{});
    if (m_model->riskProfile() != RiskProfile::safe)
        m_model->setRiskProfile(RiskProfile::safe);
}

void ConfigTabView::refresh() {
    const auto& config = m_model->strategyConfig();
    const bool safe = m_model->riskProfile() == RiskProfile::safe;
    m_profile->button(static_cast<int>(m_model->riskProfile()))->setChecked(true);
    m_profileFooter->setText(riskProfileFooter(safe));
    {
        const QSignalBlocker blocker(m_allow0DTE);
        m_allow0DTE->setChecked(config.allow0DTE);
    }
    m_maxSpread->setValue(config.maxSpreadPct, formatPercentDigits(0, config.maxSpreadPct));
    m_maxDistance->setValue(config.maxStrikeDistancePct, formatPercentDigits(1, config.maxStrikeDistancePct));
    m_minVolume->setText(tr("Min volume: %1").arg(wholeNumber(config.minVolume)));
    m_minVolume->setLimits(config.minVolume <= 0, config.minVolume >= 1000);
    m_minOpenInterest->setText(tr("Min open interest: %1").arg(wholeNumber(config.minOpenInterest)));
    m_minOpenInterest->setLimits(config.minOpenInterest <= 0, config.minOpenInterest >= 5000);
    const auto matching = matchingScoringPreset(config.weights);
    for (const auto preset : allScoringPresets)
        m_preset->button(static_cast<int>(preset))->setChecked(matching == preset);
    for (std::size_t index = 0; index < weightRows.size(); ++index) {
        const double value = config.weights.*(weightRows[index].member);
        m_weights[index]->setValue(value, formatNumberTwoDecimals(value));
    }
}

} // namespace Corvak

#include "moc_ConfigTabView.cpp"
