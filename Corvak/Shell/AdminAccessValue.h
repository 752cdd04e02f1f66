// The administrator access a window sees, with a change signal: the value the
// sign-in gate supplies for the signed-in user, or the fixed `denied` that
// stands wherever no value is supplied (a program without a back end). Main
// thread.
#pragma once

#include "Corvak/Navigation/AdminAccess.h"

#include <QObject>

#include <functional>

namespace Corvak {

class AdminAccessValue : public QObject {
    Q_OBJECT
public:
    // A fixed value.
    explicit AdminAccessValue(AdminAccess fixed = AdminAccess::denied, QObject* parent = nullptr)
        : QObject(parent), m_compute([fixed] { return fixed; }), m_value(fixed) {}
    // A computed value; call refresh() when its inputs change.
    explicit AdminAccessValue(std::function<AdminAccess()> compute, QObject* parent = nullptr)
        : QObject(parent), m_compute(std::move(compute)), m_value(m_compute()) {}

    AdminAccess value() const { return m_value; }

    void refresh() {
        const auto next = m_compute();
        if (next != m_value) {
            m_value = next;
            emit changed(next);
        }
    }

signals:
    void changed(Corvak::AdminAccess access);

private:
    std::function<AdminAccess()> m_compute;
    AdminAccess m_value;
};

} // namespace Corvak
