/*
 * Counts finished items by looking up each listed id in the run's results, for a whole plan or one
 * section.
 */
#include "QATestingKit/QAProgress.h"

namespace QATestingKit {

// An id listed twice counts twice, and results for unlisted ids are ignored.
int doneCount(const std::vector<std::string>& ids, const ItemResults& results) {
    int done = 0;
    for (const auto& id : ids) {
        const auto it = results.find(id);
        if (it != results.end() && it->second.status != QATestStatus::pending) {
            ++done;
        }
    }
    return done;
}

QAPlanProgress planProgress(const QATestPlan& plan, const ItemResults& results) {
    QAPlanProgress progress;
    progress.total = plan.totalItemCount();
    progress.completed = doneCount(plan.allItemIds(), results);
    // With 3 done ids against a total of 2, the fraction is 1.5; it is not clamped.
    progress.fraction = progress.total < 1 ? 0.0 : double(progress.completed) / double(progress.total);
    return progress;
}

QASectionProgress sectionProgress(const QATestSection& section, const ItemResults& results) {
    return {doneCount(section.allItemIds(), results), section.itemCount()};
}

} // namespace QATestingKit
