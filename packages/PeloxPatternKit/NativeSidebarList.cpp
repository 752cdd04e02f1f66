/*
 * Builds a tree of sections, disclosure groups and rows once from the caller's data, then keeps
 * its look in step with a selected row id and a set of expanded section ids. Each tree item
 * carries its kind and id in data roles, and the handlers and styling passes read those instead of
 * the section list. A user's click or expansion comes in through the tree's signals, updates the
 * stored state, is applied back to the items and is then announced. A shared flag, m_updating,
 * marks changes made by the code itself so that the tree's signals are not taken for user input.
 */
#include "PeloxPatternKit/NativeSidebarList.h"

#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace PeloxPatternKit {
namespace {

// These continue after the public roles +60 and +61 in the header; the numbers must stay distinct,
// as one item can hold several of them.
constexpr int sectionIdRole = Qt::UserRole + 62;
constexpr int kindRole = Qt::UserRole + 63;
constexpr int collapsibleRole = Qt::UserRole + 64;
constexpr int symbolRole = Qt::UserRole + 65;
// The rows' height when the caller gives none: a sidebar row of the platform.
constexpr int defaultRowHeight = 28;
enum class Kind { section, disclosure, row, nestedRow };

// An item without a stored kind reads as 0, which is Kind::section, so new item types must set
// kindRole.
Kind kindOf(const QTreeWidgetItem* item) {
    return static_cast<Kind>(item->data(0, kindRole).toInt());
}

} // namespace

NativeSidebarList::NativeSidebarList(QList<NativeSidebarSection> sections, NativeSidebarOptions options,
                                     QWidget* footer, QWidget* parent)
    : QWidget(parent), m_sections(std::move(sections)), m_options(std::move(options)), m_footer(footer) {
    setObjectName(QStringLiteral("nativeSidebarList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("nativeSidebarTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setTextElideMode(Qt::ElideRight);
    m_tree->setIndentation(12);
    if (m_options.iconSize) {
        m_tree->setIconSize(QSize(*m_options.iconSize, *m_options.iconSize));
    } else {
        m_tree->setIconSize(QSize(16, 16));
    }
    // The stretch gives the tree all spare height, which keeps the footer at the bottom at its own
    // height.
    layout->addWidget(m_tree, 1);
    if (footer != nullptr) {
        auto* divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        divider->setObjectName(QStringLiteral("nativeSidebarFooterDivider"));
        layout->addWidget(divider);
        footer->setParent(this);
        layout->addWidget(footer);
    }
    // Headers and disclosure rows are enabled, so they can become current on a click although they
    // are not selectable. The kind check keeps them from changing the selection. A null current
    // item, as when the tree is emptied, leaves the selection alone too.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (m_updating || current == nullptr) {
            return;
        }
        const Kind kind = kindOf(current);
        if (kind == Kind::row || kind == Kind::nestedRow) {
            setSelection(current->data(0, rowIdRole).toString());
        }
    });
    // Handles both opening and closing by the user. Expansion is bound to the id set for
    // disclosure rows and collapsible sections; in a section with a disclosure, the header itself
    // is not bound, only the group under it.
    const auto expansion = [this](QTreeWidgetItem* item, bool expanded) {
        if (m_updating) {
            return;
        }
        const QString id = item->data(0, sectionIdRole).toString();
        const Kind kind = kindOf(item);
        const bool bound = kind == Kind::disclosure ||
                           (kind == Kind::section && item->data(0, collapsibleRole).toBool());
        if (!bound) {
            // A section that cannot collapse stays open.
            if (!expanded) {
                m_updating = true;
                item->setExpanded(true);
                m_updating = false;
            }
            return;
        }
        // Works on a copy and stores it through setExpandedGroups, so the state and all items
        // agree before the signal goes out. With "a" open, opening "b" announces the set of both.
        QSet<QString> ids = m_expanded;
        if (expanded) {
            ids.insert(id);
        } else {
            ids.remove(id);
        }
        setExpandedGroups(ids);
        emit expandedGroupsChanged(m_expanded);
    };
    connect(m_tree, &QTreeWidget::itemExpanded, this, [expansion](QTreeWidgetItem* item) { expansion(item, true); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [expansion](QTreeWidgetItem* item) { expansion(item, false); });
    rebuild();
}

