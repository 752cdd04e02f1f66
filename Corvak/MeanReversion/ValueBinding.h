// A two-way binding to a value another object owns: how to read it now and
// how to write a new one. The views that edit the state holder's
// configurations keep a binding, never a copy.
#pragma once

#include <functional>

namespace Corvak {

template <typename T>
struct ValueBinding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

} // namespace Corvak
