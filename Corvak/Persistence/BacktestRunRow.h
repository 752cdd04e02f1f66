// One saved run in the history list: its version label with the total return
// in its market tone, the ticker and save date, and the summary line; a
// trailing delete button stands in for the swipe action of touch screens.
// BacktestRunDetails is what the row discloses: annualized return, profit
// factor, final equity and, when there are any, the notes.
#pragma once

#include "Corvak/Persistence/BacktestRun.h"
#include "PeloxComponents/Theme/ThemeStyles.h"

#include <QWidget>

#include <optional>

class QToolButton;

namespace Corvak {

class BacktestRunRow : public QWidget {
    Q_OBJECT

public:
    explicit BacktestRunRow(const BacktestRun& run, QWidget* parent = nullptr);
    QToolButton* deleteButton() const { return m_delete; }

signals:
    void deleteRequested();

private:
    QToolButton* m_delete;
};

class BacktestRunDetails : public QWidget {
    Q_OBJECT

public:
    explicit BacktestRunDetails(const BacktestRun& run, QWidget* parent = nullptr);
};

// The theme's text style a figure's market tone is written in (the theme's
// success or error colour, which read on its grounds); none for neutral.
std::optional<PeloxComponents::ThemeTextStyle> toneStyle(double value);

} // namespace Corvak
