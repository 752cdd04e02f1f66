// The on-device language model as the app sees it: whether one can be used
// now, and sessions (no tools, no instructions) that answer a prompt in one
// piece or as a stream of growing answers.
//
// This platform ships no on-device model, so the system model reports itself
// unavailable and every caller falls back to its built-in text. A local model
// can be plugged in with installSystemLanguageModel without changing a
// caller. Main thread.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <tl/expected.hpp>

#include <functional>
#include <memory>

namespace OnDeviceModel {

class LanguageModelSession {
public:
    virtual ~LanguageModelSession() = default;

    // The whole answer, or the model's own description of its failure.
    virtual QCoro::Task<tl::expected<QString, QString>> respond(QString prompt) = 0;

    // Calls `snapshot` with the whole answer so far each time it grows; gives
    // nothing at the end, or the failure's description.
    virtual QCoro::Task<tl::expected<void, QString>> streamResponse(QString prompt,
                                                                    std::function<void(const QString&)> snapshot) = 0;
};

class LanguageModel {
public:
    virtual ~LanguageModel() = default;

    virtual bool isAvailable() const = 0;
    // A fresh session; only asked for while the model is available.
    virtual std::unique_ptr<LanguageModelSession> makeSession() = 0;
};

// The model the app uses: none on this platform unless one was installed.
std::shared_ptr<LanguageModel> systemLanguageModel();

// Puts `model` (null for the built-in "unavailable") behind systemLanguageModel.
void installSystemLanguageModel(std::shared_ptr<LanguageModel> model);

} // namespace OnDeviceModel
