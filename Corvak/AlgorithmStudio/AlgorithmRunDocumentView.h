// The document of one run: a header (title, status, kind, symbol, dates, live
// progress, failure), then, once the artifact folder is loaded, the summary
// board, the main chart (close prices of a candle fetch, equity against the
// benchmark of a back-test), the largest metrics, the run's progress, the
// daily ranges of a candle fetch and the text metrics. It is rebuilt from its
// inputs whenever they change and keeps no state of its own. A stock-research
// study is shown by its own document instead, which keeps the reader's
// choices while this view shows the same kind of run.
#pragma once

#include "AlgorithmStudioKit/LaunchConfigurations.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "Corvak/Persistence/AlgorithmRunRecord.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>
#include <vector>

class QVBoxLayout;

namespace Corvak {

class StockResearchDocumentView;

class AlgorithmRunDocumentView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AlgorithmRunDocumentView(QWidget* parent = nullptr);

    void show(const AlgorithmRunRecord& run, const std::optional<AlgorithmStudioKit::AlgorithmRunSummary>& summary,
              const std::optional<AlgorithmStudioKit::RunArtifactsSnapshot>& snapshot,
              const std::vector<AlgorithmStudioKit::AlgorithmEvent>& events, bool isRunning = false);
    void themeDidChange() override;

    StockResearchDocumentView* stockResearchDocument() const { return m_stockResearch; }

signals:
    // The stock-research document asks to continue the shown study with a stage.
    void continueStockResearch(AlgorithmStudioKit::StockResearchStage stage);

private:
    void rebuild();

    std::optional<AlgorithmRunRecord> m_run;
    std::optional<AlgorithmStudioKit::AlgorithmRunSummary> m_summary;
    std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> m_snapshot;
    std::vector<AlgorithmStudioKit::AlgorithmEvent> m_events;
    bool m_isRunning = false;
    QWidget* m_page = nullptr;
    StockResearchDocumentView* m_stockResearch = nullptr;
};

} // namespace Corvak
