// Which records a fetch, count or bulk delete takes, and in what order,
// written against the record type's own members:
//
//     using ObjectStore::key;
//     auto descriptor = ObjectStore::FetchDescriptor<SimEventRecord>()
//         .where(key(&SimEventRecord::sessionID) == sessionId && key(&SimEventRecord::seq) >= 10)
//         .sortedBy(&SimEventRecord::seq)
//         .limit(50);
//
// Comparisons: ==, !=, <, <=, >, >= against a value of the member's type (for
// an optional member, of the type inside; == std::nullopt and != std::nullopt
// test absence), in(values), and contains(text) on text members. Combine with
// &&, || and !. Dates compare as instants, UUIDs and texts by their bytes,
// Booleans as 0 and 1. != also takes records whose member is absent. Nested
// (JSON) members cannot be compared.
//
// Sorting is by one or more members, forward or reverse; ties fall back to the
// order of insertion. SortComparison::localizedStandard orders texts ignoring
// case and comparing runs of digits by their value ("item 9" before "item 10").
//
// A member the record type does not declare to the store makes the fetch
// fail with invalidRequest.
#pragma once

#include "platform/ObjectStore/Column.h"
#include "platform/ObjectStore/EntityDescription.h"
#include "platform/ObjectStore/Link.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace ObjectStore {

namespace detail {

struct PredicateNode {
    enum class Kind { always, comparison, isNull, isNotNull, in, contains, conjunction, disjunction, negation, invalid };
    enum class Operator { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

    Kind kind = Kind::always;
    Operator op = Operator::equal;
    std::string column;
    std::vector<SqlValue> values;
    std::vector<std::shared_ptr<const PredicateNode>> children;
    std::string problem; // for invalid
    // A comparison with a link to a record object: its row is read when the
    // query runs, so a record inserted in the same context can be compared.
    std::weak_ptr<ManagedObject> linkTarget;
};

template <typename T, typename M>
std::string columnForMember(M T::*member, std::string& problem) {
    const EntityDescription& entity = T::storeEntity();
    const auto* base = static_cast<const T*>(entity.defaultRecord());
    const auto* address = reinterpret_cast<const char*>(&(base->*member));
    const auto offset = static_cast<std::size_t>(address - reinterpret_cast<const char*>(base));
    const auto field = entity.fieldForMember(offset, std::type_index(typeid(M)));
    if (!field) {
        problem = "The record type " + entity.name() + " has no stored field for the member used in this request.";
        return {};
    }
    return entity.fields()[*field].name;
}

template <typename M>
struct ComparedType {
    using Type = M;
};
template <typename M>
struct ComparedType<std::optional<M>> {
    using Type = M;
};

} // namespace detail

template <typename T>
class Predicate {
public:
    // Takes every record.
    Predicate() = default;
    explicit Predicate(std::shared_ptr<const detail::PredicateNode> node) : m_node(std::move(node)) {}

    const std::shared_ptr<const detail::PredicateNode>& node() const { return m_node; }
    bool takesEverything() const { return !m_node || m_node->kind == detail::PredicateNode::Kind::always; }

    friend Predicate operator&&(const Predicate& a, const Predicate& b) {
        return combine(detail::PredicateNode::Kind::conjunction, a, b);
    }
    friend Predicate operator||(const Predicate& a, const Predicate& b) {
        return combine(detail::PredicateNode::Kind::disjunction, a, b);
    }
    friend Predicate operator!(const Predicate& a) {
        auto node = std::make_shared<detail::PredicateNode>();
        node->kind = detail::PredicateNode::Kind::negation;
        node->children.push_back(a.m_node ? a.m_node : std::make_shared<detail::PredicateNode>());
        return Predicate(std::move(node));
    }

private:
    static Predicate combine(detail::PredicateNode::Kind kind, const Predicate& a, const Predicate& b) {
        auto node = std::make_shared<detail::PredicateNode>();
        node->kind = kind;
        node->children.push_back(a.m_node ? a.m_node : std::make_shared<detail::PredicateNode>());
        node->children.push_back(b.m_node ? b.m_node : std::make_shared<detail::PredicateNode>());
        return Predicate(std::move(node));
    }

    std::shared_ptr<const detail::PredicateNode> m_node;
};

// A stored member of T, to compare in a predicate.
template <typename T, typename M>
class KeyPath {
public:
    using Compared = typename detail::ComparedType<M>::Type;
    using Op = detail::PredicateNode::Operator;

