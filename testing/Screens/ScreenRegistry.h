// The screens corvak-screens renders: each has a name (the stem of its PNG
// files, "<name>-light.png" and "<name>-dark.png"), the size it is drawn at,
// and a function that builds it from the fixture (fake peers, a signed-in app).
// The renderer draws them in the order they were added. Screens.cpp adds every
// screen, one line each; docs/Screens.md says how to add one.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Screens {

class ScreenFixture;

struct Screen {
    QString name;
    QSize size;
    // The widget to draw, built for the current theme; shown, then drawn once
    // the fixture has settled.
    std::function<std::unique_ptr<QWidget>(ScreenFixture&)> build;
};

class ScreenRegistry {
public:
    // The main window's size: a laptop window.
    static constexpr QSize mainWindowSize{1240, 780};

    void add(Screen screen);
    void add(QString name, QSize size, std::function<std::unique_ptr<QWidget>(ScreenFixture&)> build);

    const QList<Screen>& screens() const { return m_screens; }
    // The screens whose names match one of the wildcard patterns ("main-*"); all without patterns.
    QList<Screen> matching(const QStringList& patterns) const;

private:
    QList<Screen> m_screens;
};

// Every screen of the app (Screens.cpp).
void registerScreens(ScreenRegistry& registry);

} // namespace Screens
