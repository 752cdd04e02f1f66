// The outcome of an operation that stopped because it was cancelled, and the
// result type of every awaitable here that can be cancelled: either the value,
// or Cancelled. Cancellation is an ordinary outcome, not an exception, so callers
// see it in the type and handle it where they await.
#pragma once

#include <tl/expected.hpp>

namespace Concurrency {

struct Cancelled {
    friend auto operator<=>(const Cancelled&, const Cancelled&) = default;
};

template<typename T>
using Cancellable = tl::expected<T, Cancelled>;

} // namespace Concurrency
