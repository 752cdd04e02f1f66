// One language-model session for one request. Creating the service fails with
// notAvailable when the system model can't be used; every failure of the
// model becomes one of three errors with a sentence for the user. Services
// are not shared: each request makes its own, so no answer sees another
// request's conversation. Main thread.
#pragma once

#include "OnDeviceModel/LanguageModel.h"

#include "platform/Concurrency/AsyncChannel.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <tl/expected.hpp>

#include <memory>

namespace OnDeviceModel {

class FoundationModelsService {
public:
    struct ServiceError {
        enum class Kind { generationFailed, notAvailable, sessionCreationFailed };
        Kind kind = Kind::notAvailable;
        // The model's own description, for generationFailed.
        QString detail;

        static ServiceError generationFailed(QString detail) { return {Kind::generationFailed, std::move(detail)}; }
        static ServiceError notAvailable() { return {Kind::notAvailable, {}}; }
        static ServiceError sessionCreationFailed() { return {Kind::sessionCreationFailed, {}}; }

        QString description() const;
        bool operator==(const ServiceError&) const = default;
    };

    // Each element is the whole answer so far, or the failure that ends the stream.
    using Stream = Concurrency::AsyncChannel<tl::expected<QString, ServiceError>>;

    // A service with a session on `model` (the system model when null).
    static tl::expected<std::unique_ptr<FoundationModelsService>, ServiceError> make(
        std::shared_ptr<LanguageModel> model = nullptr);

    static bool isAvailable(const std::shared_ptr<LanguageModel>& model = nullptr);

    bool hasSession() const { return m_session != nullptr; }

    // The answer's text as the model gave it, untrimmed.
    QCoro::Task<tl::expected<QString, ServiceError>> respond(QString prompt);

    // Starts the answer at once. The producer runs to the end of the answer
    // even when the consumer stops listening; its later values are dropped.
    std::shared_ptr<Stream> streamResponse(QString prompt);

private:
    explicit FoundationModelsService(std::shared_ptr<LanguageModelSession> session) : m_session(std::move(session)) {}

    std::shared_ptr<LanguageModelSession> m_session;
};

} // namespace OnDeviceModel
