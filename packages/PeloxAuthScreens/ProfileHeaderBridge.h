// Builds the settings pages' profile header from the package's profile value.
//
// Both forms take the name from the profile's resolved display name, the user
// name, e-mail, picture address and verified mark from the profile, and pass
// the edit action through unchanged. A chosen picture is first encoded as JPEG
// (quality 0.86); a picture that cannot be encoded is dropped without a word.
// - The first form hands the JPEG data to the caller's callback; without one
//   the header offers no picture choice. The removal callback passes through.
// - The second form stores the picture through a profile service: upload as
//   the user's avatar, then record its address in the profile (a failed
//   upload stops there; the recording's answer is ignored); removal removes
//   the avatar. Both keep the profile as it was when the header was built,
//   and fail silently: the header is rebuilt from a fresh profile to show a
//   change. The service must outlive the header.
#pragma once

#include "PeloxAuth/ProfileContract.h"
#include "SettingsKit/ProfileHeaderConfiguration.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <optional>

namespace PeloxAuth::ProfileHeaderBridge {

using ImageDataCallback = std::function<QCoro::Task<>(QByteArray jpegData)>;
using RemovalCallback = std::function<QCoro::Task<>()>;

SettingsKit::ProfileHeaderConfiguration header(const PeloxProfileSnapshot& profile, ImageDataCallback onImageSelected,
                                               RemovalCallback onImageRemoved, std::function<void()> onEditProfile,
                                               bool allowsCameraCapture, bool showRemoveOption);

SettingsKit::ProfileHeaderConfiguration header(const PeloxProfileSnapshot& profile, PeloxProfileServicing& profileService,
                                               std::function<void()> onEditProfile);

// The picture as JPEG data at quality 0.86; none when it cannot be encoded.
std::optional<QByteArray> jpegData(const QImage& image);

} // namespace PeloxAuth::ProfileHeaderBridge
