// The Robinhood connection's export calls: one tool call of the history
// export on the agent session, with the renewal of a refused authorization.
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodAuthServiceParts.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodExportWaits.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"

#include <QPointer>

namespace Corvak {

using namespace RobinhoodKit;
using namespace RobinhoodAuthParts;
namespace Fill = RobinhoodKit::RobinhoodReadFill;

// Gives the number an export passes to exportCall for each of its calls. Once a user change or a
// disconnect raises m_generation, calls with the old number end with sessionEnded. Nothing is
// returned unless the state is connected and an access token is held.
std::optional<int> RobinhoodAuthService::exportSession() const {
    if (!m_state.isConnected() || !m_accessToken) return std::nullopt;
    return m_generation;
}

// Checks the call locally, sends it, sorts failures by HTTP status, and then takes the first tool
// result in the parsed reply. Arguments are taken by value because they must live in the
// coroutine's frame across the awaits. Unlike startRead, it stores no read record; the result goes
// only to the caller.
QCoro::Task<tl::expected<RobinhoodAuthService::ExportReply, RobinhoodExportError>>
RobinhoodAuthService::exportCall(std::string tool, RobinhoodArguments arguments, int generation) {
    using Kind = RobinhoodExportError::Kind;
    const auto fail = [](Kind kind, std::string text) { return tl::unexpected(RobinhoodExportError{kind, std::move(text)}); };
    if (generation != m_generation || !m_accessToken) co_return tl::unexpected(RobinhoodExportError::sessionEnded());
    // Both guards, before anything is sent: a write tool is never called.
    if (!mayCallRobinhoodTool(tool)) co_return fail(Kind::notAllowed, "Corvak doesn't call " + tool + ".");
    // This points into m_tools, which a reset can replace during an await, so it is used only
    // before the request goes out.
    const auto* offered = catalogueTool(tool);
    if (!offered) co_return fail(Kind::notOffered, "Robinhood didn't offer " + tool + " in this session's tool list.");
    if (const auto missing = RobinhoodArgumentField::requiredNamesWithoutField(offered->inputSchema); !missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        co_return fail(Kind::unsupportedArguments, "Robinhood requires " + names + " for " + tool +
                                                       ". Those aren't simple fields, so Corvak doesn't send this read.");
    }
    // The service may be destroyed while the request is under way, so members may be read after
    // the await only once self has been checked.
    QPointer<RobinhoodAuthService> self(this);
    RobinhoodValue::Object params{{"name", RobinhoodValue(tool)}, {"arguments", RobinhoodValue(arguments)}};
    std::optional<RobinhoodValue> request = RobinhoodValue(std::move(params));
    const std::string method = "tools/call";
    auto reply = co_await m_agent->send(method, std::move(request));
    // The order of the tests matters: m_generation is a member, so self is checked first. A reply
    // for an earlier user or connection is dropped here.
    if (!self || generation != m_generation) co_return tl::unexpected(RobinhoodExportError::sessionEnded());
    // A transport or reply failure that ends the saved authorization is
    // applied to the connection, then passed on; others only end the call.
    std::optional<AuthError> failure;
    if (!reply) failure = reply.error();
    if (failure && failure->endsAuthorization()) {
        const AuthError error = *failure;
        auto refused = co_await refuseExportAccess(generation, error);
        co_return tl::unexpected(refused);
    }
    if (failure) co_return tl::unexpected(exportErrorOf(*failure));
    // The client has already renewed the token after a 401 and the session
    // after a 404 (or a 400 about the session) once: what comes back now stands.
    const int status = reply->status;
    // A 400 can concern the session or the arguments. One about the session is reported here
    // together with 404; any other 400 falls through to the next branch, which adds the server's
    // own message if there is one.
    const bool aboutSession = RobinhoodMcpSession::refusal(status, reply->headers, reply->body, true) ==
                              RobinhoodMcpSession::Refusal::sessionEnded;
    if (status == 404 || (status == 400 && aboutSession)) {
        co_return fail(Kind::robinhood, "Robinhood refused " + tool + " (HTTP " + std::to_string(status) +
                                            ") again after Corvak reopened the session.");
    }
    if (status == 400) {
        const auto refusal = RobinhoodRpc::refusalMessage(reply->headers, reply->body);
        co_return fail(Kind::robinhood, "Robinhood refused " + tool + " (HTTP 400)" + (refusal ? ": " + *refusal : "."));
    }
    // This has to come before the general 4xx branch, which would lose the waiting time from the
    // retry-after header.
    if (status == 429) {
        const auto retryAfter = RobinhoodRpc::header("retry-after", reply->headers);
        co_return tl::unexpected(RobinhoodExportError::rateLimited(RobinhoodExportWaits::parseRetryAfterSeconds(retryAfter)));
    }
    if (status == 401) {
        // Refused again with a freshly renewed token: the authorization is over.
        const auto refused = AuthError::reauthenticationRequired(robinhoodSignInAgainText);
        auto stop = co_await refuseExportAccess(generation, refused);
        co_return tl::unexpected(stop);
    }
    // 400, 401, 404 and 429 have returned by now, so this takes the remaining client errors, such
    // as 403.
    if (status >= 400 && status <= 499) {
        co_return fail(Kind::robinhood, "Robinhood refused " + tool + " (HTTP " + std::to_string(status) + ").");
    }
    auto exchanges = RobinhoodRpc::parseResponse(status, reply->headers, reply->body);
    if (!exchanges) {
        // Only server errors reach the parser here, and it reads them as temporary.
        if (exchanges.error().authError) co_return tl::unexpected(exportErrorOf(*exchanges.error().authError));
        co_return fail(Kind::robinhood, exchanges.error().description());
    }
    for (const auto& exchange : *exchanges) {
        // Exchanges without a tool result are passed over. The first one with a result decides the
        // outcome, even when that result is an error.
        if (!exchange.message.callResult) continue;
        const auto& payload = *exchange.message.callResult;
        // The tool's display text is preferred as the message. Without it the raw value is quoted,
        // cut to 500 characters, so a value of 1,200 gives only its first 500.
        if (payload.isError) {
            co_return fail(Kind::robinhood, payload.value.displayText().value_or(
                                                "Robinhood couldn't complete that read: " + payload.value.canonicalText().substr(0, 500)));
        }
        co_return ExportReply{payload, exchange.text};
    }
    // An error message counts only when no exchange held a result. With neither, the reply is
    // reported as invalid.
    for (const auto& exchange : *exchanges) {
        if (exchange.message.errorMessage) co_return fail(Kind::robinhood, *exchange.message.errorMessage);
    }
    co_return fail(Kind::robinhood, AuthError::invalidResponse().errorDescription());
}

// Applies an authorization failure to the whole connection, then returns the error that ends the
// export. An outdated generation must not sign out the user who is there now, so it is turned away
// before anything is applied.
QCoro::Task<RobinhoodExportError> RobinhoodAuthService::refuseExportAccess(int generation, AuthError error) {
    if (generation != m_generation) co_return RobinhoodExportError::sessionEnded();
    QPointer<RobinhoodAuthService> self(this);
    co_await applyFailureWithStoredClient(error);
    // The awaited step can outlast the service. The error text below comes from the coroutine's
    // own copy, not from a member.
    if (!self) co_return RobinhoodExportError::sessionEnded();
    co_return RobinhoodExportError{RobinhoodExportError::Kind::signInRequired, error.errorDescription()};
}

// Each call needs a matching endExport, since the count tells how many exports are running at
// once.
void RobinhoodAuthService::beginExport() {
    ++m_runningExports;
    emit runningExportsChanged();
}

void RobinhoodAuthService::endExport() {
    // An extra call is ignored without a signal, so the count can't drop below zero.
    if (m_runningExports == 0) return;
    --m_runningExports;
    emit runningExportsChanged();
}

} // namespace Corvak
