// The process-wide release state: whether a newer version was found, which,
// and its notes. The update controller writes it when its updater reports an
// update; the "What's New" button marks itself and names the version. It is
// never cleared while the process runs.
//
// Each property tells observers (changed()) only when a write changes it:
// writing the value it already holds is silent, while none and an empty
// text are different values. Main thread.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace Corvak {

class ReleaseShipper : public QObject {
    Q_OBJECT
public:
    static ReleaseShipper& shared();
    explicit ReleaseShipper(QObject* parent = nullptr) : QObject(parent) {}

    bool updateAvailable() const { return m_updateAvailable; }
    std::optional<QString> pendingVersion() const { return m_pendingVersion; }
    std::optional<QString> pendingReleaseNotes() const { return m_pendingReleaseNotes; }

    void setUpdateAvailable(bool available) { assign(m_updateAvailable, available); }
    void setPendingVersion(std::optional<QString> version) { assign(m_pendingVersion, std::move(version)); }
    void setPendingReleaseNotes(std::optional<QString> notes) { assign(m_pendingReleaseNotes, std::move(notes)); }

    // An update the updater reported: available, then its version, then its
    // notes (none when it has none).
    void recordUpdate(const QString& version, std::optional<QString> notes) {
        setUpdateAvailable(true);
        setPendingVersion(version);
        setPendingReleaseNotes(std::move(notes));
    }

signals:
    void changed();

private:
    template <typename Value>
    void assign(Value& field, Value value) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        emit changed();
    }

    bool m_updateAvailable = false;
    std::optional<QString> m_pendingVersion;
    std::optional<QString> m_pendingReleaseNotes;
};

} // namespace Corvak
