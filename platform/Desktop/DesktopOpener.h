// Hands an address to the desktop: a web page, a "mailto" link, a local file
// or folder (file URLs). On Linux the desktop is QDesktopServices, which
// answers false when no program takes the address (no xdg-open, no browser,
// no mail program set up); that answer is what lets a button say so instead
// of doing nothing.
//
// A test swaps the desktop for its own opener (recording, refusing) for as
// long as an OpenerOverride lives; overrides nest. Main thread.
//
// openOrOffer() is what a button calls: it opens the address, and when nothing
// took it shows an AddressFallbackDialog over the parent's window with the
// caller's sentence and the text to copy (the file's path, the address).
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Desktop {

using Opener = std::function<bool(const QUrl&)>;

// True when something took the address.
bool open(const QUrl& url);

class OpenerOverride {
public:
    explicit OpenerOverride(Opener opener);
    ~OpenerOverride();
    OpenerOverride(const OpenerOverride&) = delete;
    OpenerOverride& operator=(const OpenerOverride&) = delete;

private:
    const Opener* m_previous;
    Opener m_opener;
};

// What a button says when nothing opened its address.
struct OpenFallback {
    QString title;   // the dialog's title
    QString message; // what happened, as a sentence ending with a colon
    QString text;    // what the user copies: a path, an address
};

// Opens `url`; when nothing took it, shows `fallback` over `parent`'s window.
// True when the address was opened.
bool openOrOffer(const QUrl& url, const OpenFallback& fallback, QWidget* parent);
// The same with the sentence the address calls for: a local folder's, a
// local file's, or a page's (any other address).
bool openOrOffer(const QUrl& url, QWidget* parent);
OpenFallback fallbackFor(const QUrl& url);

// The sentences for a local file and for a folder that no program opened;
// the text to copy is the local path.
OpenFallback fileNotOpened(const QString& path);
// The sentence for a web page no browser opened; the text is its address.
OpenFallback pageNotOpened(const QString& address);
OpenFallback folderNotOpened(const QString& path);
// The sentence for a mail no mail program took; the text is the address.
OpenFallback mailNotOpened(const QString& address);

} // namespace Desktop
