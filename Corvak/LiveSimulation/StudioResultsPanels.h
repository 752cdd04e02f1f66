// The studio's result panels, each rebuilt from the studio whenever what it
// shows changes:
// - LiveSimMetricsStrip: one line per preset with results (name, equity,
//   P&L, return, win rate, wins/losses), or the starting capital and four
//   placeholders before any results;
// - MetricsPanelView: the starting capital, a summary card per preset with a
//   "Copy Portfolio Metrics" action (the card's context menu), or a
//   placeholder card, and the footnote on realized and unrealized P&L;
// - TradeLogView: "Trade Log" with the count, then the closed trades newest
//   first as expandable rows, or "No Trades Yet";
// - StrategyChecklistView: the preset picker (bound to the studio's focus
//   preset), the "<met> of <total> met" counter and a disclosure row per gate,
//   or the hint to select a preset.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace Corvak {

class LiveSimulationStudioViewModel;

class LiveSimMetricsStrip final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit LiveSimMetricsStrip(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);
    void themeDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    // As tall as its figures in the current fonts, labels and values both.
    void fitHeight();
    LiveSimulationStudioViewModel* m_studio;
    QWidget* m_row = nullptr;
};

class MetricsPanelView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit MetricsPanelView(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);
    void themeDidChange() override;
    // Puts the preset's plain-text report on the clipboard.
    void copyPortfolioMetrics(const QString& presetName);

private:
    void rebuild();
    LiveSimulationStudioViewModel* m_studio;
    QVBoxLayout* m_column;
};

class TradeLogView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit TradeLogView(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    void rebuild();
    LiveSimulationStudioViewModel* m_studio;
    QVBoxLayout* m_column;
};

class StrategyChecklistView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit StrategyChecklistView(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    void rebuild();
    LiveSimulationStudioViewModel* m_studio;
    QVBoxLayout* m_column;
};

} // namespace Corvak
