// The update framework behind the update controller: start it, ask whether a
// user-started check may begin now, start one, and hear of a newer version.
// Installing is left to the system's package manager: an updater only reports
// the version, its notes and the page to download it from.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace Corvak {

struct UpdateItem {
    QString displayVersion;
    std::optional<QString> notes;
    QUrl downloadURL;
    friend bool operator==(const UpdateItem&, const UpdateItem&) = default;
};

class Updater : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual bool canCheckForUpdates() const = 0;
    // A user-started check; the updater presents its outcome itself.
    virtual void checkForUpdates() = 0;

signals:
    void canCheckForUpdatesChanged(bool canCheck);
    void foundValidUpdate(const Corvak::UpdateItem& item);
};

} // namespace Corvak

Q_DECLARE_METATYPE(Corvak::UpdateItem)
