// A container's change notifications as a Qt signal, for screens: changed()
// carries the names of the record types a save touched, and is always
// delivered on the thread of this object (the main thread for a screen), also
// for saves made on worker threads.
//
//     auto* signal = new ObjectStore::StoreChangeSignal(container, this);
//     connect(signal, &ObjectStore::StoreChangeSignal::changed, this, [this](const QStringList& types) {
//         if (types.contains(QStringLiteral("BacktestRun"))) reload();
//     });
#pragma once

#include "platform/ObjectStore/Container.h"

#include <QObject>
#include <QStringList>

namespace ObjectStore {

class StoreChangeSignal : public QObject {
    Q_OBJECT

public:
    explicit StoreChangeSignal(const Container& container, QObject* parent = nullptr);

signals:
    void changed(const QStringList& entityNames);

private:
    Observation m_observation;
};

} // namespace ObjectStore
