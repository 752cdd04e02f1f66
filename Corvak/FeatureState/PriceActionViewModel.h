// Placeholder for the price action screen's state holder, kept in a FeatureStateStore slot. The store only
// drops it when a window goes away; the feature grows it into the real holder.
#pragma once

#include <QObject>

namespace Corvak {

class PriceActionViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace Corvak
