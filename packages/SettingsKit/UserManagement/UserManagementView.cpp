/*
 * Builds the user administration screen: a toolbar with search and filters, a list of users and a
 * detail pane beside it. The service's signals and the user's input meet in renderList, which
 * filters the service's users, picks one of five pages and fills the list model; renderDetail
 * chooses the pane from the creating flag and the selected user. The selection is a copy of a row,
 * not a position, so a reload doesn't shift it. Role changes and deletions started here run as
 * coroutines through the service, whose reload comes back as usersChanged; their failures appear
 * above the list.
 */
#include "SettingsKit/UserManagement/UserManagementView.h"

#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/UserManagement/PageManagementView.h"
#include "SettingsKit/UserManagement/UserManagementService.h"

#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

// The filtered users as list rows; the delegate paints each one.
class UserListModel : public QAbstractListModel {
public:
    // The delegate reads a row through these roles, so a new painted detail needs a role here and
    // a case in data().
    enum Roles { emailRole = Qt::UserRole + 1, roleNameRole, roleColorRole, activeRole, initialRole, selectedRole };

    // Keeps a reference to the catalogue, not a copy: the object passed in must stay in place as
    // long as rows are read.
    UserListModel(const RoleCatalogue& roles, QObject* parent) : QAbstractListModel(parent), m_roles(roles) {}

    // Resets the model even when nothing but the selection changed, because the selected id is
    // part of what data() answers. References obtained from row() are no longer valid afterwards.
    void setRows(std::vector<UserProfileRow> rows, std::optional<QUuid> selected) {
        beginResetModel();
        m_rows = std::move(rows);
        m_selected = selected;
        endResetModel();
    }
    // Does no bounds check; pass the row of a valid index of this model.
    const UserProfileRow& row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        const auto& user = row(index.row());
        const auto& userRole = m_roles.resolve(user.systemRole);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return user.displayName();
        case emailRole:
            // The invalid variant for a missing email becomes an empty string in the delegate,
            // which then centres the name alone.
            return user.email ? QVariant(*user.email) : QVariant();
        case roleNameRole:
            return userRole.displayName;
        case roleColorRole:
            return userRole.color;
        case activeRole:
            return user.isActive;
        case initialRole:
            return userInitial(user.displayName());
        case selectedRole:
            // Compares an optional with an id, so it is false for all rows while nothing is
            // selected.
            return m_selected == user.id;
        default:
            return {};
        }
    }

private:
    const RoleCatalogue& m_roles;
    std::vector<UserProfileRow> m_rows;
    std::optional<QUuid> m_selected;
};

