// The small records of the trader API: the user's preferences with the
// streamer connection data, account numbers paired with the hash values that
// address accounts in every account-scoped request, the error body of every
// documented error response, and a date parameter carried as text.
// UserPreferenceAccount's "type" is free text.
//
// The preferences body: the published document gives a JSON array of
// preferences, the live broker writes the one preferences object alone.
// UserPreferences reads both as a list (the object as a list of one), so the
// generated client needs no second request for either; it writes the
// documented array.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// Describes one account within the preferences. A member can be left unset, which is a different
// state from an empty text or false, so test it before using *, which is undefined on an empty
// std::optional.
struct UserPreferenceAccount {
    std::optional<std::string> accountNumber;
    // Presence and value are two separate tests: an optional holding false still converts to true
    // in an if, so a check for the primary account needs value_or(false) or a comparison with
    // true.
    std::optional<bool> primaryAccount;
    // Coded under the key "type". The text in codingFields ties the member to its key, not the C++
    // name, so renaming the member leaves the JSON as it is.
    std::optional<std::string> _type;
    std::optional<std::string> nickName;
    std::optional<std::string> accountColor;
    std::optional<std::string> displayAcctId;
    std::optional<bool> autoPositionEffect;

    static constexpr std::string_view codingTypeName = "UserPreferenceAccount";
    // Pairs each JSON key with a pointer to its member. The table has to stay below the members,
    // because the initializer of a static member sees only what the class has declared so far. A
    // member added without an entry here still compiles, but code that walks the table will not
    // know of it.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("accountNumber", &UserPreferenceAccount::accountNumber),
                       Coding::field("primaryAccount", &UserPreferenceAccount::primaryAccount),
                       Coding::field("type", &UserPreferenceAccount::_type),
                       Coding::field("nickName", &UserPreferenceAccount::nickName),
                       Coding::field("accountColor", &UserPreferenceAccount::accountColor),
                       Coding::field("displayAcctId", &UserPreferenceAccount::displayAcctId),
                       Coding::field("autoPositionEffect", &UserPreferenceAccount::autoPositionEffect));
};

// Carries the connection data as five independent texts. Nothing here requires them to be set
// together, so code that opens the stream has to check each one it needs.
struct StreamerInfo {
    std::optional<std::string> streamerSocketUrl;
    std::optional<std::string> schwabClientCustomerId;
    std::optional<std::string> schwabClientCorrelId;
    std::optional<std::string> schwabClientChannel;
    std::optional<std::string> schwabClientFunctionId;

    static constexpr std::string_view codingTypeName = "StreamerInfo";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("streamerSocketUrl", &StreamerInfo::streamerSocketUrl),
                       Coding::field("schwabClientCustomerId", &StreamerInfo::schwabClientCustomerId),
                       Coding::field("schwabClientCorrelId", &StreamerInfo::schwabClientCorrelId),
                       Coding::field("schwabClientChannel", &StreamerInfo::schwabClientChannel),
                       Coding::field("schwabClientFunctionId", &StreamerInfo::schwabClientFunctionId));
};

struct Offer {
    // As with primaryAccount, there are three states: unset, false and true. Testing the optional
    // alone does not tell whether the permission is granted.
    std::optional<bool> level2Permissions;
    std::optional<std::string> mktDataPermission;

    static constexpr std::string_view codingTypeName = "Offer";
    static constexpr auto codingFields = Coding::fields(Coding::field("level2Permissions", &Offer::level2Permissions),
                                                        Coding::field("mktDataPermission", &Offer::mktDataPermission));
};

// Groups the three lists of one preferences object. An unset list and a set but empty list are
// different states, so a reader has to check the optional first and the vector's size after it.
struct UserPreference {
    std::optional<std::vector<UserPreferenceAccount>> accounts;
    // Holds a list although its key is singular, so check that there is an element before taking
    // the first one.
    std::optional<std::vector<StreamerInfo>> streamerInfo;
    std::optional<std::vector<Offer>> offers;

