/*
 * Finds out whether the signed-in user is a super administrator and announces every change of that
 * state through one signal. checkAdminStatus() fetches the session, stores the user's id and then
 * takes the flag either from the session's metadata or from a table row, depending on the
 * configured schema. Its results pass through setters that emit only when a value differs, and its
 * errors end in fail(). isSuperAdministrator() runs the same check on a context of its own and
 * reduces it to yes or no.
 */
#include "PeloxAdminKit/Console/AdminContext.h"

#include "platform/Backend/BackendClient.h"

#include <QPointer>

namespace PeloxAdminKit {

AdminPanelConfiguration AdminPanelConfiguration::from(const PeloxAuth::AppConfig& config) {
    AdminPanelConfiguration configuration;
    // An empty name keeps the built-in default for both tables; a given name replaces both
    // together.
    if (!config.profileTableName.isEmpty()) {
        configuration.profileTableName = config.profileTableName;
        configuration.userRoleTableName = config.profileTableName;
    }
    configuration.profileSchema = config.profileSchema;
    configuration.profileLoadingEnabled = config.profileLoadingEnabled;
    return configuration;
}

AdminPanelConfiguration AdminPanelConfiguration::defaultConfiguration() {
    static const AdminPanelConfiguration shared = from(PeloxAuth::AppConfig::shared());
    return shared;
}

AdminContext::AdminContext(Backend::BackendClient& client, AdminPanelConfiguration configuration, QObject* parent)
    : QObject(parent), m_client(client), m_configuration(std::move(configuration)) {}

void AdminContext::setCurrentUserId(std::optional<QUuid> id) {
    if (id != m_currentUserId) {
        m_currentUserId = id;
        emit changed();
    }
}

void AdminContext::setIsSuperAdmin(bool value) {
    if (value != m_isSuperAdmin) {
        m_isSuperAdmin = value;
        emit changed();
    }
}

void AdminContext::setIsLoading(bool value) {
    if (value != m_isLoading) {
        m_isLoading = value;
        emit changed();
    }
}

// The text is set before loading ends, so a listener that sees loading turn off after a failure
// can already read the error.
void AdminContext::fail(const QString& description) {
    const auto text = QString::fromLatin1(errorPrefix) + description;
    if (text != m_errorMessage) {
        m_errorMessage = text;
        emit changed();
    }
    setIsLoading(false);
}

QCoro::Task<> AdminContext::checkAdminStatus() {
    // The context may be destroyed while the coroutine is suspended, so every co_await here is
    // followed by a test of this pointer before a member is touched again.
    QPointer<AdminContext> self(this);
    setIsLoading(true);
    auto session = co_await m_client.auth().session();
    if (!self) {
        co_return;
    }
    if (!session) {
        fail(session.error().description());
        co_return;
    }
    const auto user = session->user;
    setCurrentUserId(user.id);
    if (!m_configuration.profileSchema.hasRoleFields) {
        const auto it = user.appMetadata.is_object() ? user.appMetadata.find("is_super_admin") : user.appMetadata.end();
        if (user.appMetadata.is_object() && it != user.appMetadata.end() && it->is_boolean()) {
            setIsSuperAdmin(it->get<bool>());
        }
        setIsLoading(false);
        co_return;
    }
    auto answer = co_await m_client.from(m_configuration.userRoleTableName)
                      .select(QStringLiteral("is_super_admin"))
                      .eq(QStringLiteral("id"), user.id.toString(QUuid::WithoutBraces).toUpper())
                      .single()
                      .execute();
    if (!self) {
        co_return;
    }
    if (!answer) {
        fail(answer.error().description());
        co_return;
    }
    if (!answer->data.is_object()) {
        fail(tr("The profile row could not be read."));
        co_return;
    }
    const auto it = answer->data.find("is_super_admin");
    // A row without the field is a clear "no", whereas a null or any other non-Boolean value is an
    // error and leaves the flag unchanged.
    if (it == answer->data.end()) {
        setIsSuperAdmin(false);
    } else if (it->is_boolean()) {
        setIsSuperAdmin(it->get<bool>());
    } else {
        fail(tr("The profile's \"is_super_admin\" is not true or false."));
        co_return;
    }
    setIsLoading(false);
}

QCoro::Task<> AdminContext::refreshUserProfile() {
    if (m_configuration.onUserProfileRefresh) {
        // The local copy keeps the callback and whatever it captured alive while it is awaited,
        // even if the context goes away meanwhile.
        auto refresh = m_configuration.onUserProfileRefresh;
        co_await refresh();
    }
}

QCoro::Task<bool> AdminContext::isSuperAdministrator(Backend::BackendClient& client,
                                                     AdminPanelConfiguration configuration) {
    // The coroutine owns this context until it returns, but holds the client only by reference, so
    // the client must outlive the awaited check.
    auto context = std::make_unique<AdminContext>(client, std::move(configuration));
    co_await context->checkAdminStatus();
    co_return !context->errorMessage() && context->isSuperAdmin();
}

} // namespace PeloxAdminKit

#include "moc_AdminContext.cpp"
