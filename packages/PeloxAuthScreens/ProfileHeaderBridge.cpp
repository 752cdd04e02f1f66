/*
 * Fills a settings header from a profile snapshot and attaches the coroutines that run when a
 * picture is chosen or removed. Both header overloads start from fromProfile; a chosen image goes
 * through jpegData and then either to the caller's callback by way of handOver or to the profile
 * service by way of storeAvatar. The coroutines report nothing back, so a failed step simply ends
 * the chain.
 */
#include "PeloxAuthScreens/ProfileHeaderBridge.h"

#include "PeloxAuth/ProfileService.h"

#include <QBuffer>

namespace PeloxAuth::ProfileHeaderBridge {

namespace {

SettingsKit::ProfileHeaderConfiguration fromProfile(const PeloxProfileSnapshot& profile) {
    SettingsKit::ProfileHeaderConfiguration header;
    header.name = profile.resolvedDisplayName();
    header.username = profile.username;
    header.email = profile.email;
    header.profileImageURL = profile.avatarURL;
    header.isVerified = profile.isVerified;
    return header;
}

// Coroutines take their inputs by value, so a callback's frame never reaches
// back into the callable that started it.
QCoro::Task<> handOver(ImageDataCallback callback, QImage image) {
    auto data = jpegData(image);
    if (!data) {
        co_return;
    }
    // The callback is a parameter and so lives in this coroutine's frame, which keeps it alive
    // until the task it returned has finished.
    auto pending = callback(std::move(*data));
    co_await std::move(pending);
}

QCoro::Task<> storeAvatar(PeloxProfileServicing* service, QUuid userId, QImage image) {
    auto data = jpegData(image);
    if (!data) {
        co_return;
    }
    // The type is worked out from the same bytes that are uploaded, so the two cannot disagree.
    const QString contentType = ProfileService::imageContentType(*data);
    auto upload = service->uploadAvatar(*data, userId, contentType);
    auto address = co_await std::move(upload);
    if (!address) {
        co_return;
    }
    // The patch can only be built after the upload, which supplies the address; the id selects the
    // profile to change.
    PeloxProfilePatch patch;
    patch.id = userId;
    patch.avatarURL = *address;
    patch.clearsAvatar = false;
    auto update = service->updateProfile(std::move(patch));
    auto ignored = co_await std::move(update);
    static_cast<void>(ignored);
}

QCoro::Task<> removeAvatar(PeloxProfileServicing* service, QUuid userId) {
    auto removal = service->removeAvatar(userId);
    auto ignored = co_await std::move(removal);
    static_cast<void>(ignored);
}

} // namespace

std::optional<QByteArray> jpegData(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to derive it from. Empty output
    // counts as failure, so a returned value always holds data.
    if (!image.save(&buffer, "JPEG", 86) || bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes;
}

SettingsKit::ProfileHeaderConfiguration header(const PeloxProfileSnapshot& profile, ImageDataCallback onImageSelected,
                                               RemovalCallback onImageRemoved, std::function<void()> onEditProfile,
                                               bool allowsCameraCapture, bool showRemoveOption) {
    auto header = fromProfile(profile);
    if (onImageSelected) {
        // The captured callback is const here, so each call copies it into a new coroutine and the
        // header can serve several pictures.
        header.onImageSelected = [callback = std::move(onImageSelected)](QImage image) {
            return handOver(callback, std::move(image));
        };
    }
    header.onImageRemoved = std::move(onImageRemoved);
    header.onEditProfile = std::move(onEditProfile);
    header.allowsCameraCapture = allowsCameraCapture;
    header.showRemoveOption = showRemoveOption;
    return header;
}

SettingsKit::ProfileHeaderConfiguration header(const PeloxProfileSnapshot& profile, PeloxProfileServicing& profileService,
                                               std::function<void()> onEditProfile) {
    auto header = fromProfile(profile);
    PeloxProfileServicing* service = &profileService;
    // The id is copied because the profile reference may be gone by the time a picture is chosen.
    const QUuid userId = profile.id;
    header.onImageSelected = [service, userId](QImage image) { return storeAvatar(service, userId, std::move(image)); };
    header.onImageRemoved = [service, userId] { return removeAvatar(service, userId); };
    header.onEditProfile = std::move(onEditProfile);
    header.allowsCameraCapture = true;
    header.showRemoveOption = true;
    return header;
}

} // namespace PeloxAuth::ProfileHeaderBridge
