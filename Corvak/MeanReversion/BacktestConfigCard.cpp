#include "Corvak/MeanReversion/BacktestConfigCard.h"

#include "Corvak/MeanReversion/MRIConfigEditor.h"
#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Corvak {

using namespace Symbols::Literals;
using namespace MeanReversionDisplay;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

MeanReversionCore::BacktestConfiguration presetConfiguration(BacktestPreset preset) {
    using Configuration = MeanReversionCore::BacktestConfiguration;
    switch (preset) {
    case BacktestPreset::defaultPreset: return Configuration::defaultPreset();
    case BacktestPreset::conservative: return Configuration::conservativePreset();
    case BacktestPreset::aggressive: return Configuration::aggressivePreset();
    }
    return Configuration::defaultPreset();
}

namespace {

QVBoxLayout* addSection(QVBoxLayout* stack, const QString& title, QWidget* parent) {
    auto* section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(makeHeading(title, FontRole::subheadline, parent, ColorRole::secondaryText, QFont::DemiBold));
    stack->addLayout(section);
    return section;
}

} // namespace

BacktestConfigCard::BacktestConfigCard(ValueBinding<int> years, ValueBinding<Configuration> config,
                                       std::function<void()> onRun,
                                       std::optional<ValueBinding<MRIConfiguration>> mriConfig, QWidget* parent)
    : QGroupBox(parent), m_years(std::move(years)), m_config(std::move(config)), m_onRun(std::move(onRun)) {
    setObjectName(QStringLiteral("backtestConfigCard"));
    auto* stack = new QVBoxLayout(this);
    stack->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->addWidget(makeHeading(QStringLiteral("Backtest Configuration"), FontRole::headline, this));
    header->addStretch(1);
    m_run = new QPushButton(this);
    m_run->setObjectName(QStringLiteral("runButton"));
    m_run->setDefault(true);
    header->addWidget(m_run);
    stack->addLayout(header);
    connect(m_run, &QPushButton::clicked, this, [this] {
        if (m_onRun) {
            m_onRun();
        }
    });

    m_yearsRow = new StepperRow(this);
    m_yearsRow->setObjectName(QStringLiteral("yearsStepper"));
    stack->addWidget(m_yearsRow);
    connect(m_yearsRow, &StepperRow::stepped, this, [this](int steps) {
        m_years.set(std::clamp(m_years.get() + steps, 1, 25));
        refresh();
    });

    m_presets = new FeatureSectionPicker(
        QStringLiteral("Preset"), {QStringLiteral("Default"), QStringLiteral("Conservative"), QStringLiteral("Aggressive")},
        this);
    m_presets->setObjectName(QStringLiteral("backtestPresetPicker"));
    stack->addWidget(m_presets);
    // The picker reports only a change of segment, so picking the selected preset again writes nothing.
    connect(m_presets, &FeatureSectionPicker::selectionChanged, this, [this](int index) {
        m_config.set(presetConfiguration(static_cast<BacktestPreset>(index)));
        refresh();
    });

    auto* money = addSection(stack, QStringLiteral("Money & Risk"), this);
    auto* capitalRow = new QHBoxLayout;
    capitalRow->addWidget(new ThemedText(QStringLiteral("Initial Capital"), FontRole::body, ColorRole::primaryText, this), 1);
    m_capital = new QLineEdit(this);
    m_capital->setObjectName(QStringLiteral("initialCapitalField"));
    m_capital->setAlignment(Qt::AlignRight);
    m_capital->setAccessibleName(QStringLiteral("Initial Capital"));
    m_capital->setMaximumWidth(160);
    capitalRow->addWidget(m_capital);
    money->addLayout(capitalRow);
    m_capitalMessage = new ThemedText({}, FontRole::caption, ColorRole::error, this);
    m_capitalMessage->setObjectName(QStringLiteral("initialCapitalMessage"));
    m_capitalMessage->setVisible(false);
    money->addWidget(m_capitalMessage);
    connect(m_capital, &QLineEdit::editingFinished, this, &BacktestConfigCard::commitCapital);

    const auto addSlider = [this](QVBoxLayout* section, const QString& title, double lower, double upper, double step,
                                  double Configuration::*field) {
        auto* row = new SliderRow(title, lower, upper, step, this);
        row->setObjectName(QString(title).remove(QLatin1Char(' ')) + QStringLiteral("Slider"));
        section->addWidget(row);
        connect(row, &SliderRow::moved, this, [this, field](double value) { edit([&](Configuration& c) { c.*field = value; }); });
        return row;
    };
    m_risk = addSlider(money, QStringLiteral("Risk Per Trade"), 0.005, 0.05, 0.005, &Configuration::riskPerTrade);
    m_commission = addSlider(money, QStringLiteral("Commission"), 0, 0.005, 0.0005, &Configuration::commission);
    m_slippage = addSlider(money, QStringLiteral("Slippage"), 0, 0.002, 0.0001, &Configuration::slippage);

    auto* exits = addSection(stack, QStringLiteral("Exit Rules"), this);
    const auto addStepper = [this, exits](const QString& name, auto change) {
        auto* row = new StepperRow(this);
        row->setObjectName(name);
        exits->addWidget(row);
        connect(row, &StepperRow::stepped, this, [this, change](int steps) { edit([&](Configuration& c) { change(c, steps); }); });
        return row;
    };
    m_stopLoss = addStepper(QStringLiteral("stopLossStepper"), [](Configuration& c, int steps) {
        c.stopLossATR = stepped(c.stopLossATR, steps, 0.5, 0.5, 5.0);
    });
    m_takeProfit = addStepper(QStringLiteral("takeProfitStepper"), [](Configuration& c, int steps) {
        c.takeProfitATR = stepped(c.takeProfitATR, steps, 0.5, 0, 5.0);
    });
    m_maxHolding = addStepper(QStringLiteral("maxHoldingStepper"), [](Configuration& c, int steps) {
        c.maxHoldingDays = std::clamp<std::int64_t>(c.maxHoldingDays + steps, 1, 60);
    });

    auto* filters = addSection(stack, QStringLiteral("Signal Filters"), this);
    const auto addToggle = [this, filters](const QString& title, bool Configuration::*field) {
        auto* box = new QCheckBox(title, this);
        box->setObjectName(QString(title).remove(QLatin1Char(' ')) + QStringLiteral("Toggle"));
        filters->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (m_config.get().*field != on) {
                edit([&](Configuration& c) { c.*field = on; });
            }
        });
        return box;
    };
    m_rsi = addToggle(QStringLiteral("Require RSI Confirmation"), &Configuration::requireRSIConfirmation);
    m_tsi = addToggle(QStringLiteral("Require TSI Confirmation"), &Configuration::requireTSIConfirmation);
    m_strength = addSlider(filters, QStringLiteral("Min Signal Strength"), 0, 1.0, 0.1, &Configuration::minSignalStrength);
    m_shorts = addToggle(QStringLiteral("Allow Shorts"), &Configuration::allowShorts);

    if (mriConfig) {
        m_disclosure = new QToolButton(this);
        m_disclosure->setObjectName(QStringLiteral("mriDisclosure"));
        m_disclosure->setText(QStringLiteral("MRI Algorithm Configuration"));
        m_disclosure->setCheckable(true);
        m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_disclosure->setArrowType(Qt::RightArrow);
        m_disclosure->setAutoRaise(true);
        stack->addWidget(m_disclosure);
        m_mriEditor = new MRIConfigEditor(std::move(*mriConfig), this);
        m_mriEditor->setVisible(false);
        stack->addWidget(m_mriEditor);
        connect(m_disclosure, &QToolButton::toggled, this, [this](bool expanded) {
            m_disclosure->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
            m_mriEditor->setVisible(expanded);
        });
    }
    setRunning(false);
    refresh();
}

