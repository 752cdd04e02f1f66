// A web page as a screen's logic sees it: show HTML or a local URL, run a
// script, exchange messages with the page. WebView implements it over Qt
// WebEngine; tests implement it with a fake (testing/FakeWebPage), so a
// screen's logic is tested without a browser engine.
//
// Messages: the page posts with window.corvak.post(type, payload) and the
// app receives messageReceived(type, payload); the app sends with
// send(type, payload) and the page's handlers, installed with
// window.corvak.onMessage((type, payload) => ...), receive it. Payloads are
// JSON values.
//
// A page says it is ready to receive by posting the message "ready" once its
// handlers are installed. Until then send() keeps the app's messages and
// delivers them, in order, right after the ready message; showing another page
// starts the wait again, and messages kept for the old page are dropped. (A
// page that reloads itself stays ready: messages that reach its new document
// before its handlers are installed wait in the page.) A page that an
// implementation shows again in a new document, the same page, because it
// came up incomplete (WebView.h) waits for its ready message again and loses
// nothing: the messages the document it left had received go to the new one
// first, then those kept meanwhile. Main thread.
#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace WebHost {

class WebPage : public QObject {
    Q_OBJECT

public:
    using ScriptResult = std::function<void(const QVariant&)>;

    // The message a page posts when its handlers are installed.
    static QString readyMessage() { return QStringLiteral("ready"); }

    explicit WebPage(QObject* parent = nullptr) : QObject(parent) {}

    // Shows a page from HTML text; relative references resolve against baseUrl.
    void setHtml(const QString& html, const QUrl& baseUrl = {});
    // Shows a page the app names: a resource ("qrc:") or a local file.
    void load(const QUrl& url);
    // Sends a message to the page, or keeps it until the page is ready.
    void send(const QString& type, const QJsonValue& payload = {});
    bool isReady() const { return m_ready; }

    // Runs a script in the page; `done`, when given, receives its result on
    // the main thread.
    virtual void runJavaScript(const QString& script, ScriptResult done = {}) = 0;

Q_SIGNALS:
    void messageReceived(const QString& type, const QJsonValue& payload);
    // The page posted its ready message.
    void ready();
    void loadFinished(bool ok);

protected:
    virtual void showHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void showUrl(const QUrl& url) = 0;
    // Hands one message to a ready page.
    virtual void deliver(const QString& type, const QJsonValue& payload) = 0;
    using Message = std::pair<QString, QJsonValue>;

    // Implementations report each message the page posts through here.
    void receive(const QString& type, const QJsonValue& payload);
    // The page the app showed comes up again in a new document: it is not
    // ready until that document posts its ready message, and `delivered`,
    // what the document it leaves had received, goes to it first.
    void waitAgain(std::vector<Message> delivered);

private:
    void startWaiting();

    bool m_ready = false;
    std::vector<Message> m_waiting;
};

} // namespace WebHost
