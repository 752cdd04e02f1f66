// The dialog behind "Attach to Different Test": the plan's sections and their
// items, nested as in the plan, with each item's status, its screenshots and
// a mark on the item last worked on, a search field that narrows the list,
// and Attach, which hands the chosen item's id on and closes the dialog.
// Cancel, Escape and the window's close button close it without a choice.
//
// What the list holds, which row is chosen and whether Attach can be pressed
// come from QAItemPickerRows; the dialog only shows them and passes the
// tester's clicks and typing back. Headings and groups cannot be chosen, a
// double click on an item attaches to it, and the list opens on the item last
// worked on when there is one.
#pragma once

#include "QATestingKit/Views/QAItemPickerRows.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace PeloxDesignSystem {
class BrandSearchField;
}

namespace QATestingKit {

class QAText;

class QAScreenshotItemPicker : public PeloxComponents::Themed<QDialog> {
    Q_OBJECT
public:
    QAScreenshotItemPicker(std::vector<QATestSection> sections, ItemResults results,
                           std::optional<std::string> currentItemId, QWidget* parent = nullptr);

    const std::vector<QAItemPickerRow>& rows() const { return m_rows; }
    const std::optional<std::string>& choice() const { return m_choice; }
    const QString& search() const { return m_search; }

    void setSearch(const QString& search);
    // Chooses a listed item that can be chosen; anything else changes nothing.
    void choose(const std::string& itemId);
    // Hands the choice on and closes; nothing happens without one.
    void attach();

    void themeDidChange() override;

signals:
    void itemChosen(const QString& itemId);

private:
    void refresh();
    void fillList();
    // Marks the chosen row in the list and enables Attach for it.
    void showChoice();

    std::vector<QATestSection> m_sections;
    ItemResults m_results;
    std::optional<std::string> m_currentItemId;
    QString m_search;
    std::vector<QAItemPickerRow> m_rows;
    std::optional<std::string> m_choice;
    bool m_filling = false;

    PeloxDesignSystem::BrandSearchField* m_searchField = nullptr;
    QTreeWidget* m_list = nullptr;
    QAText* m_empty = nullptr;
    QAbstractButton* m_attach = nullptr;
};

} // namespace QATestingKit