namespace {

// Paints a row from the model's roles. The avatar, dot and badge are placed first and the texts
// get what is left between them, so a long role name shortens the name and email, not the badge.
// The selection tint follows selectedRole, not the list view's own selection state.
class UserRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Room for two text lines and 20 pixels, at least 52: a font 16 pixels high gives 52, one 20
    // pixels high gives 60.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const QFontMetrics metrics(option.font);
        return {option.rect.width(), std::max(52, metrics.height() * 2 + 20)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Restored at the end, because the painter is shared by the rows and a changed pen, font
        // or brush would carry over to the next one.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPalette& palette = option.palette;
        const QColor accent = palette.color(QPalette::Highlight);
        if (index.data(UserListModel::selectedRole).toBool()) {
            QColor fill = accent;
            fill.setAlphaF(0.10f);
            painter->fillRect(option.rect, fill);
        }
        const QRect rect = option.rect.adjusted(16, 8, -16, -8);
        const QColor roleColor = index.data(UserListModel::roleColorRole).value<QColor>();
        const QRect avatar(rect.left(), rect.center().y() - 18, 36, 36);
        QColor tint = roleColor;
        tint.setAlphaF(0.20f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint);
        painter->drawEllipse(avatar);
        QFont initialFont = option.font;
        initialFont.setWeight(QFont::DemiBold);
        painter->setFont(initialFont);
        painter->setPen(roleColor);
        painter->drawText(avatar, Qt::AlignCenter, index.data(UserListModel::initialRole).toString());

        // Status dot and role badge on the right.
        const bool active = index.data(UserListModel::activeRole).toBool();
        const QRect dot(rect.right() - 8, rect.center().y() - 4, 8, 8);
        // The initial left the pen in the role colour; without this the dot would get an outline.
        painter->setPen(Qt::NoPen);
        painter->setBrush(active ? QColor(0x34, 0xc7, 0x59) : QColor(0xff, 0x3b, 0x30));
        painter->drawEllipse(dot);
        QFont small = option.font;
        small.setPointSizeF(option.font.pointSizeF() * 0.85);
        const QFontMetrics smallMetrics(small);
        const QString roleName = index.data(UserListModel::roleNameRole).toString() + QStringLiteral(" ▾");
        const int badgeWidth = smallMetrics.horizontalAdvance(roleName) + 16;
        // Built leftwards from the dot: in a row 340 pixels wide at x 0 the dot starts at 315, and
        // a badge 80 wide (a text of 64 plus 16) starts at 315 - 12 - 80 = 223.
        const QRect badge(dot.left() - 12 - badgeWidth, rect.center().y() - smallMetrics.height() / 2 - 3, badgeWidth,
                          smallMetrics.height() + 6);
        QColor badgeFill = roleColor;
        badgeFill.setAlphaF(0.15f);
        painter->setBrush(badgeFill);
        painter->drawRoundedRect(badge, 6, 6);
        painter->setFont(small);
        painter->setPen(roleColor);
        painter->drawText(badge, Qt::AlignCenter, roleName);

        // In the same example the avatar ends at 51, so the texts start at 63 and are 223 - 51 -
        // 24 = 148 wide, which leaves about 12 pixels free on both sides.
        const QRect texts(avatar.right() + 12, rect.top(), badge.left() - avatar.right() - 24, rect.height());
        QFont nameFont = option.font;
        nameFont.setWeight(QFont::Medium);
        painter->setFont(nameFont);
        painter->setPen(palette.color(QPalette::Text));
        const QString email = index.data(UserListModel::emailRole).toString();
        const QFontMetrics nameMetrics(nameFont);
        const QString name = nameMetrics.elidedText(index.data().toString(), Qt::ElideRight, texts.width());
        if (email.isEmpty()) {
            painter->drawText(texts, Qt::AlignLeft | Qt::AlignVCenter, name);
        } else {
            // The name sits at the bottom of the upper half and the email at the top of the lower
            // one, 2 pixels further down, so the pair stays together around the middle of the row.
            painter->drawText(texts.adjusted(0, 0, 0, -texts.height() / 2), Qt::AlignLeft | Qt::AlignBottom, name);
            painter->setFont(small);
            painter->setPen(palette.color(QPalette::PlaceholderText));
            painter->drawText(texts.adjusted(0, texts.height() / 2 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                              smallMetrics.elidedText(email, Qt::ElideRight, texts.width()));
        }
        painter->restore();
    }
};

QWidget* emptyPage(const QString& name, const QString& title, const QString& symbol, const QString& message,
                   QWidget* parent) {
    auto* page = new PeloxPatternKit::EmptyStateView(title, symbol, message, nullptr, parent);
    page->setObjectName(name);
    return page;
}

} // namespace

