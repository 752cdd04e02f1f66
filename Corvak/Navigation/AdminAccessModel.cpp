/*
 * Caches one user's answer and works out the access on each call, so answerChanged is the cue to
 * call access() again.
 */
#include "Corvak/Navigation/AdminAccessModel.h"

namespace Corvak {

AdminAccessModel::AdminAccessModel(QObject* parent) : QObject(parent) {}

// Passing nullopt forgets the answer, and access() then returns checking for any user ID.
void AdminAccessModel::setAnswer(std::optional<Answer> answer) {
    m_answer = std::move(answer);
    emit answerChanged();
}

AdminAccess AdminAccessModel::access(const std::optional<QUuid>& userID) const {
    if (!userID) {
        return AdminAccess::denied;
    }
    if (!m_answer || m_answer->userID != *userID) {
        return AdminAccess::checking;
    }
    return m_answer->isSuperAdmin ? AdminAccess::granted : AdminAccess::denied;
}

} // namespace Corvak

#include "moc_AdminAccessModel.cpp"
