#include "Corvak/WhatsNew/CorvakWhatsNewView.h"

#include "Corvak/WhatsNew/MarkdownRenderer.h"

#include <QFile>
#include <QLabel>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Corvak {

namespace {

// The changelog's text, or the reason it cannot be had.
std::variant<QString, QString> readChangelog(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return std::variant<QString, QString>(std::in_place_index<1>,
                                              QStringLiteral("The changelog is not part of this build."));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::variant<QString, QString>(std::in_place_index<1>, file.errorString());
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        return std::variant<QString, QString>(std::in_place_index<1>,
                                              QStringLiteral("The changelog isn't valid UTF-8 text."));
    }
    return std::variant<QString, QString>(std::in_place_index<0>, std::move(text));
}

QLabel* label(const QString& text, const char* name, double scale, bool bold, QWidget* parent) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    auto font = result->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    result->setFont(font);
    return result;
}

} // namespace

CorvakWhatsNewView::CorvakWhatsNewView(QWidget* parent)
    : CorvakWhatsNewView(QString::fromLatin1(defaultChangelogPath), OpenWebLinksInBrowser(), parent) {}

CorvakWhatsNewView::CorvakWhatsNewView(const QString& changelogPath, OpenWebLinksInBrowser links, QWidget* parent)
    : QWidget(parent), m_links(std::move(links)) {
    setObjectName(QStringLiteral("whatsNewView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    const auto changelog = readChangelog(changelogPath);
    if (changelog.index() == 1) {
        m_failure = std::get<1>(changelog);
        layout->addStretch();
        auto* title = label(QStringLiteral("Release History Unavailable"), "unavailableTitle", 1.3, true, this);
        title->setAlignment(Qt::AlignCenter);
        auto* description = label(*m_failure, "unavailableDescription", 1.0, false, this);
        description->setAlignment(Qt::AlignCenter);
        description->setWordWrap(true);
        layout->addWidget(title);
        layout->addWidget(description);
        layout->addStretch();
        return;
    }
    layout->addWidget(label(QStringLiteral("What's New"), "eyebrow", 0.9, true, this));
    layout->addWidget(label(QStringLiteral("Updates"), "title", 1.8, true, this));
    layout->addWidget(label(QStringLiteral("Everything new in Corvak, newest first."), "subtitle", 1.0, false, this));
    m_history = new QTextBrowser(this);
    m_history->setObjectName(QStringLiteral("history"));
    m_history->setOpenLinks(false);
    m_history->setHtml(MarkdownRenderer::toHtml(std::get<0>(changelog)));
    connect(m_history, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (!m_links.decide(url) && url.hasFragment()) {
            m_history->scrollToAnchor(url.fragment());
        }
    });
    layout->addWidget(m_history, 1);
}

} // namespace Corvak
