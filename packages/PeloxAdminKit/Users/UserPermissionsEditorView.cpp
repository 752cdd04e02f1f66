/*
 * Shows one user's role and page overrides and sends each edit to the shared service. The
 * constructor builds the fixed parts once, while render() brings Save Role, the spinner and the
 * error up to date and rebuilds all the page rows from what the service holds. Clicks start
 * coroutines that call the service, and its changed signal leads back to render(), so no row keeps
 * state of its own. Only the role has local state: m_workingRole is the picker's choice and
 * m_user.currentRole the last one known to be saved. The service is held weakly and tested before
 * use, since it may go away before the editor does.
 */
#include "PeloxAdminKit/Users/UserPermissionsEditorView.h"

#include "PeloxAdminKit/Users/PermissionAdminText.h"
#include "PeloxAdminKit/Users/PermissionAdminWidgets.h"
#include "PeloxAdminKit/Users/PermissionsAdminService.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "SettingsKit/Parts/SettingsText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

namespace {

QFrame* editorDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Untranslated names that end the segments' object names. The click handler in render() finds a
// segment by this ending, so the three must stay distinct. The empty string is reached only by a
// value outside the enumeration.
QString editorStateName(OverrideState state) {
    switch (state) {
    case OverrideState::inherit: return QStringLiteral("inherit");
    case OverrideState::granted: return QStringLiteral("granted");
    case OverrideState::revoked: return QStringLiteral("revoked");
    }
    return {};
}

} // namespace

