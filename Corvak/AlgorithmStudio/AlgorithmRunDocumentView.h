// The document of one run: a header (title, status, kind, symbol, dates, live
// progress, failure), then, once the artifact folder is loaded, the summary
// board, the main chart (close prices of a candle fetch, equity against the
// benchmark of a back-test), the largest metrics, the run's progress, the
// daily ranges of a candle fetch and the text metrics. It is rebuilt from its
// four inputs whenever they change and keeps no state of its own.
#pragma once

#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "Corvak/Persistence/AlgorithmRunRecord.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>
#include <vector>

class QVBoxLayout;

namespace Corvak {

class AlgorithmRunDocumentView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AlgorithmRunDocumentView(QWidget* parent = nullptr);

    void show(const AlgorithmRunRecord& run, const std::optional<AlgorithmStudioKit::AlgorithmRunSummary>& summary,
              const std::optional<AlgorithmStudioKit::RunArtifactsSnapshot>& snapshot,
              const std::vector<AlgorithmStudioKit::AlgorithmEvent>& events);
    void themeDidChange() override;

private:
    void rebuild();

    std::optional<AlgorithmRunRecord> m_run;
    std::optional<AlgorithmStudioKit::AlgorithmRunSummary> m_summary;
    std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> m_snapshot;
    std::vector<AlgorithmStudioKit::AlgorithmEvent> m_events;
    QWidget* m_page = nullptr;
};

} // namespace Corvak
