// How the trader client runs one operation on the runtime. Only the client's
// own sources include this: Client.cpp and its siblings each compile a few of
// the thirteen calls, so no one file compiles them all.
#pragma once

#include "trader-api/Client.h"

#include <string>
#include <utility>

namespace SchwabTraderAPI {

template <typename Operation>
QCoro::Task<Result<typename Operation::Output>> Client::send(typename Operation::Input input) const {
    return client_.send<typename Operation::Output>(std::move(input), std::string(Operation::id), &Operation::serialize,
                                                    &Operation::deserialize);
}

} // namespace SchwabTraderAPI
