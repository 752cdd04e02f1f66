// The root of the Live Simulation section. It takes the studio's state holder
// from the window's FeatureStateStore, making it there on the first showing
// (when a studio can be made; until then it shows the loading state), and
// reuses it afterwards, so showing the section again never resets the
// user's symbol, dates, capital, risk, presets or chart. It shows:
// - "Loading Live Simulation Studio…" until the state holder exists;
// - "Live Simulation Unavailable" with the store's error when the
//   simulation store cannot be opened;
// - otherwise the workspace, the trades sheet while its flag is set, and the
//   parameter optimisation sheet while the studio's showOptimization is set
//   (closing either sheet clears its flag).
//
// It also carries the run-history actions of the configuration form: the
// export of the last historical run (prepared by the studio, then saved
// where the user chooses, atomically, with the outcome in the status line;
// a saved file is then shown selected in the desktop's file manager),
// the import of the import folder's exports, and the path-clearance A/B run.
// Each showing lists the import folder again and reloads the runs imported
// earlier.
//
// section() wraps it in the Schwab connection gate ("Live Simulation",
// required) for the main window.
#pragma once

#include "Corvak/Persistence/FileRevealer.h"
#include "LiveSimStudioKit/HistoricalTradeExport.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QStackedLayout;

namespace Corvak {

class FeatureStateStore;
class LiveSimMacWorkspace;
class LiveSimulationStudioViewModel;
class ParameterOptimizationView;

class LiveSimulationStudioView final : public QWidget {
    Q_OBJECT

public:
    // Makes the state holder; null when it cannot be made yet (no Schwab
    // sign-in service).
    using StudioFactory = std::function<std::shared_ptr<LiveSimulationStudioViewModel>()>;

    LiveSimulationStudioView(FeatureStateStore* featureState, StudioFactory makeStudio, QWidget* parent = nullptr);
    ~LiveSimulationStudioView() override;

    // The gated section for the window that `parent` belongs to.
    static QWidget* section(QWidget* parent);

    LiveSimulationStudioViewModel* studio() const;
    LiveSimMacWorkspace* workspace() const { return m_workspace; }
    ParameterOptimizationView* optimizationSheet() const;
    QDialog* optimizationDialog() const;

    // The trades sheet, presented while the flag is set (the workspace's
    // "Trade History" button sets it; "Done" or closing the sheet clears it).
    bool showTradesSheet() const { return m_showTradesSheet; }
    void setShowTradesSheet(bool shown);
    QDialog* tradesDialog() const;

    // Runs on every showing: makes the state holder when it is missing, then
    // lists the import folder and reloads the runs imported earlier.
    void prepareStudio();

    // Asks where an export goes, given the proposed file name and the file
    // filter; an empty path means the user cancelled. A save dialog unless
    // replaced.
    using SavePathChooser =
        std::function<QString(QWidget* parent, const QString& proposedName, const QString& filter)>;
    void setSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }
    // Shows a saved export selected in the desktop's file manager; the
    // session bus's file manager unless replaced.
    void setFileRevealer(FileRevealer revealer) { m_revealer = std::move(revealer); }

    // Prepares the last historical run's file in `format` and saves it where
    // the user chooses. Ignored while an export is being prepared.
    void startHistoricalExport(LiveSimStudioKit::HistoricalTradeExportFormat format);
    bool isPreparingExport() const { return m_isPreparingExport; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void attach(LiveSimulationStudioViewModel* studio);
    void selectContent();
    void syncOptimizationSheet();
    void syncTradesSheet();
    void wireConfigurationForm();
    void syncRunHistory();
    void finishExport(const LiveSimStudioKit::HistoricalTradeExportFile& file);

    FeatureStateStore* m_featureState;
    StudioFactory m_makeStudio;
    QStackedLayout* m_stack;
    QWidget* m_loading;
    QWidget* m_unavailable;
    QLabel* m_unavailableText;
    QPointer<LiveSimulationStudioViewModel> m_attached;
    LiveSimMacWorkspace* m_workspace = nullptr;
    QPointer<QDialog> m_optimizationDialog;
    bool m_showTradesSheet = false;
    QPointer<QDialog> m_tradesDialog;
    SavePathChooser m_chooseSavePath;
    FileRevealer m_revealer;
    bool m_isPreparingExport = false;
    Concurrency::TaskOwner m_exportTask;
};

} // namespace Corvak
