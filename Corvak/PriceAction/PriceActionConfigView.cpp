#include "Corvak/PriceAction/PriceActionConfigView.h"

#include "Corvak/PriceAction/PriceActionComponents.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace Corvak {

namespace {

using Config = SignalKit::StrategyConfig;

// A range whose lower bound lies above its upper one is refused in words.
std::optional<QString> orderedRange(const QString& title, double minimum, double maximum) {
    if (minimum <= maximum + 1e-9) {
        return std::nullopt;
    }
    return QObject::tr("%1 Min (%2) can't be above %1 Max (%3).")
        .arg(title, QLocale().toString(minimum, 'f', 2), QLocale().toString(maximum, 'f', 2));
}

// The hidden line under a field that says why a value was refused.
QLabel* problemLine(QVBoxLayout* column, QWidget* row, const QString& name) {
    auto* problem = new QLabel(row);
    problem->setObjectName(name + QStringLiteral("Problem"));
    problem->setTextFormat(Qt::PlainText);
    problem->setWordWrap(true);
    problem->hide();
    column->addWidget(problem);
    return problem;
}

// Builds the form's rows; each row registers how it follows the holder.
class FormBuilder {
public:
    FormBuilder(PriceActionViewModel* model, std::vector<std::function<void()>>& syncs, const bool& syncing)
        : m_model(model), m_syncs(syncs), m_syncing(syncing) {}

    QFormLayout* section(QVBoxLayout* column, QWidget* parent, const QString& title, const QString& name) {
        auto* box = new QGroupBox(title, parent);
        box->setObjectName(name);
        auto* form = new QFormLayout(box);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        column->addWidget(box);
        return form;
    }

    // A stepper: the title with the stored value, and − / + within the range.
    // A stored value outside the range shows as it is; a press moves it into
    // the range.
    void stepper(QFormLayout* form, const QString& title, int low, int high, int step,
                 std::function<int(const Config&)> read, std::function<void(Config&, int)> write, const QString& name) {
        auto* row = new QWidget;
        row->setObjectName(name);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(row);
        auto* down = new QToolButton(row);
        down->setText(QStringLiteral("−"));
        down->setObjectName(QStringLiteral("decrement"));
        auto* up = new QToolButton(row);
        up->setText(QStringLiteral("+"));
        up->setObjectName(QStringLiteral("increment"));
        line->addWidget(label, 1);
        line->addWidget(down);
        line->addWidget(up);
        form->addRow(row);
        auto move = [model = m_model, syncing = &m_syncing, read, write, low, high](int delta) {
            Config config = model->strategyConfig();
            write(config, std::clamp(read(config) + delta, low, high));
            model->setStrategyConfig(config);
        };
        QObject::connect(down, &QToolButton::clicked, row, [move, step] { move(-step); });
        QObject::connect(up, &QToolButton::clicked, row, [move, step] { move(step); });
        m_syncs.push_back([model = m_model, syncing = &m_syncing, label, down, up, read, title, low, high] {
            const int value = read(model->strategyConfig());
            label->setText(title + QString::number(value));
            down->setEnabled(value > low);
            up->setEnabled(value < high);
        });
    }

    // A slider on the grid of its lower bound plus whole steps, with the value
    // in two decimals beside the title.
    // `check`, when given, reads the configuration the move would make and
    // refuses it with a sentence (a lower bound above its upper one): the
    // sentence shows under the slider and the stored value stays.
    void slider(QFormLayout* form, const QString& title, double low, double high, double step,
                std::function<double(const Config&)> read, std::function<void(Config&, double)> write,
                const QString& name, std::function<std::optional<QString>(const Config&)> check = {}) {
        auto* row = new QWidget;
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(title, row), 1);
        auto* value = new QLabel(row);
        line->addWidget(value);
        column->addLayout(line);
        auto* bar = new QSlider(Qt::Horizontal, row);
        bar->setObjectName(name);
        bar->setRange(0, static_cast<int>(std::lround((high - low) / step)));
        bar->setAccessibleName(title);
        column->addWidget(bar);
        auto* problem = problemLine(column, row, name);
        form->addRow(row);
        QObject::connect(bar, &QSlider::valueChanged, row,
                         [model = m_model, syncing = &m_syncing, bar, read, write, check, problem, low, step](int index) {
                             if (*syncing) {
                                 return;
                             }
                             Config config = model->strategyConfig();
                             write(config, low + index * step);
                             const auto refused = check ? check(config) : std::nullopt;
                             problem->setText(refused.value_or(QString()));
                             problem->setVisible(refused.has_value());
                             if (refused) {
                                 // Back to the stored value, which did not change.
                                 const QSignalBlocker quiet(bar);
                                 bar->setValue(static_cast<int>(std::lround((read(model->strategyConfig()) - low) / step)));
                                 return;
                             }
                             model->setStrategyConfig(config);
                         });
        m_syncs.push_back([model = m_model, syncing = &m_syncing, bar, value, problem, read, low, step] {
            // A change the holder took settles what was refused before.
            problem->hide();
            const double stored = read(model->strategyConfig());
            value->setText(QLocale().toString(stored, 'f', 2));
            bar->setAccessibleDescription(value->text());
            bar->setValue(static_cast<int>(std::lround((stored - low) / step)));
        });
    }

