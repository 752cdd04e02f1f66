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
    return Coding::equal(a.value.value, b.value.value, texts);
}

void SecuritiesAccount::hashCoding(Coding::Hasher& hasher, const SecuritiesAccount& account,
                                   Coding::TextComparison texts) {
    Coding::hashAppend(hasher, account.value.value, texts);
}

} // namespace SchwabTraderAPI::Components::Schemas