// Widgets are created first and the service is connected at the end; the closing calls then fill
// menus, list and pane from what the service already holds. They have to come last, since they use
// the widgets and pages made before them. Fetching itself starts in showEvent.
UserManagementView::UserManagementView(UserManagementService& service, RoleCatalogue roles, UserAccessModel access,
                                       std::vector<OrganizationOption> organizations, bool canManageGlobalPages,
                                       std::optional<QStringList> pageManagementSectionOrder, QWidget* parent)
    : QWidget(parent), m_service(&service), m_roles(std::move(roles)), m_access(std::move(access)),
      m_organizations(std::move(organizations)), m_canManageGlobalPages(canManageGlobalPages),
      m_pageSectionOrder(std::move(pageManagementSectionOrder)) {
    setObjectName(QStringLiteral("userManagementView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Toolbar.
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("userManagementToolbar"));
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(12, 8, 12, 8);
    auto* title = new SettingsText(tr("User Management"), FontRole::headline, ColorRole::primaryText, toolbar);
    bar->addWidget(title);
    m_search = new QLineEdit(toolbar);
    m_search->setObjectName(QStringLiteral("userSearch"));
    m_search->setPlaceholderText(tr("Search users"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(200);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        // False when clearFilters has already emptied the stored text, so clearing redraws the
        // list once, from there.
        if (text != m_filter.searchText) {
            m_filter.searchText = text;
            renderList();
        }
    });
    bar->addWidget(m_search, 1);
    m_roleFilter = new QToolButton(toolbar);
    m_roleFilter->setObjectName(QStringLiteral("roleFilter"));
    m_roleFilter->setPopupMode(QToolButton::InstantPopup);
    m_roleFilter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_roleFilter->setIcon(Symbols::icon(QString::fromLatin1("person.3"_symbol), QColor()));
    m_roleFilter->setToolTip(tr("Filter by system role"));
    m_roleFilter->setMenu(new QMenu(m_roleFilter));
    bar->addWidget(m_roleFilter);
    m_organizationFilter = new QToolButton(toolbar);
    m_organizationFilter->setObjectName(QStringLiteral("organizationFilter"));
    m_organizationFilter->setPopupMode(QToolButton::InstantPopup);
    m_organizationFilter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_organizationFilter->setIcon(Symbols::icon(QString::fromLatin1("building.2"_symbol), QColor()));
    m_organizationFilter->setToolTip(tr("Filter by organization"));
    m_organizationFilter->setMenu(new QMenu(m_organizationFilter));
    // Stays hidden for a host without organizations; setOrganizationFilter then drops an id as
    // well.
    m_organizationFilter->setVisible(!m_organizations.empty());
    bar->addWidget(m_organizationFilter);
    m_clearFilters = new QPushButton(Symbols::icon(QString::fromLatin1("xmark.circle.fill"_symbol), QColor()),
                                     tr("Clear filters"), toolbar);
    m_clearFilters->setObjectName(QStringLiteral("clearFilters"));
    m_clearFilters->setToolTip(tr("Clear all active filters"));
    connect(m_clearFilters, &QPushButton::clicked, this, &UserManagementView::clearFilters);
    bar->addWidget(m_clearFilters);
    auto* add = new QPushButton(Symbols::icon(QString::fromLatin1("plus"_symbol), QColor()), tr("Add User"), toolbar);
    add->setObjectName(QStringLiteral("addUser"));
    add->setToolTip(tr("Create a new user"));
    connect(add, &QPushButton::clicked, this, &UserManagementView::startCreating);
    bar->addWidget(add);
    auto* refresh =
        new QPushButton(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), QColor()), tr("Refresh"), toolbar);
    refresh->setObjectName(QStringLiteral("refreshUsers"));
    refresh->setToolTip(tr("Reload the user list"));
    // Calls reloadUsers, not loadAll, so the loading flag isn't raised during the fetch.
    connect(refresh, &QPushButton::clicked, this, [this] {
        if (m_service) {
            m_service->reloadUsers();
        }
    });
    bar->addWidget(refresh);
    if (m_canManageGlobalPages) {
        auto* pages = new QPushButton(Symbols::icon(QString::fromLatin1("slider.horizontal.3"_symbol), QColor()),
                                      tr("Page Management"), toolbar);
        pages->setObjectName(QStringLiteral("pageManagement"));
        pages->setToolTip(tr("Enable or disable pages globally for all users"));
        connect(pages, &QPushButton::clicked, this, &UserManagementView::openPageManagement);
        bar->addWidget(pages);
    }
    outer->addWidget(toolbar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("userManagementSplit"));
    // Keeps a drag of the handle from folding a pane away, so the minimum widths of 340 and 380
    // pixels hold.
    splitter->setChildrenCollapsible(false);

    // List pane.
    auto* listPane = new QWidget(splitter);
    listPane->setMinimumWidth(340);
    auto* listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    m_actionErrorLabel = new SettingsText(QString(), FontRole::caption, ColorRole::error, listPane);
    m_actionErrorLabel->setObjectName(QStringLiteral("userActionError"));
    m_actionErrorLabel->setWordWrap(true);
    m_actionErrorLabel->setContentsMargins(16, 6, 16, 6);
    m_actionErrorLabel->hide();
    listLayout->addWidget(m_actionErrorLabel);
    m_listStack = new QStackedWidget(listPane);
    m_loadingPage = new QWidget(m_listStack);
    m_loadingPage->setObjectName(QStringLiteral("usersLoading"));
    auto* loadingLayout = new QVBoxLayout(m_loadingPage);
    loadingLayout->addStretch(1);
    auto* spinner = new QProgressBar(m_loadingPage);
    // An empty range makes Qt show a busy bar without a percentage.
    spinner->setRange(0, 0);
    spinner->setMaximumWidth(200);
    loadingLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    loadingLayout->addWidget(new SettingsText(tr("Loading users..."), FontRole::body, ColorRole::secondaryText,
                                              m_loadingPage),
                             0, Qt::AlignHCenter);
    loadingLayout->addStretch(1);
    m_listStack->addWidget(m_loadingPage);
    m_errorPage = new QWidget(m_listStack);
    m_errorPage->setObjectName(QStringLiteral("usersError"));
    // The layout stays empty here; renderList puts a new message into it whenever the error page
    // is chosen.
    new QVBoxLayout(m_errorPage);
    m_listStack->addWidget(m_errorPage);
    m_listPage = new QWidget(m_listStack);
    m_listPage->setObjectName(QStringLiteral("usersList"));
    auto* pageLayout = new QVBoxLayout(m_listPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    m_model = new UserListModel(m_roles, this);
    m_list = new QListView(m_listPage);
    m_list->setObjectName(QStringLiteral("userList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new UserRowDelegate(m_list));
    // Lets the list measure one row and use that size for all. This holds as long as the
    // delegate's sizeHint doesn't look at the row's data.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { selectUser(m_model->row(index.row())); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { selectUser(m_model->row(index.row())); });
    connect(m_list, &QListView::customContextMenuRequested, this, [this](const QPoint& point) {
        // A point beside the rows gives an invalid index and opens no menu. The point is in
        // viewport coordinates, which is why it is mapped through the viewport below.
        const auto index = m_list->indexAt(point);
        if (!index.isValid()) {
            return;
        }
        auto* menu = makeRoleMenu(m_model->row(index.row()), this);
        // popup returns at once, so the menu can't live on the stack; it deletes itself on
        // closing. Otherwise closed menus would pile up as children of the view.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_list->viewport()->mapToGlobal(point));
    });
    pageLayout->addWidget(m_list, 1);
    auto* status = new QWidget(m_listPage);
    status->setObjectName(QStringLiteral("userStatusBar"));
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(16, 6, 16, 6);
    m_chips = new SettingsText(QString(), FontRole::caption, ColorRole::brandPrimary, status);
    m_chips->setObjectName(QStringLiteral("filterChips"));
    statusLayout->addWidget(m_chips);
    statusLayout->addStretch(1);
    m_count = new SettingsText(QString(), FontRole::caption, ColorRole::secondaryText, status);
    m_count->setObjectName(QStringLiteral("userCount"));
    statusLayout->addWidget(m_count);
    pageLayout->addWidget(status);
    m_listStack->addWidget(m_listPage);
    m_noUsersPage = emptyPage(QStringLiteral("noUsers"), tr("No Users"), QString::fromLatin1("person.3"_symbol),
                              tr("Use the Add User button in the toolbar to create one."), m_listStack);
    m_listStack->addWidget(m_noUsersPage);
    m_noMatchesPage = emptyPage(QStringLiteral("noMatches"), tr("No matches"),
                                QString::fromLatin1("person.crop.circle.badge.questionmark"_symbol),
                                tr("No users match the current search and filters."), m_listStack);
    m_listStack->addWidget(m_noMatchesPage);
    listLayout->addWidget(m_listStack, 1);

    // Detail pane.
    m_detailStack = new QStackedWidget(splitter);
    m_detailStack->setMinimumWidth(380);
    m_placeholder = emptyPage(QStringLiteral("selectUserPlaceholder"), tr("Select a User"),
                              QString::fromLatin1("person.crop.circle"_symbol),
                              tr("Choose a user from the list to view or edit their profile, or add a new user."),
                              m_detailStack);
    m_detailStack->addWidget(m_placeholder);
    m_detailHost = new QWidget(m_detailStack);
    new QVBoxLayout(m_detailHost);
    m_detailHost->layout()->setContentsMargins(0, 0, 0, 0);
    m_detailStack->addWidget(m_detailHost);
    // Made once and kept, unlike the detail panel. The first callback may hand back a user, which
    // becomes the selection; the second leaves creating mode without touching the selection. In
    // both, the flag has to fall before renderDetail, which would otherwise keep showing this
    // panel.
    m_create = new UMCreateUserPanel(
        service, m_roles, m_organizations,
        [this](std::optional<UserProfileRow> row) {
            m_isCreatingNew = false;
            m_selectedUser = std::move(row);
            renderDetail();
            renderList();
        },
        [this] {
            m_isCreatingNew = false;
            renderDetail();
        },
        m_detailStack);
    m_detailStack->addWidget(m_create);
    splitter->addWidget(listPane);
    splitter->addWidget(m_detailStack);
    splitter->setStretchFactor(0, 48);
    splitter->setStretchFactor(1, 52);
    outer->addWidget(splitter, 1);

    // A new user list goes through usersDidChange because the search index has to be rebuilt; a
    // changed flag or message needs just a redraw.
    connect(&service, &UserManagementService::usersChanged, this, &UserManagementView::usersDidChange);
    connect(&service, &UserManagementService::isLoadingChanged, this, &UserManagementView::renderList);
    connect(&service, &UserManagementService::errorMessageChanged, this, &UserManagementView::renderList);
    rebuildFilterMenus();
    usersDidChange();
    renderDetail();
}

UserManagementView::~UserManagementView() = default;

void UserManagementView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, and don't start a load; shows made by the program do.
    if (m_service && !event->spontaneous()) {
        m_service->loadAll();
    }
}

void UserManagementView::setSearchText(const QString& text) {
    // Goes through the field, whose textChanged handler updates the filter and redraws the list. A
    // text that is already there raises no signal and changes nothing.
    m_search->setText(text);
}

void UserManagementView::setRoleFilter(std::optional<QString> roleKey) {
    m_filter.roleKey = std::move(roleKey);
    rebuildFilterMenus();
    renderList();
}

void UserManagementView::setOrganizationFilter(std::optional<QUuid> organizationId) {
    if (m_organizations.empty()) {
        // With no organizations the filter button is hidden, so a stored id would narrow the list
        // without the toolbar naming it.
        organizationId.reset();
    }
    m_filter.organizationId = organizationId;
    rebuildFilterMenus();
    renderList();
}

void UserManagementView::clearFilters() {
    m_filter.roleKey.reset();
    m_filter.organizationId.reset();
    // Emptied before the field is cleared: the textChanged handler then finds no difference and
    // doesn't draw the list while the menus still show the old filters.
    m_filter.searchText.clear();
    m_search->clear();
    rebuildFilterMenus();
    renderList();
}

// The argument may refer to a row inside m_model, which renderList replaces. The copy into
// m_selectedUser therefore comes first, and the argument isn't read afterwards.
void UserManagementView::selectUser(const UserProfileRow& user) {
    m_isCreatingNew = false;
    m_selectedUser = user;
    renderDetail();
    renderList();
}

// The list is redrawn too, because dropping the selection takes the tint off the row that had it.
void UserManagementView::startCreating() {
    m_isCreatingNew = true;
    m_selectedUser.reset();
    renderDetail();
    renderList();
}

std::vector<UserProfileRow> UserManagementView::filteredUsers() const {
    std::vector<UserProfileRow> rows;
    if (!m_service) {
        return rows;
    }
    // These are positions in the service's users as worked out by the last renderList. They fit as
    // long as it has run since the list changed, which usersDidChange sees to.
    for (const auto i : m_filtered) {
        rows.push_back(m_service->users()[i]);
    }
    return rows;
}

// The parent owns the menu unless the caller has it deleted earlier. The user's id and the role
// key are copied into the action, so it stays usable when the list is reloaded while the menu is
// open. The user's present role and roles that can't be given are listed but disabled.
QMenu* UserManagementView::makeRoleMenu(const UserProfileRow& user, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("userRoleMenu"));
    for (const auto& choice : roleChoices(m_roles, user.systemRole)) {
        const auto& role = choice.role;
        auto* action = menu->addAction(Symbols::icon(role.symbolName, QColor()), role.displayName);
        action->setData(role.key);
        action->setEnabled(choice.grantable && !choice.current);
        connect(action, &QAction::triggered, this, [this, id = user.id, key = role.key] { changeRole(id, key); });
    }
    return menu;
}

