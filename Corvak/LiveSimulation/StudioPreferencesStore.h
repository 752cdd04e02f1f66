// Where the studio's preference record lives: the file
// "Corvak/Config/live_sim_studio_preferences.json" in the application-support
// folder and, as the same bytes, the user-defaults key
// "livesim.studio.preferences.v1" (QSettings).
//
// Writing stores the bytes in the settings first, then writes the file
// atomically (a reader sees the old or the new file, never part of one),
// making its folder when needed; a file that cannot be written is reported
// on the diagnostics line and the settings copy stays. Reading offers the
// file's bytes, then the settings copy, to be tried in that order.
// Main thread.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class StudioPreferencesStore {
public:
    using Diagnostics = std::function<void(const QString& line)>;

    static constexpr const char* defaultsKey = "livesim.studio.preferences.v1";

    // Without a file path only the settings copy is kept.
    StudioPreferencesStore(std::optional<QString> filePath, std::shared_ptr<QSettings> settings,
                           Diagnostics diagnostics = {});

    // The user's file and the application's settings.
    static std::shared_ptr<StudioPreferencesStore> standard(Diagnostics diagnostics = {});

    void write(const QByteArray& bytes) const;
    std::vector<QByteArray> candidates() const;

    const std::optional<QString>& filePath() const { return filePath_; }

private:
    std::optional<QString> filePath_;
    std::shared_ptr<QSettings> settings_;
    Diagnostics diagnostics_;
};

} // namespace Corvak
