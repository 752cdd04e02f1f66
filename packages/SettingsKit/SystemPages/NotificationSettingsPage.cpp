/*
 * Shows what the notification service reports and offers the step that fits it. Showing the widget
 * starts an asynchronous read; its result goes to applySettings, which stores it and has rebuild
 * replace the status symbol and the sections below. A permission request ends in the same read, so
 * the page changes by what the service then reports and not by the answer itself. The free
 * functions choose look, sections and wording from plain values, and rebuild turns their results
 * into widgets. The constructor must create the status row and the section layout before the first
 * rebuild, which uses them unchecked.
 */
#include "SettingsKit/SystemPages/NotificationSettingsPage.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/SystemPages/PageParts.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

#include <cstdio>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Takes the pointer by value so that the coroutine's frame holds its own share: the centre then
// lives until the read ends, even if the page is destroyed first. A reference parameter could
// dangle once the coroutine suspends.
QCoro::Task<NotificationCenterSettings> readSettings(std::shared_ptr<NotificationCenter> center) {
    co_return co_await center->notificationSettings();
}
QCoro::Task<NotificationCenter::Answer> askPermission(std::shared_ptr<NotificationCenter> center) {
    co_return co_await center->requestAuthorization(4 | 2 | 1);
}

// Moves `text` into the new row, whatever parent it had. Through `symbolOut` the caller gets the
// symbol widget, which the status row needs because its symbol is exchanged later. The row's
// layout must stay a QHBoxLayout, as rebuild casts it to that type.
QWidget* symbolRow(const QString& symbol, ColorRole color, SettingsText* text, QWidget* parent,
                   SettingsSymbol** symbolOut = nullptr) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(8);
    auto* image = new SettingsSymbol(symbol, 16, color, row);
    layout->addWidget(image, 0, Qt::AlignVCenter);
    text->setParent(row);
    layout->addWidget(text, 1);
    if (symbolOut) {
        *symbolOut = image;
    }
    return row;
}

} // namespace

// A value without a case of its own gets the "Not Configured" look. That covers 0 and also 4, so
// an ephemeral authorisation reads the same here as one never asked for.
NotificationStatusLook notificationStatusLook(int authorizationStatus) {
    switch (authorizationStatus) {
    case 2: return {QString::fromLatin1("checkmark.circle.fill"_symbol), ColorRole::success, QStringLiteral("Notifications Enabled")};
    case 1: return {QString::fromLatin1("xmark.circle.fill"_symbol), ColorRole::error, QStringLiteral("Notifications Disabled")};
    case 3: return {QString::fromLatin1("clock.fill"_symbol), ColorRole::warning, QStringLiteral("Provisional")};
    default:
        return {QString::fromLatin1("questionmark.circle.fill"_symbol), ColorRole::secondaryText, QStringLiteral("Not Configured")};
    }
}

std::vector<NotificationSection> notificationSections(bool isLoading, int authorizationStatus) {
    // Must come before the switch: the page's status starts at 0, so without this test it would
    // offer "Enable Notifications" before the service has answered.
    if (isLoading) {
        return {};
    }
    switch (authorizationStatus) {
    case 0: return {NotificationSection::request};
    case 1: return {NotificationSection::denied};
    case 2: return {NotificationSection::preferences};
    // The order of the list is the order on screen: the quiet delivery note stands above the
    // preferences.
    case 3: return {NotificationSection::quietDelivery, NotificationSection::preferences};
    // Status 4 and unknown values give no sections, which leaves the page with its status row
    // alone.
    default: return {};
    }
}

// The member pointer picks which of the delivery settings to read, so one function serves sound,
// badge and alert. Missing settings, 0 (not supported) and 1 (disabled) all read "Disabled": a
// desktop server with sound 2 and badge 0 gives "Enabled" for sound and "Disabled" for badge.
QString deliveryText(const std::optional<NotificationCenterSettings>& settings, int NotificationCenterSettings::*setting) {
    return settings && (*settings).*setting == 2 ? QObject::tr("Enabled") : QObject::tr("Disabled");
}

