#include "SettingsKit/SystemPages/AppNotificationPreferencesPage.h"

#include "PeloxDesignSystem/DisplayFormat.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/SystemPages/PageParts.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using S = NotificationSettings;

const std::vector<NotificationPreferenceSection>& notificationPreferenceSections() {
    // Only what the app sends: the reminder to reconnect Schwab. The
    // document's switches for senders it does not have (App Store Connect,
    // subscriptions, feedback, tasks, e-mail) are kept as stored but not shown.
    static const std::vector<NotificationPreferenceSection> sections{
        {QStringLiteral("General"), {},
         QStringLiteral("Corvak's one notification is the reminder to reconnect Schwab, in the app and on the desktop. "
                        "It sends no e-mail, and no App Store Connect, subscription, feedback or task notifications."),
         {{QStringLiteral("Push Notifications"), &S::pushEnabled, false},
          {QStringLiteral("Sound"), &S::soundEnabled, false}}},
        {QStringLiteral("Quiet Hours"), QString::fromLatin1("moon.fill"_symbol),
         QStringLiteral("Pause all notifications during these hours: one that comes due then is shown when they end."),
         {{QStringLiteral("Quiet Hours"), &S::quietHoursEnabled, true}}},
    };
    return sections;
}

QTime quietHoursTime(Clock::Instant instant) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    const QTime time = QDateTime::fromMSecsSinceEpoch(ms).time();
    return QTime(time.hour(), time.minute());
}

Clock::Instant withQuietHoursTime(Clock::Instant instant, QTime time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    const QDateTime moved(QDateTime::fromMSecsSinceEpoch(ms).date(), QTime(time.hour(), time.minute()));
    return Clock::Instant{std::chrono::duration_cast<Clock::Duration>(std::chrono::milliseconds(moved.toMSecsSinceEpoch()))};
}

namespace {

QWidget* sectionHeader(const NotificationPreferenceSection& section, QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new SettingsSymbol(section.symbol, 16, ColorRole::primaryText, header));
    auto* text = new SettingsText(section.header, FontRole::headline, ColorRole::primaryText, header);
    text->setWeight(QFont::DemiBold);
    layout->addWidget(text);
    layout->addStretch(1);
    return header;
}

QString fieldName(const QString& label) {
    QString name = label;
    name.remove(QLatin1Char(' '));
    return name;
}

} // namespace

AppNotificationPreferencesPage::AppNotificationPreferencesPage(QWidget* parent)
    : AppNotificationPreferencesPage(Settings::shared(), parent) {}

AppNotificationPreferencesPage::AppNotificationPreferencesPage(Settings& store, QWidget* parent)
    : QWidget(parent), m_store(&store) {
    setObjectName(QStringLiteral("appNotificationPreferencesPage"));
    auto* form = makeLaidOutPageForm(this);
    for (const auto& section : notificationPreferenceSections()) {
        auto* group = new QWidget(form);
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(0, 0, 0, 0);
        groupLayout->setSpacing(6);
        SettingsSection* box = nullptr;
        if (section.symbol.isEmpty()) {
            box = new SettingsSection(tr(section.header.toUtf8().constData()), group);
        } else {
            groupLayout->addWidget(sectionHeader(section, group));
            box = new SettingsSection(std::nullopt, group);
        }
        for (const auto& entry : section.switches) {
            const auto member = entry.field;
            auto field = settingsField(store, [member](SettingsData& d) -> bool& { return d.notifications.*member; });
            const QString label = tr(entry.label.toUtf8().constData());
            auto* toggle = boundSwitch(field, fieldName(entry.label), label, box);
            m_switches.emplace_back(toggle, entry.followsPush);
            box->addRow(labelledRow(label, toggle, box));
        }
        if (section.switches.front().field == &S::quietHoursEnabled) {
            m_times = new QWidget(box);
            m_times->setObjectName(QStringLiteral("quietHoursTimes"));
            auto* times = new QVBoxLayout(m_times);
            times->setContentsMargins(0, 0, 0, 0);
            times->setSpacing(0);
            const auto picker = [&](const QString& label, const QString& name, Clock::Instant NotificationSettings::*member) {
                auto* edit = new QTimeEdit(m_times);
                edit->setObjectName(name);
                edit->setDisplayFormat(PeloxDesignSystem::DisplayFormat::timePattern());
                edit->setAccessibleName(label);
                connect(edit, &QTimeEdit::timeChanged, this, [this, member](QTime time) {
                    m_store->update([&](SettingsData& d) {
                        d.notifications.*member = withQuietHoursTime(d.notifications.*member, time);
                    });
                });
                times->addWidget(labelledRow(label, edit, m_times));
                return edit;
            };
            m_start = picker(tr("Start Time"), QStringLiteral("quietHoursStart"), &S::quietHoursStart);
            m_end = picker(tr("End Time"), QStringLiteral("quietHoursEnd"), &S::quietHoursEnd);
            box->addRow(m_times);
        }
        groupLayout->addWidget(box);
        if (!section.footer.isEmpty()) {
            groupLayout->addWidget(noteText(tr(section.footer.toUtf8().constData()), ColorRole::tertiaryText, group));
        }
        form->addRow(group);
    }
    connect(&store, &Settings::preferencesChanged, this, [this] { refresh(); });
    refresh();
}

void AppNotificationPreferencesPage::refresh() {
    const auto& notifications = m_store->preferences().notifications;
    for (const auto& [toggle, followsPush] : m_switches) {
        if (followsPush) {
            toggle->setEnabled(notifications.pushEnabled);
        }
    }
    m_times->setVisible(notifications.quietHoursEnabled);
    const QSignalBlocker quietStart(m_start);
    const QSignalBlocker quietEnd(m_end);
    m_start->setTime(quietHoursTime(notifications.quietHoursStart));
    m_end->setTime(quietHoursTime(notifications.quietHoursEnd));
}

} // namespace SettingsKit

#include "moc_AppNotificationPreferencesPage.cpp"
