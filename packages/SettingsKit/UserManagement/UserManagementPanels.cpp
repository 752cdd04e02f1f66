#include "SettingsKit/UserManagement/UserManagementPanels.h"

#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/UserManagement/UserManagementService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

std::optional<QString> optionalField(const QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

UMUserDetailPanel::UMUserDetailPanel(UserProfileRow user, UserManagementService& service, RoleCatalogue roles,
                                     UserAccessModel access, std::vector<OrganizationOption> organizations,
                                     std::function<void()> onDelete, std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), m_user(std::move(user)), m_service(&service) {
    setObjectName(QStringLiteral("userDetailPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(12);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* name = new SettingsText(m_user.displayName(), FontRole::title2, ColorRole::primaryText, this);
    name->setObjectName(QStringLiteral("detailName"));
    titles->addWidget(name);
    if (m_user.email) {
        titles->addWidget(new SettingsText(*m_user.email, FontRole::subheadline, ColorRole::secondaryText, this));
    }
    const auto& role = roles.resolve(m_user.systemRole);
    QString facts = role.displayName;
    if (const auto organization = organizationName(m_user, organizations)) {
        facts += QStringLiteral(" · ") + *organization;
    }
    facts += QStringLiteral(" · ") + (m_user.isActive ? tr("Active") : tr("Inactive"));
    titles->addWidget(new SettingsText(facts, FontRole::caption, ColorRole::secondaryText, this));
    header->addLayout(titles, 1);
    auto* remove = new QPushButton(tr("Delete User"), this);
    remove->setObjectName(QStringLiteral("detailDelete"));
    connect(remove, &QPushButton::clicked, this, [onDelete] {
        if (onDelete) {
            onDelete();
        }
    });
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("detailClose"));
    connect(close, &QPushButton::clicked, this, [onDismiss] {
        if (onDismiss) {
            onDismiss();
        }
    });
    header->addWidget(remove, 0, Qt::AlignTop);
    header->addWidget(close, 0, Qt::AlignTop);
    outer->addLayout(header);

    m_saveError = new SettingsText(QString(), FontRole::caption, ColorRole::error, this);
    m_saveError->setObjectName(QStringLiteral("detailSaveError"));
    m_saveError->setWordWrap(true);
    m_saveError->hide();
    outer->addWidget(m_saveError);

    outer->addWidget(new SettingsText(tr("Access"), FontRole::headline, ColorRole::primaryText, this));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    QPointer self(this);
    m_grid = new PermissionAccessGrid(
        access.catalogue, access.defaultKeys.value(role.key), {}, {}, std::nullopt,
        [self](QString key, std::optional<QString> mode) -> QCoro::Task<> {
            if (self) {
                co_await self->storeOverride(std::move(key), std::move(mode));
            }
        },
        scroll);
    scroll->setWidget(m_grid);
    outer->addWidget(scroll, 1);
    loadOverrides();
}

void UMUserDetailPanel::showSaveError(const std::optional<QString>& text) {
    m_saveError->setText(text.value_or(QString()));
    m_saveError->setVisible(text.has_value());
}

QCoro::Task<> UMUserDetailPanel::loadOverrides() {
    QPointer self(this);
    auto service = m_service;
    if (!service || m_user.id.isNull()) {
        m_isLoadingOverrides = false;
        co_return;
    }
    auto fetched = co_await service->fetchOverrides(m_user.id);
    if (!self) {
        co_return;
    }
    m_isLoadingOverrides = false;
    if (!fetched) {
        showSaveError(tr("Couldn't load the overrides: ") + UserManagementService::describe(fetched.error()));
        co_return;
    }
    m_overrides = std::move(*fetched);
    m_grid->setOverrides(m_overrides);
    // Pages switched off for everyone show as such; without the catalogue
    // the grid simply shows none as disabled.
    auto definitions = co_await service->fetchPermissionDefinitions();
    if (!self || !definitions) {
        co_return;
    }
    QSet<QString> disabled;
    for (const auto& definition : *definitions) {
        if (!definition.isEnabled) {
            disabled.insert(definition.key);
        }
    }
    m_grid->setGloballyDisabled(std::move(disabled));
}

QCoro::Task<> UMUserDetailPanel::storeOverride(QString key, std::optional<QString> mode) {
    QPointer self(this);
    auto service = m_service;
    if (!service) {
        co_return;
    }
    auto stored = co_await service->setOverride(m_user.id, key, mode);
    if (!self) {
        co_return;
    }
    if (!stored) {
        showSaveError(tr("Couldn't save the change: ") + UserManagementService::describe(stored.error()));
        co_return;
    }
    showSaveError(std::nullopt);
    if (mode) {
        m_overrides.insert(key, *mode);
    } else {
        m_overrides.remove(key);
    }
    m_grid->setOverrides(m_overrides);
}

UMCreateUserPanel::UMCreateUserPanel(UserManagementService& service, RoleCatalogue roles,
                                     std::vector<OrganizationOption> organizations,
                                     std::function<void(std::optional<UserProfileRow>)> onCreated,
                                     std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), m_service(&service), m_roles(std::move(roles)), m_organizations(std::move(organizations)),
      m_onCreated(std::move(onCreated)) {
    setObjectName(QStringLiteral("createUserPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addWidget(new SettingsText(tr("New User"), FontRole::title2, ColorRole::primaryText, this));
    auto* form = new QFormLayout;
    m_username = new QLineEdit(this);
    m_username->setObjectName(QStringLiteral("createUsername"));
    m_firstName = new QLineEdit(this);
    m_firstName->setObjectName(QStringLiteral("createFirstName"));
    m_lastName = new QLineEdit(this);
    m_lastName->setObjectName(QStringLiteral("createLastName"));
    m_email = new QLineEdit(this);
    m_email->setObjectName(QStringLiteral("createEmail"));
    m_role = new QComboBox(this);
    m_role->setObjectName(QStringLiteral("createRole"));
    for (const auto& role : m_roles.roles) {
        m_role->addItem(role.displayName, role.key);
    }
    m_role->setCurrentIndex(std::max(0, m_role->findData(m_roles.defaultKey)));
    form->addRow(tr("Username"), m_username);
    form->addRow(tr("First name"), m_firstName);
    form->addRow(tr("Last name"), m_lastName);
    form->addRow(tr("E-mail"), m_email);
    form->addRow(tr("Role"), m_role);
    m_organization = new QComboBox(this);
    m_organization->setObjectName(QStringLiteral("createOrganization"));
    m_organization->addItem(tr("No organization"));
    for (const auto& organization : m_organizations) {
        m_organization->addItem(organization.name, organization.id);
    }
    if (!m_organizations.empty()) {
        form->addRow(tr("Organization"), m_organization);
    } else {
        m_organization->hide();
    }
    outer->addLayout(form);
    m_saveError = new SettingsText(QString(), FontRole::caption, ColorRole::error, this);
    m_saveError->setObjectName(QStringLiteral("createSaveError"));
    m_saveError->setWordWrap(true);
    m_saveError->hide();
    outer->addWidget(m_saveError);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("createCancel"));
    connect(cancel, &QPushButton::clicked, this, [this, onCancel] {
        reset();
        if (onCancel) {
            onCancel();
        }
    });
    auto* create = new QPushButton(tr("Create User"), this);
    create->setObjectName(QStringLiteral("createSubmit"));
    create->setDefault(true);
    create->setEnabled(false);
    connect(m_username, &QLineEdit::textChanged, create,
            [create](const QString& text) { create->setEnabled(!text.trimmed().isEmpty()); });
    connect(create, &QPushButton::clicked, this, [this] { this->create(); });
    buttons->addWidget(cancel);
    buttons->addWidget(create);
    outer->addLayout(buttons);
    outer->addStretch(1);
}

void UMCreateUserPanel::reset() {
    for (auto* edit : {m_username, m_firstName, m_lastName, m_email}) {
        edit->clear();
    }
    m_role->setCurrentIndex(std::max(0, m_role->findData(m_roles.defaultKey)));
    m_organization->setCurrentIndex(0);
    m_saveError->hide();
}

QCoro::Task<> UMCreateUserPanel::create() {
    const QString username = m_username->text().trimmed();
    if (m_isSaving || username.isEmpty() || !m_service) {
        co_return;
    }
    QPointer self(this);
    auto service = m_service;
    m_isSaving = true;
    const QVariant organization = m_organization->currentData();
    auto created = co_await service->createUser(
        username, optionalField(m_firstName), optionalField(m_lastName), optionalField(m_email),
        m_role->currentData().toString(),
        organization.isValid() ? std::optional(organization.toUuid()) : std::nullopt);
    if (!self) {
        co_return;
    }
    m_isSaving = false;
    if (!created) {
        m_saveError->setText(tr("Couldn't create the user: ") + UserManagementService::describe(created.error()));
        m_saveError->show();
        co_return;
    }
    reset();
    if (m_onCreated) {
        m_onCreated(*created);
    }
}

} // namespace SettingsKit

#include "moc_UserManagementPanels.cpp"
