// The support address, shown when no mail program took a support mail: a
// sentence saying so, the address (selectable) and "Copy", which puts the
// plain address on the clipboard, then "Close". It opens without blocking
// and deletes itself when closed. Main thread.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace SettingsKit {

// "No mail program is set up on this computer, so the message could not be
// opened. Write to this address from the mail you use:"
QString supportAddressFallbackText();

class SupportAddressDialog final : public QDialog {
    Q_OBJECT

public:
    explicit SupportAddressDialog(QString address, QWidget* parent = nullptr);

    const QString& address() const { return m_address; }
    // Puts the address on the clipboard.
    void copyAddress();

    // Opens one over `parent`'s window.
    static SupportAddressDialog* present(const QString& address, QWidget* parent);

private:
    QString m_address;
    QPushButton* m_copy = nullptr;
};

} // namespace SettingsKit
