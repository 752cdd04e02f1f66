// Calls a job, or blocking work, with the cancellation token when it takes
// one, and with nothing otherwise, so callers may write either form.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

#include <type_traits>
#include <utility>

namespace Concurrency::detail {

template<typename Callable>
decltype(auto) invokeWithToken(Callable& callable, const CancellationToken& token) {
    if constexpr (std::is_invocable_v<Callable&, CancellationToken>) {
        return callable(token);
    } else {
        return callable();
    }
}

template<typename Callable>
using InvokeResult =
    std::decay_t<decltype(invokeWithToken(std::declval<Callable&>(), std::declval<const CancellationToken&>()))>;

} // namespace Concurrency::detail
