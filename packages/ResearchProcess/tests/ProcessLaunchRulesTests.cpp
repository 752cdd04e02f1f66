/*
 * Checks the rules that turn a launch request into a child process: how environment text is read,
 * which values count as secrets, how a command is shown and how it is run. The tests call free
 * functions and compare what they return, so no process starts and no file is read. They share no
 * state and can run in any order. The tables hold the edge cases of each rule, and a failing row
 * names itself in the message.
 */
#include <gtest/gtest.h>

#include "ResearchProcess/ProcessLaunchRules.h"

namespace ResearchProcess {
namespace {

using Variables = std::vector<std::pair<QString, QString>>;

TEST(ProcessLaunchRulesTests, EnvironmentFileKeepsOnlyNamedAssignments) {
    const QString text = QStringLiteral(
        "   \n# a note\nNOEQUALS\n=value\nEMPTY=\nNAME = a=b \t\nQUOTED=\"x y\"\nexport A=1\n"
        "DUP=first\r\nDUP=second\x0bVT=1\u2028LS=2");
    // Blank lines, the note, NOEQUALS and the nameless "=value" give no entry. The split is at the
    // first "=" and both sides are trimmed, so "NAME = a=b" gives NAME and "a=b". Quotes and
    // "export" stay as text, and both DUP entries stay in file order.
    const Variables expected{{"EMPTY", ""},         {"NAME", "a=b"},   {"QUOTED", "\"x y\""},
                             {"export A", "1"},     {"DUP", "first"},  {"DUP", "second"},
                             {"VT", "1"},           {"LS", "2"}};
    EXPECT_EQ(parseEnvironmentFile(text), expected);
}

// Only the values of secret-named variables are secrets, however long the
// others are: a folder, a symbol list or a log level stays readable.
TEST(ProcessLaunchRulesTests, EnvironmentFileSecretsAreTheValuesOfSecretNamedVariables) {
    struct Case {
        const char* name;
        const char* value;
        bool secret;
    };
    // The name match ignores case and looks inside words, which is why MONKEY_MODE counts through
    // its KEY. A secret-like name is not enough when the value is empty or a plain switch such as
    // "true", "OFF" or "none".
    const Case cases[] = {
        {"SCHWAB_REFRESH_TOKEN", "rt-long-value", true},
        {"refreshToken", "rt-long-value", true},
        {"DB_PASSWORD", "hunter", true},
        {"DBPASSWD", "hunter2", true},
        {"api_key", "k3y-9x", true},
        {"SCHWABAPIKEY", "k3y-9x-long", true},
        {"PASSPHRASE", "abcdef", true},
        {"OAUTH_CLIENT", "client-123", true},
        {"GOOGLE_APPLICATION_CREDENTIALS", "/etc/creds.json", true},
        {"Client_Secret", "s3cr3t!", true},
        {"MONKEY_MODE", "simian", true},
        {"AUTH", "short", true},
        {"BROKER_PASSCODE", "1234", true},
        {"DB_PASS", "x", true},
        {"USE_AUTH", "true", false},
        {"TOKEN_REFRESH", "OFF", false},
        {"API_KEY", "none", false},
        {"EMPTY_TOKEN", "", false},
        {"DATA_DIR", "/srv/data/research", false},
        {"PYTHONPATH", "/opt/research/lib:/usr/lib/python3", false},
        {"ANYTHING", "12345678", false},
        {"SYMBOLS", "SPY,QQQ,IWM,DIA", false},
        {"STRATEGY_NAME", "mean-reversion", false},
        {"PYTHONUNBUFFERED", "1", false},
        {"LOG_LEVEL", "debug", false},
    };
    for (const auto& c : cases) {
        const auto secrets = environmentFileSecrets({{QString::fromLatin1(c.name), QString::fromLatin1(c.value)}});
        EXPECT_EQ(!secrets.empty(), c.secret) << c.name << "=" << c.value;
        if (!secrets.empty()) {
            EXPECT_EQ(secrets, std::vector<QString>{QString::fromLatin1(c.value)});
        }
    }
}

TEST(ProcessLaunchRulesTests, CommandLineQuotesWordsForAPosixShell) {
    struct Case {
        QString word;
        QString shown;
    };
    // An apostrophe cannot stand inside single quotes, so the word is closed, given "'" in double
    // quotes and opened again. The empty word needs '' to remain an argument, while letters and
    // digits outside ASCII stay bare.
    const Case cases[] = {
        {"--output-dir", "--output-dir"},
        {"run/path_1.py:x", "run/path_1.py:x"},
        {"two words", "'two words'"},
        {"KEY=value", "'KEY=value'"},
        {"it's", "'it'\"'\"'s'"},
        {"", "''"},
        {QStringLiteral("Zürich٣"), QStringLiteral("Zürich٣")},
        {"$HOME;rm", "'$HOME;rm'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayCommandLine(QStringLiteral("python3"), {c.word}), QStringLiteral("python3 ") + c.shown)
            << c.word.toStdString();
}

TEST(ProcessLaunchRulesTests, BareNamesRunThroughEnvAndOptionLikeNamesAreRefused) {
    const auto bare = childProgram(QStringLiteral("python3"), {QStringLiteral("run.py")});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->program, QStringLiteral("/usr/bin/env"));
    EXPECT_EQ(bare->arguments, (QStringList{"python3", "run.py"}));

    const auto path = childProgram(QStringLiteral("/opt/py/bin/python"), {QStringLiteral("-m")});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->program, QStringLiteral("/opt/py/bin/python"));
    EXPECT_EQ(path->arguments, QStringList{"-m"});

    // A bare name becomes an argument of env, which would read a leading dash as one of its own
    // options.
    EXPECT_FALSE(childProgram(QStringLiteral("-i"), {}));
    EXPECT_FALSE(childProgram(QStringLiteral("--split-string=sh -c id"), {}));
    EXPECT_FALSE(childProgram(QString(), {}));
}

TEST(ProcessLaunchRulesTests, LogFileNamesFollowTheStem) {
    EXPECT_EQ(logFileNames(std::nullopt), std::make_pair(QStringLiteral("stdout.log"), QStringLiteral("stderr.log")));
    EXPECT_EQ(logFileNames(QStringLiteral("run7")),
              std::make_pair(QStringLiteral("run7-stdout.log"), QStringLiteral("run7-stderr.log")));
    // An empty stem is still a stem: it keeps the dash, unlike an absent one.
    EXPECT_EQ(logFileNames(QString()), std::make_pair(QStringLiteral("-stdout.log"), QStringLiteral("-stderr.log")));
}

} // namespace
} // namespace ResearchProcess
