#pragma once

// The pure rules of starting a research process: the layered environment
// file format, the displayed command line, the program actually started and
// the names of the two log files. Kept apart from the launching so each rule
// is checked with tables.

#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace ResearchProcess {

// NAME=VALUE lines of an environment file, in file order; comments, blank
// lines, lines without "=" and lines with an empty name are skipped. Quotes,
// "export" and "$" are not interpreted.
std::vector<std::pair<QString, QString>> parseEnvironmentFile(const QString& text);

// The values of an environment file that its children's logs must not show:
// those of the variables whose name holds KEY, TOKEN, SECRET, PASS (so also
// PASSWORD, PASSWD, PASSPHRASE), AUTH or CREDENTIAL anywhere, in any letter
// case, however short (the log masks a short one only as a word of its own).
// A switch's value ("true", "off", "none") is no secret, even under such a
// name ("USE_AUTH=true"): replacing it would wipe ordinary words from every
// log and break its JSON lines. Other variables' values are the run's
// settings (folders, symbols, levels) and stay readable however long they are.
std::vector<QString> environmentFileSecrets(const std::vector<std::pair<QString, QString>>& variables);

// The program and its arguments for display, each word quoted for a POSIX
// shell unless it is made only of letters, marks, digits and "-_./:".
QString displayCommandLine(const QString& executablePath, const QStringList& arguments);

struct ChildProgram {
    QString program;
    QStringList arguments;
};

// A path (holding "/") runs as given; a bare name runs through /usr/bin/env,
// which finds it on the search path. Empty when the name would be read as an
// option of env (it starts with "-") or is empty.
std::optional<ChildProgram> childProgram(const QString& executablePath, const QStringList& arguments);

// "stdout.log"/"stderr.log", or the stem followed by "-stdout.log"/"-stderr.log".
std::pair<QString, QString> logFileNames(const std::optional<QString>& stem);

} // namespace ResearchProcess
