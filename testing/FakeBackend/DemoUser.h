// The demonstration's own user, one identity wherever a fake back end holds
// it: the demo peers sign it in, and the admin screens that run a back end of
// their own list it under the same id, name and address. Its colleagues'
// addresses are at the same domain.
#pragma once

#include <QString>
#include <QStringView>
#include <QUuid>

namespace Testing::DemoUser {

// Lists show the first eight characters of an id: "5E7A1C00", beside its
// colleagues' "5E7A1C01" and onwards.
inline const QUuid id{QStringLiteral("5e7a1c00-0000-4000-8000-000000000000")};
inline constexpr const char* email = "demo@corvak.invalid";
inline constexpr const char* username = "demo";
inline constexpr const char* firstName = "Demo";
inline constexpr const char* lastName = "Trader";
inline constexpr const char* fullName = "Demo Trader";

// "<username>@corvak.invalid", a colleague's address.
inline QString colleagueEmail(QStringView username) {
    return username.toString() + QStringLiteral("@corvak.invalid");
}

} // namespace Testing::DemoUser
