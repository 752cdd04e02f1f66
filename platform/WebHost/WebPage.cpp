#include "platform/WebHost/WebPage.h"

namespace WebHost {

void WebPage::setHtml(const QString& html, const QUrl& baseUrl) {
    startWaiting();
    showHtml(html, baseUrl);
}

void WebPage::load(const QUrl& url) {
    startWaiting();
    showUrl(url);
}

void WebPage::send(const QString& type, const QJsonValue& payload) {
    if (m_ready) {
        deliver(type, payload);
    } else {
        m_waiting.emplace_back(type, payload);
    }
}

void WebPage::receive(const QString& type, const QJsonValue& payload) {
    if (type == readyMessage() && !m_ready) {
        m_ready = true;
        // Taken out first: a handler of these messages may send again.
        auto waiting = std::exchange(m_waiting, {});
        for (const auto& [waitingType, waitingPayload] : waiting) {
            deliver(waitingType, waitingPayload);
        }
        Q_EMIT ready();
    }
    Q_EMIT messageReceived(type, payload);
}

void WebPage::waitAgain(std::vector<Message> delivered) {
    m_ready = false;
    for (auto& message : m_waiting) {
        delivered.push_back(std::move(message));
    }
    m_waiting = std::move(delivered);
}

void WebPage::startWaiting() {
    m_ready = false;
    m_waiting.clear();
}

} // namespace WebHost

#include "moc_WebPage.cpp"
