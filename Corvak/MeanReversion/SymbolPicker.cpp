/*
 * Lets the user choose a symbol through a button that opens a search sheet. The sheet rebuilds its
 * list on each keystroke and reports a choice through its callback, but doesn't close itself. The
 * button's select() receives that choice, writes it to the binding, tells its own listener and
 * then closes the sheet.
 */
#include "Corvak/MeanReversion/SymbolPicker.h"

#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using namespace MeanReversionDisplay;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

namespace {
// Keeps the bare symbol apart from the visible text, which for a typed entry reads like Analyze
// "QQQ" and couldn't be passed on as a symbol.
constexpr int symbolRole = Qt::UserRole + 1;
}

SymbolSearchSheet::SymbolSearchSheet(QString currentSymbol, std::function<void(const QString&)> onSelect, QWidget* parent)
    : QDialog(parent), m_current(std::move(currentSymbol)), m_onSelect(std::move(onSelect)) {
    setObjectName(QStringLiteral("symbolSearchSheet"));
    setWindowTitle(QStringLiteral("Select Symbol"));
    setModal(true);
    resize(320, 460);
    auto* layout = new QVBoxLayout(this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("symbolSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search ticker…"));
    m_search->setClearButtonEnabled(true);
    m_search->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    layout->addWidget(m_search);
    m_problem = new ThemedText({}, FontRole::caption, ColorRole::error, this);
    m_problem->setObjectName(QStringLiteral("symbolProblem"));
    m_problem->setVisible(false);
    layout->addWidget(m_problem);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("symbolList"));
    layout->addWidget(m_list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &SymbolSearchSheet::filter);
    // Return takes the top row: the typed entry when there is one, otherwise the first suggestion.
    // If the typed entry has a problem its row is disabled, and choose() ignores it.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { choose(0); });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(m_list->row(item)); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(m_list->row(item)); });
    filter();
}

// isVisibleTo() asks whether the label would show if the sheet did, so the problem is reported
// even while the sheet itself is hidden.
QString SymbolSearchSheet::problem() const { return m_problem->isVisibleTo(this) ? m_problem->text() : QString(); }

// Puts the typed entry, if any, before the suggestions, which makes it row 0 for the Return key.
// The problem text is hidden first, so it never outlasts the input that caused it.
void SymbolSearchSheet::filter() {
    m_list->clear();
    const QColor text = palette().text().color();
    m_problem->setVisible(false);
    if (const auto entry = freeEntry(m_search->text())) {
        auto* item = new QListWidgetItem(Symbols::icon("magnifyingglass"_symbol, text),
                                         QStringLiteral("Analyze \"%1\"").arg(entry->symbol), m_list);
        if (entry->problem.isEmpty()) {
            item->setData(symbolRole, entry->symbol);
        } else {
            // The row stays visible but can't be chosen, and it carries no symbol either, so
            // choose() would turn it down on both counts.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            m_problem->setText(entry->problem);
            m_problem->setVisible(true);
        }
    }
    for (const auto& symbol : filteredSymbols(m_search->text())) {
        auto* item = new QListWidgetItem(symbol, m_list);
        item->setData(symbolRole, symbol);
        if (symbol == m_current) {
            item->setIcon(Symbols::icon("checkmark"_symbol, palette().highlight().color()));
            // The check mark is only a picture; this tells a screen reader the same thing.
            item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("selected"));
        }
    }
}

void SymbolSearchSheet::choose(int row) {
    auto* item = m_list->item(row);
    // item() gives null for a row that doesn't exist, as when Return is pressed on an empty list.
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) {
        return;
    }
    const QString symbol = item->data(symbolRole).toString();
    if (symbol.isEmpty()) {
        return;
    }
    // The callback is called without a test, so whoever builds the sheet must pass a real
    // function.
    m_onSelect(symbol);
}

SymbolPicker::SymbolPicker(ValueBinding<QString> symbol, std::function<void(const QString&)> onSelect, QWidget* parent)
    : QPushButton(parent), m_symbol(std::move(symbol)), m_onSelect(std::move(onSelect)) {
    setObjectName(QStringLiteral("symbolPicker"));
    setAccessibleName(QStringLiteral("Symbol"));
    setToolTip(QStringLiteral("Choose a different symbol"));
    // Right-to-left layout puts the icon after the text, so the chevron stands to the right of the
    // symbol.
    setLayoutDirection(Qt::RightToLeft);
    connect(this, &QPushButton::clicked, this, &SymbolPicker::openSheet);
    refresh();
}

// Copies the binding's value into the button. It runs only at construction and after a choice, so
// a symbol changed elsewhere needs a call to this.
void SymbolPicker::refresh() {
    const QString symbol = m_symbol.get();
    setText(symbol);
    setIcon(Symbols::icon("chevron.down"_symbol, palette().buttonText().color()));
    setAccessibleDescription(symbol);
}

void SymbolPicker::openSheet() {
    if (m_sheet) {
        return;
    }
    m_sheet = new SymbolSearchSheet(m_symbol.get(), [this](const QString& symbol) { select(symbol); }, this);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet is deleted some time after it closes. Clearing the pointer at once lets the next
    // click open a new sheet without waiting for that.
    connect(m_sheet, &QDialog::finished, this, [this] { m_sheet.clear(); });
    m_sheet->open();
}

void SymbolPicker::select(const QString& symbol) {
    // The binding is set before the listener runs, so a listener that reads the symbol through it
    // finds the new one.
    m_symbol.set(symbol);
    refresh();
    if (m_onSelect) {
        m_onSelect(symbol);
    }
    if (auto* sheet = m_sheet.data()) {
        // The pointer is copied and cleared before accept(), because closing emits finished, whose
        // handler clears it too. The sheet is still inside its own choose() at this point;
        // delete-on-close defers the deletion, so that call can return normally.
        m_sheet.clear();
        sheet->accept();
    }
}

} // namespace Corvak

#include "moc_SymbolPicker.cpp"
