#include "Corvak/UserAdmin/UserManagementPage.h"

#include "PeloxAdminKit/Users/PermissionsAdminService.h"
#include "PeloxAdminKit/Users/UserPermissionsEditorView.h"
#include "SettingsKit/UserManagement/SupabaseUserManagementGateway.h"
#include "SettingsKit/UserManagement/UserManagementService.h"
#include "SettingsKit/UserManagement/UserManagementView.h"

#include "platform/Backend/BackendClient.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Corvak {

UserManagementPage::UserManagementPage(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor,
                                       CorvakRole viewerRole, QWidget* parent)
    : QWidget(parent), m_client(&client), m_actor(std::move(actor)),
      m_offersPageManagement(CorvakAccess::canManageGlobalPages(viewerRole)),
      m_grantableRoles(CorvakAccess::grantableRoles(viewerRole)) {
    setObjectName(QStringLiteral("corvakUserManagement"));
    auto gateway = std::make_shared<SettingsKit::SupabaseUserManagementGateway>(
        client, [actorOf = m_actor] { return actorOf ? actorOf() : std::nullopt; });
    m_service = new SettingsKit::UserManagementService(gateway, SharedInterfaces::standardOutputLines(), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(8, 4, 8, 0);
    m_selection = new QLabel(tr("Select a user to edit their permissions."), this);
    m_selection->setObjectName(QStringLiteral("userAdminSelection"));
    m_selection->setForegroundRole(QPalette::PlaceholderText);
    bar->addWidget(m_selection, 1);
    m_editPermissions = new QPushButton(tr("Edit Permissions…"), this);
    m_editPermissions->setObjectName(QStringLiteral("userAdminEditPermissions"));
    m_editPermissions->setToolTip(tr("Change the selected user's role and page access"));
    m_editPermissions->setEnabled(false);
    connect(m_editPermissions, &QPushButton::clicked, this, [this] { editSelectedUserPermissions(); });
    bar->addWidget(m_editPermissions);
    layout->addLayout(bar);

    m_view = SettingsKit::makeUserManagementView<CorvakPage, SettingsKit::NoOrganization, CorvakRole>(
        *m_service, CorvakAccess::matrix(), {}, m_offersPageManagement, CorvakAccess::sectionOrder(),
        m_grantableRoles, this);
    layout->addWidget(m_view, 1);
    connect(m_view, &SettingsKit::UserManagementView::stateChanged, this, &UserManagementPage::selectionDidChange);
}

UserManagementPage::~UserManagementPage() = default;

void UserManagementPage::selectionDidChange() {
    const auto& selected = m_view->selectedUser();
    m_editPermissions->setEnabled(selected.has_value() && m_client);
    m_selection->setText(selected ? tr("Selected: %1").arg(selected->displayName())
                                  : tr("Select a user to edit their permissions."));
}

QDialog* UserManagementPage::editSelectedUserPermissions() {
    const auto selected = m_view->selectedUser();
    if (!selected || !m_client) {
        return nullptr;
    }
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("userAdminPermissionsDialog"));
    dialog->setWindowTitle(tr("Permissions of %1").arg(selected->displayName()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(720, 640);
    auto* service = new PeloxAdminKit::PermissionsAdminService(
        *m_client, m_actor ? m_actor() : std::nullopt, PeloxAdminKit::SupabasePermissionGateway::TableNames::standard(),
        dialog);
    auto* layout = new QVBoxLayout(dialog);
    auto* scroll = new QScrollArea(dialog);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* editor = PeloxAdminKit::makeUserPermissionsEditor<CorvakRole>(
        selected->id, selected->displayName(), SettingsKit::roleFromRawValue<CorvakRole>(selected->systemRole),
        m_grantableRoles, *service, scroll);
    scroll->setWidget(editor);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The editor may have saved another role: the list reads the users again.
    connect(dialog, &QDialog::finished, this, [service = QPointer(m_service)] {
        if (service) {
            service->reloadUsers();
        }
    });
    dialog->open();
    return dialog;
}

} // namespace Corvak

#include "moc_UserManagementPage.cpp"
