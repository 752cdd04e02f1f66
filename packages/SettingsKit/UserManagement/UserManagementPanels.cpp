/*
 * Builds the two forms as Qt widget trees and connects their controls to coroutines that call the
 * user service. In the detail form a control's signal goes to a setter, which records the edit and
 * refreshes the Save button; the setters can also be called from code and then move the control
 * themselves, and their equality checks stop the signal that follows. Role, organization and
 * active flag wait for Save, while page overrides are stored at once and reach the grid only after
 * the service accepts them. Each coroutine that calls the service holds guarded pointers to panel
 * and service, and after a wait checks the panel before touching its members.
 */
#include "SettingsKit/UserManagement/UserManagementPanels.h"

#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/UserManagement/UserManagementService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// A field's text as typed; an empty field is sent as absent.
std::optional<QString> optionalField(const QLineEdit* edit) {
    // The text is not trimmed, so a field holding one space is sent as that space; only a field
    // with no characters becomes absent.
    const QString text = edit->text();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// A role picker's items: a current role the signed-in user may not give is
// shown but cannot be picked again once left.
void addRoleChoices(QComboBox& box, const std::vector<RoleChoice>& choices) {
    // The role's key goes in as item data, which is what findData and currentData work with later;
    // the display name is only shown.
    for (const auto& choice : choices) {
        box.addItem(choice.role.displayName, choice.role.key);
        if (!choice.grantable) {
            // A combo box's default model is a QStandardItemModel, whose items can be disabled one
            // by one. The entry just added is the last, hence count() - 1. Disabling stops the
            // user from picking it, but setCurrentIndex can still select it, so a current role
            // that may not be given still shows as selected.
            if (auto* model = qobject_cast<QStandardItemModel*>(box.model())) {
                model->item(box.count() - 1)->setEnabled(false);
            }
        }
    }
}

} // namespace

