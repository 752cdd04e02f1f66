// For the lifetime of the object the C library formats and reads numbers as
// the comma-decimal locale de_DE.UTF-8 does, as in a Qt program started under
// that locale (QCoreApplication adopts the environment's locale for the C
// library). Tests of texts that must not follow the user's locale (files, the
// clipboard, wire values, fixed patterns) hold one, so a printf, a strtod or a
// std::to_string(double) in the code under test shows. The previous locale
// comes back at the end. scripts/install-deps generates the locale; a test
// checks isActive() so that a machine without it fails loudly, not silently.
// Standard C++ only: kit tests use it too.
#pragma once

#include <clocale>
#include <string>

namespace Testing {

class CommaDecimalLocale {
public:
    static constexpr const char* name = "de_DE.UTF-8";

    CommaDecimalLocale() : m_previous(std::setlocale(LC_ALL, nullptr)) {
        m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }

    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool isActive() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

} // namespace Testing