    void toggle(QFormLayout* form, const QString& title, std::function<bool(const Config&)> read,
                std::function<void(Config&, bool)> write, const QString& name) {
        auto* box = new QCheckBox(title);
        box->setObjectName(name);
        form->addRow(box);
        QObject::connect(box, &QCheckBox::toggled, box, [model = m_model, syncing = &m_syncing, write](bool on) {
            if (*syncing) {
                return;
            }
            Config config = model->strategyConfig();
            write(config, on);
            model->setStrategyConfig(config);
        });
        m_syncs.push_back([model = m_model, syncing = &m_syncing, box, read] { box->setChecked(read(model->strategyConfig())); });
    }

    // Segments (radio buttons), one per choice; none is checked when the
    // stored value is none of them.
    template <typename T>
    void segments(QFormLayout* form, const QString& title, std::vector<std::pair<QString, T>> choices,
                  std::function<T(const Config&)> read, std::function<void(Config&, T)> write, const QString& name) {
        auto* row = new QWidget;
        row->setObjectName(name);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* group = new QButtonGroup(row);
        std::vector<QRadioButton*> buttons;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            auto* button = new QRadioButton(choices[i].first, row);
            group->addButton(button, static_cast<int>(i));
            line->addWidget(button);
            buttons.push_back(button);
        }
        line->addStretch();
        form->addRow(title, row);
        QObject::connect(group, &QButtonGroup::idClicked, row, [model = m_model, syncing = &m_syncing, write, choices](int index) {
            Config config = model->strategyConfig();
            write(config, choices.at(static_cast<std::size_t>(index)).second);
            model->setStrategyConfig(config);
        });
        m_syncs.push_back([model = m_model, syncing = &m_syncing, group, buttons, choices, read] {
            const T stored = read(model->strategyConfig());
            group->setExclusive(false);
            for (std::size_t i = 0; i < choices.size(); ++i) {
                buttons[i]->setChecked(choices[i].second == stored);
            }
            group->setExclusive(true);
        });
    }

    // The Slippage segments: the standing choices plus the slippage stored,
    // so the one the back-test charges is always shown selected. The
    // buttons are made again only when the list of choices changes.
    void slippage(QFormLayout* form, const QString& title, const QString& name) {
        auto* row = new QWidget;
        row->setObjectName(name);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addStretch();
        auto* group = new QButtonGroup(row);
        form->addRow(title, row);
        auto shown = std::make_shared<std::vector<int>>();
        QObject::connect(group, &QButtonGroup::idClicked, row, [model = m_model](int bps) {
            Config config = model->strategyConfig();
            config.execution.slippageModel = slippageModelFromBps(bps);
            model->setStrategyConfig(config);
        });
        m_syncs.push_back([model = m_model, row, line, group, shown] {
            const int stored = slippageBps(model->strategyConfig().execution.slippageModel);
            const auto choices = slippageChoices(stored);
            std::vector<int> values;
            for (const auto& choice : choices) {
                values.push_back(choice.second);
            }
            if (values != *shown) {
                // The button clicked may be among these: it goes once its
                // click has been handled.
                for (auto* button : group->buttons()) {
                    group->removeButton(button);
                    line->removeWidget(button);
                    button->hide();
                    button->deleteLater();
                }
                for (std::size_t i = 0; i < choices.size(); ++i) {
                    auto* button = new QRadioButton(choices[i].first, row);
                    button->setObjectName(QStringLiteral("slippage%1").arg(choices[i].second));
                    group->addButton(button, choices[i].second);
                    line->insertWidget(static_cast<int>(i), button);
                    button->show();
                }
                *shown = values;
            }
            group->button(stored)->setChecked(true);
        });
    }

    template <typename T>
    void menu(QFormLayout* form, const QString& title, std::vector<std::pair<QString, T>> choices,
              std::function<T(const Config&)> read, std::function<void(Config&, T)> write, const QString& name) {
        auto* combo = new QComboBox;
        combo->setObjectName(name);
        for (const auto& choice : choices) {
            combo->addItem(choice.first);
        }
        form->addRow(title, combo);
        QObject::connect(combo, &QComboBox::activated, combo, [model = m_model, syncing = &m_syncing, write, choices](int index) {
            Config config = model->strategyConfig();
            write(config, choices.at(static_cast<std::size_t>(index)).second);
            model->setStrategyConfig(config);
        });
        m_syncs.push_back([model = m_model, syncing = &m_syncing, combo, choices, read] {
            const T stored = read(model->strategyConfig());
            int index = -1;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                if (choices[i].second == stored) {
                    index = static_cast<int>(i);
                }
            }
            combo->setCurrentIndex(index);
        });
    }

    // A number typed in the user's locale, committed when editing ends. What
    // `write` refuses (it returns an error text) is shown under the field and
    // the stored value stays.
    void number(QFormLayout* form, const QString& title, const QString& suffix, std::function<double(const Config&)> read,
                std::function<std::optional<QString>(Config&, double)> write, const QString& name) {
        auto* row = new QWidget;
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        auto* line = new QHBoxLayout;
        auto* field = new QLineEdit(row);
        field->setObjectName(name);
        field->setAlignment(Qt::AlignRight);
        field->setAccessibleName(title);
        line->addWidget(field, 1);
        if (!suffix.isEmpty()) {
            auto* unit = new QLabel(suffix, row);
            unit->setForegroundRole(QPalette::PlaceholderText);
            line->addWidget(unit);
        }
        column->addLayout(line);
        auto* problem = problemLine(column, row, name);
        form->addRow(title, row);
        auto show = [model = m_model, syncing = &m_syncing, field, read] { field->setText(localeNumberText(read(model->strategyConfig()))); };
        QObject::connect(field, &QLineEdit::editingFinished, field, [model = m_model, syncing = &m_syncing, field, problem, write, show] {
            const auto typed = parseLocaleNumber(field->text());
            std::optional<QString> refused;
            if (!typed) {
                refused = QObject::tr("“%1” is not a number.").arg(field->text());
            } else {
                Config config = model->strategyConfig();
                refused = write(config, *typed);
                if (!refused) {
                    model->setStrategyConfig(config);
                }
            }
            problem->setText(refused.value_or(QString()));
            problem->setVisible(refused.has_value());
            show();
        });
        m_syncs.push_back([field, show] {
            if (!field->hasFocus()) {
                show();
            }
        });
    }

