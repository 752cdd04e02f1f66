// The symbol button of the mean-reversion toolbar and its search sheet. The
// button shows the bound symbol; clicking it opens the sheet, which lists
// sixteen popular tickers (filtered by the search text) and, for any other
// text, offers to analyse it as typed. A free-entry symbol is trimmed and
// upper-cased and must be a plain ticker (letters and digits with . - or /
// between them) before it can be chosen: anything else is refused with a
// message, so it never reaches a request address. Choosing writes the symbol
// into the binding, then calls onSelect with it, then closes the sheet;
// Cancel closes it and changes nothing.
#pragma once

#include "Corvak/MeanReversion/ValueBinding.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class SymbolSearchSheet final : public QDialog {
    Q_OBJECT
public:
    SymbolSearchSheet(QString currentSymbol, std::function<void(const QString&)> onSelect, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    // The rows shown: the free entry first (when offered), then the popular tickers.
    QListWidget* list() const { return m_list; }
    // The message refusing the typed symbol; empty when there is none.
    QString problem() const;
    // Chooses the list row at `row` (what a click or Return does).
    void choose(int row);

private:
    void filter();

    QString m_current;
    std::function<void(const QString&)> m_onSelect;
    QLineEdit* m_search;
    QListWidget* m_list;
    PeloxComponents::ThemedText* m_problem;
};

class SymbolPicker final : public QPushButton {
    Q_OBJECT
public:
    SymbolPicker(ValueBinding<QString> symbol, std::function<void(const QString&)> onSelect, QWidget* parent = nullptr);

    // Shows the bound symbol again (after it changed elsewhere).
    void refresh();
    // The open sheet, or null.
    SymbolSearchSheet* sheet() const { return m_sheet; }
    void openSheet();

private:
    void select(const QString& symbol);

    ValueBinding<QString> m_symbol;
    std::function<void(const QString&)> m_onSelect;
    QPointer<SymbolSearchSheet> m_sheet;
};

} // namespace Corvak
