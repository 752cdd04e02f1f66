// The screen on which an administrator switches whole pages on or off for
// every user. It fetches the permission catalogue through the service's
// gateway, shows it grouped by section with one switch per page, and writes
// each flip through the gateway. It keeps its own list, loading flag and error
// text; none of the service's published state.
//
// A switch shows the stored value: it changes only after the gateway confirms
// (a failed change puts the stored value back and shows "Failed to Load" with
// "Failed to update: " and the error). A load clears the error when it
// starts. Main thread.
#pragma once

#include "SettingsKit/Permissions/PermissionPersistence.h"


#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace SettingsKit {

class UserManagementService;

struct PageSection {
    QString name;
    std::vector<PermissionDefinitionDTO> items;
    bool operator==(const PageSection&) const = default;
};

// The definitions grouped by section, each group in the given order. The
// sections follow `sectionOrder` when one is given (unnamed sections are not
// shown, a name listed twice shows twice), otherwise sorted by code point.
// Sections without rows are skipped.
std::vector<PageSection> groupedDefinitions(const std::vector<PermissionDefinitionDTO>& definitions,
                                            const std::optional<QStringList>& sectionOrder);

class PageManagementView : public QWidget {
    Q_OBJECT
public:
    PageManagementView(UserManagementService& service, std::optional<QStringList> sectionOrder,
                       QWidget* parent = nullptr);
    ~PageManagementView() override;

    const std::vector<PermissionDefinitionDTO>& definitions() const { return m_definitions; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    // Fetches the catalogue; every showing of the screen runs it once.
    QCoro::Task<> loadDefinitions();
    // Sends the switch of one page and applies it when confirmed.
    QCoro::Task<> updatePage(QString key, bool isEnabled);

signals:
    // After every change of the list, the loading flag or the error.
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();

    QPointer<UserManagementService> m_service;
    std::optional<QStringList> m_sectionOrder;
    std::vector<PermissionDefinitionDTO> m_definitions;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_loadingPage = nullptr;
    QWidget* m_errorPage = nullptr;
    QLabel* m_errorText = nullptr;
    QWidget* m_listPage = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
};

} // namespace SettingsKit
