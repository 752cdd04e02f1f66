// Helpers the shared-client tests have in common: waiting for a call, and
// token providers that succeed or fail.
#pragma once

#include "SchwabAPIShared/TokenProvider.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/ClientError.h"

#include <gtest/gtest.h>

#include <memory>

namespace SharedTestSupport {

template <typename T>
OpenAPIRuntime::ClientResult<T> wait(QCoro::Task<OpenAPIRuntime::ClientResult<T>> task) {
    auto result = Concurrency::waitFor(std::move(task));
    EXPECT_TRUE(result.has_value()) << "the call did not finish";
    return result ? std::move(*result) : tl::unexpected(OpenAPIRuntime::ClientError{});
}

// A provider that yields the token and counts how often it was asked.
inline SchwabAPIShared::TokenProvider tokenProvider(std::string token, std::shared_ptr<int> calls = nullptr) {
    return [token, calls]() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> {
        if (calls) {
            ++*calls;
        }
        co_return token;
    };
}

struct SignInRequired {};

inline SchwabAPIShared::TokenProvider failingProvider() {
    return []() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> {
        co_return tl::unexpected(OpenAPIRuntime::Error(SignInRequired{}, "SignInRequired", "Sign in to Schwab again."));
    };
}

} // namespace SharedTestSupport
