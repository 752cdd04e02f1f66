// Placeholder for the live simulation studio's state holder, kept in a
// FeatureStateStore slot. It carries only what the store touches when a window
// goes away: cancelTasks() cancels and clears its stream task and its imported
// chart restore task. The studio grows it into the real holder.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"

#include <QObject>

#include <optional>

namespace Corvak {

class LiveSimulationStudioViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<FeatureTask> streamTask;
    std::optional<FeatureTask> importedChartRestoreTask;

    void cancelTasks() {
        for (auto* task : {&streamTask, &importedChartRestoreTask}) {
            if (*task) {
                (*task)->cancel();
                task->reset();
            }
        }
    }
};

} // namespace Corvak
