// Compiling a record's coding once. Decoding, encoding, equality and hashing
// of a record are templates, so every source file that uses them compiles
// them again, with the coding of every member type below; for the large API
// schemas that costs seconds in every file that touches an order or a quote.
//
// A header that declares such records names each of them after its
// namespace closes:
//
//     CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Order);
//
// and exactly one source file of the same library compiles them:
//
//     CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Order);
//
// Files that include the header then call the one compiled copy. Behaviour
// does not change: the instantiated functions are the same templates.
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Equality.h"
#include "platform/Coding/Hashing.h"

#define CODING_EXTERN_RECORD(...)                                                                                     \
    extern template bool Coding::detail::decodeValue<__VA_ARGS__>(const Coding::Json&, __VA_ARGS__&,                  \
                                                                  const Coding::CodingPathNode*,                      \
                                                                  Coding::detail::DecodingContext&);                  \
    extern template bool Coding::detail::encodeValue<__VA_ARGS__>(const __VA_ARGS__&, Coding::Json&,                  \
                                                                  const Coding::CodingPathNode*,                      \
                                                                  Coding::detail::EncodingContext&);                  \
    extern template bool Coding::equal<__VA_ARGS__>(const __VA_ARGS__&, const __VA_ARGS__&, Coding::TextComparison);  \
    extern template void Coding::hashAppend<__VA_ARGS__>(Coding::Hasher&, const __VA_ARGS__&, Coding::TextComparison)

#define CODING_INSTANTIATE_RECORD(...)                                                                                \
    template bool Coding::detail::decodeValue<__VA_ARGS__>(const Coding::Json&, __VA_ARGS__&,                         \
                                                           const Coding::CodingPathNode*,                             \
                                                           Coding::detail::DecodingContext&);                         \
    template bool Coding::detail::encodeValue<__VA_ARGS__>(const __VA_ARGS__&, Coding::Json&,                         \
                                                           const Coding::CodingPathNode*,                             \
                                                           Coding::detail::EncodingContext&);                         \
    template bool Coding::equal<__VA_ARGS__>(const __VA_ARGS__&, const __VA_ARGS__&, Coding::TextComparison);         \
    template void Coding::hashAppend<__VA_ARGS__>(Coding::Hasher&, const __VA_ARGS__&, Coding::TextComparison)
