// The main() of every Qt test program: it creates the QApplication (on the
// offscreen platform unless the environment asks for another) before GoogleTest
// runs, so widget, network and coroutine tests all have an application and an
// event loop to work with. (Programs that link the web host have its URL
// schemes registered before main() runs: platform/WebHost/FolderScheme.h.)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A home of the program's own for the files the standard locations and the
    // default settings name: test programs run side by side (CTest starts many
    // at once) and would otherwise read and write each other's settings. It
    // outlives the application, which may still write settings as it goes.
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/corvak-test-home-XXXXXX"));
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    // Settings and standard locations go to test folders, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("CorvakTests"));
    QApplication::setOrganizationName(QStringLiteral("CorvakTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
