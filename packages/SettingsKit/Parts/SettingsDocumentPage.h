// The settings page that shows one document, given as a web address or as
// HTML text, on the theme's page background, with a spinner while it loads.
// With neither it shows an empty state: a document symbol, the caller's title
// and the caller's message. HTML that is present but empty is a (blank)
// document, not the empty state; with both, the address is loaded.
//
// setUrl() loads a new address into the same page; HTML given later while
// there is no address is not shown (the first document stays). Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace PeloxDesignSystem {
class BrandProgressView;
}

namespace SettingsKit {

class InAppWebView;

enum class DocumentPageContent { document, empty };
DocumentPageContent documentPageContent(const std::optional<QUrl>& url, const std::optional<QString>& html);

class SettingsDocumentPage : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    SettingsDocumentPage(std::optional<QUrl> url, std::optional<QString> html, const QString& emptyTitle,
                         const QString& emptyMessage, QWidget* parent = nullptr);

    DocumentPageContent content() const { return m_content; }
    InAppWebView* document() const { return m_document; }
    void setUrl(const QUrl& url);

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSpinner();

    DocumentPageContent m_content;
    InAppWebView* m_document = nullptr;
    PeloxDesignSystem::BrandProgressView* m_spinner = nullptr;
    QWidget* m_empty = nullptr;
};

} // namespace SettingsKit
