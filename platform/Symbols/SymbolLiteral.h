// How source code writes a symbol name: "gearshape"_symbol. The literal is the
// same string, marked so the symbol catalogue's test can find every name the
// code uses by scanning the source tree, and fail when one has no icon in the
// table (docs/Icons.md). A name that comes from data (a file, a setting, a
// back-end row) is not written in the source and needs no mark; an unknown one
// shows the placeholder icon at run time.
//
// Standard C++ only, so kits mark the names they hand to views as well.
#pragma once

#include <cstddef>

namespace Symbols::Literals {

consteval const char* operator""_symbol(const char* name, std::size_t) {
    return name;
}

} // namespace Symbols::Literals
