// Placeholder for the options picker's state holder, kept in a FeatureStateStore slot. It carries only what
// the store touches when a window goes away (scoringTask: its running scoring pass); the feature
// grows it into the real holder.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"

#include <QObject>

#include <optional>

namespace Corvak {

class OptionsPickerViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<FeatureTask> scoringTask;
};

} // namespace Corvak
