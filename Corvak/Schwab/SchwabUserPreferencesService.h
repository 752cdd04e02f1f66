// The streamer's address and client identifiers, from the signed-in user's
// preferences on the trader API: the streaming client's connection data.
//
// The preferences come through the generated trader client; when that call
// itself fails (transport, an answer it cannot decode) and a token source
// exists, the service repeats the request as a plain GET of
// "/trader/v1/userPreference" and reads the JSON leniently (the raw
// fallback), logging "Generated client failed: <error>. Falling back to raw
// JSON.". A documented error status never falls back.
//
// The first streamer entry must hold a socket address that parses as a URL
// and all four identifiers (an empty text counts as present); otherwise the
// answer is noStreamerInfo. A good answer is kept for 300 s on the injected
// clock; a failed fetch leaves an expired entry in place.
//
// Logging, category "Preferences": the customer id and the body of a refused
// raw request only at debug level, never a token.
//
// Main thread; two callers that both find no valid entry may both fetch.
#pragma once

#include "Corvak/Schwab/SchwabPreferencesError.h"
#include "Corvak/Schwab/SchwabStreamerInfoProvider.h"

#include "SchwabAPIShared/TokenProvider.h"
#include "platform/Clock/TimeSource.h"
#include "platform/OpenAPIRuntime/ClientTransport.h"
#include "trader-api/Components/Schemas/UserPreference.h"
#include "trader-api/ReadOnlyClient.h"
#include "trader-api/Servers.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

using SchwabAccount = SchwabTraderAPI::Components::Schemas::UserPreferenceAccount;
using SchwabStreamerInfo = SchwabTraderAPI::Components::Schemas::StreamerInfo;
using SchwabOffer = SchwabTraderAPI::Components::Schemas::Offer;

struct SchwabUserPreferencesResponse {
    std::optional<std::vector<SchwabAccount>> accounts;
    std::optional<std::vector<SchwabStreamerInfo>> streamerInfo;
    std::optional<std::vector<SchwabOffer>> offers;

    // Reads a preferences object leniently: a list is taken only when its key
    // holds an array, a field only when it has the right JSON kind.
    static SchwabUserPreferencesResponse fromJson(const Coding::Json& object);
};

class SchwabUserPreferencesService final : public QObject, public SchwabStreamerInfoProvider {
    Q_OBJECT
public:
    template <typename T>
    using Result = tl::expected<T, OpenAPIRuntime::Error>;

    static constexpr std::chrono::seconds cacheDuration{300};

    struct Options {
        std::optional<SchwabTraderAPI::ReadOnlyClient> client;
        SchwabAPIShared::TokenProvider tokenProvider;
        std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
        std::string apiOrigin = std::string(SchwabTraderAPI::Servers::Server1::defaultOrigin);
        const Clock::TimeSource* clock = nullptr;
    };

    explicit SchwabUserPreferencesService(Options options, QObject* parent = nullptr);
    ~SchwabUserPreferencesService() override;

    QCoro::Task<Result<SchwabStreamerConnectionInfo>> streamerConnectionInfo() override;
    QCoro::Task<Result<SchwabUserPreferencesResponse>> fetchUserPreferences();
    QCoro::Task<Result<SchwabUserPreferencesResponse>> fetchPreferencesRaw(SchwabAPIShared::TokenProvider tokenProvider);
    QCoro::Task<Result<std::vector<SchwabAccount>>> fetchAccounts();
    void clearCache();

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace Corvak
