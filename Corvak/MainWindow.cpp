#include "Corvak/MainWindow.h"

namespace Corvak {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Corvak"));
    resize(defaultWidth, defaultHeight);
}

} // namespace Corvak
