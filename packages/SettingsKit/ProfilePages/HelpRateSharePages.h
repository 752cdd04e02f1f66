// Three small settings pages over the settings configuration:
// - "Help & Support": the application's version, the device and system, and,
//   when a support address is configured, that address and a Contact Support
//   button that writes a support mail with those details.
// - "Rate This App": an invitation to rate the application; the Rate button
//   and the "View on App Store" link open its store page (this desktop has no
//   rating prompt of its own), so both need a configured store id.
// - "Share App": the share address with its message, copied to the clipboard
//   by the Share button (the desktop has no share picker); without a share
//   address, "Sharing Not Configured".
// They redraw when the configuration changes. Main thread.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace AppInfo {
class PropertyList;
}

namespace SettingsKit {

class SettingsConfiguration;
class SupportMailComposer;

// "CFBundleDisplayName", else "CFBundleName" (texts only), else "App".
QString storeAppName(const AppInfo::PropertyList& list);
QString storeAppName();
// https on the store's web host, "/app/id" directly followed by the id; none
// without an id or when that is no valid address.
std::optional<QUrl> appStoreURL(const std::optional<QString>& appStoreID);
// The configured message, else "Check out <name>!".
QString shareMessageText(const std::optional<QString>& configured, const QString& appName);

class HelpSupportPage : public QWidget {
    Q_OBJECT
public:
    explicit HelpSupportPage(QWidget* parent = nullptr);
    HelpSupportPage(SettingsConfiguration& configuration, QWidget* parent = nullptr);
    SupportMailComposer& composer() const { return *m_composer; }
    void contactSupport();

private:
    void rebuild();
    SettingsConfiguration& m_configuration;
    SupportMailComposer* m_composer;
    QWidget* m_body = nullptr;
};

class RateAppPage : public QWidget {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl&)>;
    explicit RateAppPage(QWidget* parent = nullptr);
    RateAppPage(SettingsConfiguration& configuration, const QString& appName, QWidget* parent = nullptr);
    void setOpener(Opener opener) { m_open = std::move(opener); }
    void rate();

private:
    void rebuild();
    SettingsConfiguration& m_configuration;
    QString m_appName;
    Opener m_open;
    QWidget* m_body = nullptr;
};

class ShareAppPage : public QWidget {
    Q_OBJECT
public:
    explicit ShareAppPage(QWidget* parent = nullptr);
    ShareAppPage(SettingsConfiguration& configuration, const QString& appName, QWidget* parent = nullptr);
    // The text the Share button puts on the clipboard: the message, a space, the address.
    std::optional<QString> sharedText() const;
    void share();

private:
    void rebuild();
    SettingsConfiguration& m_configuration;
    QString m_appName;
    QWidget* m_body = nullptr;
    QLabel* m_copied = nullptr;
};

} // namespace SettingsKit
