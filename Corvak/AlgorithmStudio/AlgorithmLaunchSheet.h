// The modal sheet from which a run is launched: the form of one launch kind
// bound to the coordinator's launch values, "Cancel", and the launch button,
// enabled only for launchable values and never while a run is active. The
// launch starts the run through the coordinator and closes the sheet at once;
// progress then shows in the studio, not here. A back-test without candles
// keeps its button off and says beside it to fetch candles first.
#pragma once

#include "AlgorithmStudioKit/LaunchRules.h"

#include <QDialog>

class QPushButton;

namespace Corvak {
class StudioLabel;
}

namespace Corvak {

class AlgorithmRunCoordinator;
class StockResearchLaunchForm;

class AlgorithmLaunchSheet : public QDialog {
    Q_OBJECT
public:
    AlgorithmLaunchSheet(AlgorithmStudioKit::AlgorithmLaunchKind kind, AlgorithmRunCoordinator& coordinator,
                         QWidget* parent = nullptr);

    bool canLaunch() const;
    // The sentence beside the buttons while the launch is blocked; empty otherwise.
    QString blockedHint() const;
    QString launchButtonTitle() const;
    QWidget* form() const { return m_form; }
    void launch();

private:
    void refreshButton();
    AlgorithmStudioKit::LaunchSheetInputs inputs() const;

    AlgorithmStudioKit::AlgorithmLaunchKind m_kind;
    AlgorithmRunCoordinator& m_coordinator;
    QWidget* m_form = nullptr;
    QPushButton* m_launch = nullptr;
    StudioLabel* m_blockedHint = nullptr;
    bool m_stockConfigurationReady = false;
};

} // namespace Corvak
