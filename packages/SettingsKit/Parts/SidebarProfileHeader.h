// The signed-in user at the top of the settings sidebar: a round picture (or
// the initials on the theme's brand colour), the name and, when there is one,
// the e-mail address. Clicking the picture lets the user choose a new photo
// from disk; the header shows it at once and hands it to the configuration's
// onImageSelected, without waiting for it.
//
// Rules it keeps:
// - The picture is resolved once, when the header is first shown: the ready
//   picture, else the bytes when they decode, else the address (fetched as
//   ImageFetch allows: https, or http on this computer). A later change of the
//   configuration does not resolve it again.
// - Failures never reach the user: the initials or the previous picture stay.
//   A failed download or file read writes one line to standard output
//   ("Failed to load profile image: ", "File import failed: ").
// - A file that is no picture leaves everything as it was and calls nothing.
//
// Main thread.
#pragma once

#include "SettingsKit/ProfileHeaderConfiguration.h"

#include "PeloxComponents/Theme/Themed.h"
#include "SharedInterfaces/ConsoleLines.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QVariantAnimation;

namespace SettingsKit {

class SettingsText;

// The round picture with its hover layer.
class ProfilePicture : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr int defaultSize = 80;

    explicit ProfilePicture(QString initials, int size = defaultSize, QWidget* parent = nullptr);

    void setImage(std::optional<QImage> image);
    void setInitials(QString initials);
    const QString& initials() const { return m_initials; }
    const std::optional<QImage>& image() const { return m_image; }
    // How far the camera layer shows, 0 to 1.
    double hoverLevel() const { return m_hoverLevel; }
    bool isHovering() const { return m_hovering; }

    QSize sizeHint() const override { return {m_size, m_size}; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setHovering(bool hovering);

    QString m_initials;
    int m_size;
    std::optional<QImage> m_image;
    bool m_hovering = false;
    double m_hoverLevel = 0;
    QVariantAnimation* m_hoverAnimation;
};

class SidebarProfileHeader : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // Asks the user for a picture file; nothing when the user cancels.
    using FileChooser = std::function<std::optional<QString>(QWidget* parent)>;

    explicit SidebarProfileHeader(ProfileHeaderConfiguration configuration, QWidget* parent = nullptr);
    SidebarProfileHeader(ProfileHeaderConfiguration configuration, QNetworkAccessManager& network,
                         SharedInterfaces::ConsoleLines console, QWidget* parent = nullptr);
    ~SidebarProfileHeader() override;

    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    ProfilePicture* picture() const { return m_picture; }

    // Resolves the picture (done once, when first shown).
    void loadProfileImage();
    // Opens the file chooser and takes the picture chosen.
    void choosePhoto();
    // Takes the picture in the file, if it is one.
    void handleImportResult(const QString& path);

    void themeDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProfileHeaderConfiguration m_configuration;
    QNetworkAccessManager& m_network;
    SharedInterfaces::ConsoleLines m_console;
    FileChooser m_chooseFile;
    ProfilePicture* m_picture;
    bool m_resolved = false;
    Concurrency::TaskOwner m_selection;
    Concurrency::TaskOwner m_download; // last member: destroyed (and cancelled) first
};

} // namespace SettingsKit
