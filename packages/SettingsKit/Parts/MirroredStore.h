// One value kept in two key-value stores at once, the user's local settings
// and the mirror shared with the user's other installations, each copy with
// the time it was written; the newer copy wins when the store is made and
// whenever the mirror announces a change from elsewhere.
//
// Stored form, the same in both stores: under `key` the value as compact JSON
// (Coding's default settings: dates as seconds since 2001-01-01), under
// `key` + ".lastUpdated" the time of the write as seconds since 1970 (a
// number with fractions). A missing or non-numeric time counts as 0, a copy
// that is missing or no longer decodes counts as absent.
//
// Rules it keeps (chooseNewestCopy and mirrorIsNewer hold the merge rule):
// - At creation: no readable copy gives the default; one readable copy wins;
//   with two, the mirror's wins only when the local time is strictly earlier,
//   so equal times keep the local copy. Creating a store writes nothing.
// - Every change of the value encodes it once and writes the same bytes and
//   the same time (the clock's now) to the local store and then the mirror,
//   and synchronises the mirror. A value that does not encode stays in memory
//   and neither store changes.
// - On an external change: only a mirror copy strictly newer than the local
//   time, and decodable, is taken; it is copied into the local store with the
//   mirror's own time, and nothing is written to the mirror.
// - valueChanged() follows every change of the value, taken or set.
//
// Main thread: changes of the value and external changes are applied there.
#pragma once

#include "SettingsKit/Parts/KeyValueStore.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string_view>

namespace SettingsKit {

enum class MirrorCopy { none, local, mirror };

// Which copy a new store takes.
MirrorCopy chooseNewestCopy(bool localDecodes, double localTime, bool mirrorDecodes, double mirrorTime);
// Whether an external change is taken.
inline bool mirrorIsNewer(double localTime, double mirrorTime) {
    return localTime < mirrorTime;
}

class MirroredStoreCore : public QObject {
    Q_OBJECT

public:
    const QString& key() const { return m_key; }
    const QString& lastUpdatedKey() const { return m_lastUpdatedKey; }

Q_SIGNALS:
    void valueChanged();

protected:
    MirroredStoreCore(QString key, KeyValueStore& local, KeyValueStore& mirror, const Clock::TimeSource& clock,
                      QObject* parent);

    double localTime() const;
    double mirrorTime() const;
    double now() const;
    // Writes the encoded value and the time to both stores, then synchronises the mirror.
    void writeToStores(const QByteArray& encoded, double time);
    // Copies a value taken from the mirror into the local store, with the mirror's time.
    void writeLocal(const QByteArray& encoded, double time);
    virtual void applyExternalChange() = 0;

    KeyValueStore& m_local;
    KeyValueStore& m_mirror;
    bool m_isApplyingExternal = false;

private:
    QString m_key;
    QString m_lastUpdatedKey;
    const Clock::TimeSource& m_clock;
};

template <typename Value>
class MirroredStore final : public MirroredStoreCore {
public:
    MirroredStore(QString key, Value defaultValue, KeyValueStore& local, KeyValueStore& mirror,
                  const Clock::TimeSource& clock, bool synchronize = false, QObject* parent = nullptr)
        : MirroredStoreCore(std::move(key), local, mirror, clock, parent), m_default(std::move(defaultValue)),
          m_value(m_default) {
        m_isApplyingExternal = true;
        m_value = loadNewest();
        m_isApplyingExternal = false;
        if (synchronize) {
            m_mirror.synchronize();
        }
    }

    const Value& value() const { return m_value; }
    const Value& defaultValue() const { return m_default; }

    void setValue(Value value) {
        m_value = std::move(value);
        Q_EMIT valueChanged();
        persist();
    }

    // Changes a part of the value in place; stored like setValue.
    template <typename Change>
    void modify(Change&& change) {
        change(m_value);
        Q_EMIT valueChanged();
        persist();
    }

private:
    static std::optional<Value> decodeStored(const std::optional<QByteArray>& data) {
        if (!data) {
            return std::nullopt;
        }
        auto decoded = Coding::decode<Value>(std::string_view(data->constData(), static_cast<size_t>(data->size())));
        if (!decoded) {
            return std::nullopt;
        }
        return std::move(*decoded);
    }

    static std::optional<QByteArray> encodeValue(const Value& value) {
        auto encoded = Coding::encode(value);
        if (!encoded) {
            return std::nullopt;
        }
        return QByteArray::fromStdString(*encoded);
    }

    Value loadNewest() const {
        auto local = decodeStored(m_local.data(key()));
        auto mirror = decodeStored(m_mirror.data(key()));
        switch (chooseNewestCopy(local.has_value(), localTime(), mirror.has_value(), mirrorTime())) {
        case MirrorCopy::local:
            return std::move(*local);
        case MirrorCopy::mirror:
            return std::move(*mirror);
        case MirrorCopy::none:
            break;
        }
        return m_default;
    }

    void persist() {
        if (m_isApplyingExternal) {
            return;
        }
        if (auto encoded = encodeValue(m_value)) {
            writeToStores(*encoded, now());
        }
    }

    void applyExternalChange() override {
        const double cloudTime = mirrorTime();
        if (!mirrorIsNewer(localTime(), cloudTime)) {
            return;
        }
        auto taken = decodeStored(m_mirror.data(key()));
        if (!taken) {
            return;
        }
        m_isApplyingExternal = true;
        m_value = std::move(*taken);
        Q_EMIT valueChanged();
        if (auto encoded = encodeValue(m_value)) {
            writeLocal(*encoded, cloudTime);
        }
        m_isApplyingExternal = false;
    }

    Value m_default;
    Value m_value;
};

} // namespace SettingsKit
