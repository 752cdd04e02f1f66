// Entry point: makes the application object and shows the main window.
#include "Corvak/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvak"));
    QApplication::setOrganizationName(QStringLiteral("Corvak"));
    QApplication::setApplicationVersion(QStringLiteral(CORVAK_VERSION));

    Corvak::MainWindow window;
    window.show();
    return QApplication::exec();
}