    static constexpr std::string_view codingTypeName = "UserPreference";
    static constexpr auto codingFields = Coding::fields(Coding::field("accounts", &UserPreference::accounts),
                                                        Coding::field("streamerInfo", &UserPreference::streamerInfo),
                                                        Coding::field("offers", &UserPreference::offers));
};

// Wraps the list in a type of its own so that it can be read from two JSON shapes. It has no
// codingFields, since a table of keys cannot describe a value that is either an object or an
// array; the friends below supply the coding instead. The private functions are static, so the
// struct remains an aggregate and can be built directly from a list of values.
struct UserPreferences {
    // Nothing records which shape arrived: one element may come from a lone object or from an
    // array of one. An empty array leaves no elements, so check before calling front().
    std::vector<UserPreference> values;

    // Being defined inside the class, this friend is found by argument-dependent lookup on its
    // UserPreferences argument, and its body can name the private static function without
    // qualification.
    friend bool codingDecode(const Coding::Decoder& decoder, UserPreferences& out) { return readCoding(decoder, out); }
    friend bool codingEncode(Coding::Encoder& encoder, const UserPreferences& preferences) {
        return writeCoding(encoder, preferences);
    }
    // Lets the caller choose how texts compare, which operator== does not. Use the same choice
    // here and in codingHashAppend, or two values that count as equal could hash differently.
    friend bool codingEqual(const UserPreferences& a, const UserPreferences& b, Coding::TextComparison texts) {
        return equalCoding(a, b, texts);
    }
    // Hashes the same values member that codingEqual compares. A data member added to the struct
    // has to enter the comparison before it enters the hash, because equal values must give equal
    // hashes.
    friend void codingHashAppend(Coding::Hasher& hasher, const UserPreferences& preferences,
                                 Coding::TextComparison texts) {
        hashCoding(hasher, preferences, texts);
    }
    // Shares equalCoding with codingEqual, so the two can differ only in the text comparison they
    // pass.
    friend bool operator==(const UserPreferences& a, const UserPreferences& b) {
        return equalCoding(a, b, textComparison);
    }

private:
    // The coding itself, compiled once in the source file rather than in
    // every file that includes this header.
    static bool readCoding(const Coding::Decoder& decoder, UserPreferences& out);
    static bool writeCoding(Coding::Encoder& encoder, const UserPreferences& preferences);
    static bool equalCoding(const UserPreferences& a, const UserPreferences& b, Coding::TextComparison texts);
    static void hashCoding(Coding::Hasher& hasher, const UserPreferences& preferences, Coding::TextComparison texts);
};

// Links a plain account number to the hash value that stands for it in requests. To address an
// account, look up its entry here and put hashValue into the accountNumber member of an
// operation's Path.
struct AccountNumberHash {
    std::optional<std::string> accountNumber;
    std::optional<std::string> hashValue;

    static constexpr std::string_view codingTypeName = "AccountNumberHash";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("accountNumber", &AccountNumberHash::accountNumber),
                       Coding::field("hashValue", &AccountNumberHash::hashValue));
};

// Either member can be set without the other, or neither, so code that reports an error needs a
// fallback text for an empty body.
struct ServiceError {
    std::optional<std::string> message;
    std::optional<std::vector<std::string>> errors;

    static constexpr std::string_view codingTypeName = "ServiceError";
    static constexpr auto codingFields = Coding::fields(Coding::field("message", &ServiceError::message),
                                                        Coding::field("errors", &ServiceError::errors));
};

struct DateParam {
    // Kept as text and not parsed here, so the type itself does not ensure a valid date.
    std::optional<std::string> date;

    static constexpr std::string_view codingTypeName = "DateParam";
    static constexpr auto codingFields = Coding::fields(Coding::field("date", &DateParam::date));
};

} // namespace SchwabTraderAPI::Components::Schemas

// These lines stand after the namespace closes, which is why the names are fully qualified, and
// after the structs are complete. A record added here also needs its CODING_INSTANTIATE_RECORD
// line in the source file.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::UserPreferenceAccount);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::StreamerInfo);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Offer);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::UserPreference);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::UserPreferences);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::AccountNumberHash);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::ServiceError);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::DateParam);
