/*
 * Shows test items in a modal tree and emits the id of the one picked. Typing goes through
 * setSearch to refresh, which works out the rows and the choice again and has fillList rebuild the
 * tree. A click goes through choose, which changes at most the choice and ends in showChoice. The
 * tree is only a picture of m_rows and m_choice, so both must be up to date before it is drawn.
 * While m_filling is set, selection changes made by the code are not taken for the tester's.
 */
#include "QATestingKit/Views/QAScreenshotItemPicker.h"

#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxDesignSystem/ButtonStyles.h"
#include "PeloxDesignSystem/FieldStyles.h"
#include "PeloxDesignSystem/ListStyles.h"

#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <map>

namespace QATestingKit {

using PeloxComponents::ColorRole;
using PeloxDesignSystem::BrandButton;
using PeloxDesignSystem::BrandButtonTreatment;

namespace {

// The data role under which an entry in column 0 keeps its item id. Section headings store nothing
// here, so reading it from one gives an empty string.
constexpr int itemIdRole = Qt::UserRole + 1;

} // namespace

// The sections and results are the dialog's own copies, so changes the caller makes to its
// containers while the dialog is open do not show up here.
QAScreenshotItemPicker::QAScreenshotItemPicker(std::vector<QATestSection> sections, ItemResults results,
                                               std::optional<std::string> currentItemId, QWidget* parent)
    : Themed<QDialog>(parent), m_sections(std::move(sections)), m_results(std::move(results)),
      m_currentItemId(std::move(currentItemId)) {
    setObjectName(QStringLiteral("qaScreenshotItemPicker"));
    setWindowTitle(tr("Attach Screenshot To"));
    setModal(true);
    setSizeGripEnabled(true);
    resize(520, 560);

    const auto& look = theme();
    const int medium = int(look.layout().spacingMedium());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new QASurface(roleColor(ColorRole::primaryBackground), QACorner::small, this);
    background->setRadius(0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(medium * 3 / 2, medium, medium * 3 / 2, medium);
    column->setSpacing(medium);

    auto* title = new QAText(tr("Attach Screenshot To"), FontRole::headline, roleColor(ColorRole::primaryText), background);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    column->addWidget(new QAText(tr("Choose the test the screenshot belongs to."), FontRole::caption,
                                 roleColor(ColorRole::secondaryText), background));

    m_searchField = new PeloxDesignSystem::BrandSearchField(background);
    m_searchField->setObjectName(QStringLiteral("qaItemPickerSearch"));
    m_searchField->setPlaceholderText(tr("Search tests"));
    m_searchField->setClearsText(true);
    connect(m_searchField, &QLineEdit::textChanged, this, &QAScreenshotItemPicker::setSearch);
    column->addWidget(m_searchField);

    m_list = new QTreeWidget(background);
    m_list->setObjectName(QStringLiteral("qaItemPickerList"));
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    // Headings stay open; a group can be folded away by its arrow.
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The stretch of the last column has to be off, because it would override the resize mode
    // given to column 1. Titles then take the spare width and the notes keep their natural width
    // at the right.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    PeloxDesignSystem::brandListTreatment(m_list);
    // Fires for arrow keys as well as clicks. The item is null when the list loses its current
    // entry, so it is checked before its id is read.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_filling && item) {
            choose(item->data(0, itemIdRole).toString().toStdString());
        }
    });
    // The id is compared after choose because a refused entry leaves the old choice in place. With
    // "a1" chosen, a double click on a group "g1" keeps "a1", the ids differ, and nothing is
    // attached.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        choose(item->data(0, itemIdRole).toString().toStdString());
        if (m_choice && QString::fromStdString(*m_choice) == item->data(0, itemIdRole).toString()) {
            attach();
        }
    });
    column->addWidget(m_list, 1);

    m_empty = new QAText(QString(), FontRole::body, roleColor(ColorRole::tertiaryText), background);
    m_empty->setObjectName(QStringLiteral("qaItemPickerEmpty"));
    m_empty->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_empty);

    auto* actions = new QHBoxLayout;
    auto* cancel = new BrandButton(tr("Cancel"), BrandButtonTreatment::secondary(), background);
    cancel->setObjectName(QStringLiteral("qaItemPickerCancel"));
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    m_attach = new BrandButton(tr("Attach"), BrandButtonTreatment::prominent(), background);
    m_attach->setObjectName(QStringLiteral("qaItemPickerAttach"));
    connect(m_attach, &QAbstractButton::clicked, this, &QAScreenshotItemPicker::attach);
    actions->addWidget(cancel);
    actions->addStretch(1);
    actions->addWidget(m_attach);
    column->addLayout(actions);

    // Has to come after the list, the empty text and the Attach button exist, since filling the
    // list uses all three without a null check.
    refresh();
    m_searchField->setFocus();
}

void QAScreenshotItemPicker::setSearch(const QString& search) {
    // Ends the loop between field and dialog: setText below emits textChanged, which calls this
    // method again with the text that is already stored.
    if (search == m_search) {
        return;
    }
    // Stored before the field is touched, so that the nested call sees an equal text and returns
    // instead of refreshing twice.
    m_search = search;
    if (m_searchField->text() != search) {
        m_searchField->setText(search);
    }
    refresh();
}

