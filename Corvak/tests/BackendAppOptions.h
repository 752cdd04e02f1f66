// The options of an app whose back end is the fake one on loopback: sign-in,
// profiles and realtime against `fake`, keys and tokens in `store`, time from
// `clock`, and Robinhood's archive under `robinhoodFolder`. `extra` adds to or
// replaces entries of the property list.
#pragma once

#include "Corvak/Account/BackendSession.h"
#include "Corvak/Shell/CorvakApp.h"

#include "platform/Backend/Realtime.h"
#include "platform/Clock/TimeSource.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace CorvakTests {

inline Corvak::CorvakApp::Options backendAppOptions(Testing::FakeBackend& fake,
                                                    const std::shared_ptr<OAuth::MemorySecretStore>& store,
                                                    const Clock::TimeSource& clock, const QString& robinhoodFolder,
                                                    const QJsonObject& extra = {}) {
    QJsonObject list{{"EnableSupabase", "YES"},
                     {"SUPABASE_URL", fake.url().toString()},
                     {"SUPABASE_ANON_KEY", fake.anonKey()},
                     {"CFBundleIdentifier", "com.corvak.tests"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        list.insert(it.key(), it.value());
    }
    Corvak::CorvakApp::Options options;
    options.testHost = false;
    options.propertyList = AppInfo::PropertyList(list, {});
    Corvak::BackendSession::Options session;
    session.secretStore = store;
    session.clock = &clock;
    Backend::RealtimeOptions realtime;
    realtime.url = fake.realtimeUrl();
    session.realtime = realtime;
    options.backendFactory = Corvak::BackendSession::factory(session);
    options.robinhood.secrets = store;
    options.robinhood.clock = &clock;
    options.robinhood.archiveFolder = robinhoodFolder.toStdString();
    return options;
}

} // namespace CorvakTests
