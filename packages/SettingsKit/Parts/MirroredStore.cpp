/*
 * Holds the parts of the mirrored store that do not depend on the value's type: the choice between
 * two copies, the timestamps and the writes. The template derived from it decodes and encodes, and
 * passes finished bytes down to here.
 */
#include "SettingsKit/Parts/MirroredStore.h"

namespace SettingsKit {

MirrorCopy chooseNewestCopy(bool localDecodes, double localTime, bool mirrorDecodes, double mirrorTime) {
    if (localDecodes && mirrorDecodes) {
        return mirrorIsNewer(localTime, mirrorTime) ? MirrorCopy::mirror : MirrorCopy::local;
    }
    if (localDecodes) {
        return MirrorCopy::local;
    }
    return mirrorDecodes ? MirrorCopy::mirror : MirrorCopy::none;
}

MirroredStoreCore::MirroredStoreCore(QString key, KeyValueStore& local, KeyValueStore& mirror,
                                     const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_local(local), m_mirror(mirror), m_key(std::move(key)),
      m_lastUpdatedKey(m_key + QStringLiteral(".lastUpdated")), m_clock(clock) {
    // Queued: the change is applied from the event loop, after whatever
    // announced it has finished.
    connect(&mirror, &KeyValueStore::changedExternally, this, [this] { applyExternalChange(); },
            Qt::QueuedConnection);
}

double MirroredStoreCore::localTime() const {
    return m_local.number(m_lastUpdatedKey).value_or(0.0);
}

double MirroredStoreCore::mirrorTime() const {
    return m_mirror.number(m_lastUpdatedKey).value_or(0.0);
}

// Microseconds become seconds with a fraction: 1,500,000 gives 1.5.
double MirroredStoreCore::now() const {
    return static_cast<double>(Clock::toEpochMicroseconds(m_clock.now())) / 1e6;
}

// The local store is written first. When the mirror then announces this very write, both times are
// equal and the strict comparison turns it away.
void MirroredStoreCore::writeToStores(const QByteArray& encoded, double time) {
    m_local.setData(m_key, encoded);
    m_local.setNumber(m_lastUpdatedKey, time);
    m_mirror.setData(m_key, encoded);
    m_mirror.setNumber(m_lastUpdatedKey, time);
    m_mirror.synchronize();
}

// Leaving the mirror alone keeps two installations from answering each other's changes without
// end.
void MirroredStoreCore::writeLocal(const QByteArray& encoded, double time) {
    m_local.setData(m_key, encoded);
    m_local.setNumber(m_lastUpdatedKey, time);
}

} // namespace SettingsKit

#include "moc_MirroredStore.cpp"
