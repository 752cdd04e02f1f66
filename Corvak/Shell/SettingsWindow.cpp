#include "Corvak/Shell/SettingsWindow.h"

#include "Corvak/Shell/SettingsPages.h"

#include "SettingsKit/Content/DefaultSettingsContainer.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"

#include "SharedInterfaces/ProfileDataProvider.h"

#include <QPointer>

namespace Corvak {

namespace {

// The profile source of the window the settings open over, when it has one.
SettingsKit::SettingsWindow::MakeProvider providerOf(QWidget* parent) {
    if (parent == nullptr || !SharedInterfaces::profileDataProvider(parent)) {
        return {};
    }
    QPointer<QWidget> over(parent);
    return [over] { return over ? SharedInterfaces::profileDataProvider(over) : nullptr; };
}

// The pages are installed before the view lists them.
SharedInterfaces::AnyView settingsContent() {
    installSettingsPages();
    return SharedInterfaces::AnyView([](QWidget* parent) -> QWidget* {
        return SettingsKit::DefaultSettingsContainer::makeView(std::nullopt, false,
                                                               SettingsKit::SettingsContext::defaults(), parent);
    });
}

} // namespace

SettingsWindow* SettingsWindow::open(QWidget* parent, std::optional<SettingsKit::SettingsPageRequest> request) {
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
    : SettingsKit::SettingsWindow(QStringLiteral("settings"), providerOf(parent), settingsContent(), parent) {}

SettingsKit::SettingsView* SettingsWindow::settingsView() const {
    return qobject_cast<SettingsKit::SettingsView*>(content());
}

void SettingsWindow::showPage(const SettingsKit::SettingsPageRequest& request) {
    if (auto* view = settingsView()) {
        if (auto* sidebar = qobject_cast<SettingsKit::SidebarContainer*>(view->containerWidget())) {
            sidebar->setPageRequest(request);
        }
    }
}

} // namespace Corvak

#include "moc_SettingsWindow.cpp"
