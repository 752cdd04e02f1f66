// The "What's New" window (id "whats-new", title "What's New in Corvak",
// 820 by 700). There is at most one: opening it again brings the open one
// forward. It is never reopened at launch. Main thread.
#pragma once

#include <QWidget>

namespace Corvak {

class WhatsNewWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* windowID = "whats-new";

    // Opens the window, or brings the open one forward; returns it.
    static WhatsNewWindow* open();
    // The open window, or null.
    static WhatsNewWindow* current();

    explicit WhatsNewWindow(QWidget* parent = nullptr);
};

} // namespace Corvak
