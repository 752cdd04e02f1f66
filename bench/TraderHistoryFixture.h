// Generated account history for benchmarks: orders with their legs, fills and
// child orders, and transactions with their transfer items, as the broker's
// trader API returns them. A share of each list repeats earlier entries, as
// overlapping history windows do, so de-duplication has work to do. Fixed
// seeds make every run read the same bytes.
#pragma once

#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include <cstddef>
#include <string>
#include <vector>

namespace TraderBench {

struct History {
    std::string bytes;
    std::size_t count = 0;
    std::size_t unique = 0;
};

// `count` orders of which `unique` differ.
History ordersJson(std::size_t count, std::size_t unique);
History transactionsJson(std::size_t count, std::size_t unique);

} // namespace TraderBench
