// The computer's model and system as a run records them: the product-name
// file with its NULs, broken UTF-8 and blanks, the os-release texts with
// their quoting, and the fallbacks when neither can be read.
#include "QATestingKit/services/QADeviceInfo.h"

#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;

// Runs deviceModel() on one file per case and expects the machine name whenever the file gives no
// usable text.
TEST(QADeviceInfo, TheModelIsTheProductNameOrTheArchitecture) {
    Testing::TemporaryFolder folder;
    const auto machine = DeviceInfo::kernelMachine().toStdString();
    // An empty machine name would let the fallback cases pass with two empty strings.
    ASSERT_FALSE(machine.empty());
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        std::string model;
    };
    // The NUL cases give their length because QByteArray would otherwise stop at the NUL: 13
    // characters, the NUL and 4 more make 18. The lone byte E9 is not valid UTF-8 and becomes
    // U+FFFD, which is EF BF BD in UTF-8.
    const Case cases[] = {
        {"a product name", QByteArray("ThinkPad X1 Carbon Gen 9\n"), "ThinkPad X1 Carbon Gen 9"},
        {"text after a NUL", QByteArray("OptiPlex 7090\0junk", 18), "OptiPlex 7090"},
        {"invalid UTF-8", QByteArray("Caf\xE9 Box"), "Caf\xEF\xBF\xBD Box"},
        {"blanks around", QByteArray("  Precision 5570 \t\n"), "Precision 5570"},
        {"a blank name", QByteArray(" \n"), machine},
        {"only a NUL", QByteArray("\0Model", 6), machine},
        {"no file", std::nullopt, machine},
    };
    for (const auto& each : cases) {
        const auto name = QString::fromLatin1(each.name).replace(u' ', u'-');
        // The case without content writes nothing, so its path names a file that does not exist.
        if (each.file) {
            ASSERT_TRUE(folder.writeFile(name, *each.file));
        }
        EXPECT_EQ(DeviceInfo::deviceModel(folder.filePath(name)), each.model) << each.name;
    }
}

TEST(QADeviceInfo, TheSystemIsThePrettyNameOfOSRelease) {
    struct Case {
        const char* text;
        std::optional<QString> name;
    };
    // Inside double quotes a backslash escapes a quote, a dollar sign or another backslash, but \n
    // stays two characters. Adjacent quoted pieces join, the last assignment wins, and an empty
    // value counts as none.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         QStringLiteral("Debian GNU/Linux 12 (bookworm)")},
        {"PRETTY_NAME='Fedora Linux 40 (Workstation Edition)'", QStringLiteral("Fedora Linux 40 (Workstation Edition)")},
        {"PRETTY_NAME=Arch", QStringLiteral("Arch")},
        {"PRETTY_NAME=\"Say \\\"hi\\\" for \\$5 \\\\ \\n\"", QStringLiteral("Say \"hi\" for $5 \\ \\n")},
        {"PRETTY_NAME=Ubuntu\\ 24.04 # a comment", QStringLiteral("Ubuntu 24.04")},
        {"PRETTY_NAME=\"openSUSE\"' Tumbleweed'\r\n", QStringLiteral("openSUSE Tumbleweed")},
        {"  PRETTY_NAME=\"Indented\"", QStringLiteral("Indented")},
        {"PRETTY_NAME=\"First\"\nPRETTY_NAME=\"Second\"", QStringLiteral("Second")},
        {"#PRETTY_NAME=\"Commented\"\nNAME=Other", std::nullopt},
        {"PRETTY_NAME=\"\"", std::nullopt},
        {"MY_PRETTY_NAME=\"Not it\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(DeviceInfo::prettyName(QByteArray(each.text)), each.name) << each.text;
    }
}

TEST(QADeviceInfo, TheSystemFallsBackToTheSecondFileThenToTheKernel) {
    Testing::TemporaryFolder folder;
    // This file can be read but has no PRETTY_NAME, which is a different case from a missing file.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("etc"), "NAME=Nameless\n"));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("lib"), "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"));
    const auto missing = folder.filePath(QStringLiteral("missing"));
    const auto etc = folder.filePath(QStringLiteral("etc"));
    const auto lib = folder.filePath(QStringLiteral("lib"));
    const auto kernel = "Linux " + DeviceInfo::kernelRelease().toStdString();
    // "Linux " has 6 characters, so a longer text proves that the kernel release is not empty.
    ASSERT_GT(kernel.size(), 6u);
    struct Case {
        QStringList files;
        std::string system;
    };
    // The files are tried in order, and one that is missing or has no name is passed over; an
    // empty list goes straight to the kernel.
    const Case cases[] = {
        {{lib, etc}, "Debian GNU/Linux 12 (bookworm)"},
        {{missing, lib}, "Debian GNU/Linux 12 (bookworm)"},
        {{etc, lib}, "Debian GNU/Linux 12 (bookworm)"},
        {{etc, missing}, kernel},
        {{}, kernel},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(DeviceInfo::osVersion(each.files), each.system) << each.files.join(u',').toStdString();
    }
}

// The values depend on the computer, so only their form is checked.
TEST(QADeviceInfo, ThisComputerIsDescribedInOneLineEach) {
    for (const auto& text : {currentDeviceModel(), currentOSVersion()}) {
        EXPECT_FALSE(text.empty());
        // The length 3 puts the NUL into the set searched for; without it the literal would end
        // before the NUL.
        EXPECT_EQ(text.find_first_of(std::string("\n\r\0", 3)), std::string::npos) << text;
        // Fails on blanks at either end, and also on invalid UTF-8, which would not survive the
        // way through QString unchanged.
        EXPECT_EQ(QString::fromStdString(text).trimmed().toStdString(), text);
    }
}

} // namespace
