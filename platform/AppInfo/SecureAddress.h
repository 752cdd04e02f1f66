// Whether a configured address may carry the product's secrets. Tokens,
// authorization codes and client secrets travel to the back end, the broker,
// Google and the update feed; over plain http or ws anyone on the way reads
// them. So an address in clear text is accepted only when it stays on this
// computer (a loopback host: 127.0.0.0/8, ::1 or "localhost", which is how
// tests and a local back end run), and https and wss are accepted anywhere.
// Other schemes are left to the setting's own checks.
//
// Every configuration point that reads such an address asks here, and shows
// the refusal's sentence where its configuration errors are shown.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace AppInfo {

class SecureAddress {
public:
    // True for 127.0.0.0/8, ::1 (also written as an IPv4-mapped loopback)
    // and "localhost", in any letter case.
    static bool isLoopbackHost(const QString& host);

    // Nothing when `address` may be used; otherwise one sentence that names
    // the setting (`setting`, for example "SCHWAB_API_ORIGIN") and says why.
    static std::optional<QString> refusal(const QString& setting, const QUrl& address);
};

} // namespace AppInfo
