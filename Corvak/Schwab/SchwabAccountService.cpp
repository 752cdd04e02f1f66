#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabAccountServiceParts.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Decoder.h"
#include "trader-api/Servers.h"

namespace Corvak {

using namespace SchwabAccountParts;

SchwabAccountService::SchwabAccountService(Options options, QObject* parent)
    : QObject(parent),
      m_context(std::make_shared<Context>(Context{
          std::move(*options.client), std::move(options.tokenProvider), std::move(options.transport), std::nullopt,
          options.clock ? options.clock : &Clock::SystemClock::shared(), options.zone ? *options.zone : machineZone(),
          options.retry, options.maxConcurrentTypes})) {
    if (auto base = SchwabTraderAPI::Servers::Server1::url(options.apiOrigin)) {
        m_context->traderBase = *base;
    }
}

SchwabAccountService::~SchwabAccountService() = default;

QCoro::Task<Result<std::vector<Schemas::AccountNumberHash>>> SchwabAccountService::fetchAccountNumbers() {
    ContextPtr context = m_context;
    auto call = context->client.getAccountNumbers();
    auto result = co_await call;
    co_return mapTyped<Operations::getAccountNumbers>(result, badRequestAccountNumbers).result;
}

QCoro::Task<Result<std::vector<Schemas::Account>>> SchwabAccountService::fetchAccounts(bool includePositions) {
    ContextPtr context = m_context;
    Operations::getAccounts::Input input;
    if (includePositions) {
        input.query.fields = "positions";
    }
    auto call = context->client.getAccounts(std::move(input));
    auto result = co_await call;
    auto mapped = mapTyped<Operations::getAccounts>(result, badRequestAccounts).result;
    if (mapped) {
        context->log(QStringLiteral("Fetched %1 account(s)").arg(mapped->size()));
    }
    co_return mapped;
}

QCoro::Task<Result<Schemas::Account>> SchwabAccountService::fetchAccount(QString accountHash, bool includePositions) {
    ContextPtr context = m_context;
    Operations::getAccount::Input input;
    input.path.accountNumber = accountHash.toStdString();
    if (includePositions) {
        input.query.fields = "positions";
    }
    auto call = context->client.getAccount(std::move(input));
    auto result = co_await call;
    co_return mapTyped<Operations::getAccount>(result, badRequestAccount).result;
}

QString SchwabAccountService::describeDecodingError(const Coding::DecodingError& error) {
    const auto path = QString::fromStdString(error.pathText());
    const auto debug = QString::fromStdString(error.debugDescription);
    switch (error.kind) {
    case Coding::DecodingError::Kind::typeMismatch:
        return QStringLiteral("typeMismatch(%1) at %2: %3").arg(QString::fromStdString(error.expectedType), path, debug);
    case Coding::DecodingError::Kind::valueNotFound:
        return QStringLiteral("valueNotFound(%1) at %2: %3").arg(QString::fromStdString(error.expectedType), path, debug);
    case Coding::DecodingError::Kind::keyNotFound:
        return QStringLiteral("keyNotFound(%1) at %2: %3")
            .arg(error.missingKey ? QString::fromStdString(error.missingKey->text()) : QString(), path, debug);
    case Coding::DecodingError::Kind::dataCorrupted:
        return QStringLiteral("dataCorrupted at %1: %2").arg(path, debug);
    }
    return QStringLiteral("unknown: ") + QString::fromStdString(error.message());
}

QStringList SchwabAccountService::decodingFailureLines(const OpenAPIRuntime::Error& error, const QString& where) {
    QStringList lines;
    const QString prefix = QStringLiteral("[") + where + QStringLiteral("] ");
    lines << prefix + QStringLiteral("Error type: ") + QString::fromStdString(error.typeName());
    lines << prefix + QStringLiteral("Description: ") + QString::fromStdString(error.text());
    const OpenAPIRuntime::Error* current = &error;
    for (int looked = 0; current != nullptr && looked < 5; ++looked) {
        if (const auto* decoding = current->as<Coding::DecodingError>()) {
            lines << prefix + QStringLiteral("DecodingError: ") + describeDecodingError(*decoding);
            break;
        }
        const OpenAPIRuntime::Error* next = nullptr;
        if (const auto* client = current->as<OpenAPIRuntime::ClientError>()) {
            next = &client->underlyingError;
        } else if (const auto* account = current->as<SchwabAccountError>()) {
            if (account->kind == SchwabAccountError::Kind::networkError) {
                next = &account->underlying;
            }
        }
        current = next;
    }
    return lines;
}

} // namespace Corvak

#include "moc_SchwabAccountService.cpp"
