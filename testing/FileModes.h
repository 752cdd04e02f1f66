// What tests of owner-only files share: the widest umask for as long as a
// test runs (privacy must not rest on the user's umask), and a path's
// permission bits.
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace Testing {

class WideUmask {
public:
    WideUmask() : m_previous(::umask(0)) {}
    ~WideUmask() { ::umask(m_previous); }
    WideUmask(const WideUmask&) = delete;
    WideUmask& operator=(const WideUmask&) = delete;

private:
    mode_t m_previous;
};

// The permission bits of `path` (0600, 0700, …), or -1 when it cannot be read.
inline int fileMode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

} // namespace Testing
