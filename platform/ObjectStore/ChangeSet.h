// What one save changed, by record type: the rows inserted, updated and
// deleted. Containers hand one to their observers after every save that
// changed something (Container::observe); screens that show records refetch
// when a change touches their record type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ObjectStore {

struct EntityChanges {
    std::string entityName;
    std::vector<std::int64_t> inserted;
    std::vector<std::int64_t> updated;
    std::vector<std::int64_t> deleted;
};

struct ChangeSet {
    std::vector<EntityChanges> entities;

    bool isEmpty() const { return entities.empty(); }
    bool touches(std::string_view entityName) const {
        for (const EntityChanges& changes : entities) {
            if (changes.entityName == entityName) {
                return true;
            }
        }
        return false;
    }
};

// A registration with Container::observe; unregisters when destroyed or
// cancelled. It may outlive the container.
class Observation {
public:
    Observation() = default;
    explicit Observation(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    ~Observation() { cancel(); }
    Observation(Observation&& other) noexcept : m_cancel(std::move(other.m_cancel)) { other.m_cancel = nullptr; }
    Observation& operator=(Observation&& other) noexcept {
        if (this != &other) {
            cancel();
            m_cancel = std::move(other.m_cancel);
            other.m_cancel = nullptr;
        }
        return *this;
    }
    Observation(const Observation&) = delete;
    Observation& operator=(const Observation&) = delete;

    void cancel() {
        if (m_cancel) {
            auto cancel = std::move(m_cancel);
            m_cancel = nullptr;
            cancel();
        }
    }

private:
    std::function<void()> m_cancel;
};

} // namespace ObjectStore
