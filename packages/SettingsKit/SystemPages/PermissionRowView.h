// One row of the permissions page: a permission kind's icon, name and usage
// text with its current status as a badge. The row learns and changes the
// status only through the checker it is given: each time it is shown it asks
// for the status; a click on a row that is not set yet asks for access, and a
// click on a denied row opens the desktop's privacy settings. Other statuses
// ignore clicks. Main thread.
#pragma once

#include "SettingsKit/Permissions/SystemPermissions.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

namespace SettingsKit {

enum class PermissionTap { requestAccess, openPrivacySettings, nothing };
PermissionTap permissionTap(PermissionStatus status);

// The privacy settings address for a kind: the privacy pane's address with
// the display name appended as it stands; none when that is not an address.
std::optional<QUrl> privacySettingsURL(AppPermission permission);

// The status symbol in the status colour; the status name is its accessible name.
class PermissionStatusBadge : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit PermissionStatusBadge(PermissionStatus status, QWidget* parent = nullptr);

    PermissionStatus status() const { return m_status; }
    void setStatus(PermissionStatus status);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PermissionStatus m_status;
};

class PermissionRowView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    PermissionRowView(AppPermission permission, std::shared_ptr<PermissionChecker> checker, QWidget* parent = nullptr);

    AppPermission permission() const { return m_permission; }
    PermissionStatus status() const { return m_status; }
    // Hands the row a new checker (the page makes fresh ones); the status stays.
    void setChecker(std::shared_ptr<PermissionChecker> checker) { m_checker = std::move(checker); }
    // What a click does, by the status at that moment.
    void tap();
    // Asks the checker for the current status.
    void checkStatus();

Q_SIGNALS:
    void statusChanged(SettingsKit::PermissionStatus status);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setStatus(PermissionStatus status);

    AppPermission m_permission;
    std::shared_ptr<PermissionChecker> m_checker;
    PermissionStatus m_status = PermissionStatus::notDetermined;
    PermissionStatusBadge* m_badge;
};

} // namespace SettingsKit
