// The label and notes the user gave a saved straddle run, kept beside the run
// record (StraddleBacktestRun) and joined to it by the run's id, so the run's
// own stored form stays as it was.
#pragma once

#include "platform/ObjectStore/Uuid.h"

#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct StraddleRunNote {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    ObjectStore::Uuid runID;
    std::string label;
    std::string notes;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
