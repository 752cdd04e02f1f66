// Progress figures of a plan and its sections over one run's item results.
// An item is done when its result exists and is not pending. The total counts
// countable items (a group counts its children, never itself) while the done
// count walks every id, group ids included, so a plan can pass 1.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/QATestRows.h"

#include <map>
#include <string>

namespace QATestingKit {

using ItemResults = std::map<std::string, QATestItemResult>;

struct QAPlanProgress {
    int completed = 0;
    int total = 0;
    // completed / total, 0 when total is below 1.
    double fraction = 0;
    bool operator==(const QAPlanProgress&) const = default;
};

struct QASectionProgress {
    int completed = 0;
    int total = 0;
    bool operator==(const QASectionProgress&) const = default;
};

int doneCount(const std::vector<std::string>& ids, const ItemResults& results);
QAPlanProgress planProgress(const QATestPlan& plan, const ItemResults& results);
QASectionProgress sectionProgress(const QATestSection& section, const ItemResults& results);

} // namespace QATestingKit
