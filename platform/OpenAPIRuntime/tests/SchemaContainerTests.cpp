// The schema containers the generated clients build on: all-of parts that
// share one JSON object, and records kept in a copy-on-write storage.
#include "platform/OpenAPIRuntime/AllOf.h"
#include "platform/OpenAPIRuntime/CopyOnWriteBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The fields of both parts are optional because each part decodes from the whole object and must
// accept one that lacks its own keys.
struct Base {
    std::optional<std::string> type;
    std::optional<std::string> name;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("type", &Base::type), Coding::field("name", &Base::name));
};
struct Extra {
    std::optional<double> balance;
    static constexpr auto codingFields = Coding::fields(Coding::field("balance", &Extra::balance));
};
// The parts are reached as value1 and value2, in the order of the template arguments, so swapping
// Base and Extra would change what each name refers to.
struct Account : OpenAPIRuntime::AllOf<Base, Extra> {};

// Node must be declared ahead because NodeStorage holds a vector of it, while Node's own base is
// built on NodeStorage.
struct Node;
struct NodeStorage {
    std::optional<std::int64_t> id;
    std::optional<std::vector<Node>> children;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &NodeStorage::id), Coding::field("children", &NodeStorage::children));
};
struct Node : OpenAPIRuntime::CopyOnWriteBox<NodeStorage> {};

TEST(SchemaContainerTests, AllOfPartsReadAndWriteOneObject) {
    // "other" belongs to neither part: decoding ignores it and the encoding below no longer has
    // it.
    const auto account = Coding::decode<Account>(R"({"type":"CASH","balance":5,"other":1})");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->value1.type, "CASH");
    EXPECT_EQ(account->value2.balance, 5.0);
    EXPECT_EQ(Coding::encode(*account).value(), R"({"type":"CASH","balance":5})");
    EXPECT_EQ(Coding::encode(Account{}).value(), "{}");
    // A failure in one part fails the whole decode, even though the other part would accept the
    // object.
    EXPECT_FALSE(Coding::decode<Account>(R"({"balance":"five"})").has_value());
    // Equality looks at decoded values, so key order and 5 against 5.0 make no difference.
    EXPECT_TRUE(*account == Coding::decode<Account>(R"({"balance":5.0,"type":"CASH"})").value());
    EXPECT_FALSE(*account == Account{});
}

TEST(SchemaContainerTests, CopiesShareStorageUntilOneIsChanged) {
    Node original = Coding::decode<Node>(R"({"id":1,"children":[{"id":2,"children":[{"id":3}]}]})").value();
    Node copy = original;
    EXPECT_TRUE(copy.sharesStorageWith(original));
    EXPECT_EQ(copy->children->at(0)->children->at(0)->id, 3);

    // Asking for mutable storage while it is shared gives `copy` a storage of its own, so the 10
    // does not reach `original`.
    copy.mutableStorage().id = 10;
    EXPECT_FALSE(copy.sharesStorageWith(original));
    EXPECT_EQ(original->id, 1);
    EXPECT_EQ(copy->id, 10);
    EXPECT_FALSE(copy == original);

    // The only holder changes in place.
    const NodeStorage* before = &copy.storage();
    // The earlier change already separated `copy`, so no further duplicate is needed and the
    // address stays the same.
    copy.mutableStorage().children.reset();
    EXPECT_EQ(&copy.storage(), before);
    EXPECT_EQ(Coding::encode(copy).value(), R"({"id":10})");

    const Node fresh;
    EXPECT_EQ(Coding::encode(fresh).value(), "{}");
    EXPECT_TRUE(fresh == Node{});
    EXPECT_EQ(Coding::hashValue(original), Coding::hashValue(Node(original)));
}

} // namespace
