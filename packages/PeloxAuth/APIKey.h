// One API key record: the service, the key text exactly as entered, whether it
// is switched on, and when it was made and last changed. Records are equal
// when their ids are; the other fields play no part. maskedKey is what views
// show instead of the key.
#pragma once

#include "PeloxAuth/APIKeyService.h"
#include "platform/Clock/Instant.h"

#include <QString>
#include <QUuid>

namespace PeloxAuth {

struct APIKey {
    QUuid id;
    APIKeyService service = APIKeyService::github;
    QString key;
    bool isEnabled = true;
    Clock::Instant createdAt{};
    Clock::Instant updatedAt{};

    // A new record with a fresh id and both times `now`.
    static APIKey make(APIKeyService service, QString key, bool isEnabled, Clock::Instant now);

    bool operator==(const APIKey& other) const { return id == other.id; }

    // "Not set" when empty; a bullet per character up to eight; else the first
    // four characters, "..." and the last four.
    QString maskedKey() const;
};

} // namespace PeloxAuth
