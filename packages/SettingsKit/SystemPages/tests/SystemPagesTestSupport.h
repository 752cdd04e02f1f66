// What the system page tests share: a checker that answers what the test
// sets, holding its answer until released when asked to, and the desktop
// services pointed at temporary folders with a recording opener.
#pragma once

#include "SettingsKit/Permissions/SystemPermissions.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

namespace SystemPagesTests {

// The checker's answers, shared with the test that reads and changes them.
struct CheckerScript : QObject {
    Q_OBJECT
public:
    SettingsKit::PermissionStatus status = SettingsKit::PermissionStatus::notDetermined;
    SettingsKit::PermissionStatus afterRequest = SettingsKit::PermissionStatus::authorized;
    bool holdRequests = false;
    int checks = 0;
    int requests = 0;

    void release() { Q_EMIT released(); }

Q_SIGNALS:
    void released();
};

class ScriptedChecker final : public SettingsKit::PermissionChecker {
public:
    ScriptedChecker(SettingsKit::AppPermission permission, std::shared_ptr<CheckerScript> script)
        : m_permission(permission), m_script(std::move(script)) {}
    SettingsKit::AppPermission permissionType() const override { return m_permission; }
    QCoro::Task<SettingsKit::PermissionStatus> checkStatus() override {
        ++m_script->checks;
        co_return m_script->status;
    }
    QCoro::Task<SettingsKit::PermissionStatus> requestAccess() override {
        auto script = m_script;
        ++script->requests;
        if (script->holdRequests) {
            co_await qCoro(script.get(), &CheckerScript::released);
        }
        script->status = script->afterRequest;
        co_return script->afterRequest;
    }

private:
    SettingsKit::AppPermission m_permission;
    std::shared_ptr<CheckerScript> m_script;
};

// Desktop services over temporary folders; opened addresses are recorded.
// The temporary folder is the user's private one, as the desktop's is.
struct FakeDesktop {
    QTemporaryDir root;
    std::shared_ptr<std::vector<QUrl>> opened = std::make_shared<std::vector<QUrl>>();
    std::shared_ptr<int> preferenceRemovals = std::make_shared<int>(0);
    std::shared_ptr<int> keyringOpens = std::make_shared<int>(0);
    std::unique_ptr<SettingsKit::SystemServicesOverride> active;

    FakeDesktop() {
        SettingsKit::SystemServices services;
        services.open = [opened = opened](const QUrl& url) { opened->push_back(url); };
        services.cacheFolder = root.filePath(QStringLiteral("cache"));
        services.temporaryFolder = root.filePath(QStringLiteral("tmp"));
        services.removeApplicationPreferences = [removals = preferenceRemovals] { ++*removals; };
        services.openKeyringManager = [opens = keyringOpens]() -> tl::expected<void, QString> {
            ++*opens;
            return {};
        };
        QDir().mkdir(services.temporaryFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        active = std::make_unique<SettingsKit::SystemServicesOverride>(std::move(services));
    }
    QString cache() const { return root.filePath(QStringLiteral("cache")); }
    QString temporary() const { return root.filePath(QStringLiteral("tmp")); }
};

} // namespace SystemPagesTests

#include "SettingsKit/Document/Settings.h"

#include "platform/Clock/ManualClock.h"

namespace SystemPagesTests {

// A settings store of the test's own, in a temporary folder, on a manual clock.
struct TestStore {
    QTemporaryDir folder;
    Clock::ManualClock clock;
    SettingsKit::Settings store{folder.path(), clock};
};

} // namespace SystemPagesTests
