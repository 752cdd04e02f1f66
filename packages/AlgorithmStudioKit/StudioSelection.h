// The studio's selection rules without widgets: the one item the browser
// shows, the run and the comparison the window remembers (each survives a
// switch to the other pane), and the workspace pane. Five events move them
// (the run ids change, the comparison ids change, the browser selects, the
// pane changes, a job starts), and each function below applies one event
// with every follow-on rule it triggers, so the state is always consistent.
#pragma once

#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunVocabulary.h"
#include "platform/ObjectStore/Uuid.h"

#include <optional>
#include <vector>

namespace AlgorithmStudioKit {

// One row of the studio browser: a run or a comparison by record id.
struct AlgorithmStudioItem {
    enum class Kind { run, comparison };
    Kind kind = Kind::run;
    ObjectStore::Uuid id;

    static AlgorithmStudioItem run(ObjectStore::Uuid id) { return {Kind::run, id}; }
    static AlgorithmStudioItem comparison(ObjectStore::Uuid id) { return {Kind::comparison, id}; }
    bool operator==(const AlgorithmStudioItem&) const = default;
};

struct StudioSelection {
    std::optional<AlgorithmStudioItem> browserSelection;
    std::optional<ObjectStore::Uuid> selectedRunID;
    std::optional<ObjectStore::Uuid> selectedComparisonID;
    StudioPane pane = StudioPane::runs;

    bool operator==(const StudioSelection&) const = default;

    // The run ids in list order (newest first) changed, or the window appeared.
    // A remembered run that is still listed, or is the running job's (whose
    // record may not be listed yet), stays; otherwise the newest run is taken.
    void runsChanged(const std::vector<ObjectStore::Uuid>& runIDs, std::optional<ObjectStore::Uuid> activeRunID);
    // The same for comparisons, without the running-job exception.
    void comparisonsChanged(const std::vector<ObjectStore::Uuid>& comparisonIDs);
    // The browser selected an item, or nothing (which changes nothing else).
    void select(std::optional<AlgorithmStudioItem> item);
    // The pane picker chose a pane.
    void choosePane(StudioPane newPane);
    // A job started (an id) or ended (none: the finished run stays selected).
    void activeRunChanged(std::optional<ObjectStore::Uuid> activeRunID);
};

// The events shown for the selected run: the loaded file's events, then, for
// the running job only, its live events that the file does not hold yet.
std::vector<AlgorithmEvent> displayedEvents(const std::vector<AlgorithmEvent>& loaded,
                                            const std::vector<AlgorithmEvent>& live,
                                            std::optional<ObjectStore::Uuid> selectedRunID,
                                            std::optional<ObjectStore::Uuid> activeRunID);

} // namespace AlgorithmStudioKit
