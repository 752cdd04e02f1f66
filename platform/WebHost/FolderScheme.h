// Local folders served to hosted pages under the scheme "corvak-log", so a
// page shown from a folder (the experiment log of a checkout) finds the
// pictures, style sheets and pages beside it while it still reads no other
// local file.
//
// A screen serves a folder with a ServedFolder; while it lives, the folder has
// the address corvak-log://<id>/, where <id> is random and new for each
// ServedFolder, so no page can guess another's, and each folder is an origin
// of its own. The scheme's handler, installed on the hosted pages' profile,
// answers GET requests only, and only:
//   - from the app itself or from a page of the same folder (another origin
//     gets nothing, so a page elsewhere cannot read the folder through it);
//   - for a regular file inside the folder (fileInFolder below): no parent
//     steps, hidden names or symbolic links that lead out, however encoded,
//     and no folder listing;
// with a content type taken from the file's suffix, read-only. Everything else
// fails as "not found". A page's scripts read the folder's files with
// XMLHttpRequest; this engine offers fetch() to no custom scheme.
//
// What such a page asks for goes nowhere but its own scheme: a request guard
// on the same profile blocks every request the page, or a frame or worker of
// it, makes to any other address (pictures, style sheets, scripts, fetch and
// XMLHttpRequest, beacons, pings, sockets, frames, prefetches), so a log page
// cannot send the folder's files to a web host, one on this computer
// included. The navigation rule (LinkPolicy.h) sees navigations only; this
// sees every request; a WebRTC connection, which neither sees, reaches only
// the engine's proxy (EngineProxy.h), which lets a connection through only to
// where a request this guard let pass went. (The engine of this Qt adds no
// headers to a scheme's replies, so no content security policy can travel
// with them.)
//
// The engine takes custom schemes only before it starts: registerUrlSchemes
// runs before the application object exists (main() calls it; the host also
// calls it before main() in every program that links the web view, which
// covers the test programs). Main thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class QWebEngineProfile;

namespace WebHost {

class EngineProxy;

// "corvak-log".
QByteArray folderSchemeName();

// Registers the scheme with the engine; any number of times, before the
// application object exists.
void registerUrlSchemes();

// Installs the scheme's handler and the request guard on a profile. The
// guard is the profile's request interceptor: nothing else may set one. Each
// request it lets through admits its host and port at `proxy` (when given),
// the proxy of the engine the profile runs in, which must outlive the profile.
void installFolderScheme(QWebEngineProfile& profile, EngineProxy* proxy = nullptr);

// The guard's rule: false for a request to an address outside the scheme
// that a page shown from a served folder makes, known by the origin that
// started it (`initiator`) or, for what a frame inside the page asks for, by
// the page at the top (`firstParty`). A main-frame load the app starts has
// no initiator and may go anywhere the navigation rule lets it.
bool mayRequest(const QUrl& target, const QUrl& firstParty, const QUrl& initiator, bool mainFrame);

// A folder the hosted pages may read, while this object lives. The folder
// need not exist yet; each request looks at the disk afresh.
class ServedFolder {
public:
    explicit ServedFolder(const QString& folder);
    ~ServedFolder();
    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    const QString& folder() const { return m_folder; }
    // The address of a file of the folder, by its path relative to the folder
    // ("experiment-log.html", "charts/run 12.png").
    QUrl url(const QString& relativePath) const;

private:
    QString m_folder;
    QString m_host;
};

// The file a scheme address names, when a ServedFolder has the address's host
// and fileInFolder lets its path through; nothing otherwise.
std::optional<QString> servedFile(const QUrl& url);

// The path rule. `encodedPath` is the request's path as it came (percent
// encoding kept), decoded here exactly once. Gives the canonical path of the
// regular file inside `folder` it names, or nothing for a path with an
// encoded separator ("%2F", "%5C") or a backslash, a NUL or control
// character, bytes that are not UTF-8, a "..", a hidden name (one that starts
// with "."), a file that is missing or not a regular file, or one whose
// canonical path (symbolic links followed) lies outside the folder's.
// Empty steps and "." steps are skipped, so a leading "//" still names a path
// inside the folder.
std::optional<QString> fileInFolder(const QString& folder, const QByteArray& encodedPath);

// The content type for a file's suffix; "application/octet-stream" for one
// not listed.
QByteArray contentTypeForFile(const QString& fileName);

} // namespace WebHost
