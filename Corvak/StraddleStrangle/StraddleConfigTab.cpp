#include "Corvak/StraddleStrangle/StraddleConfigTab.h"

#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "PeloxDesignSystem/DisplayFormat.h"
#include "PeloxDesignSystem/FormattedSpinBoxes.h"
#include "StraddleKit/StraddlePreset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using StraddleKit::StraddleConfig;

// A fraction edited as a percent.
struct PercentField {
    const char* title;
    double StraddleConfig::*member;
    double maximumPercent;
};
struct NumberField {
    const char* title;
    double StraddleConfig::*member;
    double minimum, maximum, step;
    int decimals;
    // Money fields are written as every screen writes money ("$100,000").
    bool money;
};
struct CountField {
    const char* title;
    std::int64_t StraddleConfig::*member;
    int minimum, maximum;
    // The unit in the singular ("bar"), or empty for a plain number.
    const char* unit;
};

} // namespace

StraddleConfigTab::StraddleConfigTab(StraddleViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("straddleConfigTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* columns = new QHBoxLayout(content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    const auto group = [&](QVBoxLayout* column, const QString& title) {
        auto* box = new QGroupBox(title, content);
        column->addWidget(box);
        return new QFormLayout(box);
    };
    const auto write = [this](const std::function<void(StraddleConfig&)>& change) {
        if (m_refreshing) {
            return;
        }
        auto config = m_model->config();
        change(config);
        m_model->setConfig(config);
    };
    const auto addPercent = [&](QFormLayout* form, const PercentField& field) {
        auto* spin = new QDoubleSpinBox(content);
        spin->setRange(0, field.maximumPercent);
        spin->setDecimals(2);
        spin->setSingleStep(0.1);
        spin->setSuffix(PeloxDesignSystem::DisplayFormat::percentSuffix(spin->locale()));
        form->addRow(QString::fromUtf8(field.title), spin);
        spin->setAccessibleName(QString::fromUtf8(field.title));
        const auto member = field.member;
        connect(spin, &QDoubleSpinBox::valueChanged, this,
                [write, member](double value) { write([&](StraddleConfig& c) { c.*member = value / 100; }); });
        m_readers.push_back([this, spin, member] { spin->setValue(m_model->config().*member * 100); });
    };
    const auto addNumber = [&](QFormLayout* form, const NumberField& field) {
        QDoubleSpinBox* spin = field.money ? new PeloxDesignSystem::MoneySpinBox(content) : new QDoubleSpinBox(content);
        spin->setDecimals(field.decimals);
        spin->setRange(field.minimum, field.maximum);
        spin->setSingleStep(field.step);
        form->addRow(QString::fromUtf8(field.title), spin);
        spin->setAccessibleName(QString::fromUtf8(field.title));
        const auto member = field.member;
        connect(spin, &QDoubleSpinBox::valueChanged, this,
                [write, member](double value) { write([&](StraddleConfig& c) { c.*member = value; }); });
        m_readers.push_back([this, spin, member] { spin->setValue(m_model->config().*member); });
    };
    const auto addCount = [&](QFormLayout* form, const CountField& field) {
        const QString unit = QString::fromUtf8(field.unit);
        QSpinBox* spin = unit.isEmpty() ? new QSpinBox(content) : new PeloxDesignSystem::CountSpinBox(unit, {}, content);
        spin->setRange(field.minimum, field.maximum);
        form->addRow(QString::fromUtf8(field.title), spin);
        spin->setAccessibleName(QString::fromUtf8(field.title));
        const auto member = field.member;
        connect(spin, &QSpinBox::valueChanged, this,
                [write, member](int value) { write([&](StraddleConfig& c) { c.*member = value; }); });
        m_readers.push_back([this, spin, member] { spin->setValue(static_cast<int>(m_model->config().*member)); });
    };
    const auto addSwitch = [&](QFormLayout* form, const char* title, bool StraddleConfig::*member) {
        auto* box = new QCheckBox(QString::fromUtf8(title), content);
        form->addRow(box);
        connect(box, &QCheckBox::toggled, this,
                [write, member](bool on) { write([&](StraddleConfig& c) { c.*member = on; }); });
        m_readers.push_back([this, box, member] { box->setChecked(m_model->config().*member); });
    };

    // The preset row stands first, without a heading of its own.
    auto* presetForm = group(left, QString());
    m_preset = new QComboBox(content);
    m_preset->setObjectName(QStringLiteral("straddlePresetPicker"));
    for (const auto preset : Coding::allCases<StraddleKit::StraddlePreset>()) {
        m_preset->addItem(StraddleTexts::presetTitle(preset));
    }
    m_preset->addItem(QStringLiteral("Custom"));
    m_preset->setAccessibleName(QStringLiteral("Preset"));
    presetForm->addRow(QStringLiteral("Preset"), m_preset);
    m_presetNote = new QLabel(content);
    m_presetNote->setWordWrap(true);
    presetForm->addRow(m_presetNote);
    connect(m_preset, &QComboBox::activated, this, [this](int index) {
        choosePreset(index, [this, index] {
            const auto title = m_preset->itemText(index);
            return QMessageBox::question(this, QStringLiteral("Replace your custom settings?"),
                                         QStringLiteral("The %1 preset replaces every setting on this page.").arg(title)) ==
                   QMessageBox::Yes;
        });
    });

    auto* strategy = group(left, QStringLiteral("Mode"));
    auto* mode = new QComboBox(content);
    mode->setObjectName(QStringLiteral("straddleModePicker"));
    for (const auto value : Coding::allCases<StraddleKit::StraddleMode>()) {
        mode->addItem(StraddleTexts::modeTitle(value));
    }
    strategy->addRow(QStringLiteral("Strategy"), mode);
    mode->setAccessibleName(QStringLiteral("Strategy"));
    connect(mode, &QComboBox::currentIndexChanged, this, [write](int index) {
        write([&](StraddleConfig& c) { c.mode = Coding::allCases<StraddleKit::StraddleMode>()[std::size_t(index)]; });
    });
    m_readers.push_back([this, mode] { mode->setCurrentIndex(static_cast<int>(m_model->config().mode)); });
    addNumber(strategy, {"OTM offset", &StraddleConfig::strangleOffset, 0, 100, 0.5, 2, true});

    auto* levels = group(left, QStringLiteral("Invalidation Levels"));
    auto* levelsMode = new QComboBox(content);
    for (const auto value : Coding::allCases<StraddleKit::LevelsMode>()) {
        levelsMode->addItem(StraddleTexts::levelsTitle(value));
    }
    levelsMode->setObjectName(QStringLiteral("straddleLevelsPicker"));
    levelsMode->setAccessibleName(QStringLiteral("Levels"));
    levels->addRow(QStringLiteral("Levels"), levelsMode);
    connect(levelsMode, &QComboBox::currentIndexChanged, this, [write](int index) {
        write([&](StraddleConfig& c) { c.levelsMode = Coding::allCases<StraddleKit::LevelsMode>()[std::size_t(index)]; });
    });
    m_readers.push_back(
        [this, levelsMode] { levelsMode->setCurrentIndex(static_cast<int>(m_model->config().levelsMode)); });
    addPercent(levels, {"Invalidation band", &StraddleConfig::invalidationPct, 10});
    addNumber(levels, {"ATR multiplier", &StraddleConfig::atrMultInvalidation, 0.1, 5, 0.1, 2, false});
    addCount(levels, {"ATR lookback", &StraddleConfig::atrLookback, 1, 100, "bar"});

    auto* trailing = group(left, QStringLiteral("Trailing Exits"));
    addSwitch(trailing, "Trailing exits", &StraddleConfig::trailEnabled);
    addPercent(trailing, {"Trail from peak", &StraddleConfig::trailFromPeakPct, 10});
    addPercent(trailing, {"Trail from trough", &StraddleConfig::trailFromTroughPct, 10});

    auto* flatten = group(right, QStringLiteral("Mean Reversion Flatten"));
    addSwitch(flatten, "Flatten on mean reversion", &StraddleConfig::meanRevertEnabled);
    addPercent(flatten, {"Reversion band", &StraddleConfig::meanRevertBandPct, 5});

    auto* debounce = group(right, QStringLiteral("Debounce"));
    addCount(debounce, {"Confirm bars", &StraddleConfig::confirmBars, 1, 10, "bar"});
    addCount(debounce, {"No exit in first bars", &StraddleConfig::noExitFirstBars, 0, 10, "bar"});
    auto* debounceNote = new QLabel(QStringLiteral("Bars an exit must hold before it fires, and bars after entry with no exits."),
                                    content);
    debounceNote->setObjectName(QStringLiteral("straddleDebounceFooter"));
    debounceNote->setWordWrap(true);
    debounce->addRow(debounceNote);

    auto* premium = group(right, QStringLiteral("Premium Estimation"));
    addNumber(premium, {"ATR-to-IV multiplier", &StraddleConfig::atrToIVMultiplier, 0.1, 5, 0.1, 2, false});
    addCount(premium, {"DTE at entry", &StraddleConfig::dteAtEntry, 1, 365, "day"});
    addPercent(premium, {"Theta decay rate", &StraddleConfig::thetaDecayRate, 20});

    auto* risk = group(right, QStringLiteral("Risk"));
    addNumber(risk, {"Initial capital", &StraddleConfig::initialCapital, 1000, 100'000'000, 1000, 0, true});
    addCount(risk, {"Contracts per leg", &StraddleConfig::contractsPerLeg, 1, 1000, ""});
    addPercent(risk, {"Max premium", &StraddleConfig::maxPremiumPct, 100});
    left->addStretch();
    right->addStretch();

    connect(model, &StraddleViewModel::configChanged, this, &StraddleConfigTab::refresh);
    refresh();
}

void StraddleConfigTab::choosePreset(int index, const std::function<bool()>& confirm) {
    const auto presets = Coding::allCases<StraddleKit::StraddlePreset>();
    if (index < 0 || index >= static_cast<int>(presets.size())) {
        refresh();
        return;
    }
    const bool custom = !StraddleKit::matchingPreset(m_model->config());
    if (custom && !confirm()) {
        refresh();
        return;
    }
    m_model->setConfig(StraddleKit::presetConfig(presets[std::size_t(index)]));
}

void StraddleConfigTab::refresh() {
    m_refreshing = true;
    for (const auto& read : m_readers) {
        read();
    }
    const auto preset = StraddleKit::matchingPreset(m_model->config());
    m_preset->setCurrentIndex(preset ? static_cast<int>(*preset) : m_preset->count() - 1);
    m_presetNote->setText(preset ? QStringLiteral("Choosing a preset replaces every setting below.")
                                 : QStringLiteral("Custom settings. Choosing a preset replaces them."));
    m_refreshing = false;
}

} // namespace Corvak

#include "moc_StraddleConfigTab.cpp"
