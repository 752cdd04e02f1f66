// For the lifetime of the object QLocale's default (what QLocale() gives) is
// the given locale, United States English unless another is named; the
// previous default comes back at the end. A test whose expected texts follow
// the locale holds one, so it passes under any locale the machine has (the
// single-process test pass runs under de_DE.UTF-8).
#pragma once

#include <QLocale>

namespace Testing {

class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
        QLocale::setDefault(locale);
    }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_previous;
};

} // namespace Testing
