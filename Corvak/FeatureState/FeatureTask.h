// A handle to a piece of running work that a feature's state holder keeps (a
// quote stream, a scoring pass, an export). Copies share the same work, so a
// holder can hand the handle out and still cancel it; cancelling is idempotent.
// Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include <memory>

namespace Corvak {

class FeatureTask {
public:
    // Starts `factory` with a fresh cancellation token.
    static FeatureTask start(Concurrency::TaskOwner::Factory factory) {
        FeatureTask task;
        task.m_owner = std::make_shared<Concurrency::TaskOwner>();
        task.m_owner->start(std::move(factory));
        return task;
    }

    void cancel() const {
        if (m_owner) {
            m_owner->cancel();
        }
    }
    bool isRunning() const { return m_owner && m_owner->isRunning(); }

    friend bool operator==(const FeatureTask& a, const FeatureTask& b) { return a.m_owner == b.m_owner; }

private:
    std::shared_ptr<Concurrency::TaskOwner> m_owner;
};

} // namespace Corvak
