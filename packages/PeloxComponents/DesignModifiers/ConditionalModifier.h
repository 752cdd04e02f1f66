// Conditional transforms: with the condition true the transform's result,
// otherwise the value itself, the transform never called. The result is a
// two-case value: first the transformed, then the untransformed.
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace PeloxComponents {

template <typename Value, typename Transform>
auto conditionalModifier(bool condition, Value value, Transform transform)
    -> std::variant<std::invoke_result_t<Transform, Value>, Value> {
    using Result = std::variant<std::invoke_result_t<Transform, Value>, Value>;
    if (condition) {
        return Result(std::in_place_index<0>, transform(std::move(value)));
    }
    return Result(std::in_place_index<1>, std::move(value));
}

template <typename Value, typename Transform>
auto applyIf(bool condition, Value value, Transform transform) {
    return conditionalModifier(condition, std::move(value), std::move(transform));
}

} // namespace PeloxComponents