QUrl notificationSettingsURL() { return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.Notifications")); }

NotificationSettingsPage::NotificationSettingsPage(QWidget* parent)
    : NotificationSettingsPage(NotificationCenter::desktop(), parent) {}

// Builds the parts that stay for the page's lifetime: the status text, its row and the container
// for the sections. The container is separate so that rebuild can empty it without touching the
// status row. No read starts here; until the first show the page has status 0 and is loading, so
// the closing rebuild adds no sections.
NotificationSettingsPage::NotificationSettingsPage(std::shared_ptr<NotificationCenter> center, QWidget* parent)
    : QWidget(parent), m_center(std::move(center)) {
    setObjectName(QStringLiteral("notificationSettingsPage"));
    auto* form = makeLaidOutPageForm(this);
    auto* status = new SettingsSection(tr("Status"), form);
    const auto look = notificationStatusLook(m_authorizationStatus);
    m_statusText = new SettingsText(look.text, FontRole::body, ColorRole::primaryText, status);
    m_statusText->setObjectName(QStringLiteral("notificationStatus"));
    status->addRow(symbolRow(look.symbol, look.color, m_statusText, status, &m_statusSymbol));
    form->addRow(status);
    m_sections = new QWidget(form);
    m_sectionsLayout = new QVBoxLayout(m_sections);
    m_sectionsLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionsLayout->setSpacing(20);
    form->addRow(m_sections);
    rebuild();
}

void NotificationSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadNotificationStatus();
}

// Passing `this` as the context drops the result if the page is destroyed before the read ends.
// The loading flag is not raised again, so a repeated read leaves the present sections in place
// until its result arrives.
void NotificationSettingsPage::loadNotificationStatus() {
    QCoro::connect(readSettings(m_center), this,
                   [this](const NotificationCenterSettings& settings) { applySettings(settings); });
}

// Stores everything before calling rebuild, which reads the status, the loading flag and the
// settings from the members. The signal comes last, so a listener finds both the values and the
// widgets up to date.
void NotificationSettingsPage::applySettings(const NotificationCenterSettings& settings) {
    m_settings = settings;
    m_authorizationStatus = settings.authorizationStatus;
    m_isLoading = false;
    rebuild();
    Q_EMIT loaded();
}

// The granted flag is not used. An error is printed, and the status is read again in either case,
// so a refusal or a failed request also ends in a page that matches the service.
void NotificationSettingsPage::requestNotificationPermission() {
    QCoro::connect(askPermission(m_center), this, [this](const NotificationCenter::Answer& answer) {
        if (answer.error) {
            std::fputs(("Notification authorization error: " + answer.error->toStdString() + "\n").c_str(), stdout);
            std::fflush(stdout);
        }
        loadNotificationStatus();
    });
}

void NotificationSettingsPage::openSystemNotificationSettings() {
    const QUrl url = notificationSettingsURL();
    if (url.isValid()) {
        SystemServices::shared().open(url);
    }
}

