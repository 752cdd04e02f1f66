#include "OnDeviceModel/FoundationModelsService.h"

namespace OnDeviceModel {

QString FoundationModelsService::ServiceError::description() const {
    switch (kind) {
    case Kind::generationFailed:
        return QStringLiteral("Generation failed: ") + detail;
    case Kind::notAvailable:
        return QStringLiteral("No on-device language model is available on this computer");
    case Kind::sessionCreationFailed:
        return QStringLiteral("Failed to create AI session");
    }
    return {};
}

tl::expected<std::unique_ptr<FoundationModelsService>, FoundationModelsService::ServiceError>
FoundationModelsService::make(std::shared_ptr<LanguageModel> model) {
    if (!model) {
        model = systemLanguageModel();
    }
    if (!model->isAvailable()) {
        return tl::unexpected(ServiceError::notAvailable());
    }
    // A model that gives no session leaves the service without one; its
    // answers then fail with sessionCreationFailed.
    return std::unique_ptr<FoundationModelsService>(
        new FoundationModelsService(std::shared_ptr<LanguageModelSession>(model->makeSession())));
}

bool FoundationModelsService::isAvailable(const std::shared_ptr<LanguageModel>& model) {
    return (model ? model : systemLanguageModel())->isAvailable();
}

QCoro::Task<tl::expected<QString, FoundationModelsService::ServiceError>> FoundationModelsService::respond(
    QString prompt) {
    if (!m_session) {
        co_return tl::unexpected(ServiceError::sessionCreationFailed());
    }
    // The session is held for the whole answer, even if the service goes first.
    const auto session = m_session;
    auto answer = co_await session->respond(std::move(prompt));
    if (!answer) {
        co_return tl::unexpected(ServiceError::generationFailed(answer.error()));
    }
    co_return *answer;
}

namespace {

QCoro::Task<> produce(std::shared_ptr<LanguageModelSession> session, QString prompt,
                      std::shared_ptr<FoundationModelsService::Stream> stream) {
    // Only a weak hold on the stream: a consumer that lets it go drops the
    // rest of the answer, while the model still runs to its end.
    const std::weak_ptr<FoundationModelsService::Stream> weakStream = stream;
    stream.reset();
    // A named callback: GCC 12 destroys temporaries with captures in a co_await expression twice.
    std::function<void(const QString&)> deliver = [weakStream](const QString& snapshot) {
        if (const auto target = weakStream.lock()) {
            target->push(snapshot);
        }
    };
    const auto ended = co_await session->streamResponse(std::move(prompt), std::move(deliver));
    if (const auto target = weakStream.lock()) {
        if (!ended) {
            target->push(tl::unexpected(FoundationModelsService::ServiceError::generationFailed(ended.error())));
        }
        target->finish();
    }
}

} // namespace

std::shared_ptr<FoundationModelsService::Stream> FoundationModelsService::streamResponse(QString prompt) {
    auto stream = std::make_shared<Stream>();
    if (!m_session) {
        stream->push(tl::unexpected(ServiceError::sessionCreationFailed()));
        stream->finish();
        return stream;
    }
    produce(m_session, std::move(prompt), stream);
    return stream;
}

} // namespace OnDeviceModel
