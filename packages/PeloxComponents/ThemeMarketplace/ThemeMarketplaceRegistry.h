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

signals:
    void changed();

private:
    QList<MarketplaceThemeEntry> m_entries;
};

} // namespace PeloxComponents
