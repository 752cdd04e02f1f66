// The administrator's screen for switching pages off and on for every user:
// the permission catalogue grouped by section, one switch per page. A flip
// asks the permissions admin service to write it; the switch moves when the
// reloaded catalogue says so, and stays put (with the error shown) when the
// back end refuses. Each showing loads the catalogue again. It keeps no data
// of its own. Main thread.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class QProgressBar;

namespace PeloxAdminKit {

class PermissionsAdminService;

class PageManagementView : public QWidget {
    Q_OBJECT
public:
    explicit PageManagementView(PermissionsAdminService& service, QWidget* parent = nullptr);
    ~PageManagementView() override;

signals:
    void rendered();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();

    QPointer<PermissionsAdminService> m_service;
    QProgressBar* m_spinner = nullptr;
    QWidget* m_groups = nullptr;
    QVBoxLayout* m_groupsLayout = nullptr;
    QLabel* m_error = nullptr;
};

} // namespace PeloxAdminKit