// Without a text the label is hidden, so a later success takes an old failure away.
void UserManagementView::showActionError(std::optional<QString> text) {
    m_actionError = std::move(text);
    m_actionErrorLabel->setText(m_actionError.value_or(QString()));
    m_actionErrorLabel->setVisible(m_actionError.has_value());
    emit stateChanged();
}

// Takes its arguments by value, since it is suspended while the service stores the role and
// reloads the list. The view may be closed in that time, hence the check of self before the label
// is touched. If the role was stored but the reload failed, this still counts as a success.
QCoro::Task<> UserManagementView::changeRole(QUuid userId, QString roleKey) {
    QPointer self(this);
    auto service = m_service;
    // A role the signed-in user may not give is never asked for.
    if (!service || !m_roles.isGrantable(roleKey)) {
        co_return;
    }
    auto changed = co_await service->updateUserRole(userId, roleKey);
    if (!self) {
        co_return;
    }
    showActionError(changed ? std::nullopt
                            : std::optional(tr("Couldn't change the role: ") +
                                            UserManagementService::describe(changed.error())));
}

QCoro::Task<> UserManagementView::deleteSelectedUser() {
    QPointer self(this);
    auto service = m_service;
    if (!service || !m_selectedUser) {
        co_return;
    }
    // Copied before the wait, during which another row can be selected.
    const QUuid id = m_selectedUser->id;
    auto deleted = co_await service->deleteUser(id);
    if (!self) {
        co_return;
    }
    if (!deleted) {
        // The user is still there, so it stays open beside the message.
        showActionError(tr("Couldn't delete the user: ") + UserManagementService::describe(deleted.error()));
        co_return;
    }
    showActionError(std::nullopt);
    // By now another user may be selected, or none, so the selection is dropped only if it is
    // still the deleted user. The service's reload has already redrawn the list; this closes the
    // profile that was open.
    if (m_selectedUser && m_selectedUser->id == id) {
        m_selectedUser.reset();
        renderDetail();
        renderList();
    }
}

