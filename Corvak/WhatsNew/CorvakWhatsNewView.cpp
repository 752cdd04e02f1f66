/*
 * Reads the changelog while the widget is constructed and fills one layout with either the
 * releases or a centred notice giving the reason. The constructor without a path delegates to the
 * other with the built-in resource, so both take the same route. Afterwards exactly one of
 * m_updates and m_failure is set, and neither changes later.
 */
#include "Corvak/WhatsNew/CorvakWhatsNewView.h"

#include "ChangelogStore/ChangelogParser.h"
#include "UpdatesUI/UpdatesView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Corvak {

CorvakWhatsNewView::CorvakWhatsNewView(QWidget* parent)
    : CorvakWhatsNewView(QString::fromLatin1(defaultChangelogPath), parent) {}

CorvakWhatsNewView::CorvakWhatsNewView(const QString& changelogPath, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("whatsNewView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto entries = ChangelogStore::ChangelogParser::entries(ChangelogStore::MarkdownFile{changelogPath});
    if (!entries) {
        m_failure = entries.error().description();
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addStretch();
        auto* title = new QLabel(QStringLiteral("Release History Unavailable"), this);
        title->setObjectName(QStringLiteral("unavailableTitle"));
        QFont titleFont;
        titleFont.setBold(true);
        title->setFont(titleFont);
        title->setAlignment(Qt::AlignCenter);
        auto* description = new QLabel(*m_failure, this);
        description->setObjectName(QStringLiteral("unavailableDescription"));
        // The reason is shown as it stands; by default QLabel guesses the format and could render
        // text that resembles HTML.
        description->setTextFormat(Qt::PlainText);
        description->setAlignment(Qt::AlignCenter);
        description->setWordWrap(true);
        layout->addWidget(title);
        layout->addWidget(description);
        layout->addStretch();
        return;
    }
    // The entries are moved out, so they must not be used after this line.
    m_updates = new UpdatesUI::UpdatesView(std::move(*entries), QStringLiteral("What's New"), QStringLiteral("Updates"),
                                           QStringLiteral("Everything new in Corvak, newest first."), this);
    layout->addWidget(m_updates);
}

} // namespace Corvak

#include "moc_CorvakWhatsNewView.cpp"
