// A record as a context holds it. Context::insert and Context::fetch hand out
// Ref<T> handles; a context keeps one object per stored row, so two fetches of
// the same row give handles to the same object, and equality of handles is
// identity of the record (the same object, or the same stored row of the same
// store), never a comparison of field values.
//
// Reading goes through *ref or ref->field. Changing goes through edit(), which
// records the change in the owning context (it is written by the next save and
// undone by rollback) and returns the record to change:
//
//     ref.edit().notes = "tuned";
//     context.save();
//
// A handle may outlive its context; edits made then are not tracked by anyone.
// A handle is used on the thread of its context.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ObjectStore {

class EntityDescription;

namespace detail {

struct ContextState;

enum class ObjectState {
    detached, // not (or no longer) in a context: never inserted, rolled back, replaced or deleted for good
    inserted, // inserted, not saved yet
    clean,    // as stored
    updated,  // stored, with unsaved edits
    deleted,  // stored, deletion not saved yet
};

// What the context keeps of every record object; the typed part holds the value.
struct ManagedObject : std::enable_shared_from_this<ManagedObject> {
    explicit ManagedObject(const EntityDescription* entityDescription) : entity(entityDescription) {}
    virtual ~ManagedObject() = default;
    ManagedObject(const ManagedObject&) = delete;
    ManagedObject& operator=(const ManagedObject&) = delete;

    virtual void* record() = 0;
    virtual const void* record() const = 0;
    // Keeps a copy of the value as it was, once, before the first edit.
    virtual void keepOriginal() = 0;
    virtual bool restoreOriginal() = 0;
    virtual void dropOriginal() = 0;
    // The value as it was before the first edit, or null when none is kept.
    virtual const void* originalRecord() const = 0;

    const EntityDescription* entity;
    std::int64_t rowid = 0;            // the stored row, 0 until saved
    std::int64_t provisionalRowid = 0; // the row given while a transaction is open
    std::uint64_t containerId = 0;
    ObjectState state = ObjectState::detached;
    std::weak_ptr<ContextState> context;
};

template <typename T>
struct ManagedRecord final : ManagedObject {
    explicit ManagedRecord(const EntityDescription* entityDescription) : ManagedObject(entityDescription) {}
    ManagedRecord(const EntityDescription* entityDescription, T initial)
        : ManagedObject(entityDescription), value(std::move(initial)) {}

    void* record() override { return &value; }
    const void* record() const override { return &value; }
    void keepOriginal() override {
        if (!original) {
            original = value;
        }
    }
    bool restoreOriginal() override {
        if (!original) {
            return false;
        }
        value = std::move(*original);
        original.reset();
        return true;
    }
    void dropOriginal() override { original.reset(); }
    const void* originalRecord() const override { return original ? &*original : nullptr; }

    T value{};
    std::optional<T> original;
};

// Records an edit of `object` in its context, if it still has one.
void noteEdit(ManagedObject& object);
bool sameRecord(const ManagedObject* a, const ManagedObject* b);
std::size_t recordHash(const ManagedObject* object);

} // namespace detail

// The identity of a stored row: which store, which record type, which row. It
// survives contexts and is how a record is found again (Context::record).
struct PersistentIdentifier {
    std::uint64_t containerId = 0;
    const EntityDescription* entity = nullptr;
    std::int64_t row = 0;

    bool isValid() const { return row != 0; }
    auto operator<=>(const PersistentIdentifier&) const = default;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(std::shared_ptr<detail::ManagedRecord<T>> object) : m_object(std::move(object)) {}

    explicit operator bool() const { return static_cast<bool>(m_object); }
    const T& operator*() const { return m_object->value; }
    const T* operator->() const { return &m_object->value; }
    const T& value() const { return m_object->value; }

    // The record to change; the change is the context's until save or rollback.
    T& edit() const {
        detail::noteEdit(*m_object);
        return m_object->value;
    }

    // Valid once the record is saved.
    PersistentIdentifier persistentIdentifier() const {
        return {m_object->containerId, m_object->entity, m_object->rowid};
    }
    bool hasChanges() const {
        return m_object->state == detail::ObjectState::inserted || m_object->state == detail::ObjectState::updated ||
               m_object->state == detail::ObjectState::deleted;
    }
    bool isDeleted() const { return m_object->state == detail::ObjectState::deleted; }

    friend bool operator==(const Ref& a, const Ref& b) { return detail::sameRecord(a.m_object.get(), b.m_object.get()); }

    const std::shared_ptr<detail::ManagedRecord<T>>& object() const { return m_object; }

private:
    std::shared_ptr<detail::ManagedRecord<T>> m_object;
};

} // namespace ObjectStore

// Hashing follows the stored row once saved and the object before, so do not
// keep unsaved records in a hashed container across the save that stores them.
template <typename T>
struct std::hash<ObjectStore::Ref<T>> {
    std::size_t operator()(const ObjectStore::Ref<T>& ref) const noexcept {
        return ObjectStore::detail::recordHash(ref.object().get());
    }
};
