// Where a hosted page may go. The host loads a page, and the page stays: a
// link the user clicks to an http or https address opens in the system
// browser instead, the page's own anchors and reloads are allowed, and every
// other navigation (other schemes, form submissions, redirects, history steps
// away, and any link or window a script opens without the user's click) is
// refused. So a page can send nothing out by opening the browser on its own.
// A screen that needs more (say, links between the pages of one local help
// book) installs a rule of its own, which decides first; where it gives no
// answer the default rule applies.
//
// A page shown from a served folder (FolderScheme.h) decides what lies under
// the pointer and what has the focus: an invisible link over the whole page,
// a link that follows the pointer, a focused link off the screen or an
// address changed as the button goes down all make the user's own click or
// key press follow a link of the page's choosing. So a web link of such a
// page opens in the browser only once the user has confirmed its whole
// address (confirmsBeforeOpening, linkQuestion); the host asks.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace WebHost {

enum class NavigationKind {
    // A load the app asked for (WebPage::setHtml or load).
    appLoad,
    // A link the user followed with a click or a key press: the host found
    // the link under the pointer (or with the focus) at that moment, and the
    // request goes to exactly its address.
    linkClicked,
    formSubmitted,
    backForward,
    reload,
    redirect,
    // A link the user clicked that asks for a new window.
    newWindow,
    // A link followed or a window opened that no click or key press of the
    // user was on: the page's script asked for it.
    scripted,
    other,
};

enum class NavigationAction {
    allow,
    openInBrowser,
    block,
};

struct NavigationRequest {
    QUrl url;
    NavigationKind kind = NavigationKind::other;
    bool mainFrame = true;
    // The address of the page shown now.
    QUrl currentUrl;
};

// A screen's own rule: an action, or nothing to leave the request to the default rule.
using NavigationRule = std::function<std::optional<NavigationAction>(const NavigationRequest&)>;

// The rule described above.
NavigationAction defaultNavigationAction(const NavigationRequest& request);

// The screen's rule where it answers, else the default rule.
NavigationAction decideNavigation(const NavigationRequest& request, const NavigationRule& screenRule);

bool isWebAddress(const QUrl& url);

// Whether a web address that the page shown at `shownPage` (or a frame of it)
// leads to opens in the browser only once the user has confirmed it: for
// every page shown from a served folder, whatever rule said to open it.
bool confirmsBeforeOpening(const QUrl& shownPage);

// What the confirmation (linkConfirmationDialog, WebView.h) shows.
struct LinkQuestion {
    QString title;
    QString question;
    // The whole address as it goes to the browser: percent-encoded, the host
    // in its ASCII form, nothing left out, so no look-alike letter or hidden
    // character disguises where it goes or what it carries.
    QString address;
};

LinkQuestion linkQuestion(const QUrl& url);

} // namespace WebHost
