// The Signals tab's rows: one expandable row per signal of the last
// evaluation, newest first.
//
// - signalRowContent() says what a row shows: the side with its tone, the
//   engine, the New York time, the state, the confidence, and the detail
//   lines (trigger, entry, stop, every target in order, then the reasons).
// - SignalStateLabel shows a state as its symbol and text in the state's
//   colour from the theme: Candidate (clock, warning), Confirmed (sealed
//   check, success), Invalidated (octagon cross, error).
// - PriceActionSignalRow is the row: the header is the disclosure's button
//   (click, Space or Enter shows or hides the detail), collapsed at first.
// - PriceActionSignalList holds the rows in a scroll area; the signals come
//   in ascending time and the rows run the other way.
//
// Fonts and colours come from the theme in force and follow its changes.
#pragma once

#include "LiveSimStudioKit/MarketTone.h"
#include "PeloxComponents/Theme/Themed.h"
#include "signals/signal/TradeSignal.h"

#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QMouseEvent;
class QToolButton;
class QVBoxLayout;

namespace Corvak {

class MarketToneLabel;

struct SignalRowContent {
    QString side;
    LiveSimStudioKit::MarketTone sideTone = LiveSimStudioKit::MarketTone::neutral;
    QString strategy;
    QString time;
    QString confidence;
    QString confidenceAccessibleName;
    // Trigger, Entry, Stop, then one line per target (its label verbatim and
    // its price).
    std::vector<std::pair<QString, QString>> lines;
    // Shown under "Reasons"; no heading when empty.
    QStringList reasons;
};

SignalRowContent signalRowContent(const SignalKit::TradeSignal& signal);

// The state's symbol name ("clock", "checkmark.seal.fill", "xmark.octagon").
QString signalStateSymbol(SignalKit::SignalState state);

class SignalStateLabel final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit SignalStateLabel(SignalKit::SignalState state, QWidget* parent = nullptr);

    SignalKit::SignalState state() const { return m_state; }
    QString text() const;
    // The state's colour in the theme in force.
    QColor stateColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    SignalKit::SignalState m_state;
};

class PriceActionSignalRow final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit PriceActionSignalRow(const SignalKit::TradeSignal& signal, QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QWidget* detail() const { return m_detail; }

    void themeDidChange() override;

signals:
    void expandedChanged(bool expanded);

protected:
    // A click anywhere on the header shows or hides the detail.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle();

    bool m_expanded = false;
    QToolButton* m_toggle;
    MarketToneLabel* m_side;
    QLabel* m_strategy;
    QLabel* m_time;
    QLabel* m_confidence;
    QWidget* m_detail;
    std::vector<QLabel*> m_lineTitles;
    std::vector<QLabel*> m_lineValues;
    QLabel* m_reasonsHeading = nullptr;
    std::vector<QLabel*> m_reasonIcons;
    std::vector<QLabel*> m_reasonTexts;
};

class PriceActionSignalList final : public QScrollArea {
    Q_OBJECT
public:
    explicit PriceActionSignalList(QWidget* parent = nullptr);

    // The signals in evaluation order (ascending time).
    void setSignals(const std::vector<SignalKit::TradeSignal>& tradeSignals);
    const std::vector<PriceActionSignalRow*>& rows() const { return m_rows; }

private:
    QVBoxLayout* m_column;
    std::vector<SignalKit::TradeSignal> m_shown;
    std::vector<PriceActionSignalRow*> m_rows;
};

} // namespace Corvak
