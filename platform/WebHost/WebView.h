// The host of the app's web pages: a QWebEngineView whose page has the web
// bridge (WebPage over QWebChannel and runJavaScript) and the link policy
// (LinkPolicy) built in.
//
// Every page it shows gets qwebchannel.js and the bridge script
// (resources/corvak-bridge.js) injected before its own scripts, so local HTML
// needs no script tags to talk to the app. Pages run in one off-the-record
// profile shared by all hosts: nothing they store reaches the disk, a page
// from a local file reads no other local file, and no script opens a window
// by itself; a page shown from a served folder (FolderScheme.h) reads the
// files of that folder and no other, and reaches no address outside them;
// and no page or frame has WebRTC, whose connections no request guard sees
// (resources/corvak-no-webrtc.js). Links to the web that the user clicks
// open in the system browser through the desktop opener (which offers to copy an address no browser took); what a script opens on
// its own is refused; a web link of a page from a served folder opens only
// once the user has confirmed its whole address (LinkPolicy.h). A screen can
// change where its pages may go with setNavigationRule.
//
// The engine hands those scripts to the page's process on its own schedule,
// and under load a document can come up before they run. So the host checks
// that a document came up whole, with the bridge run before the page's own
// scripts and without WebRTC: what a document posts reaches the screen once
// it was found whole, and a page counts as shown (WebPage::loadFinished) once
// its loaded document was. A document that did not come up whole is shown
// again, showAgainLimit times at most, with a line in the log each time
// (WebPage.h says what becomes of the messages the app sent it).
//
// A page that cannot be shown says so in place of the page and never ends the
// app: when the engine's process of a page ends (it crashed, was killed or ran
// out of memory), a message with the reason (stoppedPageMessage) covers the
// view until the next page starts loading. Each page the view finishes
// showing, or fails to, is one line of the log with the view's object name.
// Main thread.
#pragma once

#include "platform/WebHost/LinkPolicy.h"
#include "platform/WebHost/WebPage.h"

#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <chrono>
#include <functional>
#include <memory>

class QDialog;
class QLabel;

namespace Clock {
class TimeSource;
}

namespace WebHost {

class WebView : public QWebEngineView {
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // How many times in a row a document that came up without its bridge or
    // without its WebRTC guard is shown again before it stays as it came.
    static constexpr int showAgainLimit = 3;

    // The sentence shown in place of a page whose engine process ended.
    static QString stoppedPageMessage(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);

    // The page as the screen's logic uses it.
    WebPage& hostedPage();

    // A screen's own navigation rule; see LinkPolicy.h.
    void setNavigationRule(NavigationRule rule);

    // Asks the user whether to open `address` in the browser, and calls
    // `answer` with the reply, at once or later; once the view is gone, the
    // answer opens nothing.
    using ConfirmLink = std::function<void(const QUrl& address, std::function<void(bool open)> answer)>;
    // How the view asks before a link opens in the browser where
    // confirmsBeforeOpening (LinkPolicy.h) says so; by default with
    // linkConfirmationDialog below.
    void setLinkConfirmation(ConfirmLink confirm);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStopped(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);

    class HostedPage;
    class EnginePage;

    std::unique_ptr<HostedPage> m_hostedPage;
    // The message over a page whose process ended; made when first needed.
    QLabel* m_stopped = nullptr;
};

// The confirmation a view shows by default, not yet open: a window-modal
// dialog over `parent` with the whole address (linkQuestion) in a box that
// wraps anywhere, so a long one is seen whole, and Cancel as the default
// button, so a Return meant for the page opens nothing. Accepted means open.
//
// A page can ask for a double click (or a quick run of clicks) and have the
// first land on a link: the dialog then appears under the pointer as the
// next click comes. So "Open in Browser" takes no click and no key for
// linkConfirmationDelay after the dialog shows, by `clock`, and each click or
// key it ignores starts that moment again; and when the pointer is over the
// button, or close to it, as the dialog shows, the dialog moves so the button
// is away from it.
QDialog* linkConfirmationDialog(const QUrl& address, QWidget* parent);
QDialog* linkConfirmationDialog(const QUrl& address, QWidget* parent, const Clock::TimeSource& clock);

// How long "Open in Browser" waits before it takes an answer (see above).
inline constexpr std::chrono::milliseconds linkConfirmationDelay{1000};

} // namespace WebHost
