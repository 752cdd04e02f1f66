// "in" lists and media paths: chunks, quoting and the parts a path refuses.
#include "QATestingKit/QARequestText.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;

// Checks the text pieces that go into requests: id lists cut into chunks, quoted value lists, and
// object paths for media. Chunking must lose nothing and keep the order, which is why the chunks
// are joined again and compared with the input. Paths are built from user, run, item and file
// name, and a part that could change the folder is either encoded or refused.
TEST(QARequestText, InListsAreChunkedByAHundredAndQuoteEveryValue) {
    struct Case {
        std::size_t ids;
        std::vector<std::size_t> sizes;
    };
    // No ids give no chunk at all, not one empty chunk. 100 ids still fit in one, and 101 give 100
    // and 1.
    const Case cases[] = {{0, {}}, {1, {1}}, {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}};
    for (const auto& c : cases) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < c.ids; ++i) {
            ids.push_back(std::to_string(i));
        }
        const auto chunks = chunked(ids);
        std::vector<std::size_t> sizes;
        std::vector<std::string> joined;
        for (const auto& chunk : chunks) {
            sizes.push_back(chunk.size());
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(sizes, c.sizes) << c.ids;
        EXPECT_EQ(joined, ids) << c.ids;
    }
    EXPECT_EQ(quotedInList({"A", "B"}), R"(("A","B"))");
    // Quotes and backslashes inside a value get a backslash in front. The comma and the closing
    // bracket stay as they are, since the surrounding quotes keep them from ending the value or
    // the list.
    EXPECT_EQ(quotedInList({R"(x",y)", R"(a\b)", "c)d"}), R"(("x\",y","a\\b","c)d"))");
}

TEST(QARequestText, MediaPathsKeepItemIdsInOneComponentAndRefuseFolderNames) {
    const auto user = *ObjectStore::Uuid::fromString("0b8e5c1d-2f3a-4b5c-8d7e-9f0a1b2c3d4e");
    const auto run = *ObjectStore::Uuid::fromString("6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B");
    struct Case {
        std::string itemId;
        std::string fileName;
        std::optional<std::string> path;
    };
    const std::string folder = "0B8E5C1D-2F3A-4B5C-8D7E-9F0A1B2C3D4E/6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B/";
    // The slash in an item id becomes %2F, so "../.." turns into the single harmless component
    // "..%2F..". A bare ".." has nothing to encode and is refused. Encoding works on bytes: the
    // two bytes of é give %C3%A9.
    const Case cases[] = {
        {"home-loads", "F.jpg", folder + "home-loads/F.jpg"},
        {"a/b", "F.jpg", folder + "a%2Fb/F.jpg"},
        {"../..", "F.jpg", folder + "..%2F../F.jpg"},
        {"caf\xC3\xA9 item", "F.m4a", folder + "caf%C3%A9%20item/F.m4a"},
        {".", "F.jpg", std::nullopt},
        {"..", "F.jpg", std::nullopt},
        {"", "F.jpg", std::nullopt},
        {"x", "../F.jpg", std::nullopt},
        {"x", "..", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto path = mediaObjectPath(user, run, c.itemId, c.fileName);
        EXPECT_EQ(path ? std::optional<std::string>(*path) : std::nullopt, c.path) << c.itemId << " " << c.fileName;
    }
    EXPECT_EQ(*mediaFolder(user, run), folder);
    EXPECT_EQ(*mediaFolder(user, run, std::string("a/b")), folder + "a%2Fb/");
    EXPECT_FALSE(mediaFolder(user, run, std::string("..")));
}

} // namespace
