/*
 * Keeps registered theme entries in one list and derives themes, ids and picker options from it on
 * request. Look-ups hand out copies, so an entry a caller holds stays usable after unregister()
 * removes the original. theme() builds on entry(), and the two category conversions share the
 * string table that the header declares for the enum.
 */
#include "PeloxComponents/Theme/ThemeLibrary.h"

#include "PeloxComponents/Theme/KitResources.h"

namespace PeloxComponents {

ThemeLibrary& ThemeLibrary::shared() {
    static ThemeLibrary library;
    return library;
}

QList<ThemeLibrary::ThemeEntry> ThemeLibrary::entries() const {
    return m_registered;
}

void ThemeLibrary::registerEntry(ThemeEntry entry) {
    for (const auto& existing : m_registered) {
        // Replacing an entry therefore takes unregister() first, and the new one then goes to the
        // end of the list.
        if (existing.id == entry.id) {
            return;
        }
    }
    m_registered.append(std::move(entry));
}

bool ThemeLibrary::unregister(const QString& id) {
    for (qsizetype i = 0; i < m_registered.size(); ++i) {
        if (m_registered[i].id == id) {
            m_registered.removeAt(i);
            return true;
        }
    }
    return false;
}

std::optional<ThemeLibrary::ThemeEntry> ThemeLibrary::entry(const QString& id) const {
    for (const auto& existing : m_registered) {
        if (existing.id == id) {
            return existing;
        }
    }
    return std::nullopt;
}

ThemePointer ThemeLibrary::theme(const QString& id) const {
    const auto found = entry(id);
    // An entry with an empty factory gives null like an unknown id; calling an empty std::function
    // would throw.
    return found && found->factory ? found->factory() : nullptr;
}

QList<ThemeLibrary::ThemeEntry> ThemeLibrary::themes(ThemeCategory category) const {
    QList<ThemeEntry> result;
    for (const auto& existing : m_registered) {
        if (existing.category == category) {
            result.append(existing);
        }
    }
    return result;
}

QList<ThemePointer> ThemeLibrary::allThemes() const {
    QList<ThemePointer> result;
    for (const auto& existing : m_registered) {
        // Entries without a factory are skipped, so this list can be shorter than allThemeIds()
        // and the two must not be matched by index.
        if (existing.factory) {
            result.append(existing.factory());
        }
    }
    return result;
}

QStringList ThemeLibrary::allThemeIds() const {
    QStringList ids;
    for (const auto& existing : m_registered) {
        ids.append(existing.id);
    }
    return ids;
}

QList<ThemeLibrary::ThemeOption> ThemeLibrary::themeOptions() const {
    QList<ThemeOption> options;
    for (const auto& existing : m_registered) {
        options.append({existing.id, existing.name, existing.category});
    }
    return options;
}

ThemePointer ThemeLibrary::defaultTheme() {
    return KitResources::baselineTheme();
}

QString ThemeLibrary::title(ThemeCategory category) {
    const auto raw = Coding::toString(category);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

std::optional<ThemeLibrary::ThemeCategory> ThemeLibrary::categoryFromRawValue(const QString& text) {
    return Coding::fromString<ThemeCategory>(text.toStdString());
}

} // namespace PeloxComponents
