// The request pieces that the sources of AuthClient share: query lists and the
// security field of request bodies. Private to the Backend library; callers
// use AuthClient.h.
#pragma once

#include "platform/Coding/Json.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace Backend::detail {

using AuthItems = QList<QPair<QString, QString>>;

// Coroutine bodies build their lists through these plain functions: braced
// lists of non-trivial values inside a coroutine trip a g++ 12 bug.
AuthItems authItem(const QString& key, const QString& value);
AuthItems authGrant(const char* type);

// The "gotrue_meta_security" object of a request body, with the captcha token
// when there is one.
Coding::Json authSecurity(const std::optional<QString>& captchaToken);

} // namespace Backend::detail