private:
    PriceActionViewModel* m_model;
    std::vector<std::function<void()>>& m_syncs;
    const bool& m_syncing;
};

std::optional<QString> storeDecimal(Coding::Decimal& field, double value) {
    const auto decimal = decimalFromDouble(value);
    if (!decimal) {
        return QObject::tr("This number can't be stored.");
    }
    field = *decimal;
    return std::nullopt;
}

void presetSection(FormBuilder& build, QFormLayout* form, SignalKit::OptionConstraintPreset SignalKit::OptionExpressionConfig::*preset,
                   const char* prefix) {
    const auto name = [prefix](const char* field) { return QLatin1String(prefix) + QLatin1String(field); };
    auto of = [preset](const Config& c) -> const SignalKit::OptionConstraintPreset& { return c.optionExpression.*preset; };
    auto at = [preset](Config& c) -> SignalKit::OptionConstraintPreset& { return c.optionExpression.*preset; };
    build.toggle(form, QObject::tr("Prefer ITM"), [of](const Config& c) { return of(c).preferITM; },
                 [at](Config& c, bool v) { at(c).preferITM = v; }, name("PreferITM"));
    const auto deltaRange = [of](const Config& c) -> std::optional<QString> {
        return orderedRange(QStringLiteral("Delta"), of(c).deltaMin, of(c).deltaMax);
    };
    build.slider(form, QStringLiteral("Delta Min"), 0.1, 0.9, 0.05, [of](const Config& c) { return of(c).deltaMin; },
                 [at](Config& c, double v) { at(c).deltaMin = v; }, name("DeltaMin"), deltaRange);
    build.slider(form, QStringLiteral("Delta Max"), 0.2, 1.0, 0.05, [of](const Config& c) { return of(c).deltaMax; },
                 [at](Config& c, double v) { at(c).deltaMax = v; }, name("DeltaMax"), deltaRange);
    build.stepper(form, QObject::tr("DTE Min: "), 0, 30, 1, [of](const Config& c) { return int(of(c).dteMin); },
                  [at](Config& c, int v) { at(c).dteMin = v; }, name("DteMin"));
    build.stepper(form, QObject::tr("DTE Max: "), 1, 60, 1, [of](const Config& c) { return int(of(c).dteMax); },
                  [at](Config& c, int v) { at(c).dteMax = v; }, name("DteMax"));
}

} // namespace

