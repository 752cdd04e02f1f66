#include "Corvak/Updates/WhatsNewButton.h"

#include "Corvak/Updates/ReleaseShipper.h"

namespace Corvak {

WhatsNewButton::WhatsNewButton(std::function<void()> open, QWidget* parent, ReleaseShipper* releases)
    : UpdatesPillButton(QStringLiteral("What's New"), false, parent),
      m_releases(releases ? releases : &ReleaseShipper::shared()) {
    setObjectName(QStringLiteral("whatsNewButton"));
    connect(this, &QAbstractButton::clicked, this, [open = std::move(open)] {
        if (open) {
            open();
        }
    });
    connect(m_releases, &ReleaseShipper::changed, this, &WhatsNewButton::refresh);
    refresh();
}

void WhatsNewButton::refresh() {
    setUpdateAvailable(m_releases->updateAvailable());
    if (const auto version = m_releases->pendingVersion()) {
        setToolTip(QStringLiteral("Corvak %1 is available").arg(*version));
    } else {
        setToolTip(UpdatesUI::updatesPillLook(label(), updateAvailable()).toolTip);
    }
}

} // namespace Corvak

#include "moc_WhatsNewButton.cpp"
