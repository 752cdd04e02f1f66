/*
 * Carries out account actions for one user and reports the outcome in a panel of buttons. A click
 * goes to request(), which asks for confirmation; accepting starts run(), which awaits the
 * matching free function and stores its result. The two profile changes share one PATCH helper,
 * while the password reset goes through the auth client. m_running blocks a second action until
 * the first has ended, and render() redraws the buttons and status from the members after each
 * change. The panel's copy of the user changes after a successful write, not before.
 */
#include "PeloxAdminKit/Users/AdminUserActions.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Backend/Postgrest.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// Table name, id and body are taken by value because the coroutine outlives the call that started
// it. The client is a reference, so it has to live until the task ends.
QCoro::Task<tl::expected<void, QString>> patchAdminProfile(Backend::BackendClient& client, QString tableName,
                                                           QUuid userId, Coding::Json body) {
    auto query = client.from(tableName);
    // PostgREST returns changed rows only when asked for the representation. The row count below
    // depends on it.
    query.update(body, Backend::Returning::representation)
        .eq(QStringLiteral("id"), userId.toString(QUuid::WithoutBraces).toUpper());
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(response.error().description());
    }
    // PostgREST answers an update that matches no row with success and an empty array, so the
    // absence of an error does not prove a change.
    if (!response->data.is_array() || response->data.empty()) {
        co_return tl::unexpected(QObject::tr("The profile was not changed: the back end updated no row."));
    }
    co_return tl::expected<void, QString>{};
}

} // namespace

QCoro::Task<tl::expected<void, QString>> makeSuperAdmin(Backend::BackendClient& client, QString tableName,
                                                        QUuid userId) {
    // The body holds a single key, so the PATCH leaves the other columns of the profile as they
    // are.
    Coding::Json body = Coding::Json::object();
    body["is_super_admin"] = true;
    co_return co_await patchAdminProfile(client, std::move(tableName), userId, std::move(body));
}

QCoro::Task<tl::expected<void, QString>> setProfileActive(Backend::BackendClient& client, QString tableName,
                                                          QUuid userId, bool isActive) {
    Coding::Json body = Coding::Json::object();
    body["is_active"] = isActive;
    co_return co_await patchAdminProfile(client, std::move(tableName), userId, std::move(body));
}

QCoro::Task<tl::expected<void, QString>> sendPasswordReset(Backend::BackendClient& client,
                                                           std::optional<QString> email) {
    if (!email || email->trimmed().isEmpty()) {
        co_return tl::unexpected(QObject::tr("This user has no e-mail address to send a reset link to."));
    }
    auto sent = co_await client.auth().resetPasswordForEmail(email->trimmed());
    if (!sent) {
        co_return tl::unexpected(sent.error().description());
    }
    co_return tl::expected<void, QString>{};
}

