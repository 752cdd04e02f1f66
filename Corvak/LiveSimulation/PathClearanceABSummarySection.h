// One path-clearance A/B result in the configuration form: which run it was
// (preset, timeframe, when it ran, its range), the treatment-minus-baseline
// deltas of P&L, win rate and trades, a warning when neither side placed a
// mean-reversion order (so the comparison cannot show the stage's effect),
// each side's details behind a collapsed disclosure, and a button that copies
// the whole result as plain text ("Copied" for 1.6 seconds after a press).
#pragma once

#include "LiveSimStudioKit/PathClearanceABResult.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QPushButton;
class QTimer;

namespace Corvak {

class PathClearanceABSummarySection final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit PathClearanceABSummarySection(const LiveSimStudioKit::PathClearanceABResult& result,
                                           QWidget* parent = nullptr);

    bool didCopy() const { return m_didCopy; }
    void copySummary();

    void themeDidChange() override;

private:
    void showCopyState();

    LiveSimStudioKit::PathClearanceABResult m_result;
    QPushButton* m_copy;
    QTimer* m_copiedTimer;
    bool m_didCopy = false;
};

} // namespace Corvak
