// Shown when the desktop took no address: the caller's sentence saying what
// happened, the text it could not hand over (a mail address, a file's path;
// selectable) and "Copy", which puts the plain text on the clipboard, then
// "Close". It opens without blocking and deletes itself when closed. Main
// thread.
#pragma once

#include "platform/Desktop/DesktopOpener.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace Desktop {

class AddressFallbackDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AddressFallbackDialog(OpenFallback fallback, QWidget* parent = nullptr);

    const QString& text() const { return m_fallback.text; }
    // Puts the text on the clipboard.
    void copyText();

    // Opens one over `parent`'s window.
    static AddressFallbackDialog* present(const OpenFallback& fallback, QWidget* parent);

private:
    OpenFallback m_fallback;
    QPushButton* m_copy = nullptr;
};

} // namespace Desktop
