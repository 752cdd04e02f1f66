/*
 * Reads, writes, compares and hashes the list of user preferences, and instantiates the coding of
 * the header's records. Each of the four functions is the private end of a friend in the header,
 * and all work on the values vector alone. A lone object becomes a list of one, so it compares
 * equal to an array holding just that object.
 */
#include "trader-api/Components/Schemas/UserPreference.h"

namespace SchwabTraderAPI::Components::Schemas {

// The broker answers one preferences object or a list of them.
bool UserPreferences::readCoding(const Coding::Decoder& decoder, UserPreferences& out) {
    if (decoder.json().is_object()) {
        // Creates the element that front() refers to, since front() on an empty vector is
        // undefined. If decoding then fails, the vector still has this one element, so use out
        // only after a true result.
        out.values.resize(1);
        return decoder.decode(out.values.front());
    }
    return decoder.decode(out.values);
}

bool UserPreferences::writeCoding(Coding::Encoder& encoder, const UserPreferences& preferences) {
    return encoder.encode(preferences.values);
}

bool UserPreferences::equalCoding(const UserPreferences& a, const UserPreferences& b, Coding::TextComparison texts) {
    return Coding::equal(a.values, b.values, texts);
}

void UserPreferences::hashCoding(Coding::Hasher& hasher, const UserPreferences& preferences,
                                 Coding::TextComparison texts) {
    Coding::hashAppend(hasher, preferences.values, texts);
}

} // namespace SchwabTraderAPI::Components::Schemas

// These eight lines repeat the CODING_EXTERN_RECORD lines of the header, record for record; keep
// the two lists in step.
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::UserPreferenceAccount);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::StreamerInfo);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Offer);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::UserPreference);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::UserPreferences);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountNumberHash);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::ServiceError);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::DateParam);
