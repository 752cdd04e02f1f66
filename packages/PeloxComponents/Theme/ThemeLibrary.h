// The catalogue of themes a user can pick. Each entry describes one theme by
// id, name, description, category and four preview colours, and carries a
// factory that builds a fresh theme on every call; the catalogue holds no
// themes itself. It has no built-in entries: everything arrives at run time
// through registerEntry() (the theme manager's start-up registrars, the
// application registering its own theme, imports).
//
// Rules: ids are unique and compared exactly; a second registration of an id
// is dropped silently (the first wins); only registered entries can be
// removed. Every look-up is a linear walk in registration order. Main thread
// only; shared() is created once, on first use.
#pragma once

#include "PeloxComponents/Theme/Theme.h"

#include "platform/Coding/Enumeration.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace PeloxComponents {

class ThemeLibrary {
public:
    enum class ThemeCategory { system, brand, specialty, accessibility };
    friend constexpr auto codingEnumeration(ThemeCategory) {
        return Coding::stringEnumeration<ThemeCategory>("ThemeCategory",
                                                        {{ThemeCategory::system, "System"},
                                                         {ThemeCategory::brand, "Brand"},
                                                         {ThemeCategory::specialty, "Specialty"},
                                                         {ThemeCategory::accessibility, "Accessibility"}});
    }

    struct ThemePreviewColors {
        ThemeColor primary;
        ThemeColor secondary;
        ThemeColor background;
        ThemeColor accent;
    };

    struct ThemeEntry {
        QString id;
        QString name;
        QString description;
        ThemeCategory category = ThemeCategory::brand;
        ThemePreviewColors preview;
        // Builds a new theme on every call; callable from any thread.
        std::function<ThemePointer()> factory;
    };

    struct ThemeOption {
        QString id;
        QString name;
        ThemeCategory category;
    };

    static ThemeLibrary& shared();

    ThemeLibrary() = default;
    ThemeLibrary(const ThemeLibrary&) = delete;
    ThemeLibrary& operator=(const ThemeLibrary&) = delete;

    // Built-in entries (none) followed by the registered ones.
    QList<ThemeEntry> entries() const;
    // Appends the entry unless its id is already in the catalogue.
    void registerEntry(ThemeEntry entry);
    // Removes the first registered entry with the id; false when there is none.
    bool unregister(const QString& id);
    std::optional<ThemeEntry> entry(const QString& id) const;
    // A new theme from the entry's factory; null when there is no entry.
    ThemePointer theme(const QString& id) const;
    QList<ThemeEntry> themes(ThemeCategory category) const;
    // Every entry's theme, built now: for listings, not per-frame code.
    QList<ThemePointer> allThemes() const;
    QStringList allThemeIds() const;
    QList<ThemeOption> themeOptions() const;

    // The kit's baseline theme, built anew on every call.
    static ThemePointer defaultTheme();
    static QString defaultThemeId() { return QStringLiteral("universal-default"); }

    static QString title(ThemeCategory category);
    static std::optional<ThemeCategory> categoryFromRawValue(const QString& text);

private:
    QList<ThemeEntry> m_registered;
};

} // namespace PeloxComponents
