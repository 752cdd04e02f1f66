// A window under a theme manager of its own (one light theme, "paper"), with
// a child widget to read the environment from.
#pragma once

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace PeloxDesignSystem {

class ManagedWindow : public ::testing::Test {
protected:
    ManagedWindow() {
        library.registerEntry(PeloxComponentsTests::oneColorEntry("paper", QColor(250, 250, 250)));
        manager = std::make_unique<PeloxComponents::ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                                  PeloxComponents::ThemeManager::Registrars{});
        manager->setThemeById("paper");
        PeloxComponents::withThemeManager(&window, *manager);
        child = new QWidget(&window);
    }
    Testing::TemporarySettings temporary;
    PeloxComponents::ThemeLibrary library;
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
    QWidget window;
    QWidget* child = nullptr;
};

} // namespace PeloxDesignSystem
