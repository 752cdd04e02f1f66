/*
 * Tracks whether the desktop prefers light or dark. The constructor takes a first answer from the
 * start-up palette, then subscribes to the portal's change signal and sends one asynchronous read.
 * Both the reply and later signals go through fromPortalValue() into setDesktopPreference(), the
 * one place that updates the current scheme after construction and emits changed(). Replies are
 * delivered through the event loop, so current() may change once it runs.
 */
#include "PeloxComponents/Theme/SystemColorScheme.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDebug>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace PeloxComponents {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps its answer in one or two variants depending on its version.
QVariant unwrap(QVariant value) {
    // Peels one wrapper per turn, at most three, and stops at the first plain value. A wrapper
    // arrives either as a QDBusVariant or as a still undecoded QDBusArgument, which has to be
    // streamed out first.
    for (int depth = 0; depth < 3; ++depth) {
        if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        } else if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            const auto argument = value.value<QDBusArgument>();
            QDBusVariant inner;
            argument >> inner;
            value = inner.variant();
        } else {
            break;
        }
    }
    return value;
}

} // namespace

SystemColorScheme& SystemColorScheme::shared() {
    // Kept for the life of the process (widgets made late at exit may still ask),
    // but its read is settled while the application object is destroyed.
    static SystemColorScheme* const detector = [] {
        auto* made = new SystemColorScheme(QDBusConnection::sessionBus(), QGuiApplication::palette());
        // The detector is never deleted, so its destructor cannot settle the read; this routine
        // does so when the application object is destroyed.
        qAddPostRoutine([] { shared().settleRead(); });
        return made;
    }();
    return *detector;
}

// m_current is initialised from m_paletteScheme, which works only while the header declares
// m_paletteScheme first.
SystemColorScheme::SystemColorScheme(QDBusConnection bus, QPalette startupPalette, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_paletteScheme(fromPalette(startupPalette)), m_current(m_paletteScheme) {
    if (!m_bus.isConnected()) {
        return;
    }
    // Subscribing before the read means a change made while the read is under way is not missed.
    if (!m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                       SLOT(onSettingChanged(QDBusMessage)))) {
        qWarning() << "[Theme] Cannot follow the desktop's colour scheme:" << m_bus.lastError().message();
    }
    auto message = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    message << appearanceGroup << colorSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, 5000), this);
    m_read = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        // An error, a timeout after 5000 ms or an empty reply leaves the scheme as it stands.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return;
        }
        setDesktopPreference(fromPortalValue(reply.arguments().constFirst()));
    });
}

SystemColorScheme::~SystemColorScheme() { settleRead(); }

void SystemColorScheme::settleRead() {
    // m_read is a QPointer: it turns null once the finished watcher has been deleted, so settling
    // again later does nothing.
    if (m_read && !m_read->isFinished()) {
        m_read->waitForFinished();
    }
}

ColorScheme SystemColorScheme::fromPalette(const QPalette& palette) {
    // Lightness runs from 0 to 255, so a window grey of 236 counts as light and one of 50 as dark.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128 ? ColorScheme::dark
                                                                             : ColorScheme::light;
}

std::optional<ColorScheme> SystemColorScheme::fromPortalValue(const QVariant& value) {
    bool isNumber = false;
    const uint preference = unwrap(value).toUInt(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    // 0 and numbers above 2 fall through to no preference.
    if (preference == 1) {
        return ColorScheme::dark;
    }
    if (preference == 2) {
        return ColorScheme::light;
    }
    return std::nullopt;
}

void SystemColorScheme::onSettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // The size test comes first because the indexing after it needs three arguments.
    if (arguments.size() == 3 && arguments[0].toString() == appearanceGroup &&
        arguments[1].toString() == colorSchemeKey) {
        setDesktopPreference(fromPortalValue(arguments[2]));
    }
}

// An empty preference returns to the palette's scheme, so a user who clears the setting gets the
// start-up look back. m_current is stored before the signal, so slots that call current() see the
// new scheme, and a repeated value emits nothing.
void SystemColorScheme::setDesktopPreference(std::optional<ColorScheme> preference) {
    m_desktopPreference = preference;
    const ColorScheme next = preference.value_or(m_paletteScheme);
    if (next != m_current) {
        m_current = next;
        emit changed(next);
    }
}

} // namespace PeloxComponents

#include "moc_SystemColorScheme.cpp"
