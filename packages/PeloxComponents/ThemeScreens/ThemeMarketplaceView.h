// The marketplace browser: a row of category pills ("All" first), a search
// field, and the registry's entries that pass both as cards in two columns,
// or "No themes found" when none does. A card opens its detail sheet; the
// sheet's "Apply Theme" makes the theme manager select the entry's id. The
// apply succeeds, closes the sheet and marks the card active only when the
// catalogue knows the id and the manager's theme then is that theme;
// otherwise the sheet stays open with the reason and nothing is stored.
// A registration anywhere redraws the list.
//
// MarketplaceBrowser is the screen's state: category, query, the entries to
// show and the id of the applied theme. Main thread.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace PeloxComponents {

class ThemeCardView;
class ThemeDetailSheet;
class ThemeManager;

class MarketplaceBrowser {
public:
    MarketplaceBrowser(ThemeMarketplaceRegistry& registry, ThemeManager& manager)
        : m_registry(registry), m_manager(manager) {}

    ThemeMarketplaceCategory category = ThemeMarketplaceCategory::all;
    QString query;

    QList<MarketplaceThemeEntry> visibleEntries() const { return m_registry.entries(category, query); }
    // The id of the theme the app shows now.
    QString activeThemeId() const;
    // Selects the entry's theme; the sentence for the user when that failed.
    std::optional<QString> apply(const MarketplaceThemeEntry& entry) const;

    ThemeMarketplaceRegistry& registry() const { return m_registry; }

private:
    ThemeMarketplaceRegistry& m_registry;
    ThemeManager& m_manager;
};

class ThemeMarketplaceView final : public QWidget {
    Q_OBJECT

public:
    explicit ThemeMarketplaceView(ThemeMarketplaceRegistry& registry = ThemeMarketplaceRegistry::shared(),
                                  ThemeManager* manager = nullptr, QWidget* parent = nullptr);
    ~ThemeMarketplaceView() override;

    MarketplaceBrowser& browser() { return m_browser; }
    QList<ThemeCardView*> cards() const { return m_cards; }
    ThemeDetailSheet* detailSheet() const;

    void setCategory(ThemeMarketplaceCategory category);
    void setQuery(const QString& query);
    // Opens the entry's sheet in a window of its own.
    void openDetails(const MarketplaceThemeEntry& entry);
    // The sheet's apply: true when the theme is now the app's.
    bool applyEntry(const MarketplaceThemeEntry& entry);

private:
    void rebuild();
    const QList<ThemeColor>& swatchesFor(const MarketplaceThemeEntry& entry);

    MarketplaceBrowser m_browser;
    QButtonGroup* m_pills = nullptr;
    QLineEdit* m_search = nullptr;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_grid = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    QLabel* m_status = nullptr;
    QList<ThemeCardView*> m_cards;
    QHash<QString, QList<ThemeColor>> m_swatches;
    QPointer<QDialog> m_dialog;
    QPointer<ThemeDetailSheet> m_sheet;
};

} // namespace PeloxComponents
