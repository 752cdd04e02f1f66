#include "AlgorithmStudioKit/StudioFormatting.h"

#include "platform/Coding/NumberText.h"

#include <cctype>
#include <cmath>

namespace AlgorithmStudioKit {

namespace {

// The nearest integer when the value lies strictly within 0.0001 of it (one
// beyond a 64-bit integer printed without decimals); otherwise the value with
// `decimals` decimals.
std::string integralOrFixed(double value, int decimals) {
    if (std::isfinite(value)) {
        const double nearest = std::round(value);
        if (std::fabs(value - nearest) < 0.0001) {
            if (std::fabs(nearest) < 9.2e18) {
                const auto integral = static_cast<long long>(nearest);
                return std::to_string(integral == 0 ? 0LL : integral);
            }
            return Coding::fixedText(nearest, 0);
        }
    }
    return Coding::fixedText(value, decimals);
}

} // namespace

std::string formatMetricNumber(double value) {
    return integralOrFixed(value, 4);
}

std::string formatSignedMetricNumber(double value) {
    return (value > 0 ? "+" : "") + integralOrFixed(value, 3);
}

std::string metricDisplayName(std::string_view key) {
    std::string name;
    bool wordStart = true;
    for (char character : key) {
        if (character == '_' || character == '-') character = ' ';
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            name.push_back(' ');
            wordStart = true;
        } else {
            name.push_back(static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte)));
            wordStart = false;
        }
    }
    return name;
}

double winRateFraction(double rate) {
    return rate > 1 ? rate / 100 : rate;
}

double winRatePercent(double rate) {
    return rate > 1 ? rate : rate * 100;
}

std::string formatWinRate(double rate) {
    return Coding::fixedText(winRatePercent(rate), 1) + "%";
}

std::string fileCountText(std::size_t count) {
    return count == 1 ? std::string("1 file") : std::to_string(count) + " files";
}

std::vector<std::size_t> thinnedPositions(std::size_t count, std::size_t limit) {
    std::vector<std::size_t> positions;
    const std::size_t step = count <= limit || limit == 0 ? 1 : count / limit;
    for (std::size_t position = 0; position < count; position += step) positions.push_back(position);
    return positions;
}

} // namespace AlgorithmStudioKit
