// Readable QString values in test failures: GoogleTest finds PrintTo beside
// QString (in Qt's namespace, where a namespaced Qt build puts it) and prints
// the text in quotes rather than its bytes. One definition for every test
// program, so two test files that each need it can share a batch.
#pragma once

#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
