// The What's New page in a web view: the releases of the changelog under a
// header, drawn by "release-shell.html" in the current theme's colours, fonts
// and colour scheme. The view pushes its state to the page when it is first
// shown, whenever the releases or header texts change, and whenever its
// theme changes (a new theme, light or dark, the font scale), so an open page
// always follows the app's look. Behind the page is the theme's primary
// background. Main thread.
#pragma once

#include "ChangelogStore/ChangelogEntry.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace WebHost {
class WebView;
}

namespace UpdatesUI {

class UpdatesWebController;

class UpdatesView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    UpdatesView(QList<ChangelogStore::ChangelogEntry> entries, QString eyebrow, QString title, QString subtitle,
                QWidget* parent = nullptr);
    ~UpdatesView() override;

    void setEntries(QList<ChangelogStore::ChangelogEntry> entries);
    void setHeader(QString eyebrow, QString title, QString subtitle);

    UpdatesWebController& controller() const { return *m_controller; }
    WebHost::WebView& webView() const { return *m_webView; }

    void themeDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pushState();

    QList<ChangelogStore::ChangelogEntry> m_entries;
    QString m_eyebrow;
    QString m_title;
    QString m_subtitle;
    WebHost::WebView* m_webView = nullptr;
    UpdatesWebController* m_controller = nullptr;
};

} // namespace UpdatesUI