// Throws away what depends on the status and builds it anew from the members, so it can run any
// number of times and needs no comparison with the previous state.
void NotificationSettingsPage::rebuild() {
    const auto look = notificationStatusLook(m_authorizationStatus);
    m_statusText->setText(look.text);
    // Only schedules the deletion. The old symbol stays valid for the rest of this method, which
    // still needs it to find its place in the layout and to hide it.
    m_statusSymbol->deleteLater();
    auto* row = m_statusText->parentWidget();
    auto* replacement = new SettingsSymbol(look.symbol, 16, look.color, row);
    replacement->setObjectName(QStringLiteral("notificationStatusSymbol.") + look.symbol);
    static_cast<QHBoxLayout*>(row->layout())->replaceWidget(m_statusSymbol, replacement);
    // The old symbol remains a child of the row until the event loop deletes it; unless hidden, it
    // could be painted beside its replacement.
    m_statusSymbol->hide();
    m_statusSymbol = replacement;

    // Taking index 0 until nothing is left empties the layout whatever its length. The layout
    // gives up only the item, while the widget is still a child of the container, so the two are
    // released separately: the item at once, the widget hidden now and deleted from the event
    // loop.
    while (auto* item = m_sectionsLayout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    for (const auto section : notificationSections(m_isLoading, m_authorizationStatus)) {
        switch (section) {
        case NotificationSection::request: {
            auto* box = new SettingsSection(std::nullopt, m_sections);
            auto* button = pageButton(tr("Enable Notifications"), QString::fromLatin1("bell.badge"_symbol), box);
            button->setObjectName(QStringLiteral("enableNotifications"));
            connect(button, &QPushButton::clicked, this, [this] { requestNotificationPermission(); });
            auto* holder = new QWidget(box);
            auto* line = new QHBoxLayout(holder);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(button);
            // The stretch takes up the spare width, so the button keeps its own size on the
            // leading side.
            line->addStretch(1);
            box->addRow(paddedRow(holder, box));
            m_sectionsLayout->addWidget(box);
            break;
        }
        case NotificationSection::denied: {
            auto* box = new SettingsSection(std::nullopt, m_sections);
            box->addRow(paddedRow(noteText(tr("Notifications are disabled in System Settings. You can re-enable them "
                                              "from the system notification preferences."),
                                           ColorRole::secondaryText, box),
                                  box));
            auto* button = pageButton(tr("Open Settings"), QString::fromLatin1("gear"_symbol), box);
            button->setObjectName(QStringLiteral("openNotificationSettings"));
            connect(button, &QPushButton::clicked, this, [this] { openSystemNotificationSettings(); });
            auto* holder = new QWidget(box);
            auto* line = new QHBoxLayout(holder);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(button);
            line->addStretch(1);
            box->addRow(paddedRow(holder, box));
            m_sectionsLayout->addWidget(box);
            break;
        }
        case NotificationSection::quietDelivery: {
            auto* box = new SettingsSection(std::nullopt, m_sections);
            auto* note = noteText(tr("Notifications are delivered quietly. Interact with a notification to keep "
                                     "receiving them prominently."),
                                  ColorRole::secondaryText, box);
            box->addRow(symbolRow(QString::fromLatin1("clock"_symbol), ColorRole::warning, note, box));
            box->setObjectName(QStringLiteral("quietDelivery"));
            m_sectionsLayout->addWidget(box);
            break;
        }
        case NotificationSection::preferences: {
            auto* box = new SettingsSection(tr("Notification Preferences"), m_sections);
            box->setObjectName(QStringLiteral("notificationPreferences"));
            // Pairs each label with the member it shows, so a further delivery setting needs just
            // one more entry. With sound 1, badge 0 and alert 2 the rows read Disabled, Disabled,
            // Enabled.
            const std::pair<QString, int NotificationCenterSettings::*> rows[] = {
                {tr("Sound"), &NotificationCenterSettings::soundSetting},
                {tr("Badge"), &NotificationCenterSettings::badgeSetting},
                {tr("Alert"), &NotificationCenterSettings::alertSetting},
            };
            for (const auto& [label, setting] : rows) {
                auto* value = new SettingsText(deliveryText(m_settings, setting), FontRole::caption,
                                               ColorRole::secondaryText, box);
                value->setObjectName(QStringLiteral("delivery.") + label);
                box->addRow(labelledRow(label, value, box));
            }
            m_sectionsLayout->addWidget(box);
            // Added to the outer layout and not to the box, so the note stands below the section.
            // The clearing loop above removes it like any section.
            m_sectionsLayout->addWidget(
                noteText(tr("To change these settings, visit System Settings > Notifications."), ColorRole::tertiaryText,
                         m_sections));
            break;
        }
        }
    }
}

} // namespace SettingsKit

#include "moc_NotificationSettingsPage.cpp"