void QAScreenshotItemPicker::choose(const std::string& itemId) {
    // A heading or a group that was clicked leaves the choice as it was.
    if (canAttachToChoice(m_rows, itemId)) {
        m_choice = itemId;
    }
    // Runs even when the id was refused. The click has already moved the list's current entry, and
    // this puts the mark back on the choice that still holds.
    showChoice();
}

// Tests the choice itself instead of relying on the button's enabled state, because double clicks
// and outside callers come here too. The test also guards the dereference of m_choice, and the
// signal goes out before the dialog closes.
void QAScreenshotItemPicker::attach() {
    if (!canAttachToChoice(m_rows, m_choice)) {
        return;
    }
    emit itemChosen(QString::fromStdString(*m_choice));
    accept();
}

void QAScreenshotItemPicker::themeDidChange() {
    Themed<QDialog>::themeDidChange();
    // Fonts, colours and icons are fixed in each entry when it is made, so a new theme needs the
    // entries rebuilt; rows and choice stay the same. The list is still null if this is called
    // early in construction.
    if (m_list) {
        fillList();
    }
}

// The order matters: the choice is worked out against the new rows, and the list is then drawn
// from both.
void QAScreenshotItemPicker::refresh() {
    m_rows = itemPickerRows(m_sections, m_results, m_currentItemId, m_search);
    m_choice = itemPickerChoice(m_rows, m_choice, m_currentItemId);
    fillList();
}

void QAScreenshotItemPicker::fillList() {
    // Clearing and filling the tree can change its current entry; without this flag the handler
    // could treat that as a click and alter the choice.
    m_filling = true;
    const auto& look = theme();
    m_list->clear();
    // The last row seen at each depth of the current section, to nest under.
    std::map<int, QTreeWidgetItem*> parents;
    for (const auto& row : m_rows) {
        QTreeWidgetItem* entry = nullptr;
        if (row.kind == QAItemPickerRow::Kind::section) {
            // Forgets the previous section's entries, so that no item of this section can be
            // nested under them.
            parents.clear();
            entry = new QTreeWidgetItem(m_list);
            entry->setText(0, row.title);
            QFont font = look.font(FontRole::subheadline);
            font.setWeight(QFont::DemiBold);
            entry->setFont(0, font);
            entry->setForeground(0, look.color(ColorRole::secondaryText));
            entry->setFlags(Qt::ItemIsEnabled);
            // The heading sits at depth -1, so an item at depth 0 finds it by the same "depth - 1"
            // lookup that deeper items use.
            parents[-1] = entry;
        } else {
            auto* parent = parents.count(row.depth - 1) ? parents[row.depth - 1] : nullptr;
            entry = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_list);
            parents[row.depth] = entry;
            // Drops entries deeper than this row, which belong to a branch now finished. After A
            // (depth 0), B (depth 1) and C (depth 0), B is erased when C arrives, so a following
            // row at depth 1 goes under C and none can land under B.
            for (auto deeper = parents.upper_bound(row.depth); deeper != parents.end();) {
                deeper = parents.erase(deeper);
            }
            entry->setText(0, row.title);
            entry->setText(1, itemPickerNote(row));
            entry->setIcon(0, Symbols::icon(QString::fromLatin1(statusSymbol(row.status)), statusColor(look, row.status)));
            entry->setData(0, itemIdRole, QString::fromStdString(row.itemId));
            entry->setToolTip(0, statusTitle(row.status));
            QFont font = look.font(FontRole::body);
            font.setWeight(row.current ? QFont::DemiBold : QFont::Normal);
            entry->setFont(0, font);
            entry->setFont(1, look.font(FontRole::caption));
            entry->setForeground(0, look.color(row.selectable ? ColorRole::primaryText : ColorRole::secondaryText));
            entry->setForeground(1, look.color(ColorRole::tertiaryText));
            // A row that cannot be selected stays enabled, so it is not greyed out by the list and
            // can still be folded.
            entry->setFlags(row.selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
        }
    }
    // The old entries took their folded state with them, so each refill opens every group again.
    m_list->expandAll();
    const QString empty = itemPickerEmptyText(m_rows, m_search);
    m_empty->setText(empty);
    m_empty->setVisible(!empty.isEmpty());
    // Reset before showChoice, which returns at once while the flag is set.
    m_filling = false;
    showChoice();
}

void QAScreenshotItemPicker::showChoice() {
    if (m_filling) {
        return;
    }
    // Set again because setCurrentItem below emits currentItemChanged, which would otherwise lead
    // back through choose into this method.
    m_filling = true;
    QTreeWidgetItem* chosen = nullptr;
    if (m_choice) {
        const auto id = QString::fromStdString(*m_choice);
        for (QTreeWidgetItemIterator each(m_list); *each && !chosen; ++each) {
            if ((*each)->data(0, itemIdRole).toString() == id) {
                chosen = *each;
            }
        }
    }
    if (chosen) {
        m_list->setCurrentItem(chosen);
        m_list->scrollToItem(chosen);
    } else {
        m_list->setCurrentItem(nullptr);
        m_list->clearSelection();
    }
    // Uses the same test as attach, so the button is enabled exactly when pressing it would have
    // an effect.
    m_attach->setEnabled(canAttachToChoice(m_rows, m_choice));
    m_filling = false;
}

} // namespace QATestingKit

#include "moc_QAScreenshotItemPicker.cpp"
