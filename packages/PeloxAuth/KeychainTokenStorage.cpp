/*
 * Maps each piece of the account's credentials to text items in the secret store. The public
 * methods all end in the private save(), load() and remove(), which drop the store's errors;
 * without a store, saving and removing do nothing and loading finds nothing.
 */
#include "PeloxAuth/KeychainTokenStorage.h"

#include "platform/Backend/JsonText.h"
#include "platform/Coding/Iso8601.h"

namespace PeloxAuth {

QCoro::Task<> KeychainTokenStorage::save(QString account, QString value) {
    if (m_store) {
        co_await m_store->write(service, account, value.toUtf8());
    }
}

QCoro::Task<std::optional<QString>> KeychainTokenStorage::load(QString account) {
    if (!m_store) {
        co_return std::nullopt;
    }
    auto stored = co_await m_store->read(service, account);
    // The outer test catches a failed read, the inner one an item that is not there.
    if (!stored || !*stored) {
        co_return std::nullopt;
    }
    const auto& bytes = **stored;
    // fromUtf8() does not fail on bad bytes but puts U+FFFD in their place, so the text is encoded
    // again and compared: a lone byte FF would come back as EF BF BD.
    auto text = QString::fromUtf8(bytes);
    // Bytes that are not UTF-8 read as a missing item.
    if (text.toUtf8() != bytes) {
        co_return std::nullopt;
    }
    co_return text;
}

QCoro::Task<> KeychainTokenStorage::remove(QString account) {
    if (m_store) {
        co_await m_store->remove(service, account);
    }
}

// loadAccessToken() needs both items, so a token stored without an expiry is not restored.
QCoro::Task<> KeychainTokenStorage::saveAccessToken(QString token, Clock::Instant expiry) {
    co_await save(accessTokenItem, token);
    co_await save(accessTokenExpiryItem, Backend::Json::formatTime(expiry));
}

QCoro::Task<std::optional<std::pair<QString, Clock::Instant>>> KeychainTokenStorage::loadAccessToken(Clock::Instant now) {
    const auto token = co_await load(accessTokenItem);
    if (!token) {
        co_return std::nullopt;
    }
    const auto expiryText = co_await load(accessTokenExpiryItem);
    if (!expiryText) {
        co_return std::nullopt;
    }
    const auto expiry = Coding::parseIso8601(expiryText->toStdString(), Coding::FractionalSeconds::allowed);
    // A token that expires exactly at `now` is already expired: with an expiry of 12:00:00 it
    // loads at 11:59:59 but not at 12:00:00.
    if (!expiry || *expiry <= now) {
        co_return std::nullopt;
    }
    co_return std::make_pair(*token, *expiry);
}

QCoro::Task<> KeychainTokenStorage::deleteAccessToken() {
    co_await remove(accessTokenItem);
    co_await remove(accessTokenExpiryItem);
}

QCoro::Task<> KeychainTokenStorage::saveRefreshToken(QString token) {
    co_await save(refreshTokenItem, token);
}

QCoro::Task<std::optional<QString>> KeychainTokenStorage::loadRefreshToken() {
    co_return co_await load(refreshTokenItem);
}

QCoro::Task<> KeychainTokenStorage::deleteRefreshToken() {
    co_await remove(refreshTokenItem);
}

QCoro::Task<> KeychainTokenStorage::saveUserEmail(QString email) {
    co_await save(userEmailItem, email);
}

QCoro::Task<std::optional<QString>> KeychainTokenStorage::loadUserEmail() {
    co_return co_await load(userEmailItem);
}

QCoro::Task<> KeychainTokenStorage::deleteUserEmail() {
    co_await remove(userEmailItem);
}

QCoro::Task<> KeychainTokenStorage::saveUserId(QString userId) {
    co_await save(userIdItem, userId);
}

QCoro::Task<std::optional<QString>> KeychainTokenStorage::loadUserId() {
    co_return co_await load(userIdItem);
}

QCoro::Task<> KeychainTokenStorage::deleteUserId() {
    co_await remove(userIdItem);
}

QCoro::Task<> KeychainTokenStorage::saveScopes(QStringList scopes) {
    // The comma is the separator, so a scope must not contain one: a single "a,b" would load as
    // two scopes.
    co_await save(scopesItem, scopes.join(u','));
}

QCoro::Task<std::optional<QStringList>> KeychainTokenStorage::loadScopes() {
    const auto text = co_await load(scopesItem);
    if (!text) {
        co_return std::nullopt;
    }
    // Skipping empty parts turns a stored empty text into an empty list instead of a list with one
    // empty scope.
    co_return text->split(u',', Qt::SkipEmptyParts);
}

QCoro::Task<> KeychainTokenStorage::deleteScopes() {
    co_await remove(scopesItem);
}

// No deletion reports a failure, so one that fails does not keep the later ones from running.
QCoro::Task<> KeychainTokenStorage::clearAll() {
    co_await deleteAccessToken();
    co_await deleteRefreshToken();
    co_await deleteUserEmail();
    co_await deleteUserId();
    co_await deleteScopes();
}

// The answer comes from load(), so an item that cannot be read or decoded counts as absent.
QCoro::Task<bool> KeychainTokenStorage::hasAccessTokenItem() {
    const auto token = co_await load(accessTokenItem);
    co_return token.has_value();
}

} // namespace PeloxAuth
