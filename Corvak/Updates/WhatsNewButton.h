// The "What's New" pill of the sidebar footer: the updates pill labelled
// "What's New" that opens the "What's New" window. It shows the update dot
// while a newer version is known, and its help text then names that version
// ("Corvak <version> is available"; otherwise the pill's own help text).
#pragma once

#include "UpdatesUI/UpdatesPillButton.h"

#include <functional>

namespace Corvak {

class ReleaseShipper;

class WhatsNewButton : public UpdatesUI::UpdatesPillButton {
    Q_OBJECT
public:
    explicit WhatsNewButton(std::function<void()> open, QWidget* parent = nullptr,
                            ReleaseShipper* releases = nullptr);

private:
    void refresh();
    ReleaseShipper* m_releases;
};

} // namespace Corvak
