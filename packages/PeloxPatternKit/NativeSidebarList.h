// A sidebar drawn with the platform's own tree list: titled sections of rows
// (a symbol or a custom image, and a title cut at the end with the full title
// as tooltip), single selection, sections that collapse, rows grouped under a
// disclosure row, and an optional footer pinned under the list behind a
// divider. The list keeps no state of its own: the selection and the set of
// expanded section ids belong to the caller, who sets them and hears of the
// user's changes through the signals. A section that is collapsible shows its
// rows directly (its disclosure, if any, is not shown); otherwise a disclosure
// puts its rows into an expandable group. Both open and close under the
// section's id.
//
// Rows carry the accessibility identifier "sidebar.row.<id>" and section
// headers "sidebar.group.<id>" (identifierRole); a disclosure row's
// accessible name is "<title> navigation" with the hint "Shows or hides <title
// in lower case>". Section headers keep their title's case. Colours are the
// palette's unless the caller passes tints.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace PeloxPatternKit {

struct NativeSidebarRow {
    QString id;
    QString title;
    QString systemImage;
};

struct NativeSidebarDisclosure {
    QString title;
    QString systemImage;
};

struct NativeSidebarSection {
    QString id;
    QString title;
    QList<NativeSidebarRow> rows;
    std::optional<NativeSidebarDisclosure> disclosure;
    bool isCollapsible = false;
};

struct SidebarTypeScale {
    QFont sectionLabel;
    QFont primaryItem;
    QFont primaryItemSelected;
    QFont nestedItem;
    QFont nestedItemSelected;
};

struct NativeSidebarOptions {
    std::optional<SidebarTypeScale> typeScale;
    std::optional<QColor> iconTint;
    std::optional<QColor> sectionLabelTint;
    std::optional<int> rowHeight;
    std::optional<int> iconSize;
    std::function<std::optional<QPixmap>(const QString& id)> rowImage;
};

class NativeSidebarList : public QWidget {
    Q_OBJECT

public:
    static constexpr int identifierRole = Qt::UserRole + 60;
    static constexpr int rowIdRole = Qt::UserRole + 61;

    // `footer` (may be null) is owned by the list.
    explicit NativeSidebarList(QList<NativeSidebarSection> sections, NativeSidebarOptions options = {},
                               QWidget* footer = nullptr, QWidget* parent = nullptr);

    std::optional<QString> selection() const { return m_selection; }
    void setSelection(const std::optional<QString>& id);
    const QSet<QString>& expandedGroups() const { return m_expanded; }
    void setExpandedGroups(const QSet<QString>& ids);

    bool hasFooter() const { return m_footer != nullptr; }
    QTreeWidget* tree() const { return m_tree; }
    // The item carrying this accessibility identifier, or null.
    QTreeWidgetItem* itemWithIdentifier(const QString& identifier) const;

signals:
    void selectionChanged(const std::optional<QString>& id);
    void expandedGroupsChanged(const QSet<QString>& ids);

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void styleRows();
    QTreeWidgetItem* addRow(QTreeWidgetItem* parent, const NativeSidebarRow& row, bool nested);

    QList<NativeSidebarSection> m_sections;
    NativeSidebarOptions m_options;
    QWidget* m_footer = nullptr;
    QTreeWidget* m_tree = nullptr;
    std::optional<QString> m_selection;
    QSet<QString> m_expanded;
    bool m_updating = false;
};

} // namespace PeloxPatternKit
