// The configuration form's conversions between what a field shows and what it
// stores, by table, and the form over a state holder: typed values in the
// user's locale, refused values, stored values outside a control's range
// left alone, and the reset after its confirmation.
#include "Corvak/PriceAction/PriceActionConfigView.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "signals/config/RiskConfig.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using SignalKit::SlippageModel;

class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

TEST(PriceActionConfigConversions, MaxRiskShowsPercentOfTheStoredFractionWithinItsBounds) {
    struct Case {
        const char* stored;
        double shown;
    };
    for (const Case c : {Case{"0.005", 0.5}, Case{"0.05", 5}, Case{"0.015", 1.5}, Case{"1.5", 150}, Case{"0", 0}}) {
        EXPECT_DOUBLE_EQ(riskPercentShown(SignalKit::decimalLiteral(c.stored)), c.shown) << c.stored;
    }
    struct Typed {
        double percent;
        std::optional<double> stored;
    };
    for (const Typed c : {Typed{2, 0.02}, Typed{1.5, 0.015}, Typed{0.1, 0.001}, Typed{100, 1.0}, Typed{0.05, std::nullopt},
                          Typed{150, std::nullopt}, Typed{-1, std::nullopt}, Typed{std::nan(""), std::nullopt}}) {
        const auto fraction = riskFractionFromPercent(c.percent);
        ASSERT_EQ(fraction.has_value(), c.stored.has_value()) << c.percent;
        if (fraction) {
            EXPECT_DOUBLE_EQ(fraction->toDouble(), *c.stored) << c.percent;
        }
    }
}

TEST(PriceActionConfigConversions, SlippageIsBasisPointsWithZeroMeaningNone) {
    struct Case {
        SlippageModel model;
        int bps;
    };
    for (const Case c : {Case{SlippageModel::none(), 0}, Case{SlippageModel::fixedBps(0), 0},
                         Case{SlippageModel::fixedBps(3), 3}, Case{SlippageModel::fixedBps(20), 20}}) {
        EXPECT_EQ(slippageBps(c.model), c.bps);
    }
    EXPECT_EQ(slippageModelFromBps(0), SlippageModel::none());
    EXPECT_EQ(slippageModelFromBps(10), SlippageModel::fixedBps(10));
}

TEST(PriceActionConfigConversions, TypedNumbersReadInTheUsersLocale) {
    {
        LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(parseLocaleNumber(QStringLiteral("1,5")), 1.5);
        EXPECT_EQ(localeNumberText(100000), "100000");
        EXPECT_EQ(localeNumberText(0.5), "0,5");
    }
    LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(parseLocaleNumber(QStringLiteral(" 2.25 ")), 2.25);
    EXPECT_EQ(parseLocaleNumber(QStringLiteral("-50000")), -50000);
    EXPECT_FALSE(parseLocaleNumber(QStringLiteral("abc")).has_value());
    EXPECT_FALSE(parseLocaleNumber(QString()).has_value());
}

class PriceActionConfigViewTest : public ::testing::Test {
protected:
    void SetUp() override { view.show(); }

