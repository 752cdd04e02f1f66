// Placeholder for the straddle/strangle screen's state holder, kept in a FeatureStateStore slot. It carries only what
// the store touches when a window goes away (streamingTask: its live quote stream); the feature
// grows it into the real holder.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"

#include <QObject>

#include <optional>

namespace Corvak {

class StraddleViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<FeatureTask> streamingTask;
};

} // namespace Corvak
