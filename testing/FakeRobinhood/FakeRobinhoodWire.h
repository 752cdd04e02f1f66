// What the fake Robinhood's sources share (FakeRobinhood.cpp, the agent
// endpoint; FakeRobinhoodOAuth.cpp, the OAuth endpoints). Only those files
// include this.
#pragma once

#include "platform/Coding/Json.h"

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

namespace Testing::FakeRobinhoodWire {

using Json = Coding::Json;

inline QByteArray jsonBytes(const Json& json) {
    return QByteArray::fromStdString(json.dump());
}

inline QString formValue(const QUrlQuery& form, const QString& key) {
    return form.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace Testing::FakeRobinhoodWire
