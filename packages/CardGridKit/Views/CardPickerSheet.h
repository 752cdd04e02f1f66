// The "Customize Dashboard" sheet of one grid. It lists the store's active
// cards in grid order (rows can be dragged to reorder and removed) and the
// catalog cards not placed yet, in catalog order (each can be added with the
// store's gap-filling add). When the host passes a preview function, each
// catalog row shows a picture of the card at its default size, 156 points
// high, which cannot be used. Every change goes straight to the store, which
// saves it; "Done" only closes the sheet.
#pragma once

#include "CardGridKit/CardGridStore.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QVBoxLayout;

namespace CardGridViews {

class CardPickerSheet : public PeloxComponents::Themed<QDialog> {
    Q_OBJECT

public:
    using Preview = std::function<QWidget*(const CardGridKit::CardPlacement&)>;

    explicit CardPickerSheet(std::shared_ptr<CardGridKit::CardGridStore> store, Preview cardPreview = {},
                             QWidget* parent = nullptr);
    ~CardPickerSheet() override;

    // The list of active rows (reorderable), for tests and hosts.
    QListWidget* activeList() const { return m_activeList; }

    void themeDidChange() override;

private:
    void rebuild();
    void rebuildActive();
    void rebuildCatalog();
    QWidget* activeRow(const CardGridKit::CardPlacement& placement);
    QWidget* catalogRow(const CardGridKit::CardDefinition& definition);

    std::shared_ptr<CardGridKit::CardGridStore> m_store;
    Preview m_preview;
    QLabel* m_activeHeader;
    QListWidget* m_activeList;
    QWidget* m_noCards;
    QVBoxLayout* m_catalog;
    int m_observer = 0;
    bool m_rebuilding = false;
};

} // namespace CardGridViews
