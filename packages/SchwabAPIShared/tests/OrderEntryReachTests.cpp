// The product never places, changes or cancels an order. The trader client
// has the order-entry operations so that it is complete, but nothing outside
// its own package may call them: this test reads every source file of the
// tree and fails naming each file outside packages/trader-api that does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(OrderEntryReachTests, NothingOutsideTheTraderClientCallsAnOrderEntryOperation) {
    const fs::path root(CORVAK_SOURCE_ROOT);
    ASSERT_TRUE(fs::is_directory(root / "packages" / "trader-api"));
    // Spelled in pieces so that this file does not name them itself.
    const std::string order = "Order";
    const std::regex call("\\b(place" + order + "|replace" + order + "|cancel" + order + "|preview" + order +
                          ")\\b");
    const fs::path traderClient = root / "packages" / "trader-api";

    std::vector<std::string> offenders;
    std::size_t scanned = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (it->is_directory()) {
            if (name.starts_with(".") || name.starts_with("build") || path == traderClient) {
                it.disable_recursion_pending();
            }
            continue;
        }
        const std::string extension = path.extension().string();
        if (extension != ".h" && extension != ".cpp" && extension != ".hpp" && extension != ".cc") {
            continue;
        }
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        ++scanned;
        if (std::regex_search(text.str(), call)) {
            offenders.push_back(fs::relative(path, root).string());
        }
    }
    EXPECT_GT(scanned, 50u) << "the source tree was not found";
    EXPECT_TRUE(offenders.empty()) << "order entry reached from: " << ::testing::PrintToString(offenders);
}

} // namespace
