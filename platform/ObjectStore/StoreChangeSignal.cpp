/*
 * Turns a container's change callback into a Qt signal: the touched type names are gathered first,
 * then emitted directly on this object's own thread or posted to that thread's event loop.
 */
#include "platform/ObjectStore/StoreChangeSignal.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace ObjectStore {

StoreChangeSignal::StoreChangeSignal(const Container& container, QObject* parent) : QObject(parent) {
    QPointer<StoreChangeSignal> self(this);
    m_observation = container.observe([self](const ChangeSet& changes) {
        QStringList names;
        for (const EntityChanges& entity : changes.entities) {
            names.append(QString::fromStdString(entity.entityName));
        }
        if (!self) {
            return;
        }
        if (QThread::currentThread() == self->thread()) {
            emit self->changed(names);
            return;
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, names] {
                // The posted call runs later, when the object may be gone, so the guarded pointer
                // is tested again.
                if (self) {
                    emit self->changed(names);
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace ObjectStore

#include "moc_StoreChangeSignal.cpp"