// The user, roles and access parameters are moved into members here, so the body must read m_user,
// m_roles and m_access instead. The organizations are not kept: they serve only to fill the header
// and the picker.
UMUserDetailPanel::UMUserDetailPanel(UserProfileRow user, UserManagementService& service, RoleCatalogue roles,
                                     UserAccessModel access, std::vector<OrganizationOption> organizations,
                                     std::function<void()> onDelete, std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), m_user(std::move(user)), m_service(&service), m_roles(std::move(roles)),
      m_access(std::move(access)) {
    setObjectName(QStringLiteral("userDetailPanel"));
    // The stored role is kept in resolved form. A role text that names no known role becomes the
    // default key here, so the picker shows the default role and the panel does not count that as
    // an edit.
    m_savedRole = m_roles.resolve(m_user.systemRole).key;
    m_selectedRole = m_savedRole;
    m_selectedOrganization = m_user.organizationId;
    m_isActive = m_user.isActive;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(14);
    // These helpers parent what they make to the page, which the scroll area owns once setWidget
    // is called, so nothing here needs deleting by hand.
    const auto divider = [page] {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    const auto sectionTitle = [page](const QString& text) {
        return new SettingsText(text, FontRole::headline, ColorRole::primaryText, page);
    };

    // Header: the saved profile, not the edits.
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto* name = new SettingsText(m_user.displayName(), FontRole::title2, ColorRole::primaryText, page);
    name->setObjectName(QStringLiteral("detailName"));
    titles->addWidget(name);
    if (m_user.email) {
        titles->addWidget(new SettingsText(*m_user.email, FontRole::body, ColorRole::secondaryText, page));
    }
    const auto& role = m_roles.resolve(m_user.systemRole);
    // A role shown as "Editor" in a listed organization "North" gives "Editor · North · Active";
    // without a listed organization the middle part drops out and it reads "Editor · Active".
    QString facts = role.displayName;
    if (const auto organization = organizationName(m_user, organizations)) {
        facts += QStringLiteral(" · ") + *organization;
    }
    facts += QStringLiteral(" · ") + (m_user.isActive ? tr("Active") : tr("Inactive"));
    auto* badge = new SettingsText(facts, FontRole::caption, ColorRole::secondaryText, page);
    badge->setObjectName(QStringLiteral("detailFacts"));
    titles->addWidget(badge);
    column->addLayout(titles);
    column->addWidget(divider());

    column->addWidget(sectionTitle(tr("Role")));
    auto* roleForm = new QFormLayout;
    m_roleBox = new QComboBox(page);
    m_roleBox->setObjectName(QStringLiteral("detailRole"));
    addRoleChoices(*m_roleBox, roleChoices(m_roles, m_user.systemRole));
    // findData returns -1 for a key that is not in the box, and max turns that into the first
    // entry.
    m_roleBox->setCurrentIndex(std::max(0, m_roleBox->findData(m_selectedRole)));
    // Connected only after the box is filled and set: adding the first item already changes the
    // current index, and the handler would then run setSelectedRole while the grid it updates does
    // not exist yet.
    connect(m_roleBox, &QComboBox::currentIndexChanged, this,
            [this](int) { setSelectedRole(m_roleBox->currentData().toString()); });
    roleForm->addRow(tr("System Role"), m_roleBox);
    column->addLayout(roleForm);
    column->addWidget(new SettingsText(tr("Controls access level across the platform."), FontRole::caption,
                                       ColorRole::secondaryText, page));
    column->addWidget(divider());

    // With no organizations the section is left out and m_organizationBox stays null, which
    // setSelectedOrganization has to check for.
    if (!organizations.empty()) {
        column->addWidget(sectionTitle(tr("Organization")));
        auto* organizationForm = new QFormLayout;
        m_organizationBox = new QComboBox(page);
        m_organizationBox->setObjectName(QStringLiteral("detailOrganization"));
        // This entry carries no data, so its currentData is an invalid QVariant, which the handler
        // below turns into no organization. It also takes index 0, so the third organization in
        // the list sits at index 3.
        m_organizationBox->addItem(tr("No organization"));
        for (const auto& organization : organizations) {
            m_organizationBox->addItem(organization.name, organization.id);
        }
        // An organization that is not listed gives -1 and the box shows the first entry.
        // m_selectedOrganization keeps the user's id, so opening the panel does not count as an
        // edit.
        const int current = m_selectedOrganization ? m_organizationBox->findData(*m_selectedOrganization) : 0;
        m_organizationBox->setCurrentIndex(std::max(0, current));
        connect(m_organizationBox, &QComboBox::currentIndexChanged, this, [this](int) {
            const QVariant data = m_organizationBox->currentData();
            setSelectedOrganization(data.isValid() ? std::optional(data.toUuid()) : std::nullopt);
        });
        organizationForm->addRow(tr("Organization"), m_organizationBox);
        column->addLayout(organizationForm);
        column->addWidget(divider());
    }

    column->addWidget(sectionTitle(tr("Status")));
    auto* active = new QCheckBox(tr("Account Active"), page);
    active->setObjectName(QStringLiteral("detailActive"));
    // Set before the signal is connected, so the initial state does not run setActive.
    active->setChecked(m_isActive);
    connect(active, &QCheckBox::toggled, this, [this](bool on) { setActive(on); });
    m_activeSwitch = active;
    column->addWidget(active);
    column->addWidget(divider());

    column->addWidget(sectionTitle(tr("Page Access")));
    // The grid's callback holds a guarded pointer, not this, so a call arriving once the panel is
    // gone does nothing.
    QPointer self(this);
    // The grid starts with the defaults of the selected role; a role missing from the map gives an
    // empty set. The user's overrides and the pages switched off for everyone come later, from
    // loadOverrides.
    m_grid = new PermissionAccessGrid(
        m_access.catalogue, m_access.defaultKeys.value(m_selectedRole), {}, {}, std::nullopt,
        [self](QString key, std::optional<QString> mode) -> QCoro::Task<> {
            if (self) {
                co_await self->storeOverride(std::move(key), std::move(mode));
            }
        },
        page);
    column->addWidget(m_grid);
    column->addWidget(divider());

    column->addWidget(sectionTitle(tr("Account Info")));
    auto* info = new QFormLayout;
    const auto infoValue = [page](const QString& text, const QString& objectName) {
        auto* value = new QLabel(text, page);
        value->setObjectName(objectName);
        // Lets the values, such as the user ID, be selected and copied with the mouse or the
        // keyboard.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return value;
    };
    info->addRow(tr("User ID"), infoValue(uuidText(m_user.id), QStringLiteral("detailUserId")));
    info->addRow(tr("Username"), infoValue(m_user.username, QStringLiteral("detailUsername")));
    info->addRow(tr("Created"), infoValue(m_user.formattedCreatedAt(), QStringLiteral("detailCreated")));
    info->addRow(tr("Updated"), infoValue(m_user.formattedUpdatedAt(), QStringLiteral("detailUpdated")));
    column->addLayout(info);
    m_saveError = new SettingsText(QString(), FontRole::caption, ColorRole::error, page);
    m_saveError->setObjectName(QStringLiteral("detailSaveError"));
    m_saveError->setWordWrap(true);
    // Hidden until showSaveError has a text, so the empty label takes no room in the layout.
    m_saveError->hide();
    column->addWidget(m_saveError);
    column->addStretch(1);
    scroll->setWidget(page);
    outer->addWidget(scroll, 1);

    // The button bar belongs to the outer layout, not to the scrolled page, so it stays in view
    // however long the page gets.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(24, 8, 24, 16);
    auto* remove = new QPushButton(tr("Delete User"), this);
    remove->setObjectName(QStringLiteral("detailDelete"));
    // The panel deletes nothing itself; it only tells its owner. The callback is copied into the
    // connection and may be empty.
    connect(remove, &QPushButton::clicked, this, [onDelete] {
        if (onDelete) {
            onDelete();
        }
    });
    bar->addWidget(remove);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("detailClose"));
    connect(close, &QPushButton::clicked, this, [onDismiss] {
        if (onDismiss) {
            onDismiss();
        }
    });
    bar->addWidget(close);
    bar->addStretch(1);
    auto* save = new QPushButton(tr("Save Changes"), this);
    save->setObjectName(QStringLiteral("detailSave"));
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, [this] { saveChanges(); });
    m_saveButton = save;
    bar->addWidget(save);
    outer->addLayout(bar);
    // These two calls come last because they need the finished widgets: the first sets
    // m_saveButton, disabled as nothing differs yet, and the second may use m_grid and
    // m_saveError. QCoro tasks start at once, so loadOverrides runs up to its first wait before
    // the constructor returns.
    editsDidChange();
    loadOverrides();
}

