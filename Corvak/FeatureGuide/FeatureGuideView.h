// The Features section: the product's feature guide, an HTML page bundled as the
// resource "Corvak_Feature_Guide.html", shown in an embedded browser. It loads
// once per view; a missing guide shows "Feature guide not found", an unreadable
// or non-UTF-8 one "The feature guide couldn't be opened" with the reason.
// Links to web sites open in the default browser; anchors and files beside
// the guide open in the page. Main thread.
#pragma once

#include "Corvak/FeatureGuide/OpenWebLinksInBrowser.h"

#include <QString>
#include <QWidget>

class QStackedLayout;
class QTextBrowser;

namespace Corvak {

class FeatureGuideView : public QWidget {
    Q_OBJECT
public:
    enum class LoadState { loading, loaded, missing, failed };

    static constexpr const char* defaultGuidePath = ":/Corvak_Feature_Guide.html";

    explicit FeatureGuideView(QWidget* parent = nullptr);
    FeatureGuideView(QString guidePath, OpenWebLinksInBrowser links, QWidget* parent = nullptr);

    LoadState loadState() const { return m_state; }
    QString failureMessage() const { return m_failure; }
    QTextBrowser* page() const { return m_page; }

    // Loads the guide once; later calls do nothing.
    void loadGuide();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showNotice(const QString& title, const QString& description);
    void followLink(const QUrl& url);

    QString m_guidePath;
    OpenWebLinksInBrowser m_links;
    QTextBrowser* m_page;
    QStackedLayout* m_stack;
    LoadState m_state = LoadState::loading;
    QString m_failure;
};

} // namespace Corvak
