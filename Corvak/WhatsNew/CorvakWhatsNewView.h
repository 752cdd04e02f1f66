// The content of the "What's New" window: the releases of the changelog among
// the application's resources ("CHANGELOG.md") on the What's New page, under
// the eyebrow "What's New", the title "Updates" and the subtitle "Everything
// new in Corvak, newest first.". A missing or unreadable changelog shows
// "Release History Unavailable" with the reason, never an empty page. The
// changelog is read once per view.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace UpdatesUI {
class UpdatesView;
}

namespace Corvak {

class CorvakWhatsNewView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* defaultChangelogPath = ":/CHANGELOG.md";

    explicit CorvakWhatsNewView(QWidget* parent = nullptr);
    explicit CorvakWhatsNewView(const QString& changelogPath, QWidget* parent = nullptr);

    // The reason the history is unavailable, or none when it is shown.
    std::optional<QString> failure() const { return m_failure; }
    // The page with the history (null when unavailable).
    UpdatesUI::UpdatesView* updates() const { return m_updates; }

private:
    UpdatesUI::UpdatesView* m_updates = nullptr;
    std::optional<QString> m_failure;
};

} // namespace Corvak
