// AuthClient's account flows: sign-in by password, sign-up, magic link and
// one-time code, sign-out, password recovery, resending a confirmation, and
// reading and updating the signed-in user.
#include "platform/Backend/AuthClient.h"

#include "platform/Backend/AuthClientShared.h"
#include "platform/Backend/JsonText.h"

namespace Backend {

namespace {

// Gives the text that verifyOTP puts into the "type" field. The enumerator names do not always
// match it: emailChange becomes "email_change", with an underscore. The switch has no default, so
// a compiler that warns about unhandled enumerators can point out a new one.
QString otpTypeText(OtpType type) {
    switch (type) {
    case OtpType::signup: return QStringLiteral("signup");
    case OtpType::invite: return QStringLiteral("invite");
    case OtpType::magiclink: return QStringLiteral("magiclink");
    case OtpType::recovery: return QStringLiteral("recovery");
    case OtpType::emailChange: return QStringLiteral("email_change");
    case OtpType::email: return QStringLiteral("email");
    }
    // Reached only by a value outside the enumerators, which yields a null string.
    return {};
}

QString scopeText(SignOutScope scope) {
    switch (scope) {
    case SignOutScope::global: return QStringLiteral("global");
    case SignOutScope::local: return QStringLiteral("local");
    case SignOutScope::others: return QStringLiteral("others");
    }
    return {};
}

} // namespace

// Trades the password for a session through the "password" grant of /token and hands the answer to
// adoptSession, whose result, error included, becomes the caller's. The parameters are taken by
// value because a coroutine's frame keeps copies of them, while a reference could dangle after the
// first suspension.
QCoro::Task<Result<Session>> AuthClient::signInWithPassword(QString email, QString password,
                                                            std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["password"] = Json::toStd(password);
    body["gotrue_meta_security"] = detail::authSecurity(captchaToken);
    auto answer = co_await call("POST", QStringLiteral("/token"), detail::authGrant("password"),
                                body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return co_await adoptSession(*answer, AuthChangeEvent::signedIn);
}

// The server may answer in two shapes. With an access token the answer is a whole session, which
// is adopted and announced as signedIn; without one it is read as a bare user, and the response's
// session is left untouched, so the caller has to check for it.
QCoro::Task<Result<AuthResponse>> AuthClient::signUp(QString email, QString password, std::optional<Coding::Json> data,
                                                     std::optional<QUrl> redirectTo,
                                                     std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["password"] = Json::toStd(password);
    // Absent data is sent as an empty object, not left out.
    body["data"] = data.value_or(Coding::Json::object());
    body["gotrue_meta_security"] = detail::authSecurity(captchaToken);
    // This has to come before the request: it keeps the verifier that exchangeCode later sends
    // along with the code from the mailed link. It also replaces the verifier of an earlier flow
    // still waiting for its callback. Outside PKCE it returns nothing, and neither challenge field
    // is sent.
    if (const auto challenge = co_await prepareCodeChallenge(false)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    detail::AuthItems query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/signup"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    AuthResponse response;
    if (answer->contains("access_token")) {
        auto session = co_await adoptSession(*answer, AuthChangeEvent::signedIn);
        if (!session) {
            co_return tl::unexpected(session.error());
        }
        // The user is copied before the next line moves the session out; in the opposite order it
        // would be read from a moved-from object.
        response.user = session->user;
        response.session = std::move(*session);
        co_return response;
    }
    auto user = User::fromJson(*answer);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    response.user = std::move(*user);
    co_return response;
}

// Success means only that the server took the request: no session is set here. It arrives later,
// through verifyOTP with the code from the mail or through the callback address of the link.
QCoro::Task<Result<void>> AuthClient::signInWithOTP(QString email, std::optional<QUrl> redirectTo, bool shouldCreateUser,
                                                    std::optional<Coding::Json> data,
                                                    std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["create_user"] = shouldCreateUser;
    body["data"] = data.value_or(Coding::Json::object());
    body["gotrue_meta_security"] = detail::authSecurity(captchaToken);
    if (const auto challenge = co_await prepareCodeChallenge(false)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    detail::AuthItems query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/otp"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

// Completes a flow with a typed code instead of a link. No code challenge is prepared, since any
// session comes directly in the answer. As in signUp, an answer without an access token is read as
// a bare user.
QCoro::Task<Result<AuthResponse>> AuthClient::verifyOTP(QString email, QString token, OtpType type) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["token"] = Json::toStd(token);
    body["type"] = Json::toStd(otpTypeText(type));
    body["gotrue_meta_security"] = Coding::Json::object();
    auto answer = co_await call("POST", QStringLiteral("/verify"), {}, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    AuthResponse response;
    if (answer->contains("access_token")) {
        // A recovery code also yields a working session, but it is announced as passwordRecovery,
        // so listeners can tell it from an ordinary sign-in.
        const auto event = type == OtpType::recovery ? AuthChangeEvent::passwordRecovery : AuthChangeEvent::signedIn;
        auto session = co_await adoptSession(*answer, event);
        if (!session) {
            co_return tl::unexpected(session.error());
        }
        response.user = session->user;
        response.session = std::move(*session);
        co_return response;
    }
    auto user = User::fromJson(*answer);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    response.user = std::move(*user);
    co_return response;
}

QCoro::Task<Result<void>> AuthClient::signOut(SignOutScope scope) {
    // Before loading has finished, an empty m_session does not yet mean signed out; without this
    // wait the call could report success and leave the session in place.
    co_await waitUntilLoaded();
    if (!m_session) {
        co_return Result<void>();
    }
    // The session ends here first: a sign-out the server cannot hear still
    // signs this device out, and the error tells the caller the rest.
    const auto accessToken = m_session->accessToken;
    // The scope "others" ends the sessions elsewhere, so this device keeps its own. For the other
    // scopes m_session is cleared here, which is why the request below uses the token copied
    // beforehand.
    if (scope != SignOutScope::others) {
        setSession(std::nullopt, AuthChangeEvent::signedOut);
    }
    auto answer = co_await call("POST", QStringLiteral("/logout"),
                                detail::authItem(QStringLiteral("scope"), scopeText(scope)), std::nullopt, accessToken);
    if (!answer) {
        // For example, a 401 counts as success, while a 500 is returned as an error even though a
        // global or local sign-out has already cleared the session here.
        const auto status = answer.error().httpStatus;
        // The server no longer knows the session: it has ended already.
        if (status == 401 || status == 403 || status == 404) {
            co_return Result<void>();
        }
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

QCoro::Task<Result<void>> AuthClient::resetPasswordForEmail(QString email, std::optional<QUrl> redirectTo,
                                                            std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["gotrue_meta_security"] = detail::authSecurity(captchaToken);
    // The true argument appends the recovery mark to the stored verifier, not to the challenge.
    // When the link's code comes back, exchangeCode strips the mark and announces passwordRecovery
    // instead of signedIn.
    if (const auto challenge = co_await prepareCodeChallenge(true)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    detail::AuthItems query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/recover"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

// Sends only the attributes that are set, so an unset one is absent from the body, not sent as
// null. Needs a session: its token authorizes the change, and an error from session() ends the
// call before anything is sent.
QCoro::Task<Result<User>> AuthClient::update(UserAttributes attributes, std::optional<QUrl> redirectTo) {
    auto session = co_await this->session();
    if (!session) {
        co_return tl::unexpected(session.error());
    }
    Coding::Json body = Coding::Json::object();
    if (attributes.email) {
        body["email"] = Json::toStd(*attributes.email);
    }
    if (attributes.phone) {
        body["phone"] = Json::toStd(*attributes.phone);
    }
    if (attributes.password) {
        body["password"] = Json::toStd(*attributes.password);
    }
    if (attributes.nonce) {
        body["nonce"] = Json::toStd(*attributes.nonce);
    }
    if (attributes.data) {
        body["data"] = *attributes.data;
    }
    // Only a new e-mail address prepares a challenge. Other changes must leave the stored verifier
    // alone, or they would invalidate a sign-in that still waits for its link.
    if (attributes.email) {
        if (const auto challenge = co_await prepareCodeChallenge(false)) {
            body["code_challenge"] = Json::toStd(*challenge);
            body["code_challenge_method"] = "s256";
        }
    }
    detail::AuthItems query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("PUT", QStringLiteral("/user"), query, body, session->accessToken);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    auto user = User::fromJson(*answer);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    // The session may have changed while the request was under way. The user is therefore put into
    // a copy of the current m_session, not of the one fetched above, whose tokens may be outdated.
    // After a sign-out in the meantime nothing is stored or announced, but the caller still gets
    // the user.
    if (m_session) {
        auto updated = *m_session;
        updated.user = *user;
        setSession(std::move(updated), AuthChangeEvent::userUpdated);
    }
    co_return *user;
}

QCoro::Task<Result<void>> AuthClient::resend(QString email, ResendType type, std::optional<QUrl> redirectTo,
                                             std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    // Every type other than signup is sent as "email_change", so a new ResendType needs its own
    // case here.
    body["type"] = type == ResendType::signup ? "signup" : "email_change";
    body["gotrue_meta_security"] = detail::authSecurity(captchaToken);
    // The new mail's link must carry a code this client can exchange, as the
    // sign-up's did: without a challenge the server puts the tokens into the
    // address, which a PKCE client refuses, and the user stays signed out.
    if (const auto challenge = co_await prepareCodeChallenge(false)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    detail::AuthItems query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/resend"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

// Asks the server whose token this is. With a jwt the client's own session is neither needed nor
// consulted, which lets sessionFromURL check the tokens of an address before it adopts them.
// Without one, session() supplies the token. Either way m_session stays as it is and no event is
// sent.
QCoro::Task<Result<User>> AuthClient::user(std::optional<QString> jwt) {
    QString bearer;
    if (jwt) {
        bearer = *jwt;
    } else {
        auto session = co_await this->session();
        if (!session) {
            co_return tl::unexpected(session.error());
        }
        bearer = session->accessToken;
    }
    auto answer = co_await call("GET", QStringLiteral("/user"), {}, std::nullopt, bearer);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return User::fromJson(*answer);
}

} // namespace Backend
