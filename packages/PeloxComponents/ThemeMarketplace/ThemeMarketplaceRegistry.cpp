#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace PeloxComponents {

QString marketplaceCategoryTitle(ThemeMarketplaceCategory category) {
    switch (category) {
    case ThemeMarketplaceCategory::all:
        return QStringLiteral("All");
    case ThemeMarketplaceCategory::seasonal:
        return QStringLiteral("Seasonal");
    case ThemeMarketplaceCategory::corporate:
        return QStringLiteral("Corporate");
    case ThemeMarketplaceCategory::creative:
        return QStringLiteral("Creative");
    case ThemeMarketplaceCategory::dark:
        return QStringLiteral("Dark");
    case ThemeMarketplaceCategory::accessibility:
        return QStringLiteral("Accessibility");
    case ThemeMarketplaceCategory::aiGenerated:
        return QStringLiteral("AI Generated");
    }
    return QStringLiteral("Creative");
}

ThemeMarketplaceCategory marketplaceCategory(const std::optional<QString>& tokenCategory) {
    if (!tokenCategory) {
        return ThemeMarketplaceCategory::creative;
    }
    const QString lower = tokenCategory->toLower();
    if (lower == u"seasonal") {
        return ThemeMarketplaceCategory::seasonal;
    }
    if (lower == u"corporate") {
        return ThemeMarketplaceCategory::corporate;
    }
    if (lower == u"dark") {
        return ThemeMarketplaceCategory::dark;
    }
    if (lower == u"accessibility") {
        return ThemeMarketplaceCategory::accessibility;
    }
    if (lower == u"ai-generated") {
        return ThemeMarketplaceCategory::aiGenerated;
    }
    return ThemeMarketplaceCategory::creative;
}

QStringList marketplaceTags(ThemeMarketplaceCategory category, const QString& name) {
    QStringList tags = {name.toLower(), marketplaceCategoryTitle(category).toLower()};
    switch (category) {
    case ThemeMarketplaceCategory::all:
        break;
    case ThemeMarketplaceCategory::seasonal:
        tags << QStringLiteral("holiday") << QStringLiteral("themed") << QStringLiteral("festive");
        break;
    case ThemeMarketplaceCategory::corporate:
        tags << QStringLiteral("professional") << QStringLiteral("business") << QStringLiteral("enterprise");
        break;
    case ThemeMarketplaceCategory::creative:
        tags << QStringLiteral("artistic") << QStringLiteral("expressive") << QStringLiteral("unique");
        break;
    case ThemeMarketplaceCategory::dark:
        tags << QStringLiteral("dark mode") << QStringLiteral("night") << QStringLiteral("low light");
        break;
    case ThemeMarketplaceCategory::accessibility:
        tags << QStringLiteral("accessible") << QStringLiteral("readable") << QStringLiteral("inclusive");
        break;
    case ThemeMarketplaceCategory::aiGenerated:
        tags << QStringLiteral("generated") << QStringLiteral("custom") << QStringLiteral("ai");
        break;
    }
    return tags;
}

const QList<ThemeMarketplaceCategory>& allMarketplaceCategories() {
    using C = ThemeMarketplaceCategory;
    static const QList<C> categories = {C::all,  C::seasonal,      C::corporate,  C::creative,
                                        C::dark, C::accessibility, C::aiGenerated};
    return categories;
}

std::optional<ThemeMarketplaceCategory> marketplaceCategoryFromTitle(const QString& title) {
    for (const auto category : allMarketplaceCategories()) {
        if (marketplaceCategoryTitle(category) == title) {
            return category;
        }
    }
    return std::nullopt;
}

QString marketplaceCategorySlug(ThemeMarketplaceCategory category) {
    return category == ThemeMarketplaceCategory::aiGenerated ? QStringLiteral("ai-generated")
                                                             : marketplaceCategoryTitle(category).toLower();
}

QString marketplaceCategorySymbol(ThemeMarketplaceCategory category) {
    switch (category) {
    case ThemeMarketplaceCategory::all:
        return QString::fromLatin1("square.grid.2x2"_symbol);
    case ThemeMarketplaceCategory::seasonal:
        return QString::fromLatin1("leaf.fill"_symbol);
    case ThemeMarketplaceCategory::corporate:
        return QString::fromLatin1("building.2"_symbol);
    case ThemeMarketplaceCategory::creative:
        return QString::fromLatin1("paintbrush"_symbol);
    case ThemeMarketplaceCategory::dark:
        return QString::fromLatin1("moon.fill"_symbol);
    case ThemeMarketplaceCategory::accessibility:
        return QString::fromLatin1("person.circle"_symbol);
    case ThemeMarketplaceCategory::aiGenerated:
        return QString::fromLatin1("sparkles"_symbol);
    }
    return {};
}

bool MarketplaceThemeEntry::matches(const QString& query) const {
    if (query.isEmpty()) {
        return true;
    }
    const QString lower = query.toLower();
    if (name.toLower().contains(lower) || description.toLower().contains(lower)) {
        return true;
    }
    for (const QString& tag : tags) {
        if (tag.toLower().contains(lower)) {
            return true;
        }
    }
    return false;
}

MarketplaceThemeEntry MarketplaceThemeEntry::fromTokenFile(const DesignTokenFile& file) {
    MarketplaceThemeEntry entry;
    entry.id = file.id;
    entry.name = file.name;
    entry.description = file.description.value_or(QStringLiteral("Theme pack"));
    entry.category = marketplaceCategory(file.category);
    entry.tags = marketplaceTags(entry.category, file.name);
    entry.previewColors = {file.colors.brandPrimary, file.colors.brandSecondary, file.colors.brandAccent,
                           file.colors.primaryBackground, file.colors.primaryText};
    entry.tokenFile = file;
    entry.isInstalled = true;
    entry.isAIGenerated = file.category == QStringLiteral("ai-generated");
    return entry;
}

ThemeMarketplaceRegistry& ThemeMarketplaceRegistry::shared() {
    static auto* registry = new ThemeMarketplaceRegistry;
    return *registry;
}

std::optional<MarketplaceThemeEntry> ThemeMarketplaceRegistry::entry(const QString& id) const {
    for (const auto& existing : m_entries) {
        if (existing.id == id) {
            return existing;
        }
    }
    return std::nullopt;
}

void ThemeMarketplaceRegistry::registerEntry(MarketplaceThemeEntry entry) {
    for (auto& existing : m_entries) {
        if (existing.id == entry.id) {
            existing = std::move(entry);
            emit changed();
            return;
        }
    }
    m_entries.append(std::move(entry));
    emit changed();
}

void ThemeMarketplaceRegistry::registerTokenFile(const DesignTokenFile& file) {
    registerEntry(MarketplaceThemeEntry::fromTokenFile(file));
}

void ThemeMarketplaceRegistry::remove(const QString& id) {
    const auto removed = m_entries.removeIf([&](const MarketplaceThemeEntry& entry) { return entry.id == id; });
    if (removed > 0) {
        emit changed();
    }
}

QList<MarketplaceThemeEntry> ThemeMarketplaceRegistry::entries(ThemeMarketplaceCategory category,
                                                               const QString& query) const {
    QList<MarketplaceThemeEntry> result;
    for (const auto& entry : m_entries) {
        if ((category == ThemeMarketplaceCategory::all || entry.category == category) && entry.matches(query)) {
            result.append(entry);
        }
    }
    return result;
}

} // namespace PeloxComponents

#include "moc_ThemeMarketplaceRegistry.cpp"
