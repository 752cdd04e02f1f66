#include "Corvak/Updates/WhatsNewButton.h"

#include "Corvak/Updates/ReleaseShipper.h"

namespace Corvak {

WhatsNewButton::WhatsNewButton(std::function<void()> open, QWidget* parent, ReleaseShipper* releases)
    : QPushButton(QStringLiteral("What's New"), parent), m_releases(releases ? releases : &ReleaseShipper::shared()) {
    setObjectName(QStringLiteral("whatsNewButton"));
    setFlat(true);
    connect(this, &QPushButton::clicked, this, [open = std::move(open)] {
        if (open) {
            open();
        }
    });
    connect(m_releases, &ReleaseShipper::changed, this, &WhatsNewButton::refresh);
    refresh();
}

void WhatsNewButton::refresh() {
    const auto version = m_releases->pendingVersion();
    setText(m_releases->updateAvailable() ? QStringLiteral("What's New ●") : QStringLiteral("What's New"));
    setToolTip(version ? QStringLiteral("Corvak %1 is available").arg(*version)
                       : QStringLiteral("See what's new in Corvak"));
}

} // namespace Corvak
