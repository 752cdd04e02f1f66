// A settings store in a temporary folder and a file chooser that answers for
// the user, for the page tests.
#pragma once

#include "SettingsKit/Pages/FileChoice.h"

#include "SettingsKit/Document/Settings.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"

#include <memory>
#include <vector>

namespace SettingsKitPagesTests {

struct StoreFixture {
    Testing::TemporaryFolder folder;
    Clock::ManualClock clock;
    SettingsKit::Settings store{folder.filePath(QStringLiteral("settings")), clock};
};

// Answers every request with the next path (none: cancelled) and keeps the requests.
struct ScriptedChooser {
    std::vector<SettingsKit::FileRequest> requests;
    std::vector<std::optional<QString>> answers;

    SettingsKit::FileChooser chooser() {
        return [this](QWidget*, const SettingsKit::FileRequest& request,
                      std::function<void(std::optional<QString>)> done) {
            requests.push_back(request);
            std::optional<QString> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.erase(answers.begin());
            }
            done(answer);
        };
    }
};

} // namespace SettingsKitPagesTests
