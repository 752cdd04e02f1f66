// The widget board: the container a dashboard places its widgets in. Its
// layout puts any number of children on six columns, row by row in the order
// they were added, each sized by the brick it is marked with (widgetBrick;
// unmarked children count as regular) through WidgetBoardGeometry. The board
// draws nothing itself (no background, border or scrolling), proposes each
// child exactly its frame and never clips it; its height follows its width.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"

#include <QLayout>
#include <QList>
#include <QWidget>

namespace PeloxPatternKit {

// The brick a board reads from a child, kept on the child itself.
struct WidgetBrickLayoutKey {
    static constexpr const char* property = "widgetBrick";
    static constexpr WidgetBrick defaultValue = WidgetBrick::regular;
    static WidgetBrick read(const QWidget* widget);
};

// Marks a child with its brick; nothing else about it changes.
QWidget* widgetBrick(QWidget* widget, WidgetBrick brick);

class WidgetBoardLayout : public QLayout {
    Q_OBJECT

public:
    explicit WidgetBoardLayout(int columns, QWidget* parent = nullptr);
    ~WidgetBoardLayout() override;

    int columns() const { return m_columns; }
    // Below `belowWidth`, lays the children out on `columns` columns instead
    // (on fewer than six every brick but a sixth takes a whole row), so cards
    // designed for a wide board stay readable in a narrow pane.
    void setNarrowColumns(int columns, int belowWidth);
    // The columns the children take at a width.
    int columnsAt(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<WidgetBrick> bricks() const;

    int m_columns;
    int m_narrowColumns = 0;
    int m_narrowBelow = 0;
    QList<QLayoutItem*> m_items;
};

class WidgetBoard : public QWidget {
    Q_OBJECT

public:
    explicit WidgetBoard(QWidget* parent = nullptr);

    // Adds a child at the end; the second form marks it first.
    void addWidget(QWidget* widget);
    void addWidget(QWidget* widget, WidgetBrick brick);
    WidgetBoardLayout* boardLayout() const { return m_layout; }

private:
    WidgetBoardLayout* m_layout;
};

} // namespace PeloxPatternKit
