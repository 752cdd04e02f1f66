// The developer pages' browser of every themed preview page: a search field
// over a tree of areas, wrappers and pages on the left, the chosen page on
// the right (until one is chosen, a line saying where to choose it), with a
// splitter between them. What the tree lists is
// filterThemedPreviewCatalogue()'s; the browser builds the chosen page when
// it is opened and drops the one before.
#pragma once


#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace PeloxComponents::Kit {

class ThemedPreviewBrowser final : public QWidget {
    Q_OBJECT

public:
    // The role of a tree item's page id.
    static constexpr int pageIdRole = Qt::UserRole + 1;

    explicit ThemedPreviewBrowser(QWidget* parent = nullptr);

    // Shows the page of that id (and selects it in the tree); false when the
    // tree does not list it under the current search.
    bool openPreview(const QString& id);
    // The page shown; empty before any.
    const QString& currentPreviewId() const { return m_currentId; }
    QWidget* currentPage() const;

    QLineEdit* searchField() const { return m_search; }
    QTreeWidget* tree() const { return m_tree; }

private:
    void rebuildTree();
    void showPage(const QString& id);

    QLineEdit* m_search;
    QTreeWidget* m_tree;
    QLabel* m_empty;
    QStackedWidget* m_detail;
    QLabel* m_choose;
    QScrollArea* m_page;
    QSplitter* m_splitter;
    QString m_currentId;
};

} // namespace PeloxComponents::Kit
