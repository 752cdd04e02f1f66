// The process-wide answer to whether a user is a super administrator, and the
// three-valued access derived from it. The model only caches the answer; the
// sign-in gate asks the back end and writes it. An answer is about one user and
// is replaced, never merged: while user B signs in after A, B sees `checking`
// until B's own answer arrives. Main thread only.
#pragma once

#include "Corvak/Navigation/AdminAccess.h"

#include <QObject>
#include <QUuid>

#include <optional>

namespace Corvak {

class AdminAccessModel : public QObject {
    Q_OBJECT
public:
    struct Answer {
        QUuid userID;
        bool isSuperAdmin = false;
        friend bool operator==(const Answer&, const Answer&) = default;
    };

    explicit AdminAccessModel(QObject* parent = nullptr);

    const std::optional<Answer>& answer() const { return m_answer; }
    // Every write notifies.
    void setAnswer(std::optional<Answer> answer);

    // `denied` without a user; `checking` without an answer or with an answer
    // about another user; otherwise `granted` or `denied` by the answer.
    AdminAccess access(const std::optional<QUuid>& userID) const;

signals:
    void answerChanged();

private:
    std::optional<Answer> m_answer;
};

} // namespace Corvak
