/*
 * Records what it is given for tests to read back, and answers a script at once, inside
 * runJavaScript itself.
 */
#include "testing/FakeWebPage/FakeWebPage.h"

namespace Testing {

void FakeWebPage::runJavaScript(const QString& script, ScriptResult done) {
    m_scripts << script;
    if (done) {
        done(m_answer ? m_answer(script) : QVariant());
    }
}

void FakeWebPage::showHtml(const QString& html, const QUrl& baseUrl) {
    m_html = html;
    m_url = baseUrl;
    ++m_loads;
}

void FakeWebPage::showUrl(const QUrl& url) {
    // Earlier HTML is dropped, so html() is empty while a URL is shown.
    m_html.clear();
    m_url = url;
    ++m_loads;
}

void FakeWebPage::deliver(const QString& type, const QJsonValue& payload) {
    m_delivered.append({type, payload});
}

} // namespace Testing

#include "moc_FakeWebPage.cpp"
