/*
 * Keeps the one model the process shares behind a mutex and hands out shared ownership of it.
 * Before any install, and after installing null, callers get a built-in unavailable model, not a
 * null pointer.
 */
#include "OnDeviceModel/LanguageModel.h"

#include <mutex>

namespace OnDeviceModel {

namespace {

// This platform has no on-device model.
class UnavailableModel final : public LanguageModel {
public:
    bool isAvailable() const override { return false; }
    std::unique_ptr<LanguageModelSession> makeSession() override { return nullptr; }
};

std::mutex& modelMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returns a reference to the shared pointer itself, so callers hold modelMutex while they use it.
std::shared_ptr<LanguageModel>& installedModel() {
    static std::shared_ptr<LanguageModel> model = std::make_shared<UnavailableModel>();
    return model;
}

} // namespace

std::shared_ptr<LanguageModel> systemLanguageModel() {
    const std::lock_guard lock(modelMutex());
    return installedModel();
}

void installSystemLanguageModel(std::shared_ptr<LanguageModel> model) {
    const std::lock_guard lock(modelMutex());
    installedModel() = model ? std::move(model) : std::make_shared<UnavailableModel>();
}

} // namespace OnDeviceModel