// Stores the symbol's name rather than an icon, because styleRows makes the icon anew whenever the
// selection or palette changes. `nested` decides which pair of fonts the row later gets.
QTreeWidgetItem* NativeSidebarList::addRow(QTreeWidgetItem* parent, const NativeSidebarRow& row, bool nested) {
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, row.title);
    item->setToolTip(0, row.title);
    item->setData(0, rowIdRole, row.id);
    item->setData(0, kindRole, static_cast<int>(nested ? Kind::nestedRow : Kind::row));
    item->setData(0, identifierRole, QStringLiteral("sidebar.row.") + row.id);
    item->setData(0, symbolRole, row.systemImage);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Recreates all items from m_sections, then applies expansion and styling. Those two passes walk
// the finished tree, so they must come last.
void NativeSidebarList::rebuild() {
    m_updating = true;
    m_tree->clear();
    bool anyHeader = false;
    for (const NativeSidebarSection& section : m_sections) {
        // All four conditions must hold. A section with an id but no title still gets a header, so
        // that it can be found and expanded by that id.
        if (section.id.isEmpty() && section.title.isEmpty() && !section.disclosure && !section.isCollapsible) {
            // An untitled section (the shell's plain list) puts its rows at the top level.
            for (const auto& row : section.rows) {
                addRow(m_tree->invisibleRootItem(), row, false);
            }
            continue;
        }
        anyHeader = true;
        auto* header = new QTreeWidgetItem(m_tree);
        header->setText(0, section.title);
        header->setData(0, kindRole, static_cast<int>(Kind::section));
        header->setData(0, sectionIdRole, section.id);
        header->setData(0, collapsibleRole, section.isCollapsible);
        header->setData(0, identifierRole, QStringLiteral("sidebar.group.") + section.id);
        header->setFlags(Qt::ItemIsEnabled);

        // Collapsible is tested first and wins over a disclosure. The tree is then header and
        // rows, two levels deep; with a disclosure in use it is header, group and nested rows,
        // three levels deep.
        if (section.isCollapsible || !section.disclosure) {
            for (const auto& row : section.rows) {
                addRow(header, row, false);
            }
        } else {
            auto* group = new QTreeWidgetItem(header);
            group->setText(0, section.disclosure->title);
            group->setIcon(0, Symbols::icon(section.disclosure->systemImage, m_options.iconTint.value_or(QColor())));
            group->setData(0, kindRole, static_cast<int>(Kind::disclosure));
            // The group carries the same section id as its header. The header is not collapsible
            // in this branch, so the id opens and closes the group alone.
            group->setData(0, sectionIdRole, section.id);
            group->setData(0, Qt::AccessibleTextRole, tr("%1 navigation").arg(section.disclosure->title));
            group->setData(0, Qt::AccessibleDescriptionRole,
                           tr("Shows or hides %1").arg(section.disclosure->title.toLower()));
            group->setFlags(Qt::ItemIsEnabled);
            if (m_options.rowHeight) {
                group->setSizeHint(0, QSize(0, *m_options.rowHeight));
            }
            for (const auto& row : section.rows) {
                addRow(group, row, true);
            }
        }
    }
    // A list of plain rows has nothing to expand at the top level, so the space for branch arrows
    // is given up.
    m_tree->setRootIsDecorated(anyHeader);
    // The flag is a plain bool that setExpandedGroups and styleRows set and clear themselves.
    // Calling either inside a guarded stretch would lift the guard early, so it is released first.
    m_updating = false;
    setExpandedGroups(m_expanded);
    styleRows();
}

