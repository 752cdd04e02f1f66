// Records that can be listed as favourites: anything with a stable id
// (DashboardItem, ProjectItem and TaskItem). AnyFavoriteItem holds one of any
// such type, so the app state can keep favourites of mixed kinds in one list.
#pragma once

#include "platform/ObjectStore/Uuid.h"

#include <concepts>
#include <memory>
#include <typeinfo>

namespace Corvak {

template <typename T>
concept FavoriteItem = requires(const T& item) {
    { item.id } -> std::convertible_to<ObjectStore::Uuid>;
};

class AnyFavoriteItem {
public:
    template <FavoriteItem T>
    explicit AnyFavoriteItem(T item) : m_id(item.id), m_value(std::make_shared<const T>(std::move(item))),
                                       m_type(&typeid(T)) {}

    ObjectStore::Uuid id() const { return m_id; }

    // The favourite as its own type, or null when it is of another.
    template <FavoriteItem T>
    const T* as() const {
        return *m_type == typeid(T) ? static_cast<const T*>(m_value.get()) : nullptr;
    }

private:
    ObjectStore::Uuid m_id;
    std::shared_ptr<const void> m_value;
    const std::type_info* m_type;
};

} // namespace Corvak
