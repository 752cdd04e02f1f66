// What the Robinhood connection's sources share (RobinhoodAuthService.cpp, its
// sign-in in RobinhoodAuthSignIn.cpp, its reads in RobinhoodAuthReads.cpp and
// its export calls in RobinhoodAuthExport.cpp). Only those files include this.
#pragma once

#include "Corvak/Robinhood/RobinhoodAuthService.h"

#include <QString>

#include <string>

namespace Corvak::RobinhoodAuthParts {

using namespace RobinhoodKit;
namespace Fill = RobinhoodKit::RobinhoodReadFill;

inline std::string text(const QString& value) { return value.toStdString(); }
inline QString qtext(const std::string& value) { return QString::fromStdString(value); }

// Arguments passed to a coroutine are named, never braced temporaries inside the
// co_await expression: GCC 12 destroys such temporaries twice.
inline const RobinhoodArguments noArguments;
inline const Fill::SymbolSource noSymbols = Fill::NoSymbols{};

inline RobinhoodAuthError asAuthError(const RobinhoodReplyError& error) {
    return error.authError ? *error.authError : RobinhoodAuthError::invalidResponse();
}

// An export call's failure that leaves the authorization alone: a temporary
// one is waited out by the export, any other ends the read.
inline RobinhoodExportError exportErrorOf(const RobinhoodAuthError& error) {
    const auto kind = error.kind == RobinhoodAuthError::Kind::temporarilyUnavailable ? RobinhoodExportError::Kind::unavailable
                                                                                      : RobinhoodExportError::Kind::robinhood;
    return {kind, error.errorDescription()};
}

} // namespace Corvak::RobinhoodAuthParts
