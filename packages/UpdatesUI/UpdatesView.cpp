#include "UpdatesUI/UpdatesView.h"

#include "ChangelogStore/ThemeCSSSerializer.h"
#include "UpdatesUI/UpdatesWebController.h"
#include "platform/WebHost/WebView.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWebEnginePage>

namespace UpdatesUI {

using PeloxComponents::ColorRole;
using PeloxComponents::ColorScheme;

UpdatesView::UpdatesView(QList<ChangelogStore::ChangelogEntry> entries, QString eyebrow, QString title,
                         QString subtitle, QWidget* parent)
    : Themed<QWidget>(parent),
      m_entries(std::move(entries)),
      m_eyebrow(std::move(eyebrow)),
      m_title(std::move(title)),
      m_subtitle(std::move(subtitle)) {
    setObjectName(QStringLiteral("updatesView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_webView = new WebHost::WebView(this);
    m_webView->setObjectName(QStringLiteral("updatesWebView"));
    // The page's own background is transparent; until it draws, the view's
    // themed background shows instead of a white flash.
    m_webView->page()->setBackgroundColor(Qt::transparent);
    layout->addWidget(m_webView);
    m_controller = new UpdatesWebController(m_webView->hostedPage(), this);
}

UpdatesView::~UpdatesView() = default;

void UpdatesView::setEntries(QList<ChangelogStore::ChangelogEntry> entries) {
    if (entries == m_entries) {
        return;
    }
    m_entries = std::move(entries);
    pushState();
}

void UpdatesView::setHeader(QString eyebrow, QString title, QString subtitle) {
    if (eyebrow == m_eyebrow && title == m_title && subtitle == m_subtitle) {
        return;
    }
    m_eyebrow = std::move(eyebrow);
    m_title = std::move(title);
    m_subtitle = std::move(subtitle);
    pushState();
}

void UpdatesView::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    pushState();
}

void UpdatesView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    pushState();
}

void UpdatesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme().color(ColorRole::primaryBackground));
}

void UpdatesView::pushState() {
    // Theme notices can come while the base class is still being built.
    if (!m_controller) {
        return;
    }
    const auto& current = theme();
    // One adaptive theme for both blocks: the page picks the block of the
    // scheme it is told.
    m_controller->push({m_entries, m_eyebrow, m_title, m_subtitle,
                        ChangelogStore::ThemeCSSSerializer::css(current.theme(), current.theme()),
                        current.colorScheme() == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light")});
}

} // namespace UpdatesUI

#include "moc_UpdatesView.cpp"
