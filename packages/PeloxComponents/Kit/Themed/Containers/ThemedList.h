// The themed list and table over a caller's collection of identifiable
// elements. The list shows one row per element (the row closure turns an
// element into a title, an optional subtitle and an optional symbol) in an
// item view, so only the rows in sight are drawn; its component theme picks
// the list style, the minimum row height, the separator tint, the row
// backgrounds (alternate rows alternate between the primary and secondary
// background) and whether the list's own background shows. The table shows
// the caller's columns with resizable headers; its theme picks the frame and
// grid, the header row and alternating row colours.
#pragma once

#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <cstdint>

#include <functional>
#include <optional>
#include <vector>

class QListView;
class QTableView;

namespace PeloxComponents::Kit {

// What a row shows.
struct ThemedListRow {
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> symbol;
    bool operator==(const ThemedListRow&) const = default;
};

template <typename Element>
struct ThemedListModel {
    std::vector<Element> data;
};
template <typename Element>
struct ThemedTableModel {
    std::vector<Element> data;
};

struct ThemedListTheme {
    enum class Style { automatic, plain, inset, insetGrouped, grouped, sidebar };
    enum class Density { compact, comfortable, spacious };

    Style style = Style::automatic;
    Density density = Density::comfortable;
    bool showSeparators = true;
    bool alternatingRows = false;
    bool showBackground = true;

    static ThemedListTheme default_();
    static ThemedListTheme plain();
    static ThemedListTheme inset();
    static ThemedListTheme grouped();
    static ThemedListTheme sidebar();
    static ThemedListTheme compact();
    static ThemedListTheme spacious();
    bool operator==(const ThemedListTheme&) const = default;
};

struct ThemedTableTheme {
    enum class Style { automatic, bordered, plain };

    Style style = Style::automatic;
    bool showHeaders = true;
    bool alternatingRows = true;

    static ThemedTableTheme default_();
    static ThemedTableTheme bordered();
    static ThemedTableTheme plain();
    static ThemedTableTheme noHeaders();
    static ThemedTableTheme noAlternatingRows();
    bool operator==(const ThemedTableTheme&) const = default;
};

template <typename Element>
using ThemedListViewModel = ThemedModelViewModel<ThemedListModel<Element>>;
template <typename Element>
using ThemedTableViewModel = ThemedModelViewModel<ThemedTableModel<Element>>;

// The list's look under one theme.
struct ThemedListLook {
    // The drawn style: inset, insetGrouped and grouped draw alike.
    enum class Shape { automatic, plain, inset, sidebar };
    Shape shape = Shape::automatic;
    double minimumRowHeight = 44;
    QColor separator;
    bool showsScrollBackground = true;
    QColor scrollBackground;
    QColor background;
    QColor text;
    QColor secondaryText;
    QColor symbol;
    QFont titleFont;
    QFont subtitleFont;
    double cornerRadius = 0;
    double spacing = 8;
};

ThemedListLook themedListLook(const ThemedListTheme& listTheme, const ResolvedTheme& theme);
// The background of row `row` (from 0): with alternating rows the odd rows
// take the secondary background, the even the primary.
QColor themedListRowBackground(const ThemedListTheme& listTheme, const ResolvedTheme& theme, int row);
double themedListMinimumRowHeight(ThemedListTheme::Density density);

// The list's widget part: the item view and its rows.
class ThemedListView : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedListView(ThemedListTheme listTheme, QWidget* parent);

    const ThemedListTheme& listTheme() const { return m_listTheme; }
    // The look under the current theme; rows ask for it many times per
    // paint, so it is kept until the theme the widget finds is another one.
    const ThemedListLook& look() const;
    QListView* itemView() const { return m_view; }
    int rowCount() const;
    void themeDidChange() override;

protected:
    void setRows(std::vector<ThemedListRow> rows, std::vector<QVariant> ids);
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    ThemedListTheme m_listTheme;
    QListView* m_view;
    mutable std::uint64_t m_lookSerial = 0;
    mutable ThemedListLook m_look;
};

template <typename Element>
class ThemedList final : public ThemedListView {
public:
    using Content = std::function<ThemedListRow(const Element&)>;

