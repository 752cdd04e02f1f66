/*
 * Shows a default-constructed main window and checks its title and its 1240 by 780 size.
 */
#include "Corvak/MainWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(MainWindow, OpensAtTheDefaultSizeWithTheProductTitle) {
    Corvak::MainWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Corvak"));
    EXPECT_EQ(window.size(), QSize(1240, 780));
}

} // namespace