// Applies fonts, colours, icons and heights to sections and rows, and moves the tree's current
// item to the row named by m_selection. It goes over the whole tree because a selection change
// alters both the old and the new row.
void NativeSidebarList::styleRows() {
    m_updating = true;
    QTreeWidgetItem* current = nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        QTreeWidgetItem* item = *it;
        const Kind kind = kindOf(item);
        if (kind == Kind::section) {
            const QColor colour = m_options.sectionLabelTint.value_or(palette().color(QPalette::PlaceholderText));
            item->setForeground(0, colour);
            if (m_options.typeScale) {
                item->setFont(0, m_options.typeScale->sectionLabel);
            } else {
                QFont font;
                font.setBold(true);
                item->setFont(0, font);
            }
            continue;
        }
        if (kind != Kind::row && kind != Kind::nestedRow) {
            continue;
        }
        const QString id = item->data(0, rowIdRole).toString();
        // With nothing selected the optional is empty and equals no id. If two rows share the
        // selected id, both get the selected look and the later one becomes current.
        const bool selected = m_selection == id;
        const bool nested = kind == Kind::nestedRow;
        if (selected) {
            current = item;
        }
        if (m_options.typeScale) {
            const SidebarTypeScale& scale = *m_options.typeScale;
            item->setFont(0, nested ? (selected ? scale.nestedItemSelected : scale.nestedItem)
                                    : (selected ? scale.primaryItemSelected : scale.primaryItem));
        }
        std::optional<QPixmap> image;
        // The callback is asked again for each row on every restyle, so it runs often. No image,
        // or a null pixmap, falls back to the row's symbol.
        if (m_options.rowImage) {
            image = m_options.rowImage(id);
        }
        if (image && !image->isNull()) {
            item->setIcon(0, QIcon(*image));
        } else {
            // The tint applies to rows that are not selected; a selected row's
            // icon follows the selection colours.
            const QColor tint = selected ? QColor() : m_options.iconTint.value_or(QColor());
            item->setIcon(0, Symbols::icon(item->data(0, symbolRole).toString(), tint,
                                           palette().color(QPalette::HighlightedText)));
        }
        // Only the height matters here; a row without a given height gets 28.
        item->setSizeHint(0, QSize(0, m_options.rowHeight.value_or(defaultRowHeight)));
    }
    // Null when nothing is selected or the id matches no row. The guard is still up, so this does
    // not return as a user's choice.
    m_tree->setCurrentItem(current);
    if (current == nullptr) {
        // Qt keeps the current item and the selection apart, so the highlight is cleared as well.
        m_tree->clearSelection();
    }
    m_updating = false;
}

// Announces changes made by the caller as well as by the user. The equality test ends the loop
// when a caller answers selectionChanged by setting the same id. An id without a row is stored and
// announced all the same, with no row highlighted.
void NativeSidebarList::setSelection(const std::optional<QString>& id) {
    if (id == m_selection) {
        return;
    }
    m_selection = id;
    styleRows();
    emit selectionChanged(m_selection);
}

// Unlike setSelection this emits nothing; expandedGroupsChanged comes from the user's handler. Ids
// without a matching section stay in the set: with {"a", "x"} and only section "a" present, "a"
// opens and "x" is kept.
void NativeSidebarList::setExpandedGroups(const QSet<QString>& ids) {
    m_expanded = ids;
    m_updating = true;
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        QTreeWidgetItem* item = *it;
        const Kind kind = kindOf(item);
        const QString id = item->data(0, sectionIdRole).toString();
        if (kind == Kind::disclosure || (kind == Kind::section && item->data(0, collapsibleRole).toBool())) {
            item->setExpanded(m_expanded.contains(id));
        } else if (kind == Kind::section) {
            // New tree items start collapsed, so a section that cannot collapse must be opened
            // here or its rows would stay hidden.
            item->setExpanded(true);
        }
    }
    m_updating = false;
}

// Walks the tree from the top, including rows in collapsed groups, and returns the first match. A
// row with id "home" is found as "sidebar.row.home".
QTreeWidgetItem* NativeSidebarList::itemWithIdentifier(const QString& identifier) const {
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        if ((*it)->data(0, identifierRole).toString() == identifier) {
            return *it;
        }
    }
    return nullptr;
}

void NativeSidebarList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // Colours and icons taken from the palette are stored in the items, so they must be
        // computed again when it changes.
        styleRows();
    }
    QWidget::changeEvent(event);
}

} // namespace PeloxPatternKit

#include "moc_NativeSidebarList.cpp"
