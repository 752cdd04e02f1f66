// The "What's New" pill of the sidebar footer. It opens the "What's New"
// window, marks itself while a newer version is known, and its help text names
// that version ("Corvak <version> is available"; otherwise "See what's new in
// Corvak").
#pragma once

#include <QPushButton>

#include <functional>

namespace Corvak {

class ReleaseShipper;

class WhatsNewButton : public QPushButton {
    Q_OBJECT
public:
    explicit WhatsNewButton(std::function<void()> open, QWidget* parent = nullptr,
                            ReleaseShipper* releases = nullptr);

private:
    void refresh();
    ReleaseShipper* m_releases;
};

} // namespace Corvak