void BacktestConfigCard::setRunning(bool running) {
    m_run->setEnabled(!running);
    if (running) {
        m_run->setText(QStringLiteral("Running…"));
        m_run->setIcon({});
        m_run->setAccessibleName(QStringLiteral("Running backtest"));
    } else {
        m_run->setText(QStringLiteral("Run"));
        m_run->setIcon(Symbols::icon("play.fill"_symbol, palette().buttonText().color()));
        m_run->setAccessibleName(QStringLiteral("Run"));
    }
}

void BacktestConfigCard::edit(const std::function<void(Configuration&)>& change) {
    Configuration config = m_config.get();
    change(config);
    m_config.set(config);
    refresh();
}

void BacktestConfigCard::commitCapital() {
    const QLocale locale;
    QString text = m_capital->text().trimmed();
    text.remove(QStringLiteral("$")).remove(locale.groupSeparator()).remove(QLatin1Char(' '));
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || value <= 0) {
        m_capitalMessage->setText(QStringLiteral("Enter the initial capital as an amount of dollars above zero."));
        m_capitalMessage->setVisible(true);
        return;
    }
    m_capitalMessage->setVisible(false);
    edit([&](Configuration& c) { c.initialCapital = std::round(value); });
}

void BacktestConfigCard::refresh() {
    const QLocale locale;
    const int years = m_years.get();
    m_yearsRow->setText(yearsLabel(years));
    m_yearsRow->setLimits(years <= 1, years >= 25);
    const Configuration c = m_config.get();
    if (!m_capital->hasFocus() || !m_capitalMessage->isVisibleTo(this)) {
        m_capital->setText(dollarsText(c.initialCapital, 0));
    }
    m_risk->setValue(c.riskPerTrade, percentText(c.riskPerTrade, 1, locale));
    m_commission->setValue(c.commission, percentText(c.commission, 2, locale));
    m_slippage->setValue(c.slippage, percentText(c.slippage, 2, locale));
    m_stopLoss->setText(stopLossLabel(c.stopLossATR, locale));
    m_stopLoss->setLimits(c.stopLossATR <= 0.5, c.stopLossATR >= 5.0);
    m_takeProfit->setText(takeProfitLabel(c.takeProfitATR, locale));
    m_takeProfit->setLimits(c.takeProfitATR <= 0, c.takeProfitATR >= 5.0);
    m_maxHolding->setText(maxHoldingLabel(c.maxHoldingDays));
    m_maxHolding->setLimits(c.maxHoldingDays <= 1, c.maxHoldingDays >= 60);
    m_rsi->setChecked(c.requireRSIConfirmation);
    m_tsi->setChecked(c.requireTSIConfirmation);
    m_strength->setValue(c.minSignalStrength, numberText(c.minSignalStrength, 1, locale));
    m_shorts->setChecked(c.allowShorts);
    if (m_mriEditor) {
        m_mriEditor->refresh();
    }
}

} // namespace Corvak

#include "moc_BacktestConfigCard.cpp"
