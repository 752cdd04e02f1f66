// The process-wide release state: whether a newer version was found, which,
// and its notes. The update controller writes it when its updater reports an
// update; the "What's New" button marks itself and names the version. It is
// never cleared while the process runs. Main thread.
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

    void recordUpdate(const QString& version, std::optional<QString> notes) {
        m_updateAvailable = true;
        m_pendingVersion = version;
        m_pendingReleaseNotes = std::move(notes);
        emit changed();
    }

signals:
    void changed();

private:
    bool m_updateAvailable = false;
    std::optional<QString> m_pendingVersion;
    std::optional<QString> m_pendingReleaseNotes;
};

} // namespace Corvak