// Builds everything that survives a render. m_workingRole is initialised from m_user, not from the
// parameter, which has been moved from by then; this relies on m_user being declared first. Every
// widget render() touches must exist before the call at the end.
UserPermissionsEditorView::UserPermissionsEditorView(UserContext user, QStringList assignableRoles,
                                                     PermissionsAdminService& service, QWidget* parent)
    : QWidget(parent), m_user(std::move(user)), m_roles(std::move(assignableRoles)), m_service(&service),
      m_workingRole(m_user.currentRole) {
    setObjectName(QStringLiteral("userPermissionsEditor"));
    setWindowTitle(tr("User Permissions"));
    auto* column = makePermissionPage(this, 24);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    header->addWidget(new ThemedText(m_user.displayName, FontRole::title2, ColorRole::primaryText, this));
    auto* id = new QLabel(m_user.userId.toString(QUuid::WithoutBraces).toUpper(), this);
    id->setObjectName(QStringLiteral("editorUserId"));
    id->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    id->setForegroundRole(QPalette::PlaceholderText);
    id->setTextInteractionFlags(Qt::TextSelectableByMouse);
    header->addWidget(id);
    column->addLayout(header);

    auto* roleBlock = new QVBoxLayout;
    roleBlock->setSpacing(8);
    roleBlock->addWidget(new ThemedText(tr("Role"), FontRole::headline, ColorRole::primaryText, this));
    auto* roleRow = new QHBoxLayout;
    m_rolePicker = new QComboBox(this);
    m_rolePicker->setObjectName(QStringLiteral("editorRolePicker"));
    m_rolePicker->setAccessibleName(tr("Role"));
    m_rolePicker->addItems(m_roles);
    // A role the signed-in user may not give still shows as the user's own,
    // first; once another is picked it cannot be picked again.
    if (!m_roles.contains(m_user.currentRole) && !m_user.currentRole.isEmpty()) {
        // Goes in at index 0, before the selection below is made. Only the enabled flag is
        // cleared, so code can still select the entry while the user cannot choose it from the
        // list.
        m_rolePicker->insertItem(0, m_user.currentRole);
        if (auto* model = qobject_cast<QStandardItemModel*>(m_rolePicker->model())) {
            model->item(0)->setFlags(model->item(0)->flags() & ~Qt::ItemIsEnabled);
        }
    }
    // findText gives -1 for a role that is not listed, such as an empty one, and the picker then
    // shows no choice.
    m_rolePicker->setCurrentIndex(m_rolePicker->findText(m_workingRole));
    // Connected only after filling and selecting. Adding the first item to an empty combo box
    // already reports a text change, which would overwrite m_workingRole and run render() while
    // m_saveRole is still null.
    connect(m_rolePicker, &QComboBox::currentTextChanged, this, [this](const QString& role) { setWorkingRole(role); });
    roleRow->addWidget(m_rolePicker);
    roleRow->addStretch(1);
    m_saveRole = new QPushButton(tr("Save Role"), this);
    m_saveRole->setObjectName(QStringLiteral("editorSaveRole"));
    // The returned task is dropped on purpose here and in the other handlers: a QCoro task starts
    // at once and runs on without its handle.
    connect(m_saveRole, &QPushButton::clicked, this, [this] { saveRole(); });
    roleRow->addWidget(m_saveRole);
    roleBlock->addLayout(roleRow);
    column->addLayout(roleBlock);
    column->addWidget(editorDivider(this));

    auto* pages = new QVBoxLayout;
    pages->setSpacing(8);
    pages->addWidget(new ThemedText(tr("Page Access"), FontRole::headline, ColorRole::primaryText, this));
    m_spinner = new QProgressBar(this);
    m_spinner->setObjectName(QStringLiteral("editorLoading"));
    // An empty range turns the bar into a busy indicator without a percentage.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setMaximumWidth(200);
    pages->addWidget(m_spinner);
    // Holds the page rows and nothing else, so render() can empty its layout without touching the
    // fixed parts.
    m_groups = new QWidget(this);
    m_groupsLayout = new QVBoxLayout(m_groups);
    m_groupsLayout->setContentsMargins(0, 0, 0, 0);
    m_groupsLayout->setSpacing(8);
    pages->addWidget(m_groups);
    column->addLayout(pages);
    column->addWidget(editorDivider(this));

    auto* actions = new QVBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(new ThemedText(tr("Quick Actions"), FontRole::headline, ColorRole::primaryText, this));
    auto* actionRow = new QHBoxLayout;
    auto* reset = new QPushButton(tr("Reset to Role Defaults"), this);
    reset->setObjectName(QStringLiteral("editorReset"));
    // The theme's error colour, readable at 4.5 to 1 on the button's face.
    const QColor resetTitle = PeloxComponents::readableText(
        PeloxComponents::resolvedTheme(this).color(ColorRole::error), reset->palette().color(QPalette::Button));
    reset->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(resetTitle.name()));
    connect(reset, &QPushButton::clicked, this, [this] { resetToRoleDefaults(); });
    actionRow->addWidget(reset);
    actionRow->addStretch(1);
    actions->addLayout(actionRow);
    auto* hint = new SettingsKit::SettingsText(
        tr("Removes every per-user override and reverts to the role's default permission set."), FontRole::caption,
        ColorRole::secondaryText, this);
    hint->setWordWrap(true);
    actions->addWidget(hint);
    column->addLayout(actions);
    m_error = makePermissionErrorBox(QStringLiteral("editorError"), this);
    column->addWidget(m_error);
    column->addStretch(1);

    // With the editor as receiver, Qt drops the connection when it is destroyed, so a service that
    // outlives it calls nothing.
    connect(&service, &PermissionsAdminService::changed, this, &UserPermissionsEditorView::render);
    // The shared service may already hold a catalogue, which then shows before the first load.
    render();
}

UserPermissionsEditorView::~UserPermissionsEditorView() = default;

// Also runs when the window system shows the window again, for example after it was minimised, so
// the data is reloaded then too.
void UserPermissionsEditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    load();
}

// Serves both the picker's signal and outside callers. A call from outside moves the picker, whose
// signal enters here once more with the same text; the comparison then finds them equal and the
// recursion ends. A role the picker lacks clears an existing selection, and the nested call leaves
// m_workingRole empty.
void UserPermissionsEditorView::setWorkingRole(const QString& role) {
    m_workingRole = role;
    if (m_rolePicker->currentText() != role) {
        m_rolePicker->setCurrentIndex(m_rolePicker->findText(role));
    }
    render();
}

