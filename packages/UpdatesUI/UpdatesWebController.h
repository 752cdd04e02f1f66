// The host side of the What's New page ("release-shell.html"): it loads the
// page once, waits until the page says it is ready, then pushes the theme's
// stylesheet, the header (eyebrow, title, subtitle), the colour scheme and the
// releases as JSON through the page's window.XJQ object.
//
// Readiness: after every finished load the controller runs a probe that
// answers "ready" through the web bridge at once when window.XJQ already
// exists, and otherwise when the page fires the document event "xjq-ready".
// Until then only the latest pushed state is kept; once ready, each push is
// sent at once, in the fixed order stylesheet, header, scheme, entries. A
// script that fails in the page has no effect on the app. Main thread.
#pragma once

#include "ChangelogStore/ChangelogEntry.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace WebHost {
class WebPage;
}

namespace UpdatesUI {

class UpdatesWebController : public QObject {
    Q_OBJECT

public:
    struct HostState {
        QList<ChangelogStore::ChangelogEntry> entries;
        QString eyebrow;
        QString title;
        QString subtitle;
        QString themeCSS;
        // "dark" or "light".
        QString scheme;
        bool operator==(const HostState&) const = default;
    };

    // The page, compiled into the application's resources.
    static QUrl shellUrl();
    // The script run after every finished load (see above).
    static QString probeScript();
    // Text as a single-quoted script string literal that cannot end early
    // (quotes, backslashes, line breaks and "</" are escaped).
    static QString jsStringLiteral(const QString& text);
    // The render payload: {"entries": [{version, date (UTC, ISO 8601),
    // isCurrent, features: [{lead, body, category}]}]}.
    static QJsonObject payload(const QList<ChangelogStore::ChangelogEntry>& entries);

    // Loads the page into `page`, which must outlive the controller.
    explicit UpdatesWebController(WebHost::WebPage& page, QObject* parent = nullptr);

    bool pageReady() const { return m_pageReady; }
    const std::optional<HostState>& pendingState() const { return m_pendingState; }

    // Sends the state now when the page is ready, else keeps it (replacing
    // any state not yet sent).
    void push(HostState state);

private:
    void loadShell();
    void flushPendingState();
    void applyThemeCSS(const QString& css);
    void sendHeader(const HostState& state);
    void sendScheme(const QString& scheme);
    void sendEntries(const QList<ChangelogStore::ChangelogEntry>& entries);

    WebHost::WebPage& m_page;
    bool m_pageReady = false;
    std::optional<HostState> m_pendingState;
};

} // namespace UpdatesUI
