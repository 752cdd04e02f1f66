// The chain tab: calls or puts of the loaded chain grouped by expiration,
// with the side's counts line, live quotes over the chain's prices and the
// pick badges; by precedence the table, the progress of an analysis, its
// error with "Try Again", or the prompt.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTreeView;

namespace Corvak {

class OptionChainTreeModel;
class OptionsPickerViewModel;

class ChainTabView final : public QWidget {
    Q_OBJECT
public:
    explicit ChainTabView(OptionsPickerViewModel* model, QWidget* parent = nullptr);

    OptionChainTreeModel* tableModel() const { return m_table; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showPage(const QString& name);
    void scrollToPick();

    OptionsPickerViewModel* m_model;
    OptionChainTreeModel* m_table;
    QComboBox* m_side;
    QLabel* m_summary;
    QLabel* m_error;
    QStackedWidget* m_pages;
    QTreeView* m_tree;
    // The chain and side the table shows.
    int m_shownGeneration = -1;
    int m_shownSide = -1;
    // The pick and chain the table last scrolled to, and whether that
    // scroll waits for the tab to show.
    QString m_scrolledPick;
    int m_scrolledGeneration = -1;
    bool m_scrollPending = false;
};

} // namespace Corvak
