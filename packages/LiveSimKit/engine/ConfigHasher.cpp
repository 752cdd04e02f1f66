#include "LiveSimKit/engine/ConfigHasher.h"

#include "LiveSimKit/engine/Sha256.h"
#include "platform/Coding/Encoder.h"
#include "signals/signal/Uuid.h"

#include <algorithm>
#include <cctype>

namespace LiveSimKit::ConfigHasher {

namespace {

std::string randomFallback() {
    auto text = SignalKit::RandomUuidSource::shared()->next().toString();
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

} // namespace

std::string hash(const SignalKit::StrategyConfig& config) {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    Coding::WriteOptions write;
    write.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    write.escapeSlashes = false;
    write.pretty = false;
    const auto text = Coding::encode(config, options, write);
    if (!text) {
        return randomFallback();
    }
    return sha256Hex(*text);
}

std::string shortHash(const SignalKit::StrategyConfig& config) {
    return hash(config).substr(0, 8);
}

bool isEquivalent(const SignalKit::StrategyConfig& a, const SignalKit::StrategyConfig& b) {
    return hash(a) == hash(b);
}

} // namespace LiveSimKit::ConfigHasher
