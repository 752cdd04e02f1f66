// A failure of any kind, as it travels through the runtime: its readable text,
// the name of its type (for messages such as "Middleware of type 'X' threw an
// error.") and the original error value, which a caller can get back with
// as<E>() to tell failures apart without parsing text.
//
// The runtime's own failures (RuntimeError), decoding errors, a transport's
// failures and a middleware's own errors all travel as an Error, and a
// ClientError raised inside a middleware or the transport is carried unchanged.
#pragma once

#include <any>
#include <string>
#include <utility>

namespace OpenAPIRuntime {

class Error {
public:
    Error() = default;

    template <typename E>
    Error(E value, std::string typeName, std::string text)
        : typeName_(std::move(typeName)), text_(std::move(text)), value_(std::move(value)) {}

    const std::string& typeName() const { return typeName_; }
    const std::string& text() const { return text_; }

    template <typename E>
    const E* as() const {
        return std::any_cast<E>(&value_);
    }

private:
    std::string typeName_;
    std::string text_;
    std::any value_;
};

} // namespace OpenAPIRuntime
