/*
 * Lets an administrator switch one user's roles, one confirmed change at a time. A flipped switch
 * is put back at once and its role kept in m_pending while a message box asks; confirming writes
 * the flag to the back end, and only a successful write alters m_roleStates. showStates() copies
 * that map to the switches, so they show what is stored, not what was clicked. Two flags keep
 * requestRoleChange() quiet: m_isReverting while code moves the switches and m_isUpdating while a
 * write is running.
 */
#include "PeloxAdminKit/Users/UserRoleDetailSheet.h"

#include "PeloxAdminKit/Users/UserRoleAvatar.h"
#include "PeloxAdminKit/Users/UserRoleList.h"
#include "PeloxAdminKit/Users/UserRoleStore.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "PeloxDesignSystem/FieldStyles.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Symbols/Symbols.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextStream>
#include <QVBoxLayout>

#include <cstdio>

namespace PeloxAdminKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

namespace {

// The fixed width lets the role texts start at the same position whatever the symbol's shape.
QLabel* roleSheetSymbol(const QString& name, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedWidth(28);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(Symbols::pixmap(name, 18, color, parent->devicePixelRatioF()));
    return label;
}

} // namespace

UserRoleDetailSheet::UserRoleDetailSheet(UserRoleItem user, Backend::BackendClient& client,
                                         UserRoleConfiguration configuration, std::function<void()> onUpdate,
                                         ProfileRefresh onUserProfileRefresh, QWidget* parent)
    : QDialog(parent), m_user(std::move(user)), m_client(client), m_configuration(std::move(configuration)),
      m_onUpdate(std::move(onUpdate)), m_onUserProfileRefresh(std::move(onUserProfileRefresh)) {
    setObjectName(QStringLiteral("userRoleDetailSheet"));
    setWindowTitle(tr("Manage Roles"));
    setMinimumSize(460, 420);
    // Filled for every role, even those the configuration offers no switch for.
    for (const auto role : UserRoleTypes::allCases()) {
        m_roleStates.insert(role, UserRoleTypes::flag(m_user, role));
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 16);
    m_content = new QWidget(this);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    header->addWidget(new UserRoleAvatar(userRoleInitial(m_user), 60, m_content));
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    auto* name = new ThemedText(m_user.shownName(), FontRole::headline, ColorRole::primaryText, m_content);
    name->setObjectName(QStringLiteral("roleSheetName"));
    names->addWidget(name);
    names->addWidget(new ThemedText(m_user.handle(), FontRole::subheadline, ColorRole::secondaryText, m_content));
    header->addLayout(names, 1);
    content->addLayout(header);

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(16);
    facts->addWidget(new ThemedText(tr("User ID"), FontRole::body, ColorRole::primaryText, m_content), 0, 0);
    auto* idText = new QLabel(m_user.id.toString(QUuid::WithoutBraces).toUpper(), m_content);
    idText->setObjectName(QStringLiteral("roleSheetUserId"));
    idText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    facts->addWidget(idText, 0, 1, Qt::AlignRight);
    if (m_user.createdAt) {
        const auto millis = Clock::toEpochMilliseconds(*m_user.createdAt);
        // The day is taken in local time, so it may differ from the UTC day: 23:30 UTC is already
        // the next day one hour further east.
        const QDate joined = QDateTime::fromMSecsSinceEpoch(millis).toLocalTime().date();
        facts->addWidget(new ThemedText(tr("Joined"), FontRole::body, ColorRole::primaryText, m_content), 1, 0);
        // The locale's long date without the weekday: month name, day and year.
        QString format = QLocale().dateFormat(QLocale::LongFormat);
        // Turns "dddd, MMMM d, yyyy" into "MMMM d, yyyy". Exactly four letters are matched, so the
        // single d of the day number stays. Where the weekday comes last, the space left before it
        // is removed by trimmed() below.
        format.remove(QRegularExpression(QStringLiteral("d{4}[,.]?\\s*")));
        auto* joinedText = new ThemedText(QLocale().toString(joined, format.trimmed()), FontRole::caption,
                                          ColorRole::secondaryText, m_content);
        joinedText->setObjectName(QStringLiteral("roleSheetJoined"));
        facts->addWidget(joinedText, 1, 1, Qt::AlignRight);
    }
    content->addLayout(facts);

    content->addSpacing(8);
    content->addWidget(new ThemedText(tr("User Roles"), FontRole::headline, ColorRole::primaryText, m_content));
    for (const auto role : m_configuration.availableRoles) {
        auto* row = new QWidget(m_content);
        row->setObjectName(QStringLiteral("roleRow:") + UserRoleTypes::rawValue(role));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 2, 0, 2);
        rowLayout->setSpacing(12);
        rowLayout->addWidget(roleSheetSymbol(UserRoleTypes::icon(role), UserRoleTypes::color(role), row));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new ThemedText(UserRoleTypes::displayName(role), FontRole::body, ColorRole::primaryText, row));
        texts->addWidget(new ThemedText(UserRoleTypes::roleDescription(role), FontRole::caption,
                                        ColorRole::secondaryText, row));
        rowLayout->addLayout(texts, 1);
        auto* toggle = new PeloxDesignSystem::BrandSwitch(QString(), row);
        toggle->setObjectName(QStringLiteral("roleSwitch:") + UserRoleTypes::rawValue(role));
        toggle->setCheckable(true);
        toggle->setAccessibleName(UserRoleTypes::displayName(role));
        // Fires for changes made by code as well as by the user; requestRoleChange() tells them
        // apart by m_isReverting.
        connect(toggle, &QAbstractButton::toggled, this, [this, role](bool on) { requestRoleChange(role, on); });
        m_switches.insert(role, toggle);
        rowLayout->addWidget(toggle, 0, Qt::AlignVCenter);
        content->addWidget(row);
    }
    auto* footer = new SettingsKit::SettingsText(
        tr("Changes take effect immediately. Users may need to sign out and back in to see updated permissions."),
        FontRole::caption, ColorRole::secondaryText, m_content);
    footer->setWordWrap(true);
    content->addWidget(footer);
    m_errorLabel = new QLabel(m_content);
    m_errorLabel->setObjectName(QStringLiteral("roleSheetError"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setStyleSheet(QStringLiteral("color: #ff3b30;"));
    m_errorLabel->hide();
    content->addWidget(m_errorLabel);
    content->addStretch(1);
    outer->addWidget(m_content, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("roleSheetDone"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    m_done = done;
    buttons->addWidget(done);
    outer->addLayout(buttons);

    // Belongs to no layout, so that it can cover the whole dialog; resizeEvent() and setUpdating()
    // give it its size.
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("roleSheetUpdating"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    // The selector names this widget alone, otherwise the dimming colour would also apply to the
    // badge and its children.
    m_overlay->setStyleSheet(QStringLiteral("#roleSheetUpdating { background: rgba(0, 0, 0, 76); }"));
    auto* overlayLayout = new QVBoxLayout(m_overlay);
    auto* badge = new PeloxComponents::ThemedSurface(ColorRole::secondaryBackground, m_overlay);
    badge->setCornerSize(1);
    auto* badgeLayout = new QVBoxLayout(badge);
    badgeLayout->setContentsMargins(20, 16, 20, 16);
    auto* spinner = new QProgressBar(badge);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(140);
    badgeLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    badgeLayout->addWidget(new ThemedText(tr("Updating..."), FontRole::body, ColorRole::primaryText, badge), 0,
                           Qt::AlignHCenter);
    overlayLayout->addWidget(badge, 0, Qt::AlignCenter);
    m_overlay->hide();
    // The switches were created off; this first call sets them to the user's roles without asking
    // for confirmation.
    showStates();
}

UserRoleDetailSheet::~UserRoleDetailSheet() = default;

void UserRoleDetailSheet::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_overlay->setGeometry(rect());
}

// Brings the switches and the error text in line with the stored state. It can be called at any
// point of a change, and stateChanged comes last, when all of it is visible to listeners.
void UserRoleDetailSheet::showStates() {
    // setChecked emits toggled before it returns. Without this flag each switch that moves would
    // be taken for a request and open a confirmation.
    m_isReverting = true;
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it) {
        it.value()->setChecked(m_roleStates.value(it.key(), false));
    }
    m_isReverting = false;
    m_errorLabel->setText(m_error.value_or(QString()));
    m_errorLabel->setVisible(m_error.has_value());
    emit stateChanged();
}

// Locks the roles and Done during a write and covers them with the overlay. The overlay is sized
// again and raised so that it lies above the other children when it appears.
void UserRoleDetailSheet::setUpdating(bool updating) {
    m_isUpdating = updating;
    m_content->setEnabled(!updating);
    m_done->setEnabled(!updating);
    m_overlay->setGeometry(rect());
    m_overlay->setVisible(updating);
    m_overlay->raise();
}

// Starts a change but writes nothing. The requested value is not needed, because a change is
// always the opposite of the stored state: with false stored, the switch flips on, showStates()
// puts it back, and a confirmed change later writes true.
void UserRoleDetailSheet::requestRoleChange(UserRoleType role, bool value) {
    if (m_isReverting || m_isUpdating) {
        return;
    }
    Q_UNUSED(value);
    m_pending = role;
    // The switch stays where it was until the change is written.
    showStates();
    const auto texts = confirmationFor(m_pending, m_roleStates.value(role, false), m_user);
    // A box left from an earlier request is discarded, since m_pending now names the new role and
    // its answer would be applied to that.
    if (m_confirmation) {
        m_confirmation->deleteLater();
    }
    auto* box = new QMessageBox(QMessageBox::Question, texts.title, texts.message, QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("roleConfirmation"));
    auto* confirm = box->addButton(texts.confirmTitle, texts.destructive ? QMessageBox::DestructiveRole
                                                                          : QMessageBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("roleConfirm"));
    auto* cancel = box->addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("roleCancel"));
    // Pressing Enter cancels, so a role is changed only by a deliberate choice.
    box->setDefaultButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Any button other than the confirming one drops the request.
    connect(box, &QMessageBox::buttonClicked, this, [this, confirm](QAbstractButton* clicked) {
        if (clicked == confirm) {
            applyPendingRoleChange();
        } else {
            cancelPendingRoleChange();
        }
    });
    m_confirmation = box;
    // Returns at once, with m_pending still set; the answer arrives through the handler above.
    box->open();
}

// The switch already shows the stored state, so forgetting the role is enough to undo the request.
void UserRoleDetailSheet::cancelPendingRoleChange() {
    m_pending.reset();
    showStates();
}

// Writes the pending change and then reports it. The dialog may be destroyed during either wait,
// so self is tested after each one before a member is used. While the write runs, m_isUpdating
// turns new requests away, so m_pending cannot change underneath it.
QCoro::Task<> UserRoleDetailSheet::applyPendingRoleChange() {
    QPointer self(this);
    if (!m_pending) {
        co_return;
    }
    const UserRoleType role = *m_pending;
    setUpdating(true);
    // Clears the message of an earlier failure before the new attempt.
    m_error.reset();
    showStates();
    // Worked out before the wait, so the value written and the value stored on success are the
    // same.
    const bool value = !m_roleStates.value(role, false);
    auto& client = m_client;
    auto written = co_await setUserRoleFlag(client, m_configuration, m_user.id, role, value);
    if (!self) {
        co_return;
    }
    if (written) {
        m_roleStates.insert(role, value);
        showStates();
        const auto signedIn = client.auth().currentUser();
        // Only a change to the signed-in user's own roles affects the profile the running app
        // holds, so other users' changes skip the refresh.
        if (signedIn && signedIn->id == m_user.id && m_onUserProfileRefresh) {
            // The local copy keeps the callable alive while its coroutine is suspended, even if
            // the dialog and its member are destroyed meanwhile.
            auto refresh = m_onUserProfileRefresh;
            co_await refresh();
            if (!self) {
                co_return;
            }
        }
        if (m_onUpdate) {
            m_onUpdate();
        }
    } else {
        std::fprintf(stdout, "Error updating user role: %s\n", written.error().toUtf8().constData());
        std::fflush(stdout);
        // m_roleStates was not touched, so the switch stays at its old position; the closing
        // showStates() displays this text.
        m_error = tr("Couldn't change the %1 role: %2").arg(UserRoleTypes::displayName(role), written.error());
    }
    // Runs after success and failure alike. The request is forgotten and the lock lifted before
    // showStates(), so its stateChanged signal finds the dialog ready for the next change.
    m_pending.reset();
    setUpdating(false);
    showStates();
}

} // namespace PeloxAdminKit

#include "moc_UserRoleDetailSheet.cpp"
