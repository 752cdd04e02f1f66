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
// open in the system browser through QDesktopServices; what a script opens on
// its own is refused. A screen can change where its pages may go with
// setNavigationRule. Main thread.
#pragma once

#include "platform/WebHost/LinkPolicy.h"
#include "platform/WebHost/WebPage.h"

#include <QWebEngineView>

#include <memory>

namespace WebHost {

class WebView : public QWebEngineView {
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // The page as the screen's logic uses it.
    WebPage& hostedPage();

    // A screen's own navigation rule; see LinkPolicy.h.
    void setNavigationRule(NavigationRule rule);

private:
    class HostedPage;
    class EnginePage;

    std::unique_ptr<HostedPage> m_hostedPage;
};

} // namespace WebHost
