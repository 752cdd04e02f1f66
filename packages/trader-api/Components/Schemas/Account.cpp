/*
 * Holds the compiled half of the account types: the decoding, encoding, comparison and hashing of
 * SecuritiesAccount, and the instantiations for the records that Account.h declares. The friend
 * functions in the header forward to the four members here. Reading and writing go through the
 * Discriminated wrapper, while comparing and hashing work on the variant inside it.
 */
#include "trader-api/Components/Schemas/Account.h"

namespace SchwabTraderAPI::Components::Schemas {

bool SecuritiesAccount::readCoding(const Coding::Decoder& decoder, SecuritiesAccount& out) {
    return decoder.decode(out.value);
}

bool SecuritiesAccount::writeCoding(Coding::Encoder& encoder, const SecuritiesAccount& account) {
    return encoder.encode(account.value);
}

bool SecuritiesAccount::equalCoding(const SecuritiesAccount& a, const SecuritiesAccount& b,
                                    Coding::TextComparison texts) {
    // The text comparison is passed on here and in hashCoding; both need the same one for equal
    // accounts to get equal hashes.
    return Coding::equal(a.value.value, b.value.value, texts);
}

void SecuritiesAccount::hashCoding(Coding::Hasher& hasher, const SecuritiesAccount& account,
                                   Coding::TextComparison texts) {
    Coding::hashAppend(hasher, account.value.value, texts);
}

} // namespace SchwabTraderAPI::Components::Schemas

// This list matches the CODING_EXTERN_RECORD list at the end of Account.h entry for entry; change
// both together.
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Position);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::SecuritiesAccountBase);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::MarginInitialBalance);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::MarginBalance);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CashInitialBalance);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CashBalance);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::MarginAccountValue2Payload);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CashAccountValue2Payload);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::MarginAccount);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CashAccount);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::SecuritiesAccount);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Account);