void UMUserDetailPanel::setSelectedRole(const QString& roleKey) {
    // Back to the stored role, or on to one the signed-in user may give.
    if (roleKey == m_selectedRole || (roleKey != m_savedRole && !m_roles.isGrantable(roleKey))) {
        return;
    }
    // Recorded before the box is moved: setCurrentIndex emits currentIndexChanged, which calls
    // this method again with the same key, and the check at the top then returns. When the change
    // came from the box itself, the box already matches and is left alone.
    m_selectedRole = roleKey;
    if (m_roleBox->currentData().toString() != roleKey) {
        m_roleBox->setCurrentIndex(std::max(0, m_roleBox->findData(roleKey)));
    }
    // The grid's defaults follow the picker before the role is saved.
    m_grid->setDefaultKeys(m_access.defaultKeys.value(roleKey));
    editsDidChange();
}

void UMUserDetailPanel::setSelectedOrganization(std::optional<QUuid> organizationId) {
    if (organizationId == m_selectedOrganization) {
        return;
    }
    // As with the role, the value is recorded first, so the signal sent when the box moves to a
    // listed organization finds nothing to change.
    m_selectedOrganization = organizationId;
    if (m_organizationBox) {
        const int index = organizationId ? m_organizationBox->findData(*organizationId) : 0;
        if (m_organizationBox->currentIndex() != index) {
            m_organizationBox->setCurrentIndex(std::max(0, index));
        }
    }
    editsDidChange();
}

void UMUserDetailPanel::setActive(bool isActive) {
    if (isActive == m_isActive) {
        return;
    }
    // Recorded before setChecked, whose toggled signal comes back here with the same value and
    // stops at the check above.
    m_isActive = isActive;
    if (m_activeSwitch->isChecked() != isActive) {
        m_activeSwitch->setChecked(isActive);
    }
    editsDidChange();
}

// The role is compared with m_savedRole, not with the raw text in m_user, since that text may name
// no role and would then differ from every key. Changing a value and then changing it back leaves
// no changes.
bool UMUserDetailPanel::hasChanges() const {
    return m_selectedRole != m_savedRole || m_selectedOrganization != m_user.organizationId ||
           m_isActive != m_user.isActive;
}

std::optional<QString> UMUserDetailPanel::saveError() const {
    return m_saveError->isVisible() ? std::optional(m_saveError->text()) : std::nullopt;
}

// The one place that sets the Save button's state, so whatever changes an edit or m_isSaving must
// call it afterwards. The signal is therefore also sent when a save starts and when it ends.
void UMUserDetailPanel::editsDidChange() {
    m_saveButton->setEnabled(hasChanges() && !m_isSaving);
    emit editsChanged();
}

QCoro::Task<> UMUserDetailPanel::saveChanges() {
    QPointer self(this);
    auto service = m_service;
    // m_isSaving keeps a second call from starting while the first one waits for the service.
    if (!service || m_isSaving || !hasChanges()) {
        co_return;
    }
    m_isSaving = true;
    showSaveError(std::nullopt);
    editsDidChange();
    // The values are copied before the first wait, because the controls stay usable during the
    // save and the panel may be gone when a call returns. All three steps thus send what was
    // selected when Save was pressed.
    const QUuid id = m_user.id;
    const QString role = m_selectedRole;
    const auto organization = m_selectedOrganization;
    const bool active = m_isActive;
    std::optional<UserManagementError> failure;
    // Nothing has been awaited yet, so m_savedRole can be read without checking the panel.
    if (role != m_savedRole) {
        auto stored = co_await service->updateUserRole(id, role);
        if (!stored) {
            failure = stored.error();
        }
    }
    // The order of the conditions matters: self is tested first, so m_user is read only while the
    // panel exists. A failure in an earlier step skips this one and the next.
    if (self && service && !failure && organization != m_user.organizationId) {
        auto stored = co_await service->updateUserOrganization(id, organization);
        if (!stored) {
            failure = stored.error();
        }
    }
    if (self && service && !failure && active != m_user.isActive) {
        auto stored = co_await service->setUserActive(id, active);
        if (!stored) {
            failure = stored.error();
        }
    }
    if (!self) {
        co_return;
    }
    // Cleared before editsDidChange, which would otherwise leave the Save button disabled.
    m_isSaving = false;
    if (failure) {
        showSaveError(UserManagementService::describe(*failure));
    }
    editsDidChange();
}

