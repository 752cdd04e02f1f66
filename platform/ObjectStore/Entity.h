// Declares a record type to the store, once, next to the struct's definition:
//
//     struct BacktestRun {
//         ObjectStore::Uuid id = ObjectStore::Uuid::random();
//         std::string symbol;
//         Clock::Instant runDate = ObjectStore::recordTime();
//         std::optional<ObjectStore::Bytes> resultsData;
//         static const ObjectStore::EntityDescription& storeEntity();
//     };
//
//     const ObjectStore::EntityDescription& BacktestRun::storeEntity() {
//         static const auto entity = ObjectStore::Entity<BacktestRun>("BacktestRun")
//             .field("id", &BacktestRun::id)
//             .field("symbol", &BacktestRun::symbol)
//             .field("runDate", &BacktestRun::runDate, ObjectStore::indexed)
//             .field("resultsData", &BacktestRun::resultsData);
//         return entity;
//     }
//
// The struct's default member initialisers are the record's defaults: a new
// record starts with them, and a column added to an existing table by a
// migration gives existing rows the default record's value. Fields are stored
// in declaration order under their names; the table is named by the entity.
// index({...}) adds a compound index. A field of type Link<U> is a to-one
// relationship (Link.h); the target type declares the other side with
// inverse<T>(name, &T::link, rule), which says what deleting a target does to
// the records linking to it. The record type must be default-constructible
// and copyable.
#pragma once

#include "platform/ObjectStore/ColumnJson.h"
#include "platform/ObjectStore/EntityDescription.h"
#include "platform/ObjectStore/Ref.h"

#include <concepts>
#include <memory>
#include <utility>

namespace ObjectStore {

template <typename T>
class Entity final : public EntityDescription {
public:
    explicit Entity(std::string name) : EntityDescription(std::move(name)), m_default(std::make_unique<T>()) {}
    Entity(Entity&&) = default;

    template <typename M>
    Entity& field(std::string name, M T::*member, FieldOptions options = {}) & {
        FieldDescription description;
        description.name = std::move(name);
        description.columnType = Column<M>::type;
        description.nullable = Column<M>::nullable;
        description.options = options;
        SqlValueSink sink;
        std::string error;
        if (Column<M>::write(sink, (*m_default).*member, error)) {
            description.defaultValue = std::move(sink.value);
        }
        const auto* base = reinterpret_cast<const char*>(m_default.get());
        const auto* address = reinterpret_cast<const char*>(&((*m_default).*member));
        addField(std::move(description), static_cast<std::size_t>(address - base), std::type_index(typeid(M)));
        m_accessors.push_back(std::make_unique<MemberAccessor<M>>(member));
        return *this;
    }
    template <typename M>
    Entity&& field(std::string name, M T::*member, FieldOptions options = {}) && {
        return std::move(static_cast<Entity&>(*this).field(std::move(name), member, options));
    }

    Entity& index(std::vector<std::string> columns, bool isUnique = false) & {
        addIndex(std::move(columns), isUnique);
        return *this;
    }
    Entity&& index(std::vector<std::string> columns, bool isUnique = false) && {
        return std::move(static_cast<Entity&>(*this).index(std::move(columns), isUnique));
    }

    // The records of `Source` whose `link` points at records of this type.
    template <typename Source>
    Entity& inverse(std::string name, Link<T> Source::*link, DeleteRule rule = DeleteRule::nullify) & {
        // Resolved on first use: the source's description may not exist yet
        // while this one is being made.
        InverseRelationship relationship;
        relationship.name = std::move(name);
        relationship.source = [] () -> const EntityDescription& { return Source::storeEntity(); };
        relationship.column = [link] {
            const EntityDescription& source = Source::storeEntity();
            const auto* base = static_cast<const Source*>(source.defaultRecord());
            const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(base->*link)) -
                                                         reinterpret_cast<const char*>(base));
            const auto field = source.fieldForMember(offset, std::type_index(typeid(Link<T>)));
            return field ? source.fields()[*field].name : std::string();
        };
        relationship.rule = rule;
        addInverse(std::move(relationship));
        return *this;
    }
    template <typename Source>
    Entity&& inverse(std::string name, Link<T> Source::*link, DeleteRule rule = DeleteRule::nullify) && {
        return std::move(static_cast<Entity&>(*this).inverse(std::move(name), link, rule));
    }

    void forEachLinkedObject(
        const void* record,
        const std::function<void(const std::shared_ptr<detail::ManagedObject>&)>& visit) const override {
        for (const auto& accessor : m_accessors) {
            if (auto target = accessor->linkedObject(*static_cast<const T*>(record))) {
                visit(target);
            }
        }
    }

    std::shared_ptr<detail::ManagedObject> makeObject() const override {
        return std::make_shared<detail::ManagedRecord<T>>(this);
    }
    bool writeField(const void* record, std::size_t field, ValueSink& sink, std::string& error) const override {
        return m_accessors[field]->write(*static_cast<const T*>(record), sink, error);
    }
    bool readField(void* record, std::size_t field, const Cell& cell, std::string& error) const override {
        return m_accessors[field]->read(*static_cast<T*>(record), cell, error);
    }
    bool fieldEqual(const void* a, const void* b, std::size_t field) const override {
        return m_accessors[field]->equal(*static_cast<const T*>(a), *static_cast<const T*>(b));
    }
    const void* defaultRecord() const override { return m_default.get(); }

private:
    struct Accessor {
        virtual ~Accessor() = default;
        virtual bool write(const T& record, ValueSink& sink, std::string& error) const = 0;
        virtual bool read(T& record, const Cell& cell, std::string& error) const = 0;
        virtual bool equal(const T& a, const T& b) const = 0;
        virtual std::shared_ptr<detail::ManagedObject> linkedObject(const T&) const { return nullptr; }
    };

    template <typename M>
    struct MemberAccessor final : Accessor {
        explicit MemberAccessor(M T::*pointer) : member(pointer) {}
        bool write(const T& record, ValueSink& sink, std::string& error) const override {
            return Column<M>::write(sink, record.*member, error);
        }
        bool read(T& record, const Cell& cell, std::string& error) const override {
            return Column<M>::read(cell, record.*member, error);
        }
        bool equal(const T& a, const T& b) const override {
            if constexpr (IsLink<M>::value || !std::equality_comparable<M>) {
                return false;
            } else {
                return a.*member == b.*member;
            }
        }
        std::shared_ptr<detail::ManagedObject> linkedObject(const T& record) const override {
            if constexpr (IsLink<M>::value) {
                return (record.*member).targetObject();
            } else {
                return nullptr;
            }
        }
        M T::*member;
    };

    std::unique_ptr<T> m_default;
    std::vector<std::unique_ptr<Accessor>> m_accessors;
};

} // namespace ObjectStore
