/*
 * Turns plain strings into the pieces a launch needs, without touching a file or a process.
 * parseEnvironmentFile yields name and value pairs, and environmentFileSecrets then picks from
 * those pairs the values to mask. childProgram and displayCommandLine take the same path and
 * arguments but work apart: the displayed line keeps the name as given and leaves out the
 * /usr/bin/env that may really be started. Nothing changes between calls; the static word lists
 * are constant.
 */
#include "ResearchProcess/ProcessLaunchRules.h"

#include <algorithm>

#include <QRegularExpression>

namespace ResearchProcess {

namespace detail {

// A carriage return and a line feed each count as a break, so a CRLF ending yields one extra empty
// line, which the parser skips.
bool isNewline(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0D || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Spaces and tabs only: the Unicode space separators and the tab.
QString trimBlanks(const QString& text) {
    auto isBlank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin))) ++begin;
    while (end > begin && isBlank(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
}

bool needsNoQuotes(const QString& word) {
    for (const QChar c : word) {
        // Tests one UTF-16 unit at a time; half of a surrogate pair is no letter, so a word with a
        // character beyond the basic plane gets quoted.
        const bool plain = c.isLetterOrNumber() || c.isMark() || QStringLiteral("-_./:").contains(c);
        if (!plain) return false;
    }
    return true;
}

QString quotedWord(const QString& word) {
    // Without the quotes an empty argument would vanish from the displayed line.
    if (word.isEmpty()) return QStringLiteral("''");
    if (needsNoQuotes(word)) return word;
    QString quoted = word;
    // A single quote cannot stand inside single quotes, so each one closes the string, adds a
    // double-quoted quote and reopens it: it's becomes 'it'"'"'s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\"'\"'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool namesASecret(const QString& name) {
    // Any name that holds one of these words, in any letter case and
    // anywhere in it ("SCHWAB_REFRESH_TOKEN", "apiKey", "DBPASSWORD"). A few
    // ordinary names hold one too ("MONKEY_MODE"); hiding such a value costs
    // a log a word, leaking a key costs the account.
    static const QStringList words{QStringLiteral("KEY"),  QStringLiteral("TOKEN"), QStringLiteral("SECRET"),
                                   QStringLiteral("PASS"), QStringLiteral("AUTH"),  QStringLiteral("CREDENTIAL")};
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& word) { return name.contains(word, Qt::CaseInsensitive); });
}

bool isSwitchValue(const QString& value) {
    static const QStringList words{QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("yes"),
                                   QStringLiteral("no"),   QStringLiteral("on"),    QStringLiteral("off"),
                                   QStringLiteral("none"), QStringLiteral("null")};
    // Compares whole values, so "online" is not taken for "on".
    return words.contains(value, Qt::CaseInsensitive);
}

} // namespace detail

std::vector<std::pair<QString, QString>> parseEnvironmentFile(const QString& text) {
    std::vector<std::pair<QString, QString>> variables;
    QString line;
    auto takeLine = [&] {
        const QString trimmed = line.trimmed();
        line.clear();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return;
        // Splits at the first "=", so "A=b=c" gives the name "A" and the value "b=c". A repeated
        // name is kept twice, in file order.
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        if (equals < 0) return;
        const QString name = detail::trimBlanks(trimmed.left(equals));
        if (name.isEmpty()) return;
        variables.emplace_back(name, detail::trimBlanks(trimmed.mid(equals + 1)));
    };
    for (const QChar c : text) {
        if (detail::isNewline(c))
            takeLine();
        else
            line += c;
    }
    // The last line may have no break after it; without this call it would be lost.
    takeLine();
    return variables;
}

std::vector<QString> environmentFileSecrets(const std::vector<std::pair<QString, QString>>& variables) {
    std::vector<QString> secrets;
    for (const auto& [name, value] : variables) {
        if (!value.isEmpty() && !detail::isSwitchValue(value) && detail::namesASecret(name)) secrets.push_back(value);
    }
    return secrets;
}

QString displayCommandLine(const QString& executablePath, const QStringList& arguments) {
    QStringList words{detail::quotedWord(executablePath)};
    for (const auto& argument : arguments) words << detail::quotedWord(argument);
    return words.join(QLatin1Char(' '));
}

std::optional<ChildProgram> childProgram(const QString& executablePath, const QStringList& arguments) {
    // The slash is tested first, so "-x/run" is accepted as a path although it starts with "-".
    if (executablePath.contains(QLatin1Char('/'))) return ChildProgram{executablePath, arguments};
    if (executablePath.isEmpty() || executablePath.startsWith(QLatin1Char('-'))) return std::nullopt;
    // "python3" with "-m" and "job" becomes env with "python3", "-m", "job": the name must come
    // first, ahead of its own options.
    return ChildProgram{QStringLiteral("/usr/bin/env"), QStringList{executablePath} + arguments};
}

std::pair<QString, QString> logFileNames(const std::optional<QString>& stem) {
    if (!stem) return {QStringLiteral("stdout.log"), QStringLiteral("stderr.log")};
    return {*stem + QStringLiteral("-stdout.log"), *stem + QStringLiteral("-stderr.log")};
}

} // namespace ResearchProcess
