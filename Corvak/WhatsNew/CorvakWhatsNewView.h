// The content of the "What's New" window: the release history rendered from
// the changelog among the application's resources ("CHANGELOG.md"), under the
// eyebrow "What's New", the title "Updates" and the subtitle "Everything new in
// Corvak, newest first.". A missing or unreadable changelog shows "Release
// History Unavailable" with the reason, never an empty page. The history is
// read once per view. Links to web sites open in the browser.
#pragma once

#include "Corvak/FeatureGuide/OpenWebLinksInBrowser.h"

#include <QString>
#include <QWidget>

#include <optional>

class QTextBrowser;

namespace Corvak {

class CorvakWhatsNewView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* defaultChangelogPath = ":/CHANGELOG.md";

    explicit CorvakWhatsNewView(QWidget* parent = nullptr);
    CorvakWhatsNewView(const QString& changelogPath, OpenWebLinksInBrowser links, QWidget* parent = nullptr);

    // The reason the history is unavailable, or none when it rendered.
    std::optional<QString> failure() const { return m_failure; }
    // The rendered history (empty when unavailable).
    QTextBrowser* history() const { return m_history; }

private:
    OpenWebLinksInBrowser m_links;
    QTextBrowser* m_history = nullptr;
    std::optional<QString> m_failure;
};

} // namespace Corvak