QCoro::Task<> UserPermissionsEditorView::load() {
    QPointer service = m_service;
    QPointer self(this);
    if (!service) {
        co_return;
    }
    const QUuid user = m_user.userId;
    co_await service->loadDefinitions();
    // Either object may have been destroyed while the coroutine was suspended, so both are tested
    // before the next call. The user id was copied beforehand.
    if (!self || !service) {
        co_return;
    }
    co_await service->loadOverrides(user);
}

// Saves the picked role. m_savingRole keeps the button disabled until the answer arrives, so a
// second click cannot send the role twice. After a failure currentRole is unchanged, and the
// button becomes available for another try.
QCoro::Task<> UserPermissionsEditorView::saveRole() {
    QPointer service = m_service;
    QPointer self(this);
    if (!service) {
        co_return;
    }
    m_savingRole = true;
    render();
    // Copied because the picker stays usable during the save. If "admin" is being saved and
    // "editor" is picked meanwhile, success makes "admin" the current role, while "editor" remains
    // the working role and can be saved next.
    const QString role = m_workingRole;
    const bool saved = co_await service->updateRole(m_user.userId, role);
    // Only the editor is tested: the service is not called again, and render() checks it for
    // itself.
    if (!self) {
        co_return;
    }
    // The saved role is the user's role now: saving again would send it again.
    if (saved) {
        m_user.currentRole = role;
    }
    m_savingRole = false;
    render();
}

// Takes the key by value, so the coroutine's frame owns it; the row it came from may be deleted by
// a render while the call is suspended. Inherit is stored as the absence of an override and
// therefore clears it. Nothing here updates the row, which follows from the service's state.
QCoro::Task<> UserPermissionsEditorView::setState(QString key, OverrideState state) {
    QPointer service = m_service;
    if (!service) {
        co_return;
    }
    switch (state) {
    case OverrideState::inherit:
        co_await service->clearOverride(m_user.userId, key);
        break;
    case OverrideState::granted:
        co_await service->setOverride(m_user.userId, key, SettingsKit::PermissionOverrideMode::grant, std::nullopt);
        break;
    case OverrideState::revoked:
        co_await service->setOverride(m_user.userId, key, SettingsKit::PermissionOverrideMode::revoke, std::nullopt);
        break;
    }
}

// Asks for no confirmation and leaves the picked role alone, saved or not.
QCoro::Task<> UserPermissionsEditorView::resetToRoleDefaults() {
    QPointer service = m_service;
    if (service) {
        co_await service->resetOverrides(m_user.userId);
    }
}