void UserManagementView::confirmDelete() {
    if (!m_selectedUser) {
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Delete User"),
                    tr("Are you sure you want to delete %1? This action cannot be undone.")
                        .arg(m_selectedUser->displayName()),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("deleteUserConfirmation"));
    auto* remove = box.addButton(tr("Delete"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.exec();
    // Deletion depends on the Delete button itself; Cancel, Escape or closing the box does
    // nothing.
    if (box.clickedButton() == remove) {
        deleteSelectedUser();
    }
}

void UserManagementView::openPageManagement() {
    if (!m_service) {
        return;
    }
    // exec returns when the dialog is closed, and the page view goes with the dialog, its parent,
    // at the end of this function.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("pageManagementSheet"));
    dialog.setWindowTitle(tr("Page Management"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageManagementView(*m_service, m_pageSectionOrder, &dialog));
    dialog.resize(640, 540);
    dialog.exec();
}

void UserManagementView::usersDidChange() {
    if (!m_service) {
        return;
    }
    // The index must match the list: renderList filters users() with it and takes the results as
    // positions in that same list. Drawing before rebuilding could point to rows that no longer
    // exist.
    m_index = UserSearchIndex(m_service->users());
    renderList();
}

// Refills both menus from scratch. It must run after the role or organization filter changes, or
// the check marks and button texts would show the old choice.
void UserManagementView::rebuildFilterMenus() {
    auto* roleMenu = m_roleFilter->menu();
    roleMenu->clear();
    const auto* currentRole = m_filter.roleKey ? m_roles.find(*m_filter.roleKey) : nullptr;
    m_roleFilter->setText(currentRole ? currentRole->displayName : tr("All roles"));
    auto* allRoles = roleMenu->addAction(tr("All roles"), this, [this] { setRoleFilter(std::nullopt); });
    if (!m_filter.roleKey) {
        allRoles->setIcon(Symbols::icon(QString::fromLatin1("checkmark"_symbol), QColor()));
    }
    roleMenu->addSeparator();
    for (const auto& role : m_roles.roles) {
        const bool current = m_filter.roleKey == role.key;
        roleMenu->addAction(Symbols::icon(current ? QString::fromLatin1("checkmark"_symbol) : role.symbolName, QColor()),
                            role.displayName, this, [this, key = role.key] { setRoleFilter(key); });
    }
    auto* organizationMenu = m_organizationFilter->menu();
    organizationMenu->clear();
    // Without a filter, the comparison with an empty optional fails for all options, so the search
    // gives end() and the button reads "All organizations".
    const auto current = std::find_if(m_organizations.begin(), m_organizations.end(),
                                      [&](const OrganizationOption& option) { return option.id == m_filter.organizationId; });
    m_organizationFilter->setText(current != m_organizations.end() ? current->name : tr("All organizations"));
    auto* allOrganizations =
        organizationMenu->addAction(tr("All organizations"), this, [this] { setOrganizationFilter(std::nullopt); });
    if (!m_filter.organizationId) {
        allOrganizations->setIcon(Symbols::icon(QString::fromLatin1("checkmark"_symbol), QColor()));
    }
    organizationMenu->addSeparator();
    for (const auto& organization : m_organizations) {
        const bool isCurrent = m_filter.organizationId == organization.id;
        organizationMenu->addAction(
            Symbols::icon(isCurrent ? QString::fromLatin1("checkmark"_symbol) : QString::fromLatin1("building.2"_symbol),
                          QColor()),
            organization.name, this, [this, id = organization.id] { setOrganizationFilter(id); });
    }
}

// Works out the whole page anew from the service's state and the filter, so callers need not say
// what changed. The number of matches goes into the choice of page together with the active flag,
// which tells a list without users from one without matches.
void UserManagementView::renderList() {
    if (!m_service) {
        return;
    }
    const auto& users = m_service->users();
    m_filtered = m_index.filter(users, m_filter);
    const bool active = m_filter.hasActiveFilters();
    m_clearFilters->setVisible(active);
    switch (userListContent(m_service->isLoading(), m_service->errorMessage(), m_filtered.size(), active)) {
    case UserListContent::loading:
        m_listStack->setCurrentWidget(m_loadingPage);
        break;
    case UserListContent::error: {
        auto* layout = m_errorPage->layout();
        // takeAt hands over the layout item but doesn't delete the widget in it, so both are
        // deleted here; otherwise old messages would stay on the page.
        while (auto* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        layout->addWidget(new PeloxPatternKit::EmptyStateView(tr("Error Loading Users"),
                                                              QString::fromLatin1("exclamationmark.triangle"_symbol),
                                                              m_service->errorMessage().value_or(QString()), nullptr,
                                                              m_errorPage));
        m_listStack->setCurrentWidget(m_errorPage);
        break;
    }
    case UserListContent::list: {
        std::vector<UserProfileRow> rows;
        rows.reserve(m_filtered.size());
        for (const auto i : m_filtered) {
            rows.push_back(users[i]);
        }
        // The model gets copies in filtered order and the selected id, so it doesn't point into
        // the service's list. The other pages leave the earlier rows in the hidden list.
        m_model->setRows(std::move(rows), m_selectedUser ? std::optional(m_selectedUser->id) : std::nullopt);
        QStringList chips;
        for (const auto& chip : filterChips(m_filter, m_roles, m_organizations)) {
            chips << chip.label;
        }
        m_chips->setText(chips.join(QStringLiteral("  ·  ")));
        m_chips->setVisible(active);
        m_count->setText(userCountText(m_filtered.size(), users.size(), active));
        m_listStack->setCurrentWidget(m_listPage);
        break;
    }
    case UserListContent::noUsers:
        m_listStack->setCurrentWidget(m_noUsersPage);
        break;
    case UserListContent::noMatches:
        m_listStack->setCurrentWidget(m_noMatchesPage);
        break;
    }
    emit stateChanged();
}

// Creating comes before a selection, and a profile panel that was open stays alive behind the
// creation panel. With neither, the profile panel is deleted and the placeholder shown.
void UserManagementView::renderDetail() {
    if (m_isCreatingNew) {
        m_detailStack->setCurrentWidget(m_create);
        emit stateChanged();
        return;
    }
    if (!m_selectedUser) {
        delete m_detail;
        m_detail = nullptr;
        m_detailStack->setCurrentWidget(m_placeholder);
        emit stateChanged();
        return;
    }
    // The id alone decides: selecting the same user again keeps the panel and whatever state it
    // holds, while another id gets a new panel.
    if (!m_detail || m_detail->user().id != m_selectedUser->id) {
        delete m_detail;
        m_detail = new UMUserDetailPanel(
            *m_selectedUser, *m_service, m_roles, m_access, m_organizations, [this] { confirmDelete(); },
            [this] {
                m_selectedUser.reset();
                m_isCreatingNew = false;
                renderDetail();
                renderList();
            },
            m_detailHost);
        m_detailHost->layout()->addWidget(m_detail);
    }
    m_detailStack->setCurrentWidget(m_detailHost);
    emit stateChanged();
}

} // namespace SettingsKit

#include "moc_UserManagementView.cpp"