    ThemedList(ThemedListViewModel<Element>* viewModel, ThemedListTheme listTheme, Content content,
               QWidget* parent = nullptr)
        : ThemedListView(listTheme, parent), m_viewModel(viewModel), m_content(std::move(content)) {
        if (m_viewModel) {
            connect(m_viewModel, &KitViewModel::changed, this, [this] { rebuild(); });
        }
        rebuild();
    }
    ThemedList(std::vector<Element> data, ThemedListTheme listTheme, Content content, QWidget* parent = nullptr)
        : ThemedList(new ThemedListViewModel<Element>({std::move(data)}), listTheme, std::move(content), parent) {
        m_viewModel->setParent(this);
    }

    ThemedListViewModel<Element>* viewModel() const { return m_viewModel; }

private:
    void rebuild() {
        std::vector<ThemedListRow> rows;
        std::vector<QVariant> ids;
        if (m_viewModel && m_content) {
            for (const Element& element : m_viewModel->model().data) {
                rows.push_back(m_content(element));
                ids.push_back(QVariant::fromValue(element.id));
            }
        }
        setRows(std::move(rows), std::move(ids));
    }

    QPointer<ThemedListViewModel<Element>> m_viewModel;
    Content m_content;
};

// A table column: its title and the text of each element's cell.
template <typename Element>
struct ThemedTableColumn {
    QString title;
    std::function<QString(const Element&)> value;
};

struct ThemedTableLook {
    bool showsHeaders = true;
    bool showsGrid = false;
    bool showsFrame = false;
    bool alternates = true;
    QColor text;
    QColor background;
    QColor alternateBackground;
    QColor gridColor;
    QFont font;
    QFont headerFont;
};

ThemedTableLook themedTableLook(const ThemedTableTheme& tableTheme, const ResolvedTheme& theme);

class ThemedTableView : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedTableView(ThemedTableTheme tableTheme, QWidget* parent);

    ThemedTableLook look() const { return themedTableLook(m_tableTheme, theme()); }
    QTableView* tableView() const { return m_view; }
    void themeDidChange() override;

protected:
    void setCells(QStringList headers, std::vector<QStringList> rows, std::vector<QVariant> ids);

private:
    void apply();
    void fitColumns();

    ThemedTableTheme m_tableTheme;
    QTableView* m_view;
};

template <typename Element>
class ThemedTable final : public ThemedTableView {
public:
    using Columns = std::function<std::vector<ThemedTableColumn<Element>>()>;

    ThemedTable(ThemedTableViewModel<Element>* viewModel, ThemedTableTheme tableTheme, Columns columns,
                QWidget* parent = nullptr)
        : ThemedTableView(tableTheme, parent), m_viewModel(viewModel), m_columns(std::move(columns)) {
        if (m_viewModel) {
            connect(m_viewModel, &KitViewModel::changed, this, [this] { rebuild(); });
        }
        rebuild();
    }
    ThemedTable(std::vector<Element> data, ThemedTableTheme tableTheme, Columns columns, QWidget* parent = nullptr)
        : ThemedTable(new ThemedTableViewModel<Element>({std::move(data)}), tableTheme, std::move(columns), parent) {
        m_viewModel->setParent(this);
    }

    ThemedTableViewModel<Element>* viewModel() const { return m_viewModel; }

private:
    void rebuild() {
        const std::vector<ThemedTableColumn<Element>> columns = m_columns ? m_columns() : decltype(m_columns())();
        QStringList headers;
        for (const auto& column : columns) {
            headers.append(column.title);
        }
        std::vector<QStringList> rows;
        std::vector<QVariant> ids;
        if (m_viewModel) {
            for (const Element& element : m_viewModel->model().data) {
                QStringList cells;
                for (const auto& column : columns) {
                    cells.append(column.value ? column.value(element) : QString());
                }
                rows.push_back(cells);
                ids.push_back(QVariant::fromValue(element.id));
            }
        }
        setCells(headers, std::move(rows), std::move(ids));
    }

    QPointer<ThemedTableViewModel<Element>> m_viewModel;
    Columns m_columns;
};

} // namespace PeloxComponents::Kit