// Rebuilds the rows from scratch, so pointers to row widgets must not be kept across a call. Once
// the service is gone it returns early, leaving the last rows in place and emitting nothing.
void UserPermissionsEditorView::render() {
    if (!m_service) {
        return;
    }
    // With "member" and "admin" assignable, a user who is "owner" starts with the button disabled;
    // picking "admin" enables it, and a save under way disables it again.
    m_saveRole->setEnabled(m_workingRole != m_user.currentRole && m_roles.contains(m_workingRole) && !m_savingRole);
    const auto& definitions = m_service->definitions();
    const auto& overrides = m_service->selectedUserOverrides();
    // Shown only while there is nothing to list, so a reload leaves the existing rows in view
    // without a spinner.
    m_spinner->setVisible(m_service->isLoading() && definitions.empty());
    // takeAt hands over the layout item but does not delete its widget, so both are deleted, the
    // widget first because the item is what leads to it.
    while (auto* item = m_groupsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& section : sortedPermissionGroups(definitions)) {
        auto* block = new QWidget(m_groups);
        auto* blockLayout = new QVBoxLayout(block);
        blockLayout->setContentsMargins(0, 8, 0, 0);
        blockLayout->setSpacing(4);
        auto* title = new ThemedText(permissionSectionTitle(section.name), FontRole::subheadline,
                                     ColorRole::secondaryText, block);
        title->setObjectName(QStringLiteral("editorSectionTitle"));
        blockLayout->addWidget(title);
        for (const auto& definition : section.items) {
            // Null when the user has no override for this page; the summary line is then left out.
            const auto* entry = overrideFor(overrides, definition.key);
            const OverrideState current = overrideState(entry);
            auto* row = new QWidget(block);
            row->setObjectName(QStringLiteral("editorRow:") + definition.key);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 4, 0, 4);
            rowLayout->setSpacing(12);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            auto* nameLine = new QHBoxLayout;
            nameLine->setSpacing(6);
            nameLine->addWidget(new ThemedText(definition.displayName, FontRole::body, ColorRole::primaryText, row));
            if (!definition.isEnabled) {
                auto* badge = new QLabel(tr("Globally disabled"), row);
                badge->setObjectName(QStringLiteral("editorGloballyDisabled"));
                badge->setStyleSheet(QStringLiteral("QLabel { color: #ff3b30; background: rgba(255, 59, 48, 38); "
                                                    "border-radius: 8px; padding: 2px 6px; font-weight: 600; }"));
                nameLine->addWidget(badge);
            }
            nameLine->addStretch(1);
            texts->addLayout(nameLine);
            texts->addWidget(new ThemedText(definition.key, FontRole::caption, ColorRole::secondaryText, row));
            if (entry) {
                auto* summary = new ThemedText(overrideSummary(*entry), FontRole::caption2, ColorRole::secondaryText, row);
                summary->setObjectName(QStringLiteral("editorSummary"));
                texts->addWidget(summary);
            }
            rowLayout->addLayout(texts, 1);
            auto* segments = new QWidget(row);
            segments->setObjectName(QStringLiteral("editorState:") + definition.key);
            segments->setFixedWidth(240);
            // A page that is switched off for everyone still shows the user's stored choice, but
            // it cannot be changed here.
            segments->setEnabled(definition.isEnabled);
            segments->setAccessibleName(tr("State"));
            // The chosen segment stands out in the theme's selection colours.
            segments->setStyleSheet(QStringLiteral(
                "QPushButton { padding: 3px 8px; } "
                "QPushButton:checked { background: palette(highlight); color: palette(highlighted-text); "
                "border: 1px solid palette(highlight); border-radius: 4px; }"));
            auto* segmentLayout = new QHBoxLayout(segments);
            segmentLayout->setContentsMargins(0, 0, 0, 0);
            segmentLayout->setSpacing(0);
            // Owned by the row's segments, so it goes with them at the next render.
            auto* group = new QButtonGroup(segments);
            group->setExclusive(true);
            const std::pair<OverrideState, QString> choices[] = {{OverrideState::inherit, tr("Default")},
                                                                 {OverrideState::granted, tr("Granted")},
                                                                 {OverrideState::revoked, tr("Revoked")}};
            for (const auto& [state, label] : choices) {
                auto* button = new QPushButton(label, segments);
                button->setObjectName(QStringLiteral("editorSegment:") + definition.key + u':' + editorStateName(state));
                button->setCheckable(true);
                button->setChecked(state == current);
                group->addButton(button);
                segmentLayout->addWidget(button);
                // Captures copies, as the loop's variables are gone by the time of a click. The
                // captured current is the state at this render; a later state comes with new
                // buttons.
                connect(button, &QPushButton::clicked, this, [this, group, current, key = definition.key, state] {
                    // Shows the stored state until the service's list carries the change.
                    for (auto* other : group->buttons()) {
                        // The click has already checked the new segment. Checking the stored one
                        // unchecks it through the exclusive group, which ignores attempts to
                        // uncheck its checked button directly. With inherit stored and Granted
                        // clicked, Default is checked again and Granted released.
                        other->setChecked(other->objectName().endsWith(u':' + editorStateName(current)));
                    }
                    // Clicking the state already stored sends no request.
                    if (state != current) {
                        setState(key, state);
                    }
                });
            }
            rowLayout->addWidget(segments, 0, Qt::AlignVCenter);
            blockLayout->addWidget(row);
        }
        m_groupsLayout->addWidget(block);
    }
    // Read from the service at each render, which is why the coroutines above do not handle errors
    // themselves.
    showPermissionError(m_error, m_service->lastError() ? std::optional(m_service->lastError()->message) : std::nullopt);
    // Emitted last, so listeners find the new rows in place.
    emit rendered();
}

} // namespace PeloxAdminKit

#include "moc_UserPermissionsEditorView.cpp"
