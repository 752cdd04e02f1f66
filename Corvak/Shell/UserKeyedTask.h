// Work keyed by the signed-in user's id: it starts when the key is first set
// and is cancelled and restarted whenever the id changes (to and from none).
// The work receives the id and a token it checks after every await. Main
// thread.
#pragma once

#include "Corvak/Shell/BackendServices.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QUuid>

#include <optional>

namespace Corvak {

class UserKeyedTask {
public:
    explicit UserKeyedTask(BackendServices::UserStep work) : m_work(std::move(work)) {}

    void setUser(const std::optional<QUuid>& userID) {
        if (m_started && userID == m_userID) {
            return;
        }
        m_started = true;
        m_userID = userID;
        if (!m_work) {
            return;
        }
        auto work = m_work;
        m_task.start([work, userID](Concurrency::CancellationToken token) -> QCoro::Task<> {
            co_await work(userID, token);
        });
    }

    bool isRunning() const { return m_task.isRunning(); }

private:
    BackendServices::UserStep m_work;
    std::optional<QUuid> m_userID;
    bool m_started = false;
    Concurrency::TaskOwner m_task;
};

} // namespace Corvak
