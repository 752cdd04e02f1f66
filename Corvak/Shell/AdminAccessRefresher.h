// Answers the super-administrator question for the signed-in user and writes
// the answer into the AdminAccessModel. With no user the answer is cleared;
// otherwise the back end's verdict for that user is awaited, a failed check
// counting as "no". A check still running when the user changes is cancelled
// and leaves the answer untouched; the restarted check answers for the new
// user. Main thread.
#pragma once

#include "Corvak/Navigation/AdminAccessModel.h"
#include "Corvak/Shell/UserKeyedTask.h"

#include <QPointer>

#include <functional>

namespace Corvak {

class AdminAccessRefresher {
public:
    using Check = std::function<QCoro::Task<bool>(QUuid userID)>;

    AdminAccessRefresher(AdminAccessModel& model, Check check)
        : m_task([model = QPointer(&model), check = std::move(check)](
                     std::optional<QUuid> userID, Concurrency::CancellationToken token) -> QCoro::Task<> {
              if (!userID) {
                  if (model) {
                      model->setAnswer(std::nullopt);
                  }
                  co_return;
              }
              const bool isSuperAdmin = check ? co_await check(*userID) : false;
              if (token.isCancelled() || !model) {
                  co_return;
              }
              model->setAnswer(AdminAccessModel::Answer{*userID, isSuperAdmin});
          }) {}

    void setUser(const std::optional<QUuid>& userID) { m_task.setUser(userID); }

private:
    UserKeyedTask m_task;
};

} // namespace Corvak
