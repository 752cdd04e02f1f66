// Where the streaming client gets its connection data: the streamer's socket
// address and the four client identifiers of the signed-in user, read from the
// user's preferences on the trader API (SchwabUserPreferencesService). Kept
// apart from that service so that the streaming side needs no trader API.
#pragma once

#include "platform/OpenAPIRuntime/Error.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <tl/expected.hpp>

namespace Corvak {

struct SchwabStreamerConnectionInfo {
    QUrl websocketURL;
    QString schwabClientCustomerId;
    QString schwabClientCorrelId;
    QString schwabClientChannel;
    QString schwabClientFunctionId;

    bool operator==(const SchwabStreamerConnectionInfo&) const = default;
};

class SchwabStreamerInfoProvider {
public:
    virtual ~SchwabStreamerInfoProvider() = default;
    virtual QCoro::Task<tl::expected<SchwabStreamerConnectionInfo, OpenAPIRuntime::Error>> streamerConnectionInfo() = 0;
};

// Stands in where no preferences service exists: always unauthorized.
class FallbackStreamerInfoProvider final : public SchwabStreamerInfoProvider {
public:
    QCoro::Task<tl::expected<SchwabStreamerConnectionInfo, OpenAPIRuntime::Error>> streamerConnectionInfo() override;
};

} // namespace Corvak
