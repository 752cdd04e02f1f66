// Binds the account-history stores to the user signed in to the back end.
//
// - currentUserID is the user last passed to activate (none before the first
//   activation and after a sign-out). The saved-history projection stamps it
//   into every row it writes and filters by it.
// - The local cache as a whole belongs to one user, named under the settings
//   key "Corvak.accountHistoryCacheOwner". When somebody else, or nobody,
//   signs in, the cache is emptied. When it cannot be emptied the owner does
//   not move: the previous user's cached history stays hidden from the new
//   user (cacheBelongsToCurrentUser() is false, cacheFailureMessage() says
//   why) and the next activation tries again.
// - Once per installation ("Corvak.didClaimLegacyAccountHistory"), the saved
//   account, order and transaction rows without an owner go to the first user
//   who signs in. Position and balance rows are never claimed.
//
// User identifiers are upper-case UUID texts compared exactly. Diagnostic
// lines go to standard output with the prefix "[AccountDataScope] ". Main thread.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace Corvak {

class AccountHistoryStore;

class AccountDataScope {
public:
    static const char* const ownerKey;      // "Corvak.accountHistoryCacheOwner"
    static const char* const didClaimKey;   // "Corvak.didClaimLegacyAccountHistory"

    explicit AccountDataScope(AccountHistoryStore& stores);
    AccountDataScope(const AccountDataScope&) = delete;
    AccountDataScope& operator=(const AccountDataScope&) = delete;

    // The process's scope over AccountHistoryStore::shared().
    static AccountDataScope& shared();

    const std::optional<std::string>& currentUserID() const { return m_currentUserID; }
    // The owner that the saved-history projection stamps: the current user, or "".
    std::string owner() const { return m_currentUserID.value_or(std::string()); }

    void activate(std::optional<std::string> userID);
    // Deletes every local cache record; false when that could not be saved.
    bool clearLocalCache();
    // Gives the ownerless account, order and transaction rows to `userID`;
    // true when the change was saved.
    bool claimLegacyHistory(const std::string& userID);

    // The local cache may be read and written for the current user: it is
    // recorded as theirs (or as nobody's while nobody is signed in).
    bool cacheBelongsToCurrentUser() const;
    // Why the cache is hidden: the previous user's history could not be removed.
    const std::optional<QString>& cacheFailureMessage() const { return m_cacheFailure; }

private:
    AccountHistoryStore& m_stores;
    std::optional<std::string> m_currentUserID;
    std::optional<QString> m_cacheFailure;
};

} // namespace Corvak
