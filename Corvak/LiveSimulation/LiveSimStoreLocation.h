// The process's one "livesim" session store: opened on first use at the
// store folder's "livesim.store" (CorvakStorage), and the outcome, the store
// or the sentence of why it could not be opened, kept for the life of the
// process. Every later reader gets the same outcome; nothing retries.
#pragma once

#include "LiveSimKit/store/LiveSimRecordStore.h"

#include <tl/expected.hpp>

#include <memory>
#include <string>

namespace Corvak {

const tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string>& liveSimStoreLocation();

} // namespace Corvak
