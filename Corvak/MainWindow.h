// The main window of Corvak: the frame every section lives in. It opens at the
// default size of 1240 by 780 and is titled with the product's name.
#pragma once

#include <QMainWindow>

namespace Corvak {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 1240;
    static constexpr int defaultHeight = 780;

    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace Corvak
