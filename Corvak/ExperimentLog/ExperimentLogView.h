// The Experiment Log section: the research checkout's log page itself, shown
// in the app's web host from the log folder served to it (the page's own
// scripts render it; its pictures, style sheets and pages beside it load from
// that folder and nothing else; http and https links the user clicks open in
// the system browser, pages beside it the user clicks open in it), or a
// notice saying why there is nothing to show, or a progress indicator during
// the first read. Its toolbar adds an idea (Ctrl+N, only while the log is
// shown or can be started from the template), reloads (Ctrl+R) and shows the
// log in the file manager; the subtitle counts the entries while the page
// shows.
//
// The view owns its model and page. It reads and starts watching when shown
// and stops watching when hidden; the page is loaded again only when the
// model's revision moves, so a reload that finds the same text keeps the
// page and its scroll position. Main thread.
#pragma once

#include "Corvak/ExperimentLog/AddIdeaSheet.h"
#include "Corvak/ExperimentLog/ExperimentLogModel.h"

#include "platform/WebHost/LinkPolicy.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QStackedLayout;

namespace WebHost {
class ServedFolder;
class WebPage;
}

namespace Corvak {

class ExperimentLogView : public QWidget {
    Q_OBJECT
public:
    // What a notice shows for a phase without a page.
    struct Notice {
        QString symbol;
        QString title;
        QString text;
        // "Open Algorithm Studio", "Show in File Manager" or nothing.
        QString button;
        bool operator==(const Notice&) const = default;
    };

    // A web page and the widget that shows it.
    struct Page {
        QWidget* widget = nullptr;
        WebHost::WebPage* page = nullptr;
    };
    using PageFactory = std::function<Page(QWidget* parent)>;

    // The section as the app shows it: the checkout of the workspace settings,
    // the app's web host.
    explicit ExperimentLogView(QWidget* parent = nullptr);
    // `makePage` is called once, from the constructor.
    ExperimentLogView(std::unique_ptr<ExperimentLogModel> model, const PageFactory& makePage,
                      QWidget* parent = nullptr);
    ~ExperimentLogView() override;

    ExperimentLogModel& model() { return *m_model; }
    AddIdeaSheet* ideaSheet() const { return m_sheet; }

    // What shows for a phase other than ready and loading.
    static Notice notice(const ExperimentLogModel::Phase& phase);
    static bool canAddIdea(const ExperimentLogModel::Phase& phase);
    // A file of the log folder the user clicks a link to (a linked report)
    // opens in the page; for everything else the host's default rule decides,
    // so web links the user clicks leave for the system browser and nothing a
    // script opens by itself goes anywhere.
    static std::optional<WebHost::NavigationAction> navigationRule(const WebHost::NavigationRequest& request);
    // The app's web host with the rule above.
    static Page webHostPage(QWidget* parent);

    void openNewIdeaSheet();

signals:
    // The notice's "Open Algorithm Studio" button: the window should switch to that section.
    void openAlgorithmStudioRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The toolbar's symbols in the palette's button text colour, again on every palette change.
    void paintActionIcons();
    void showPhase();
    void showPageText();
    QCoro::Task<> appear();

    std::unique_ptr<ExperimentLogModel> m_model;
    // The log folder as the page reads it.
    std::unique_ptr<WebHost::ServedFolder> m_logFolder;
    Page m_page;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_loading = nullptr;
    QWidget* m_notice = nullptr;
    QLabel* m_subtitle = nullptr;
    QAction* m_addIdea = nullptr;
    QPointer<AddIdeaSheet> m_sheet;
    qint64 m_shownRevision = -1;
};

} // namespace Corvak
