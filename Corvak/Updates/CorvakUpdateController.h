// The process's update controller, behind the "Check for Updates…" command.
// It starts its updater once, mirrors whether a user-started check may begin
// (false until the updater first reports, on the main thread), and records a
// found update into the release state so the "What's New" button marks it.
// Main thread.
#pragma once

#include "Corvak/Updates/ReleaseShipper.h"
#include "Corvak/Updates/Updater.h"

#include <QObject>

#include <memory>

namespace Corvak {

class CorvakUpdateController : public QObject {
    Q_OBJECT
public:
    // The one controller of the process, over the feed updater, created (and
    // started) on first use.
    static CorvakUpdateController& shared();

    CorvakUpdateController(std::unique_ptr<Updater> updater, ReleaseShipper& releases, QObject* parent = nullptr);

    bool canCheckForUpdates() const { return m_canCheckForUpdates; }
    void checkForUpdates();
    Updater& updater() { return *m_updater; }
    // Reads the updater's flag afresh (its settings may have changed).
    void refreshCanCheck();

signals:
    void canCheckForUpdatesChanged(bool canCheck);

private:
    std::unique_ptr<Updater> m_updater;
    ReleaseShipper& m_releases;
    bool m_canCheckForUpdates = false;
};

} // namespace Corvak
