// The "What's New" window (id "whats-new", title "What's New in Corvak",
// 820 by 700). There is at most one: opening it again brings the open one
// forward. It is never reopened at launch by itself; the link
// "corvak://open/whatsNew" (a launch's argument, or a link handed to the
// running app) opens it. Main thread.
#pragma once

#include <QUrl>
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

    // "corvak://open/whatsNew", the link that opens the window.
    static QUrl link();
    // Whether `url` is that link (the scheme and host in any case, the path
    // exactly, query and fragment aside).
    static bool isLink(const QUrl& url);

    explicit WhatsNewWindow(QWidget* parent = nullptr);
};

} // namespace Corvak