// The layout and buttons are built once, and render() fills in whatever depends on state. It must
// come last, because it touches all three buttons and the label.
AdminUserActionsPanel::AdminUserActionsPanel(Backend::BackendClient& client, QString tableName, AdminUserTarget user,
                                             std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), m_client(&client), m_tableName(std::move(tableName)), m_user(std::move(user)),
      m_onChanged(std::move(onChanged)) {
    setObjectName(QStringLiteral("adminUserActions"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_superAdmin = new QPushButton(Symbols::icon(QString::fromLatin1("shield.lefthalf.filled"_symbol), QColor(0xff, 0x95, 0x00)),
                                   tr("Make Super Admin"), this);
    m_superAdmin->setObjectName(QStringLiteral("actionMakeSuperAdmin"));
    connect(m_superAdmin, &QPushButton::clicked, this, [this] { request(Action::makeSuperAdmin); });
    column->addWidget(m_superAdmin);
    m_reset = new QPushButton(Symbols::icon(QString::fromLatin1("key"_symbol), QColor()), tr("Send Password Reset"), this);
    m_reset->setObjectName(QStringLiteral("actionSendPasswordReset"));
    connect(m_reset, &QPushButton::clicked, this, [this] { request(Action::sendPasswordReset); });
    column->addWidget(m_reset);
    // Created without text or icon: both depend on whether the user is active, and render() sets
    // them.
    m_active = new QPushButton(this);
    m_active->setObjectName(QStringLiteral("actionToggleActive"));
    connect(m_active, &QPushButton::clicked, this, [this] { request(Action::toggleActive); });
    column->addWidget(m_active);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("actionStatus"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->hide();
    column->addWidget(m_statusLabel);
    render();
}

// Derives the whole display from the members, so callers change those first and then call this.
// The super administrator button disappears once the user is one, as the panel can grant that role
// but not take it back. stateChanged follows each redraw, including the one at the start of a run.
void AdminUserActionsPanel::render() {
    m_superAdmin->setVisible(!m_user.isSuperAdmin);
    m_active->setText(m_user.isActive ? tr("Deactivate User") : tr("Activate User"));
    m_active->setIcon(Symbols::icon(QString::fromLatin1(m_user.isActive ? "xmark.circle"_symbol : "checkmark.circle"_symbol),
                                    m_user.isActive ? QColor(0xff, 0x3b, 0x30) : QColor(0x34, 0xc7, 0x59)));
    for (auto* button : {m_superAdmin, m_reset, m_active}) {
        button->setEnabled(!m_running);
    }
    m_statusLabel->setText(m_status.value_or(QString()));
    m_statusLabel->setStyleSheet(m_failed ? QStringLiteral("color: #ff3b30;") : QString());
    m_statusLabel->setVisible(m_status.has_value());
    emit stateChanged();
}

// Does nothing while an action is running. Otherwise it words the question from the current user
// state and returns at once; the answer arrives later through the box's signal.
void AdminUserActionsPanel::request(Action action) {
    if (m_running) {
        return;
    }
    QString title;
    QString text;
    QString confirm;
    switch (action) {
    case Action::makeSuperAdmin:
        title = tr("Make %1 a super administrator?").arg(m_user.name);
        text = tr("A super administrator has full access to every user and setting.");
        confirm = tr("Make Super Admin");
        break;
    case Action::sendPasswordReset:
        // Names the address the mail would go to, or the user's name when there is none. In that
        // case confirming leads to the failure text of sendPasswordReset().
        title = tr("Send a password reset to %1?").arg(m_user.email.value_or(m_user.name));
        text = tr("The user receives an e-mail with a link to choose a new password.");
        confirm = tr("Send");
        break;
    case Action::toggleActive:
        title = m_user.isActive ? tr("Deactivate %1?").arg(m_user.name) : tr("Activate %1?").arg(m_user.name);
        text = m_user.isActive ? tr("The account is marked inactive.") : tr("The account is marked active again.");
        confirm = m_user.isActive ? tr("Deactivate") : tr("Activate");
        break;
    }
    // At most one confirmation should stay open, so a new request replaces an older box. The
    // pointer becomes null by itself when a closed box is deleted.
    if (m_confirmation) {
        m_confirmation->deleteLater();
    }
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("actionConfirmation"));
    auto* ok = box->addButton(confirm, QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("actionConfirm"));
    auto* cancel = box->addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("actionCancel"));
    // Cancel is the default, so pressing Enter without reading does not confirm the action.
    box->setDefaultButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The action is captured by value, so the box runs what it asked about. Only the confirm
    // button leads to run(); Cancel just closes the box.
    connect(box, &QMessageBox::buttonClicked, this, [this, ok, action](QAbstractButton* clicked) {
        if (clicked == ok) {
            // The returned task is dropped on purpose of nothing else needing it: QCoro tasks
            // start immediately and go on without their task object.
            run(action);
        }
    });
    m_confirmation = box;
    box->open();
}

// Public, so it can also be called without a confirmation, and it therefore repeats the running
// check. If the client is already gone it ends quietly and leaves the status untouched.
QCoro::Task<> AdminUserActionsPanel::run(Action action) {
    QPointer self(this);
    QPointer client = m_client;
    if (!client || m_running) {
        co_return;
    }
    // Set before the first suspension and followed by a redraw, so the buttons are disabled while
    // the request is under way.
    m_running = true;
    render();
    tl::expected<void, QString> outcome;
    QString success;
    switch (action) {
    case Action::makeSuperAdmin:
        outcome = co_await makeSuperAdmin(*client, m_tableName, m_user.id);
        success = tr("%1 is now a super administrator.").arg(m_user.name);
        break;
    case Action::sendPasswordReset:
        outcome = co_await sendPasswordReset(*client, m_user.email);
        success = tr("A password reset link was sent to %1.").arg(m_user.email.value_or(QString()));
        break;
    case Action::toggleActive:
        // Sends the opposite of the current state: an active user has is_active written as false.
        outcome = co_await setProfileActive(*client, m_tableName, m_user.id, !m_user.isActive);
        success = m_user.isActive ? tr("%1 was deactivated.").arg(m_user.name) : tr("%1 was activated.").arg(m_user.name);
        break;
    }
    if (!self) {
        co_return;
    }
    m_running = false;
    // Failure and status are replaced together, so the label's colour belongs to the sentence it
    // shows.
    m_failed = !outcome;
    m_status = outcome ? success : tr("That did not work: %1").arg(outcome.error());
    if (outcome) {
        if (action == Action::makeSuperAdmin) {
            m_user.isSuperAdmin = true;
        } else if (action == Action::toggleActive) {
            // Flipped only now because the success text was chosen from the old state: true gives
            // "was deactivated", and then the flag becomes false. After a failure it stays, and
            // the button offers the same action again.
            m_user.isActive = !m_user.isActive;
        }
    }
    render();
    // The host is told last, when the panel already shows the new state. A password reset changes
    // no profile data, so it triggers no reload.
    if (outcome && action != Action::sendPasswordReset && m_onChanged) {
        m_onChanged();
    }
}

} // namespace PeloxAdminKit

#include "moc_AdminUserActions.cpp"