    template <typename T = QWidget>
    T* find(const QString& name) {
        auto* widget = view.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    void type(const QString& field, const QString& text) {
        auto* edit = find<QLineEdit>(field);
        edit->setText(text);
        emit edit->editingFinished();
    }

    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    PriceActionViewModel model;
    PriceActionConfigView view{&model};
};

TEST_F(PriceActionConfigViewTest, TypedRiskAndEquityAreStoredAndRefusedValuesLeaveTheStoredOne) {
    EXPECT_EQ(find<QLineEdit>("maxRiskPercent")->text(), "5");
    type("maxRiskPercent", "2");
    EXPECT_DOUBLE_EQ(model.strategyConfig().risk.maxRiskPctPerTrade.toDouble(), 0.02);
    EXPECT_FALSE(find<QLabel>("maxRiskPercentProblem")->isVisible());

    for (const char* refused : {"150", "0.01", "lots"}) {
        type("maxRiskPercent", QString::fromLatin1(refused));
        EXPECT_DOUBLE_EQ(model.strategyConfig().risk.maxRiskPctPerTrade.toDouble(), 0.02) << refused;
        EXPECT_TRUE(find<QLabel>("maxRiskPercentProblem")->isVisible()) << refused;
        EXPECT_EQ(find<QLineEdit>("maxRiskPercent")->text(), "2") << refused;
    }

    type("accountEquity", "-2500.5");
    EXPECT_DOUBLE_EQ(model.strategyConfig().risk.accountEquity.toDouble(), -2500.5);
    type("startingEquity", "0");
    EXPECT_DOUBLE_EQ(model.strategyConfig().backtest.startingEquity.toDouble(), 0);
}

TEST_F(PriceActionConfigViewTest, AStoredRiskOutsideItsBoundsIsShownAsItIsAndKept) {
    auto config = model.strategyConfig();
    config.risk.maxRiskPctPerTrade = SignalKit::decimalLiteral("1.5");
    model.setStrategyConfig(config);
    EXPECT_EQ(find<QLineEdit>("maxRiskPercent")->text(), "150");
    // Editing another field writes that field alone.
    type("accountEquity", "5000");
    EXPECT_EQ(model.strategyConfig().risk.maxRiskPctPerTrade, SignalKit::decimalLiteral("1.5"));
}

TEST_F(PriceActionConfigViewTest, SlippageShowsTheChargedChoiceSelectedAndStoresNoneForZero) {
    const auto segments = [&] {
        QStringList texts;
        QString checked;
        for (auto* button : find("slippage")->findChildren<QRadioButton*>()) {
            if (button->isVisible()) {
                texts << button->text();
                if (button->isChecked()) {
                    checked = button->text();
                }
            }
        }
        return std::pair{texts, checked};
    };
    // The starting preset charges 3 bps: that choice is there and selected.
    EXPECT_EQ(model.strategyConfig().execution.slippageModel, SlippageModel::fixedBps(3));
    EXPECT_EQ(segments(), (std::pair{QStringList{"None", "3 bps", "5 bps", "10 bps", "20 bps"}, QStringLiteral("3 bps")}));
    find<QRadioButton>("slippage10")->click();
    EXPECT_EQ(model.strategyConfig().execution.slippageModel, SlippageModel::fixedBps(10));
    EXPECT_EQ(segments().second, "10 bps");
    find<QRadioButton>("slippage0")->click();
    EXPECT_EQ(model.strategyConfig().execution.slippageModel, SlippageModel::none());
    EXPECT_EQ(segments().second, "None");
    find<QRadioButton>("slippage3")->click();
    EXPECT_EQ(model.strategyConfig().execution.slippageModel, SlippageModel::fixedBps(3));

    // Any other stored slippage (a loaded configuration) shows as its own
    // choice, selected, until another is picked.
    auto config = model.strategyConfig();
    config.execution.slippageModel = SlippageModel::fixedBps(7);
    model.setStrategyConfig(config);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(segments(),
              (std::pair{QStringList{"None", "3 bps", "5 bps", "7 bps", "10 bps", "20 bps"}, QStringLiteral("7 bps")}));
    find<QRadioButton>("slippage5")->click();
    EXPECT_EQ(model.strategyConfig().execution.slippageModel, SlippageModel::fixedBps(5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(segments(), (std::pair{QStringList{"None", "3 bps", "5 bps", "10 bps", "20 bps"}, QStringLiteral("5 bps")}));
}

TEST_F(PriceActionConfigViewTest, AStepperShowsAStoredValueBelowItsRangeAndMovesIntoIt) {
    // The starting breakout preset holds DTE max 0, below the stepper's 1...60.
    auto* row = find("breakoutPresetDteMax");
    EXPECT_EQ(row->findChild<QLabel*>()->text(), "DTE Max: 0");
    EXPECT_EQ(model.strategyConfig().optionExpression.breakout.dteMax, 0);
    row->findChild<QToolButton*>("increment")->click();
    EXPECT_EQ(model.strategyConfig().optionExpression.breakout.dteMax, 1);
    EXPECT_EQ(row->findChild<QLabel*>()->text(), "DTE Max: 1");
    EXPECT_FALSE(row->findChild<QToolButton*>("decrement")->isEnabled());
}

// A lower bound moved above its upper one (or the upper below the lower) is
// refused in words and the slider goes back; a move that keeps the order is
// stored and clears the message.
TEST_F(PriceActionConfigViewTest, ARangeSliderRefusesAMinimumAboveItsMaximum) {
    struct Case {
        const char* slider;
        double (*stored)(const SignalKit::StrategyConfig&);
    };
    const Case cases[] = {
        {"pullbackFibMin", [](const SignalKit::StrategyConfig& c) { return c.breakoutAcceptance.pullbackFibMin; }},
        {"pullbackFibMax", [](const SignalKit::StrategyConfig& c) { return c.breakoutAcceptance.pullbackFibMax; }},
        {"breakoutPresetDeltaMin", [](const SignalKit::StrategyConfig& c) { return c.optionExpression.breakout.deltaMin; }},
        {"breakoutPresetDeltaMax", [](const SignalKit::StrategyConfig& c) { return c.optionExpression.breakout.deltaMax; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        auto* bar = find<QSlider>(QString::fromLatin1(c.slider));
        auto* problem = find<QLabel>(QString::fromLatin1(c.slider) + QStringLiteral("Problem"));
        ASSERT_TRUE(bar && problem);
        const bool isMinimum = QString::fromLatin1(c.slider).endsWith(QStringLiteral("Min"));
        // Ranges narrower than either slider's travel.
        auto narrow = model.strategyConfig();
        narrow.breakoutAcceptance.pullbackFibMin = 0.3;
        narrow.breakoutAcceptance.pullbackFibMax = 0.4;
        narrow.optionExpression.breakout.deltaMin = 0.3;
        narrow.optionExpression.breakout.deltaMax = 0.5;
        model.setStrategyConfig(narrow);
        const auto before = model.strategyConfig();
        const int start = bar->value();
        // The far end of the slider crosses the other bound of the pair.
        bar->setValue(isMinimum ? bar->maximum() : bar->minimum());
        EXPECT_EQ(model.strategyConfig(), before);
        EXPECT_TRUE(problem->isVisible());
        EXPECT_TRUE(problem->text().contains(QStringLiteral("can't be above"))) << problem->text().toStdString();
        EXPECT_EQ(bar->value(), start);

        bar->setValue(start + (isMinimum ? -1 : 1));
        EXPECT_NE(c.stored(model.strategyConfig()), c.stored(before));
        EXPECT_FALSE(problem->isVisible());
        model.setStrategyConfig(before);
    }
}

TEST_F(PriceActionConfigViewTest, ResetReplacesTheConfigurationOnlyAfterConfirmationAndKeepsTheSelection) {
    model.setStrategySelection(StrategySelection::both);
    const auto before = model.strategyConfig();
    view.requestReset();
    ASSERT_NE(view.resetConfirmation(), nullptr);
    view.resetConfirmation()->button(QMessageBox::Cancel)->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.resetConfirmation() == nullptr; }));
    EXPECT_EQ(model.strategyConfig(), before);

    find<QPushButton>("priceActionConfigReset")->click();
    ASSERT_NE(view.resetConfirmation(), nullptr);
    for (auto* button : view.resetConfirmation()->buttons()) {
        if (button->text() == "Reset to Defaults") {
            button->click();
        }
    }
    EXPECT_EQ(model.strategyConfig(), SignalKit::StrategyConfig::defaultMVP());
    EXPECT_EQ(model.strategySelection(), StrategySelection::both);
    EXPECT_EQ(find("holdCandles")->findChild<QLabel*>()->text(), "Hold Candles: 2");
    EXPECT_EQ(find<QLineEdit>("maxRiskPercent")->text(), "0.5");
}

} // namespace
