/*
 * Builds new key records and derives the masked text from a key's length.
 */
#include "PeloxAuth/APIKey.h"

namespace PeloxAuth {

APIKey APIKey::make(APIKeyService service, QString key, bool isEnabled, Clock::Instant now) {
    APIKey record;
    record.id = QUuid::createUuid();
    record.service = service;
    record.key = std::move(key);
    record.isEnabled = isEnabled;
    record.createdAt = now;
    record.updatedAt = now;
    return record;
}

QString APIKey::maskedKey() const {
    if (key.isEmpty()) {
        return QStringLiteral("Not set");
    }
    // Nine characters is the shortest key shown in part: "abcdefghi" becomes "abcd...fghi".
    if (key.size() <= 8) {
        return QString(key.size(), QChar(0x2022));
    }
    return key.left(4) + QStringLiteral("...") + key.right(4);
}

} // namespace PeloxAuth
