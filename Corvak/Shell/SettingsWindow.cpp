/*
 * Keeps one settings window for the whole application and can turn it to a requested page. The
 * first open() builds it, taking the profile source and permission evaluator from the widget it
 * opens over. Later calls reuse that window and ignore their parent argument until it has been
 * closed and deleted.
 */
#include "Corvak/Shell/SettingsWindow.h"

#include "Corvak/Shell/PagePermissions.h"
#include "Corvak/Shell/SettingsPages.h"

#include "SettingsKit/Content/DefaultSettingsContainer.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"

#include "SharedInterfaces/PermissionEvaluating.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include <QPointer>

namespace Corvak {

namespace {

// The profile source of the window the settings open over, when it has one.
SettingsKit::SettingsWindow::MakeProvider providerOf(QWidget* parent) {
    if (parent == nullptr || !SharedInterfaces::profileDataProvider(parent)) {
        return {};
    }
    // The returned callback can outlive the widget, so it holds a guarded pointer and yields null
    // once the widget is gone.
    QPointer<QWidget> over(parent);
    return [over] { return over ? SharedInterfaces::profileDataProvider(over) : nullptr; };
}

// The pages are installed before the view lists them. The page permissions
// of the window the settings open over decide which pages are listed, and the
// list follows them as they change.
SharedInterfaces::AnyView settingsContent(QWidget* over) {
    installSettingsPages();
    auto evaluator = over ? SharedInterfaces::permissionEvaluator(over)
                          : SharedInterfaces::PermissionEvaluatorKey::defaultValue();
    return SharedInterfaces::AnyView([evaluator](QWidget* parent) -> QWidget* {
        auto context = SettingsKit::SettingsContext::defaults();
        context.permissionEvaluator = evaluator;
        auto* view = SettingsKit::DefaultSettingsContainer::makeView(std::nullopt, false, context, parent);
        // Only a PagePermissions evaluator is connected for refreshes; with another kind the cast
        // gives null and no refresh is wired here. Having the view as receiver ends the connection
        // when the view is destroyed.
        if (const auto* permissions = dynamic_cast<const PagePermissions*>(evaluator.get())) {
            QObject::connect(permissions, &PagePermissions::changed, view, &SettingsKit::SettingsView::scheduleRefresh);
        }
        return view;
    });
}

} // namespace

SettingsWindow* SettingsWindow::open(QWidget* parent, std::optional<SettingsKit::SettingsPageRequest> request) {
    // Closing deletes the window, which resets this pointer to null, so the next call builds a new
    // one.
    static QPointer<SettingsWindow> window;
    if (!window) {
        window = new SettingsWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (request) {
        window->showPage(*request);
    }
    return window;
}

SettingsWindow::SettingsWindow(QWidget* parent)
    : SettingsKit::SettingsWindow(QStringLiteral("settings"), providerOf(parent), settingsContent(parent), parent) {}

SettingsKit::SettingsView* SettingsWindow::settingsView() const {
    return qobject_cast<SettingsKit::SettingsView*>(content());
}

void SettingsWindow::showPage(const SettingsKit::SettingsPageRequest& request) {
    if (auto* view = settingsView()) {
        // A request is dropped silently when the content is not a SettingsView or its container is
        // not a sidebar.
        if (auto* sidebar = qobject_cast<SettingsKit::SidebarContainer*>(view->containerWidget())) {
            sidebar->setPageRequest(request);
        }
    }
}

} // namespace Corvak

#include "moc_SettingsWindow.cpp"
