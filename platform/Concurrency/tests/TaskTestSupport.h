// Helpers shared by the Concurrency tests.
#pragma once

#include "platform/Concurrency/Cancelled.h"
#include "platform/Concurrency/WaitFor.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <stdexcept>
#include <string>

namespace ConcurrencyTesting {

// The result of a task that has already finished. Throws (failing the test)
// when it has not, so a test never waits for what it claims is done.
template<typename T>
T resultOf(QCoro::Task<T>& task) {
    if (!task.isReady()) {
        throw std::logic_error("the task has not finished");
    }
    return Concurrency::waitFor(std::move(task), std::chrono::milliseconds{0}).value();
}

// "cancelled", or the value, for readable expectations on logs of outcomes.
template<typename T>
std::string describe(const Concurrency::Cancellable<T>& result) {
    if (!result) {
        return "cancelled";
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return *result;
    } else {
        return std::to_string(*result);
    }
}

} // namespace ConcurrencyTesting
