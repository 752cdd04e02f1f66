/*
 * Relays each posted name and object through one signal of a shared instance, created at first
 * use.
 */
#include "PeloxAuth/NotificationCenter.h"

namespace PeloxAuth {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString& name, const QVariant& object) {
    emit posted(name, object);
}

} // namespace PeloxAuth

#include "moc_NotificationCenter.cpp"
