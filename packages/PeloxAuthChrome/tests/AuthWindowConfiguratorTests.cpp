// The window configurator: it configures the window it sits in once the event
// loop turns, leaves a window it is not in (or is gone from) untouched, keeps
// the window's flags, and lets presses on controls through.
#include "PeloxAuthChrome/AuthWindowConfigurator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using PeloxAuthChrome::AuthWindowConfigurator;

TEST(AuthWindowConfigurator, ConfiguresOnlyTheWindowItSitsInWhenTheLoopTurns) {
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    const auto flags = window.windowFlags();
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(20, 20, 20, 20);

    PeloxAuthChrome::flushAuthWindow(&window);
    EXPECT_FALSE(AuthWindowConfigurator::isMovableByBackground(&window)) << "not before the loop turns";
    EXPECT_EQ(window.layout()->contentsMargins(), QMargins()) << "edge to edge at once";
    QCoreApplication::processEvents();
    EXPECT_TRUE(AuthWindowConfigurator::isMovableByBackground(&window));
    EXPECT_EQ(window.windowFlags(), flags);

    // Configuring the same window again changes nothing further.
    new AuthWindowConfigurator(&window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(AuthWindowConfigurator::isMovableByBackground(&window));
    EXPECT_EQ(window.windowFlags(), flags);

    // A configurator in no window, or gone before the loop turns, configures nothing.
    AuthWindowConfigurator alone;
    QWidget other;
    delete new AuthWindowConfigurator(&other);
    QCoreApplication::processEvents();
    EXPECT_FALSE(AuthWindowConfigurator::isMovableByBackground(&alone));
    EXPECT_FALSE(AuthWindowConfigurator::isMovableByBackground(&other));
}

TEST(AuthWindowConfigurator, OnlyPressesOnTheBackgroundMoveTheWindow) {
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* label = new QLabel(QStringLiteral("Welcome"), panel);
    auto* button = new QPushButton(QStringLiteral("Sign In"), panel);
    auto* buttonText = new QWidget(button);
    auto* field = new QLineEdit(panel);
    struct Case {
        const char* name;
        QWidget* target;
        bool moves;
    };
    const Case cases[] = {
        {"window", &window, true}, {"panel", panel, true},   {"label", label, true},
        {"button", button, false}, {"inside a button", buttonText, false}, {"field", field, false},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(AuthWindowConfigurator::pressMovesWindow(item.target), item.moves) << item.name;
    }
}

} // namespace
