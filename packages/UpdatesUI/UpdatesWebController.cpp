#include "UpdatesUI/UpdatesWebController.h"

#include "platform/WebHost/WebPage.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace UpdatesUI {

using ChangelogStore::ChangelogEntry;

QUrl UpdatesWebController::shellUrl() {
    return QUrl(QStringLiteral("qrc:/UpdatesUI/release-shell.html"));
}

QString UpdatesWebController::probeScript() {
    return QStringLiteral("document.addEventListener('xjq-ready', function() {\n"
                          "    window.corvak.post('ready');\n"
                          "});\n"
                          "if (window.XJQ) {\n"
                          "    window.corvak.post('ready');\n"
                          "}");
}

QString UpdatesWebController::jsStringLiteral(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    escaped.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QJsonObject UpdatesWebController::payload(const QList<ChangelogEntry>& entries) {
    QJsonArray list;
    for (const auto& entry : entries) {
        QJsonArray features;
        for (const auto& feature : entry.features) {
            features.append(QJsonObject{{QStringLiteral("lead"), feature.lead},
                                        {QStringLiteral("body"), feature.body},
                                        {QStringLiteral("category"), ChangelogStore::rawValue(feature.category)}});
        }
        list.append(QJsonObject{{QStringLiteral("version"), entry.version},
                                {QStringLiteral("date"), entry.date.toUTC().toString(Qt::ISODate)},
                                {QStringLiteral("isCurrent"), entry.isCurrent},
                                {QStringLiteral("features"), features}});
    }
    return QJsonObject{{QStringLiteral("entries"), list}};
}

UpdatesWebController::UpdatesWebController(WebHost::WebPage& page, QObject* parent) : QObject(parent), m_page(page) {
    connect(&m_page, &WebHost::WebPage::loadFinished, this, [this](bool ok) {
        if (ok) {
            m_page.runJavaScript(probeScript());
        }
    });
    // Every ready message counts, not only the first of a load: a later one
    // (the event and the probe both answering) finds nothing pending.
    connect(&m_page, &WebHost::WebPage::messageReceived, this, [this](const QString& type, const QJsonValue&) {
        if (type == WebHost::WebPage::readyMessage()) {
            m_pageReady = true;
            flushPendingState();
        }
    });
    loadShell();
}

void UpdatesWebController::push(HostState state) {
    m_pendingState = std::move(state);
    if (m_pageReady) {
        flushPendingState();
    }
}

void UpdatesWebController::loadShell() {
    m_page.load(shellUrl());
}

void UpdatesWebController::flushPendingState() {
    if (!m_pendingState) {
        return;
    }
    const HostState state = std::move(*m_pendingState);
    m_pendingState.reset();
    applyThemeCSS(state.themeCSS);
    sendHeader(state);
    sendScheme(state.scheme);
    sendEntries(state.entries);
}

void UpdatesWebController::applyThemeCSS(const QString& css) {
    m_page.runJavaScript(QStringLiteral("(function() {\n"
                                        "    var el = document.getElementById('xjq-theme');\n"
                                        "    if (!el) {\n"
                                        "        el = document.createElement('style');\n"
                                        "        el.id = 'xjq-theme';\n"
                                        "        document.head.appendChild(el);\n"
                                        "    }\n"
                                        "    el.textContent = ") +
                         jsStringLiteral(css) + QStringLiteral(";\n})();"));
}

void UpdatesWebController::sendHeader(const HostState& state) {
    const QJsonObject header{{QStringLiteral("eyebrow"), state.eyebrow},
                             {QStringLiteral("title"), state.title},
                             {QStringLiteral("subtitle"), state.subtitle}};
    m_page.runJavaScript(QStringLiteral("window.XJQ && window.XJQ.setHeader(") +
                         QString::fromUtf8(QJsonDocument(header).toJson(QJsonDocument::Compact)) +
                         QStringLiteral(");"));
}

void UpdatesWebController::sendScheme(const QString& scheme) {
    m_page.runJavaScript(QStringLiteral("window.XJQ && window.XJQ.setScheme(") + jsStringLiteral(scheme) +
                         QStringLiteral(");"));
}

void UpdatesWebController::sendEntries(const QList<ChangelogEntry>& entries) {
    m_page.runJavaScript(QStringLiteral("window.XJQ && window.XJQ.render(") +
                         QString::fromUtf8(QJsonDocument(payload(entries)).toJson(QJsonDocument::Compact)) +
                         QStringLiteral(");"));
}

} // namespace UpdatesUI

#include "moc_UpdatesWebController.cpp"