// Failures from loading overrides, storing an override and saving share this one label, so a later
// message replaces an earlier one and passing nothing clears whichever is showing.
void UMUserDetailPanel::showSaveError(const std::optional<QString>& text) {
    m_saveError->setText(text.value_or(QString()));
    m_saveError->setVisible(text.has_value());
}

QCoro::Task<> UMUserDetailPanel::loadOverrides() {
    QPointer self(this);
    auto service = m_service;
    // A null id has nothing to fetch, so loading counts as finished at once and the grid keeps
    // showing the role defaults alone.
    if (!service || m_user.id.isNull()) {
        m_isLoadingOverrides = false;
        co_return;
    }
    auto fetched = co_await service->fetchOverrides(m_user.id);
    if (!self) {
        co_return;
    }
    // Cleared before the result is looked at, so a failed fetch also ends the loading state.
    m_isLoadingOverrides = false;
    if (!fetched) {
        showSaveError(tr("Couldn't load the overrides: ") + UserManagementService::describe(fetched.error()));
        co_return;
    }
    // Replaces the whole map instead of merging into it, then hands it to the grid without waiting
    // for the page definitions fetched next.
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

// Key and mode are taken by value so that they live in the coroutine itself and are still valid
// after the wait. No mode means the override is removed and the role's default applies again.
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
    // The local map changes only once the service has accepted the change, so after a refusal it
    // still holds what was stored before.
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
    addRoleChoices(*m_role, roleChoices(m_roles, std::nullopt));
    // If the default role may not be given it is not in the box, and the first role that may be
    // given is selected instead. If none may be given the box is empty and its index stays -1,
    // which create() checks.
    m_role->setCurrentIndex(std::max(0, m_role->findData(m_roles.defaultKey)));
    form->addRow(tr("Username"), m_username);
    form->addRow(tr("First name"), m_firstName);
    form->addRow(tr("Last name"), m_lastName);
    form->addRow(tr("E-mail"), m_email);
    form->addRow(tr("Role"), m_role);
    // Made even when there are no organizations, because reset() and create() use it without a
    // null check. In that case it is hidden, since it is in no layout and would otherwise be drawn
    // over the form.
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
    // textChanged fires only on a change, so the state for the empty field has to be set here. A
    // name of only spaces keeps the button disabled, matching the trimmed check in create().
    create->setEnabled(false);
    connect(m_username, &QLineEdit::textChanged, create,
            [create](const QString& text) { create->setEnabled(!text.trimmed().isEmpty()); });
    // The local button variable hides the method of the same name, so the call has to go through
    // this.
    connect(create, &QPushButton::clicked, this, [this] { this->create(); });
    buttons->addWidget(cancel);
    buttons->addWidget(create);
    outer->addLayout(buttons);
    outer->addStretch(1);
}

// Runs on Cancel and after a successful creation. Clearing the username also disables the Create
// button through its textChanged signal.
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
    // No role to give, no user: the signed-in user may grant none.
    if (m_isSaving || username.isEmpty() || !m_service || m_role->currentIndex() < 0) {
        co_return;
    }
    QPointer self(this);
    auto service = m_service;
    m_isSaving = true;
    const QVariant organization = m_organization->currentData();
    // The arguments are read from the widgets before the wait, so later typing does not affect
    // this request. The button stays enabled meanwhile; a second press ends at the m_isSaving
    // check.
    auto created = co_await service->createUser(
        username, optionalField(m_firstName), optionalField(m_lastName), optionalField(m_email),
        m_role->currentData().toString(),
        organization.isValid() ? std::optional(organization.toUuid()) : std::nullopt);
    if (!self) {
        co_return;
    }
    m_isSaving = false;
    // On failure the fields keep their contents, so the user can correct them and try again.
    if (!created) {
        m_saveError->setText(tr("Couldn't create the user: ") + UserManagementService::describe(created.error()));
        m_saveError->show();
        co_return;
    }
    // The form is cleared before the callback, so the screen finds it ready for the next user.
    reset();
    if (m_onCreated) {
        m_onCreated(*created);
    }
}

} // namespace SettingsKit

#include "moc_UserManagementPanels.cpp"
