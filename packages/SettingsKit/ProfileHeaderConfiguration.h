// What the settings pages show of the signed-in user at the top of their
// profile pages: name, user name, e-mail, picture (an image, its data or its
// address), the verified mark, and what choosing or removing the picture and
// editing the profile do. A plain value; the settings views read it and call
// its callbacks on the main thread. A callback that is absent means the header
// offers no such action.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace SettingsKit {

struct ProfileHeaderConfiguration {
    QString name;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QImage> profileImage;
    std::optional<QByteArray> profileImageData;
    std::optional<QUrl> profileImageURL;
    bool isVerified = false;
    // Receives the picture the user chose.
    std::function<QCoro::Task<>(QImage image)> onImageSelected;
    std::function<QCoro::Task<>()> onImageRemoved;
    std::function<void()> onEditProfile;
    bool allowsCameraCapture = true;
    bool showRemoveOption = true;
};

} // namespace SettingsKit
