// Paints the rows of the screens' lists from the design theme: an optional
// symbol, the title (display role) in the body font and, under it, an
// optional subtitle (ListRowDelegate::subtitleRole) in the secondary text
// colour; the selected row on the theme's accent. One delegate per view, no
// widget per row.
#pragma once

#include <QStyledItemDelegate>

namespace PeloxPatternKit {

class ListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int subtitleRole = Qt::UserRole + 40;
    // The symbol name of the row (a string), drawn before the title.
    static constexpr int symbolRole = Qt::UserRole + 41;

    // `titleRole` is the role whose text is the row's title.
    explicit ListRowDelegate(QWidget* view, int titleRole = Qt::DisplayRole);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QWidget* m_view;
    int m_titleRole;
};

} // namespace PeloxPatternKit
