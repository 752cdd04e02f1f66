// The document of a stock-research study: where its pipeline stands (status,
// progress, the last event, the failure), the four actions (continue with
// resume, final or paper, and show the study folder), and the evidence the
// study's display file holds: the research verdict with its measures, the
// feature-family comparison, and the signal observations of one symbol and
// session with the close, the decisions, one rate-of-change indicator and a
// table of every observation and its reason.
//
// The studio hands in the run record, the loaded artifact folder (absent
// while it loads), the events and its running flag, and rebuilds the page on
// every change; the reader's choices of symbol, session, indicator and table
// row live as long as the view and survive those rebuilds. The document reads
// no file and starts nothing: a continue button only asks the studio, which
// pre-fills the launch sheet for the user to confirm. Every text it shows is
// computed by StockResearchDocumentModel. UI thread only.
#pragma once

#include "AlgorithmStudioKit/LaunchConfigurations.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/StockResearchDocumentModel.h"
#include "Corvak/Persistence/AlgorithmRunRecord.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QScrollArea;
class QTableView;
class QVBoxLayout;

namespace Corvak {

class StudioLabel;

class StockResearchDocumentView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // Shows a folder in the desktop's file manager; the studio's file
    // revealer unless a test gives its own.
    using FolderRevealer = std::function<void(const std::string& folder)>;

    explicit StockResearchDocumentView(QWidget* parent = nullptr, FolderRevealer reveal = {});

    void show(const AlgorithmRunRecord& run, const std::optional<AlgorithmStudioKit::RunArtifactsSnapshot>& snapshot,
              const std::vector<AlgorithmStudioKit::AlgorithmEvent>& events, bool isRunning);

    const AlgorithmStudioKit::StockResearchChoice& choice() const { return m_choice; }
    AlgorithmStudioKit::StockResearchEvidence evidence() const;

    // Asks the studio to continue this study with the stage.
    void continueStage(AlgorithmStudioKit::StockResearchStage stage);
    // Shows the study folder in the file manager.
    void openStudyFolder();

signals:
    void continueRequested(AlgorithmStudioKit::StockResearchStage stage);

private:
    void rebuild();
    QWidget* headerSection(QWidget* parent);
    QWidget* verdictSection(const AlgorithmStudioKit::StockResearchSnapshot& research, QWidget* parent);
    QWidget* familySection(const AlgorithmStudioKit::StockResearchSnapshot& research, QWidget* parent);
    QWidget* signalSection(const AlgorithmStudioKit::StockResearchSnapshot& research, QWidget* parent);
    // Redraws what the reader's choices decide, keeping the pickers in place.
    void refreshEvidence();
    void refreshReason();

    FolderRevealer m_reveal;
    std::optional<AlgorithmRunRecord> m_run;
    std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> m_snapshot;
    std::vector<AlgorithmStudioKit::AlgorithmEvent> m_events;
    bool m_isRunning = false;

    AlgorithmStudioKit::StockResearchChoice m_choice;
    bool m_tableExpanded = false;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
    QComboBox* m_symbolPicker = nullptr;
    QComboBox* m_sessionPicker = nullptr;
    QComboBox* m_indicatorPicker = nullptr;
    QVBoxLayout* m_charts = nullptr;
    QTableView* m_signalTable = nullptr;
    QVBoxLayout* m_reasonRow = nullptr;
    std::vector<AlgorithmStudioKit::StockResearchSignal> m_shownSignals;
};

} // namespace Corvak
