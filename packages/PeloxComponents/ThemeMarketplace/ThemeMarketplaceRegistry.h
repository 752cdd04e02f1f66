// The local theme marketplace: one entry per installed theme pack, in the
// order of registration. Registering a token file replaces the entry with the
// same id in place or appends a new one, and tells observers (changed()).
// Main thread only; shared() is created empty on first use.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace PeloxComponents {

enum class ThemeMarketplaceCategory { all, seasonal, corporate, creative, dark, accessibility, aiGenerated };

// "All", "Seasonal", "Corporate", "Creative", "Dark", "Accessibility", "AI Generated".
QString marketplaceCategoryTitle(ThemeMarketplaceCategory category);
// A token file's category: "seasonal", "corporate", "creative", "dark",
// "accessibility" (any letter case) and "ai-generated" name their case;
// anything else, and no category, is creative.
ThemeMarketplaceCategory marketplaceCategory(const std::optional<QString>& tokenCategory);
// The lower-cased name, the category's lower-cased title and its keywords.
QStringList marketplaceTags(ThemeMarketplaceCategory category, const QString& name);
// The seven categories in browsing order.
const QList<ThemeMarketplaceCategory>& allMarketplaceCategories();
// The category of an exact title ("AI Generated"); nothing for any other text.
std::optional<ThemeMarketplaceCategory> marketplaceCategoryFromTitle(const QString& title);
// The token-file category text: "all", "seasonal", …, "ai-generated".
QString marketplaceCategorySlug(ThemeMarketplaceCategory category);
// The symbol of the icon table shown beside the category.
QString marketplaceCategorySymbol(ThemeMarketplaceCategory category);

struct ThemePreviewSwatches {
    FlexibleColor primary;
    FlexibleColor secondary;
    FlexibleColor accent;
    FlexibleColor background;
    FlexibleColor text;
};

struct MarketplaceThemeEntry {
    QString id;
    QString name;
    QString description;
    ThemeMarketplaceCategory category = ThemeMarketplaceCategory::creative;
    QStringList tags;
    ThemePreviewSwatches previewColors;
    DesignTokenFile tokenFile;
    bool isInstalled = true;
    bool isAIGenerated = false;

    static MarketplaceThemeEntry fromTokenFile(const DesignTokenFile& file);
    // An empty query matches; otherwise the lower-cased query (not trimmed)
    // inside the lower-cased name, description or any tag.
    bool matches(const QString& query) const;
};

class ThemeMarketplaceRegistry : public QObject {
    Q_OBJECT

public:
    static ThemeMarketplaceRegistry& shared();
    explicit ThemeMarketplaceRegistry(QObject* parent = nullptr) : QObject(parent) {}

    const QList<MarketplaceThemeEntry>& entries() const { return m_entries; }
    std::optional<MarketplaceThemeEntry> entry(const QString& id) const;

    void registerEntry(MarketplaceThemeEntry entry);
    void registerTokenFile(const DesignTokenFile& file);
    // Removes every entry with the id; tells observers only when one went.
    void remove(const QString& id);
    // The entries of the category (every one for all) that match the query, in order.
    QList<MarketplaceThemeEntry> entries(ThemeMarketplaceCategory category, const QString& query) const;

signals:
    void changed();

private:
    QList<MarketplaceThemeEntry> m_entries;
};

} // namespace PeloxComponents