    explicit KeyPath(M T::*member) : m_column(detail::columnForMember(member, m_problem)) {}

    const std::string& column() const { return m_column; }

    Predicate<T> compare(Op op, const Compared& value) const {
        auto node = start(detail::PredicateNode::Kind::comparison);
        node->op = op;
        addValue(*node, value);
        return Predicate<T>(std::move(node));
    }
    Predicate<T> in(const std::vector<Compared>& values) const {
        auto node = start(detail::PredicateNode::Kind::in);
        for (const Compared& value : values) {
            addValue(*node, value);
        }
        return Predicate<T>(std::move(node));
    }
    Predicate<T> contains(const std::string& text) const
        requires std::is_same_v<Compared, std::string>
    {
        auto node = start(detail::PredicateNode::Kind::contains);
        node->values.emplace_back(text);
        return Predicate<T>(std::move(node));
    }

    friend Predicate<T> operator==(const KeyPath& key, const Compared& value) { return key.compare(Op::equal, value); }
    friend Predicate<T> operator!=(const KeyPath& key, const Compared& value) { return key.compare(Op::notEqual, value); }
    friend Predicate<T> operator<(const KeyPath& key, const Compared& value) { return key.compare(Op::less, value); }
    friend Predicate<T> operator<=(const KeyPath& key, const Compared& value) {
        return key.compare(Op::lessOrEqual, value);
    }
    friend Predicate<T> operator>(const KeyPath& key, const Compared& value) { return key.compare(Op::greater, value); }
    friend Predicate<T> operator>=(const KeyPath& key, const Compared& value) {
        return key.compare(Op::greaterOrEqual, value);
    }
    friend Predicate<T> operator==(const KeyPath& key, std::nullopt_t) {
        return Predicate<T>(key.start(detail::PredicateNode::Kind::isNull));
    }
    friend Predicate<T> operator!=(const KeyPath& key, std::nullopt_t) {
        return Predicate<T>(key.start(detail::PredicateNode::Kind::isNotNull));
    }

private:
    std::shared_ptr<detail::PredicateNode> start(detail::PredicateNode::Kind kind) const {
        auto node = std::make_shared<detail::PredicateNode>();
        if (!m_problem.empty()) {
            node->kind = detail::PredicateNode::Kind::invalid;
            node->problem = m_problem;
            return node;
        }
        node->kind = kind;
        node->column = m_column;
        return node;
    }
    void addValue(detail::PredicateNode& node, const Compared& value) const {
        if (node.kind == detail::PredicateNode::Kind::invalid) {
            return;
        }
        if constexpr (IsLink<Compared>::value) {
            if (const auto target = value.targetObject()) {
                node.linkTarget = target;
                node.values.emplace_back(std::int64_t{0});
                return;
            }
        }
        SqlValueSink sink;
        std::string error;
        if (!Column<Compared>::write(sink, value, error)) {
            node.kind = detail::PredicateNode::Kind::invalid;
            node.problem = "A value in this request cannot be compared with " + m_column + ": " + error + ".";
            return;
        }
        node.values.push_back(std::move(sink.value));
    }

    std::string m_problem;
    std::string m_column;
};

template <typename T, typename M>
KeyPath<T, M> key(M T::*member) {
    return KeyPath<T, M>(member);
}

enum class SortOrder { forward, reverse };
enum class SortComparison { binary, localizedStandard };

struct SortDescriptor {
    std::string column;
    SortOrder order = SortOrder::forward;
    SortComparison comparison = SortComparison::binary;
    std::string problem;
};

template <typename T>
struct FetchDescriptor {
    Predicate<T> predicate;
    std::vector<SortDescriptor> sortDescriptors;
    std::optional<std::int64_t> fetchLimit;
    std::int64_t fetchOffset = 0;

    FetchDescriptor& where(Predicate<T> condition) {
        predicate = std::move(condition);
        return *this;
    }
    template <typename M>
    FetchDescriptor& sortedBy(M T::*member, SortOrder order = SortOrder::forward,
                              SortComparison comparison = SortComparison::binary) {
        SortDescriptor sort;
        sort.column = detail::columnForMember(member, sort.problem);
        sort.order = order;
        sort.comparison = comparison;
        sortDescriptors.push_back(std::move(sort));
        return *this;
    }
    FetchDescriptor& limit(std::int64_t count) {
        fetchLimit = count;
        return *this;
    }
    FetchDescriptor& offset(std::int64_t count) {
        fetchOffset = count;
        return *this;
    }
};

} // namespace ObjectStore