PriceActionConfigView::PriceActionConfigView(PriceActionViewModel* model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("priceActionConfig"));
    auto* column = scrollingColumn(this);
    auto* content = column->parentWidget();
    FormBuilder build(model, m_syncs, m_syncing);

    // Strategy: the selection lives beside the configuration, not in it.
    auto* strategyForm = build.section(column, content, tr("Strategy"), "priceActionConfigStrategy");
    {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("priceActionConfigSelection"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* group = new QButtonGroup(row);
        for (std::size_t i = 0; i < allStrategySelections.size(); ++i) {
            auto* button = new QRadioButton(displayName(allStrategySelections[i]), row);
            group->addButton(button, static_cast<int>(i));
            line->addWidget(button);
        }
        line->addStretch();
        strategyForm->addRow(tr("Selection"), row);
        connect(group, &QButtonGroup::idClicked, this,
                [this](int index) { m_model->setStrategySelection(allStrategySelections.at(static_cast<std::size_t>(index))); });
        m_syncs.push_back([this, group] { group->button(static_cast<int>(m_model->strategySelection()))->setChecked(true); });
    }

    auto* breakout = build.section(column, content, tr("Breakout Acceptance"), "priceActionConfigBreakout");
    build.stepper(breakout, tr("Hold Candles: "), 1, 6, 1,
                  [](const Config& c) { return int(c.breakoutAcceptance.holdCandlesRequired); },
                  [](Config& c, int v) { c.breakoutAcceptance.holdCandlesRequired = v; }, "holdCandles");
    build.stepper(breakout, tr("Volume Lookback (min): "), 5, 60, 5,
                  [](const Config& c) { return int(c.breakoutAcceptance.volumeLookbackMinutes); },
                  [](Config& c, int v) { c.breakoutAcceptance.volumeLookbackMinutes = v; }, "volumeLookback");
    build.slider(breakout, QStringLiteral("Volume Accel"), 0.8, 2.0, 0.1,
                 [](const Config& c) { return c.breakoutAcceptance.volumeAccelMultiplier; },
                 [](Config& c, double v) { c.breakoutAcceptance.volumeAccelMultiplier = v; }, "volumeAccel");
    const auto fibRange = [](const Config& c) -> std::optional<QString> {
        return orderedRange(QStringLiteral("Pullback Fib"), c.breakoutAcceptance.pullbackFibMin,
                            c.breakoutAcceptance.pullbackFibMax);
    };
    build.slider(breakout, QStringLiteral("Pullback Fib Min"), 0.1, 0.6, 0.01,
                 [](const Config& c) { return c.breakoutAcceptance.pullbackFibMin; },
                 [](Config& c, double v) { c.breakoutAcceptance.pullbackFibMin = v; }, "pullbackFibMin", fibRange);
    build.slider(breakout, QStringLiteral("Pullback Fib Max"), 0.2, 0.8, 0.01,
                 [](const Config& c) { return c.breakoutAcceptance.pullbackFibMax; },
                 [](Config& c, double v) { c.breakoutAcceptance.pullbackFibMax = v; }, "pullbackFibMax", fibRange);
    build.toggle(breakout, tr("Reject Return Into Value"),
                 [](const Config& c) { return c.breakoutAcceptance.rejectReturnIntoValue; },
                 [](Config& c, bool v) { c.breakoutAcceptance.rejectReturnIntoValue = v; }, "rejectReturnIntoValue");
    build.stepper(breakout, tr("Time Stop Candles: "), 2, 20, 1,
                  [](const Config& c) { return int(c.breakoutAcceptance.timeStopCandles); },
                  [](Config& c, int v) { c.breakoutAcceptance.timeStopCandles = v; }, "breakoutTimeStop");

    auto* reversion = build.section(column, content, tr("Mean Reversion"), "priceActionConfigMeanReversion");
    build.slider(reversion, QStringLiteral("Extension ATR"), 0.5, 2.0, 0.1,
                 [](const Config& c) { return c.meanReversion.extensionATRMultiplier; },
                 [](Config& c, double v) { c.meanReversion.extensionATRMultiplier = v; }, "extensionATR");
    build.menu<SignalKit::MeanType>(
        reversion, tr("Mean Type"),
        {{tr("VWAP"), SignalKit::MeanType::vwap}, {tr("EMA20"), SignalKit::MeanType::ema20},
         {tr("EMA50"), SignalKit::MeanType::ema50}},
        [](const Config& c) { return c.meanReversion.meanType; },
        [](Config& c, SignalKit::MeanType v) { c.meanReversion.meanType = v; }, "meanType");
    build.toggle(reversion, tr("Rejection Candle Required"),
                 [](const Config& c) { return c.meanReversion.requiresRejectionCandle; },
                 [](Config& c, bool v) { c.meanReversion.requiresRejectionCandle = v; }, "rejectionCandle");
    build.toggle(reversion, tr("Micro Structure Break"),
                 [](const Config& c) { return c.meanReversion.microStructureBreakRequired; },
                 [](Config& c, bool v) { c.meanReversion.microStructureBreakRequired = v; }, "microStructureBreak");
    build.stepper(reversion, tr("Micro Lookback: "), 1, 10, 1,
                  [](const Config& c) { return int(c.meanReversion.microStructureLookback); },
                  [](Config& c, int v) { c.meanReversion.microStructureLookback = v; }, "microLookback");
    build.slider(reversion, QStringLiteral("Wick/Body Ratio"), 0.5, 3.0, 0.1,
                 [](const Config& c) { return c.meanReversion.rejectionWickToBodyRatio; },
                 [](Config& c, double v) { c.meanReversion.rejectionWickToBodyRatio = v; }, "wickBodyRatio");
    build.stepper(reversion, tr("Time Stop Candles: "), 2, 20, 1,
                  [](const Config& c) { return int(c.meanReversion.timeStopCandles); },
                  [](Config& c, int v) { c.meanReversion.timeStopCandles = v; }, "meanReversionTimeStop");

    auto* risk = build.section(column, content, tr("Risk"), "priceActionConfigRisk");
    build.number(risk, QStringLiteral("Account Equity"), {}, [](const Config& c) { return c.risk.accountEquity.toDouble(); },
                 [](Config& c, double v) { return storeDecimal(c.risk.accountEquity, v); }, "accountEquity");
    build.number(risk, QStringLiteral("Max Risk %"), QStringLiteral("%"),
                 [](const Config& c) { return riskPercentShown(c.risk.maxRiskPctPerTrade); },
                 [](Config& c, double v) -> std::optional<QString> {
                     const auto fraction = riskFractionFromPercent(v);
                     if (!fraction) {
                         return QObject::tr("Max Risk % must be between %1 and %2.")
                             .arg(QLocale().toString(minRiskPercent), QLocale().toString(maxRiskPercent));
                     }
                     c.risk.maxRiskPctPerTrade = *fraction;
                     return std::nullopt;
                 },
                 "maxRiskPercent");
    build.slider(risk, QStringLiteral("Target 1 RR"), 0.5, 4.0, 0.1, [](const Config& c) { return c.risk.target1RR; },
                 [](Config& c, double v) { c.risk.target1RR = v; }, "target1RR");
    build.slider(risk, QStringLiteral("Target 2 RR"), 1.0, 6.0, 0.1, [](const Config& c) { return c.risk.target2RR; },
                 [](Config& c, double v) { c.risk.target2RR = v; }, "target2RR");

    auto* execution = build.section(column, content, tr("Execution"), "priceActionConfigExecution");
    build.segments<SignalKit::Timeframe>(
        execution, tr("Timeframe"),
        {{QStringLiteral("1m"), SignalKit::Timeframe::m1}, {QStringLiteral("5m"), SignalKit::Timeframe::m5},
         {QStringLiteral("15m"), SignalKit::Timeframe::m15}},
        [](const Config& c) { return c.execution.timeframe; },
        [](Config& c, SignalKit::Timeframe v) { c.execution.timeframe = v; }, "timeframe");
    build.slippage(execution, tr("Slippage"), "slippage");
    build.toggle(execution, tr("Require Tight Spread"), [](const Config& c) { return c.execution.requireTightSpread; },
                 [](Config& c, bool v) { c.execution.requireTightSpread = v; }, "requireTightSpread");

    auto* expression = build.section(column, content, tr("Option Expression"), "priceActionConfigOptionExpression");
    build.segments<SignalKit::RiskProfile>(
        expression, tr("Risk Profile"),
        {{tr("Safe"), SignalKit::RiskProfile::safe}, {tr("Aggressive"), SignalKit::RiskProfile::aggressive}},
        [](const Config& c) { return c.optionExpression.defaultRiskProfile; },
        [](Config& c, SignalKit::RiskProfile v) { c.optionExpression.defaultRiskProfile = v; }, "riskProfile");
    build.toggle(expression, tr("Use Debit Spreads (Mean Reversion)"),
                 [](const Config& c) { return c.optionExpression.useDebitSpreadsForMeanReversion; },
                 [](Config& c, bool v) { c.optionExpression.useDebitSpreadsForMeanReversion = v; }, "debitSpreads");

    presetSection(build, build.section(column, content, tr("Breakout Option Preset"), "priceActionConfigBreakoutPreset"),
                  &SignalKit::OptionExpressionConfig::breakout, "breakoutPreset");
    presetSection(build,
                  build.section(column, content, tr("Mean Reversion Option Preset"), "priceActionConfigReversionPreset"),
                  &SignalKit::OptionExpressionConfig::meanReversion, "reversionPreset");

    auto* backtest = build.section(column, content, tr("Backtest"), "priceActionConfigBacktest");
    build.menu<SignalKit::EntryFillRule>(
        backtest, tr("Entry Fill"),
        {{tr("Next Bar Open"), SignalKit::EntryFillRule::nextBarOpen}, {tr("Mid"), SignalKit::EntryFillRule::mid}},
        [](const Config& c) { return c.backtest.entryFill; },
        [](Config& c, SignalKit::EntryFillRule v) { c.backtest.entryFill = v; }, "entryFill");
    build.menu<SignalKit::ExitFillRule>(
        backtest, tr("Exit Fill"),
        {{tr("Next Bar Open"), SignalKit::ExitFillRule::nextBarOpen}, {tr("Mid"), SignalKit::ExitFillRule::mid}},
        [](const Config& c) { return c.backtest.exitFill; },
        [](Config& c, SignalKit::ExitFillRule v) { c.backtest.exitFill = v; }, "exitFill");
    build.number(backtest, QStringLiteral("Starting Equity"), {},
                 [](const Config& c) { return c.backtest.startingEquity.toDouble(); },
                 [](Config& c, double v) { return storeDecimal(c.backtest.startingEquity, v); }, "startingEquity");

    auto* reset = new QPushButton(tr("Reset to Defaults"), content);
    reset->setObjectName(QStringLiteral("priceActionConfigReset"));
    column->addWidget(reset, 0, Qt::AlignLeft);
    column->addStretch();
    connect(reset, &QPushButton::clicked, this, &PriceActionConfigView::requestReset);
    connect(model, &PriceActionViewModel::changed, this, &PriceActionConfigView::sync);
    sync();
}

void PriceActionConfigView::sync() {
    m_syncing = true;
    for (const auto& follow : m_syncs) {
        follow();
    }
    m_syncing = false;
}

void PriceActionConfigView::requestReset() {
    if (m_confirmation) {
        return;
    }
    auto* dialog = new QMessageBox(QMessageBox::Warning, tr("Reset every setting to its default?"),
                                   tr("Reset every setting to its default?"), QMessageBox::NoButton, this);
    dialog->setObjectName(QStringLiteral("priceActionResetConfirmation"));
    dialog->setInformativeText(tr("Your strategy, risk, execution and backtest settings will be replaced."));
    auto* confirm = dialog->addButton(tr("Reset to Defaults"), QMessageBox::DestructiveRole);
    dialog->addButton(QMessageBox::Cancel);
    dialog->setDefaultButton(QMessageBox::Cancel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation = dialog;
    connect(dialog, &QMessageBox::finished, this, [this, dialog, confirm] {
        m_confirmation = nullptr;
        if (dialog->clickedButton() == confirm) {
            m_model->setStrategyConfig(SignalKit::StrategyConfig::defaultMVP());
        }
    });
    dialog->open();
}

} // namespace Corvak

#include "moc_PriceActionConfigView.cpp"
