// A WebPage for tests: it records what the app showed, ran and sent, and the
// test plays the page's part (posting messages, finishing loads, answering
// scripts). The readiness rules (messages kept until "ready") are the real
// ones of WebPage, so a screen behaves against it as against a hosted page.
#pragma once

#include "platform/WebHost/WebPage.h"

#include <QList>

#include <functional>

namespace Testing {

class FakeWebPage final : public WebHost::WebPage {
    Q_OBJECT

public:
    struct Message {
        QString type;
        QJsonValue payload;
        bool operator==(const Message&) const = default;
    };

    using WebPage::WebPage;

    // What the app showed last: HTML (with its base URL) or a URL.
    const QString& html() const { return m_html; }
    const QUrl& url() const { return m_url; }
    int loads() const { return m_loads; }
    // The messages delivered to the page, in order.
    const QList<Message>& delivered() const { return m_delivered; }
    // The scripts the app ran, in order.
    const QStringList& scripts() const { return m_scripts; }

    // How the page answers scripts; without one, scripts give an empty QVariant.
    void setScriptAnswer(std::function<QVariant(const QString& script)> answer) { m_answer = std::move(answer); }

    // The page's part.
    void post(const QString& type, const QJsonValue& payload = {}) { receive(type, payload); }
    void postReady() { receive(readyMessage(), {}); }
    void finishLoading(bool ok = true) { Q_EMIT loadFinished(ok); }

    void runJavaScript(const QString& script, ScriptResult done = {}) override;

protected:
    void showHtml(const QString& html, const QUrl& baseUrl) override;
    void showUrl(const QUrl& url) override;
    void deliver(const QString& type, const QJsonValue& payload) override;

private:
    QString m_html;
    QUrl m_url;
    int m_loads = 0;
    QList<Message> m_delivered;
    QStringList m_scripts;
    std::function<QVariant(const QString&)> m_answer;
};

} // namespace Testing
