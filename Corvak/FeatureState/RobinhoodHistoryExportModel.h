// Placeholder for the Robinhood history export's state holder, kept in a FeatureStateStore slot. It carries only what
// the store touches when a window goes away (task: a running export); the feature
// grows it into the real holder.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"

#include <QObject>

#include <optional>

namespace Corvak {

class RobinhoodHistoryExportModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<FeatureTask> task;
};

} // namespace Corvak
