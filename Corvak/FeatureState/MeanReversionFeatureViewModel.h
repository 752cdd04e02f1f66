// The Mean Reversion section's state holder, kept in a FeatureStateStore slot
// so the symbol, the analysis and the last back-test survive switching
// sections. The store only drops it when a window goes away.
#pragma once

#include <QObject>
#include <QPointer>

namespace MeanReversionCore {
class MeanReversionViewModel;
}

namespace Corvak {

class MeanReversionFeatureViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The core's analysis state holder the section's views share; a child of
    // this holder, so it lives as long as the slot does. Null until the
    // section could build one (it needs the broker's market data).
    QPointer<MeanReversionCore::MeanReversionViewModel> mriViewModel;
};

} // namespace Corvak
