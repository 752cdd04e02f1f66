#include "Corvak/FeatureGuide/FeatureGuideView.h"

#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedLayout>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Corvak {

OpenWebLinksInBrowser::Opener OpenWebLinksInBrowser::systemBrowser() {
    return [](const QUrl& url) { Desktop::openOrOffer(url, QApplication::activeWindow()); };
}

FeatureGuideView::FeatureGuideView(QWidget* parent)
    : FeatureGuideView(QString::fromLatin1(defaultGuidePath), OpenWebLinksInBrowser(), parent) {}

FeatureGuideView::FeatureGuideView(QString guidePath, OpenWebLinksInBrowser links, QWidget* parent)
    : QWidget(parent), m_guidePath(std::move(guidePath)), m_links(std::move(links)) {
    setObjectName(QStringLiteral("featureGuide"));
    m_stack = new QStackedLayout(this);
    m_page = new QTextBrowser(this);
    m_page->setOpenLinks(false); // every link goes through followLink
    m_stack->addWidget(m_page);
    connect(m_page, &QTextBrowser::anchorClicked, this, &FeatureGuideView::followLink);
}

void FeatureGuideView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadGuide();
}

void FeatureGuideView::loadGuide() {
    if (m_state != LoadState::loading) {
        return;
    }
    QFile file(m_guidePath);
    if (!file.exists()) {
        m_state = LoadState::missing;
        showNotice(QStringLiteral("Feature guide not found"),
                   QStringLiteral("This build doesn't include Corvak_Feature_Guide.html."));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_state = LoadState::failed;
        m_failure = file.errorString();
        showNotice(QStringLiteral("The feature guide couldn't be opened"), m_failure);
        return;
    }
    const auto bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString html = decoder.decode(bytes);
    if (decoder.hasError()) {
        m_state = LoadState::failed;
        m_failure = QStringLiteral("The file isn't valid UTF-8 text.");
        showNotice(QStringLiteral("The feature guide couldn't be opened"), m_failure);
        return;
    }
    // Files the guide names by relative paths resolve beside the guide.
    const auto base = m_guidePath.startsWith(QLatin1Char(':'))
                          ? QUrl(QStringLiteral("qrc") + m_guidePath)
                          : QUrl::fromLocalFile(QFileInfo(m_guidePath).absoluteFilePath());
    m_page->document()->setBaseUrl(base);
    m_page->setSearchPaths({QFileInfo(m_guidePath).absolutePath()});
    m_page->setHtml(html);
    m_state = LoadState::loaded;
}

void FeatureGuideView::followLink(const QUrl& url) {
    if (m_links.decide(url)) {
        return;
    }
    if (url.hasFragment() && (url.path().isEmpty() || url.adjusted(QUrl::RemoveFragment) == m_page->source())) {
        m_page->scrollToAnchor(url.fragment());
        return;
    }
    m_page->setSource(m_page->document()->baseUrl().resolved(url));
}

void FeatureGuideView::showNotice(const QString& title, const QString& description) {
    auto* notice = new QWidget(this);
    notice->setObjectName(QStringLiteral("featureGuideNotice"));
    auto* layout = new QVBoxLayout(notice);
    layout->addStretch();
    auto* heading = new QLabel(title, notice);
    heading->setObjectName(QStringLiteral("noticeTitle"));
    heading->setAlignment(Qt::AlignCenter);
    auto font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    heading->setFont(font);
    auto* text = new QLabel(description, notice);
    text->setObjectName(QStringLiteral("noticeDescription"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addStretch();
    m_stack->addWidget(notice);
    m_stack->setCurrentWidget(notice);
}

} // namespace Corvak

#include "moc_FeatureGuideView.cpp"
