// The on-device language model that writes plain-language explanations. This
// platform has none, so the default factory reports the model unavailable and
// callers show their built-in text; tests and future platforms give their own.
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

#include <tl/expected.hpp>

namespace Corvak {

enum class LanguageModelError { notAvailable, sessionCreationFailed, generationFailed };

class OnDeviceLanguageModel {
public:
    virtual ~OnDeviceLanguageModel() = default;
    // The model's answer to a prompt, unchanged.
    virtual QCoro::Task<tl::expected<QString, LanguageModelError>> respond(QString prompt) = 0;
};

// Makes a model for one request, or says why there is none.
using LanguageModelFactory = std::function<tl::expected<std::unique_ptr<OnDeviceLanguageModel>, LanguageModelError>()>;

// The factory of this platform: always "not available".
LanguageModelFactory unavailableLanguageModel();

} // namespace Corvak
