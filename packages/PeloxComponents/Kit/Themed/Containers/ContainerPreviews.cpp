/*
 * Builds the gallery's sample pages for the container wrappers and the timeline, and lists them in
 * two tables of id, title and build function. Each build function assembles a fresh widget tree
 * from small shared helpers, ends in a themed page surface and returns it without a parent, so the
 * caller owns the whole tree. Where a helper makes a view model itself, it parents the model to
 * its view so both go together. Timeline pages split into a function that builds the content once
 * and one that updates it at each tick; the two meet through object names, so a rename must be
 * made on both sides. The sample rows live in function-local statics that are built at first use
 * and shared by the pages.
 */
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerPreviews.h"

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedContentUnavailableView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedDisclosureGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForEach.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForm.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGrid.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGroupBox.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyGrids.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyStacks.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedOutlineGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedScrollView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedSection.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedViewThatFits.h"
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPainterPath>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QProgressBar>
#include <QPushButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// The platform's default padding.
constexpr int previewPadding = 16;

// A text on a rounded fill of a fixed colour, as the sample rows draw.
class PreviewChip final : public QWidget {
public:
    // The text sits in a real label inside a layout, so the chip's size hint follows the text plus
    // the padding. Callers rely on this shape: some reach the label with findChild to change its
    // font, others reset the layout's margins after construction.
    PreviewChip(const QString& text, QColor fill, double radius, int padding, Qt::Alignment alignment,
                QWidget* parent = nullptr)
        : QWidget(parent), m_fill(fill), m_radius(radius) {
        // A default name; helpers that need to tell their chips apart set another one afterwards.
        setObjectName(QStringLiteral("preview.chip"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(padding, padding, padding, padding);
        auto* label = new QLabel(text, this);
        // QLabel guesses the format by default, so a sample text that looks like markup would
        // otherwise be rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignment);
        column->addWidget(label);
    }

protected:
    // Runs before the child label paints, so the text lands on top of the fill. The fill is
    // usually translucent and blends with whatever the parent drew; a radius of 0 gives square
    // corners.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    QColor m_fill;
    double m_radius;
};

// A view on a rounded fill of a fixed colour, padded.
class PreviewPanel final : public QWidget {
public:
    // Takes ownership of the content, since adding it to the layout makes it a child of the panel.
    // The padding lies between the panel's edge and the content; pass 0 when the content already
    // brings its own margins, or the gap is counted twice.
    PreviewPanel(QWidget* content, QColor fill, double radius, int padding, QWidget* parent = nullptr)
        : QWidget(parent), m_fill(fill), m_radius(radius) {
        setObjectName(QStringLiteral("preview.panel"));
        // Read back by the tests, which check a panel's tint.
        setProperty("previewFill", fill);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(padding, padding, padding, padding);
        column->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    QColor m_fill;
    double m_radius;
};

// Returns a copy of the colour with its alpha replaced, not multiplied: an opacity of 0.3 gives 30
// % even if the colour passed in was already translucent. Opacity has to stay within 0 to 1.
QColor previewTint(const QColor& color, double opacity) {
    QColor tint(color);
    tint.setAlphaF(static_cast<float>(opacity));
    return tint;
}

// The key must hold a %1 placeholder, which gets the index in the default locale's digits. Indices
// are shown as they are, so a loop from 0 starts with "Item 0".
QString previewItemText(const char* key, int index) { return QObject::tr(key).arg(QLocale().toString(index)); }

QWidget* previewHeadline(const QString& text, QWidget* parent = nullptr) {
    return new ThemedText(text, FontRole::headline, ColorRole::secondaryText, parent);
}

// The label is made before its pixmap because the pixmap is rendered for the label's device pixel
// ratio; a 16-point symbol on a ratio of 2 needs 32 pixels to look sharp. The colour is baked into
// the pixmap, so these symbols do not follow a theme change.
QLabel* previewSymbol(const QString& symbol, const QColor& color, int side) {
    auto* label = new QLabel;
    label->setPixmap(Symbols::pixmap(symbol, side, color, label->devicePixelRatioF()));
    // Pins the label to the symbol's logical size, so a layout cannot stretch it and shift the
    // picture.
    label->setFixedSize(side, side);
    return label;
}

// A page: the samples on the theme's primary background.
QWidget* previewSurface(QWidget* content, int padding = 0) {
    // The surface is created without a parent and is the widget a build function returns. The
    // content becomes its child through the layout, so deleting the page deletes the whole sample.
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    page->setObjectName(QStringLiteral("preview.page"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(padding, padding, padding, padding);
    column->addWidget(content);
    return page;
}

// A vertical scroll view around a padded column.
QWidget* previewScrollingColumn(int spacing, const std::function<void(QVBoxLayout*)>& fill) {
    // The filler gets the column after the default margins and spacing are set and before the
    // closing stretch is added. It may therefore override the margins, as two pages do to let rows
    // run edge to edge, and its widgets stay above the stretch.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("preview.scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width; without it the column would keep its first
    // size and full-width samples would not fill the page.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(spacing);
    // Called right here, before this function returns, so a filler may capture the caller's locals
    // by reference.
    fill(column);
    // Takes up the spare height, so a short page keeps its samples at the top instead of spreading
    // them.
    column->addStretch(1);
    // The layout is already in place at this point. QScrollArea needs that to size and show the
    // widget, and it takes ownership of the content.
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which switches the content's background fill on. With the fill
    // left on, the themed page surface behind the scroll view would be covered.
    content->setAutoFillBackground(false);
    return scroll;
}

// A plain value row of the for-each samples. The id is drawn at random when the shared list is
// built, so it identifies a row within one run of the program and must not be stored.
struct PreviewForEachItem {
    QUuid id;
    QString title;
    QString subtitle;
    QString icon;
};

// Built at the first call and kept for the life of the program. The texts are translated at that
// moment, so a translator installed later does not change them, and the pages that use the list
// see the same ids.
const std::vector<PreviewForEachItem>& previewForEachItems() {
    static const std::vector<PreviewForEachItem> items = {
        {QUuid::createUuid(), QObject::tr("Dashboard"), QObject::tr("Overview and stats"), QString::fromLatin1("chart.bar.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Messages"), QObject::tr("12 unread"), QString::fromLatin1("envelope.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Calendar"), QObject::tr("Upcoming events"), QString::fromLatin1("calendar"_symbol)},
        {QUuid::createUuid(), QObject::tr("Tasks"), QObject::tr("5 pending"), QString::fromLatin1("checklist"_symbol)},
        {QUuid::createUuid(), QObject::tr("Settings"), QObject::tr("Preferences"), QString::fromLatin1("gear"_symbol)},
    };
    return items;
}

// Same fields as the for-each row, but a type of its own, so the list samples can change without
// touching the for-each pages.
struct PreviewListItem {
    QUuid id;
    QString title;
    QString subtitle;
    QString icon;
};

// One shared list for the list pages, with ids and translated texts fixed at the first call. A
// page that needs its own data copies it from here into its view model.
const std::vector<PreviewListItem>& previewListItems() {
    static const std::vector<PreviewListItem> items = {
        {QUuid::createUuid(), QObject::tr("Inbox"), QObject::tr("12 messages"), QString::fromLatin1("tray.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Sent"), QObject::tr("45 messages"), QString::fromLatin1("paperplane.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Drafts"), QObject::tr("3 messages"), QString::fromLatin1("doc.text.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Archive"), QObject::tr("127 messages"), QString::fromLatin1("archivebox.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Trash"), QObject::tr("8 messages"), QString::fromLatin1("trash.fill"_symbol)},
    };
    return items;
}

// A node of the sample file tree. The children are nullopt for a file and present for a folder,
// even an empty one; that difference, not the count, marks a leaf. The struct can hold itself
// because a vector accepts an element type that is not yet complete.
struct PreviewFileItem {
    QUuid id;
    QString name;
    bool isFolder;
    std::optional<QString> size;
    std::optional<std::vector<PreviewFileItem>> children;
};

// A leaf: the size is text to show as given, and the missing children keep it from being treated
// as an empty folder.
PreviewFileItem previewFile(const char* name, const char* size) {
    return {QUuid::createUuid(), QString::fromUtf8(name), false, QString::fromUtf8(size), std::nullopt};
}

// A branch: it has no size of its own, and its children vector is present even when empty. The
// list is taken by value and moved into the node.
PreviewFileItem previewFolder(const char* name, std::vector<PreviewFileItem> children) {
    return {QUuid::createUuid(), QString::fromUtf8(name), true, std::nullopt, std::move(children)};
}

// Three roots up to three levels deep, so the outline pages have something to expand twice. The
// immediate children are what the detail rows count: "Documents" holds two files and one folder,
// so it shows 3 although four files lie beneath it.
const std::vector<PreviewFileItem>& previewFiles() {
    static const std::vector<PreviewFileItem> files = {
        previewFolder("Documents", {previewFile("Resume.pdf", "125 KB"), previewFile("Cover Letter.docx", "48 KB"),
                                    previewFolder("Projects", {previewFile("Project A.sketch", "2.3 MB"),
                                                               previewFile("Project B.psd", "15.7 MB")})}),
        previewFolder("Pictures", {previewFolder("Vacation", {previewFile("Beach.jpg", "3.2 MB"),
                                                              previewFile("Sunset.jpg", "2.8 MB")}),
                                   previewFile("Family.jpg", "1.9 MB")}),
        previewFolder("Music", {previewFile("Playlist 1.m3u", "12 KB"), previewFile("Song.mp3", "4.5 MB")}),
    };
    return files;
}

// One table row. The columns of the table pages read these fields through small functions, so a
// new field appears only where a column for it is added.
struct PreviewPerson {
    QUuid id;
    QString name;
    int age;
    QString email;
    QString department;
};

// The order matters beyond looks: the custom cell delegate finds a person by the table's row
// number in this same vector. Sorting or filtering the table without changing that look-up would
// colour ages from the wrong row.
const std::vector<PreviewPerson>& previewPeople() {
    static const std::vector<PreviewPerson> people = {
        {QUuid::createUuid(), QStringLiteral("Ada Brennan"), 28, QStringLiteral("ada@example.com"), QObject::tr("Engineering")},
        {QUuid::createUuid(), QStringLiteral("Bruno Castell"), 35, QStringLiteral("bruno@example.com"), QObject::tr("Design")},
        {QUuid::createUuid(), QStringLiteral("Clara Duval"), 42, QStringLiteral("clara@example.com"), QObject::tr("Marketing")},
        {QUuid::createUuid(), QStringLiteral("Dmitri Evans"), 31, QStringLiteral("dmitri@example.com"), QObject::tr("Sales")},
        {QUuid::createUuid(), QStringLiteral("Elena Fischer"), 26, QStringLiteral("elena@example.com"), QObject::tr("Engineering")},
        {QUuid::createUuid(), QStringLiteral("Farid Grant"), 39, QStringLiteral("farid@example.com"), QObject::tr("HR")},
        {QUuid::createUuid(), QStringLiteral("Greta Holm"), 33, QStringLiteral("greta@example.com"), QObject::tr("Finance")},
        {QUuid::createUuid(), QStringLiteral("Hugo Ibarra"), 45, QStringLiteral("hugo@example.com"), QObject::tr("Operations")},
    };
    return people;
}

// A numbered cell of the lazy grids: the index over a 30 % tint.
QWidget* previewNumberedCell(int index, const QColor& color, std::optional<int> width, std::optional<int> height) {
    // The width and height say which axis is pinned. Horizontal grids give a width and leave the
    // height open, vertical grids do the reverse, so one function serves both.
    auto* cell = new PreviewChip(QLocale().toString(index), previewTint(color, 0.3), 8, 0, Qt::AlignCenter);
    // Free along the other axis: the cell takes its line's length there.
    cell->setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                        height ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    // Fixed after the policy is set: the policy tells the layout not to stretch this axis, and the
    // fixed width supplies the number of points it gets.
    if (width) {
        cell->setFixedWidth(*width);
    }
    if (height) {
        cell->setFixedHeight(*height);
    }
    return cell;
}

// A toggle bound to a constant: a click leaves it as it was.
QCheckBox* previewToggle(const QString& title, bool on) {
    auto* toggle = new QCheckBox(title);
    toggle->setChecked(on);
    // The toggle itself is the connection's context, so the connection ends with it. Each click
    // first flips the box and then runs this function, which puts the constant back.
    QObject::connect(toggle, &QCheckBox::toggled, toggle, [toggle, on] {
        // Without the blocker, restoring the value would emit toggled a second time and run this
        // function again inside itself.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(on);
    });
    return toggle;
}

// A borderless column of plain labels, used as the content of groups, boxes and sections, which
// supply the padding around it themselves.
QWidget* previewTexts(const QStringList& texts, int spacing) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (const QString& text : texts) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        column->addWidget(label);
    }
    return box;
}

// The counterpart of previewTexts for ready-made widgets. They become children of the box, so a
// widget may be handed over only once; the order in the list is the order from top to bottom.
QWidget* previewWidgets(const QList<QWidget*>& widgets, int spacing) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        column->addWidget(widget);
    }
    return box;
}

} // namespace

QWidget* makeThemedForEachPreview() {
    return previewSurface(previewScrollingColumn(8, [](QVBoxLayout* column) {
        // The rows stand in the page's column, the theme's small spacing apart.
        column->addWidget(new ThemedForEach<PreviewForEachItem>(
            previewForEachItems(), ThemedForEachTheme::default_(),
            [](const PreviewForEachItem& item) -> QWidget* {
                // A fill with square corners and leading text, so the rows read as full-width
                // bands. The padding is inside the chip, and the gap between rows comes from the
                // for-each itself.
                return new PreviewChip(item.title, previewTint(Qt::blue, 0.1), 0, previewPadding,
                                       Qt::AlignLeft | Qt::AlignVCenter);
            },
            Qt::Vertical, SpacingStep::small));
    }));
}

// Cells of a fixed width with no height of their own: the rows of the grid share the fixed height
// of 300 set below and the cells stretch to fill them, while the columns run off to the side.
QWidget* makeThemedLazyHGridPreview() {
    auto* grid = new ThemedLazyHGrid(ThemedLazyHGridTheme::twoRows());
    // The margins go on the scrolled widget's layout rather than on the grid, so the padding moves
    // with the cells and they can scroll right up to the edge of the view.
    grid->widget()->layout()->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    for (int index = 0; index < 20; ++index) {
        grid->addCell(previewNumberedCell(index, Qt::blue, 100, std::nullopt));
    }
    // A horizontal grid derives its row heights from its own height, so it is pinned here instead
    // of growing with the page.
    grid->setFixedHeight(300);
    return previewSurface(grid);
}

// Fifty chips make the row wider than a usual window, so there is something to scroll. The stack
// is the page's only content and takes its full height.
QWidget* makeThemedLazyHStackPreview() {
    auto* stack = new ThemedLazyHStack(ThemedLazyHStackTheme::default_());
    for (int index = 0; index < 50; ++index) {
        stack->addView(new PreviewChip(previewItemText("Item %1", index), previewTint(Qt::blue, 0.1), 8, previewPadding,
                                       Qt::AlignCenter));
    }
    return previewSurface(stack);
}

// The mirror image of the horizontal grid page: cells have a fixed height of 100 and take the
// width of their column. No height is set on the grid, so it fills the page.
QWidget* makeThemedLazyVGridPreview() {
    auto* grid = new ThemedLazyVGrid(ThemedLazyVGridTheme::twoColumns());
    grid->widget()->layout()->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    for (int index = 0; index < 20; ++index) {
        grid->addCell(previewNumberedCell(index, Qt::blue, std::nullopt, 100));
    }
    return previewSurface(grid);
}

QWidget* makeThemedLazyVStackPreview() {
    // Full-width rows: the stack's views fill across it.
    ThemedLazyVStackTheme stackTheme = ThemedLazyVStackTheme::default_();
    // Changed on a local copy before the stack is built from it. An empty alignment asks for
    // filling, whereas an explicit one would leave each chip at its own width.
    stackTheme.alignment = Qt::Alignment();
    auto* stack = new ThemedLazyVStack(stackTheme);
    for (int index = 0; index < 50; ++index) {
        stack->addView(new PreviewChip(previewItemText("Item %1", index), previewTint(Qt::blue, 0.1), 8, previewPadding,
                                       Qt::AlignCenter));
    }
    return previewSurface(stack);
}

// The row function turns an item into title, subtitle and icon. The subtitle is left out on
// purpose here, while the custom rows page further down shows it from the same items.
QWidget* makeThemedListPreview() {
    return previewSurface(new ThemedList<PreviewListItem>(previewListItems(), ThemedListTheme::default_(),
                                                          [](const PreviewListItem& item) {
                                                              return ThemedListRow{item.title, std::nullopt, item.icon};
                                                          }));
}

// The wrapper knows nothing about files: one function gives a node's children, and the other turns
// a node into a row. The first returns nullopt for a file, so a leaf and an empty folder remain
// distinct.
QWidget* makeThemedOutlineGroupPreview() {
    return previewSurface(new ThemedOutlineGroup<PreviewFileItem>(
        previewFiles(), [](const PreviewFileItem& item) { return item.children; }, ThemedOutlineGroupTheme::default_(),
        [](const PreviewFileItem& item) {
            return ThemedListRow{item.name, std::nullopt,
                                 QString::fromLatin1(item.isFolder ? "folder.fill"_symbol : "doc.fill"_symbol)};
        }));
}

// The rows are assembled as one plain widget and then handed to the wrapper, which owns them from
// then on. The column has no margins, so whatever padding is seen around the rows belongs to the
// scroll view's theme.
QWidget* makeThemedScrollViewPreview() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    for (int index = 0; index < 20; ++index) {
        column->addWidget(new PreviewChip(previewItemText("Item %1", index), previewTint(Qt::blue, 0.1), 8, previewPadding,
                                          Qt::AlignCenter));
    }
    return previewSurface(new ThemedScrollView(rows, ThemedScrollViewTheme::default_()));
}

QWidget* makeThemedTablePreview() {
    // The columns are passed as a function that makes them rather than as a finished list, so the
    // header titles are translated when that function runs. Each column pairs a title with a
    // function that reads one text from a person.
    auto* table = new ThemedTable<PreviewPerson>(previewPeople(), ThemedTableTheme::default_(), [] {
        return std::vector<ThemedTableColumn<PreviewPerson>>{
            {QObject::tr("Name"), [](const PreviewPerson& person) { return person.name; }},
            {QObject::tr("Age"), [](const PreviewPerson& person) { return QLocale().toString(person.age); }},
            {QObject::tr("Email"), [](const PreviewPerson& person) { return person.email; }}};
    });
    // A table has little height of its own to ask for; the minimum keeps a useful number of rows
    // visible when the page stands in a small container.
    table->setMinimumHeight(300);
    return previewSurface(table);
}

// Uses the wrapper's ready-made model for an empty search, without a button. The other presets
// have a page of their own further down.
QWidget* makeThemedContentUnavailableViewPreview() {
    return previewSurface(new ThemedContentUnavailableView(ThemedContentUnavailableViewModel::noResults(),
                                                           ThemedContentUnavailableViewTheme::default_()));
}

// Shows three ways to make a group: without an icon, with one, and through the expanded()
// constructor function. The stretch at the end keeps the groups at the top when they are collapsed
// and the page has height to spare.
QWidget* makeThemedDisclosureGroupPreview() {
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    stack->setSpacing(16);
    stack->addWidget(new ThemedDisclosureGroup(
        QObject::tr("Basic Information"), std::nullopt, ThemedDisclosureGroupTheme::default_(),
        previewTexts({QObject::tr("Name: %1").arg(QStringLiteral("Jordan Avery")),
                      QObject::tr("Email: %1").arg(QStringLiteral("jordan@example.com")), QObject::tr("Phone: +1234567890")},
                     6)));
    stack->addWidget(new ThemedDisclosureGroup(
        QObject::tr("Settings"), QString::fromLatin1("gear"_symbol), ThemedDisclosureGroupTheme::default_(),
        previewWidgets({previewToggle(QObject::tr("Notifications"), true), previewToggle(QObject::tr("Dark Mode"), false),
                        previewToggle(QObject::tr("Auto-sync"), true)},
                       6)));
    stack->addWidget(ThemedDisclosureGroup::expanded(
        QObject::tr("Expanded by Default"), ThemedDisclosureGroupTheme::default_(),
        previewTexts({QObject::tr("This group starts expanded"), QObject::tr("And contains multiple items")}, 6)));
    stack->addStretch(1);
    return previewSurface(column);
}

QWidget* makeThemedFormPreview() {
    // The label and field are added as a pair even for an empty label. QFormLayout then makes no
    // label widget but still puts the field in the second column, so the toggles line up with the
    // text fields above them.
    const auto formSection = [](const QString& header, const QList<QPair<QString, QWidget*>>& rows) {
        auto* fields = new QWidget;
        auto* layout = new QFormLayout(fields);
        for (const auto& [label, field] : rows) {
            layout->addRow(label, field);
        }
        // The section takes over the fields widget, and the fields in turn became its children
        // through addRow, so nothing made here needs a separate owner.
        return new ThemedSection(header, std::nullopt, ThemedSectionTheme::default_(), fields);
    };
    auto* content = previewWidgets(
        {formSection(QObject::tr("Profile"), {{QObject::tr("Name"), new QLineEdit(QStringLiteral("Jordan Avery"))},
                                              {QObject::tr("Email"), new QLineEdit(QStringLiteral("jordan@example.com"))}}),
         formSection(QObject::tr("Preferences"), {{QString(), previewToggle(QObject::tr("Notifications"), true)},
                                                  {QString(), previewToggle(QObject::tr("Dark Mode"), false)}})},
        16);
    return previewSurface(new ThemedForm(QStringLiteral("User Settings"), ThemedFormTheme::default_(), content));
}

// Three rows of two cells, each in its own colour so the cell edges and the theme's spacing are
// easy to see. The page around the grid adds the outer padding.
QWidget* makeThemedGridPreview() {
    auto* grid = new ThemedGrid(Qt::AlignCenter, ThemedGridTheme::standard());
    const auto cell = [](const QString& text, Qt::GlobalColor color) {
        return new PreviewChip(text, previewTint(color, 0.2), 0, previewPadding, Qt::AlignCenter);
    };
    grid->addRow({cell(QObject::tr("Row 1, Col 1"), Qt::blue), cell(QObject::tr("Row 1, Col 2"), Qt::green)});
    grid->addRow({cell(QObject::tr("Row 2, Col 1"), Qt::red), cell(QObject::tr("Row 2, Col 2"), Qt::darkYellow)});
    grid->addRow({cell(QObject::tr("Row 3, Col 1"), Qt::darkMagenta), cell(QObject::tr("Row 3, Col 2"), Qt::magenta)});
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    // The alignment keeps the grid at its own size at the top centre; without it the column would
    // stretch the grid over the whole page.
    column->addWidget(grid, 0, Qt::AlignTop | Qt::AlignHCenter);
    return previewSurface(page);
}

// One box with texts and one with an icon and toggles. Both use the standard theme, so the content
// and the icon are the only differences.
QWidget* makeThemedGroupBoxPreview() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(16);
    column->addWidget(new ThemedGroupBox(
        QObject::tr("User Information"), std::nullopt, ThemedGroupBoxTheme::standard(),
        previewTexts({QObject::tr("Name: %1").arg(QStringLiteral("Jordan Avery")),
                      QObject::tr("Email: %1").arg(QStringLiteral("jordan@example.com")), QObject::tr("Role: Developer")},
                     8)));
    column->addWidget(new ThemedGroupBox(
        QObject::tr("Settings"), QString::fromLatin1("gear"_symbol), ThemedGroupBoxTheme::standard(),
        previewWidgets({previewToggle(QObject::tr("Notifications"), true), previewToggle(QObject::tr("Dark Mode"), false)},
                       8)));
    column->addStretch(1);
    return previewSurface(page);
}

// The second section has a footer and the first has none, which shows both forms of the header and
// footer layout on one page.
QWidget* makeThemedSectionPreview() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(new ThemedSection(
        QObject::tr("Account Settings"), std::nullopt, ThemedSectionTheme::default_(),
        previewTexts({QObject::tr("Profile"), QObject::tr("Privacy"), QObject::tr("Security")}, 8)));
    column->addWidget(new ThemedSection(
        QObject::tr("Notifications"), QObject::tr("Configure how you receive updates"), ThemedSectionTheme::default_(),
        previewWidgets({previewToggle(QObject::tr("Email"), true), previewToggle(QObject::tr("Push"), false)}, 8)));
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewPreview() {
    // The first function builds the content, the second fills it in for a given tick. No time is
    // written while building, so the label stays empty until the update function has run.
    ThemedTimelineContent content{
        [] {
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
            column->setSpacing(16);
            column->addWidget(new ThemedText(QObject::tr("Current Time"), FontRole::headline, ColorRole::primaryText), 0,
                              Qt::AlignHCenter);
            auto* time = new QLabel;
            // The update function below finds the label by this name.
            time->setObjectName(QStringLiteral("preview.time"));
            QFont font = time->font();
            // The size and weight are set on a copy of the label's own font, so the family stays
            // the platform's.
            font.setPointSizeF(28);
            font.setBold(true);
            time->setFont(font);
            QPalette palette = time->palette();
            // The platform's blue, readable on light and dark backgrounds.
            palette.setColor(QPalette::WindowText, QColor(10, 132, 255));
            time->setPalette(palette);
            column->addWidget(time, 0, Qt::AlignHCenter);
            column->addWidget(new ThemedText(QObject::tr("Updates every second"), FontRole::caption, ColorRole::secondaryText),
                              0, Qt::AlignHCenter);
            column->addStretch(1);
            return box;
        },
        [](QWidget* box, const ThemedTimelineContext& context) {
            // Searches the built content by name; if the label were missing the tick would pass
            // without effect.
            if (auto* time = box->findChild<QLabel*>(QStringLiteral("preview.time"))) {
                time->setText(timelinePreviewTimes(context.date, QTimeZone::systemTimeZone()).time);
            }
        }};
    // The content is moved in, since its two functions are needed nowhere else. The schedule asks
    // for a tick each second, although the shown text may stay the same for longer than that.
    return previewSurface(ThemedTimelineView::everySecond(ThemedTimelineViewTheme::standard(), std::move(content)));
}

QWidget* makeThemedViewThatFitsPreview() {
    // A function rather than one shared widget, because a widget can stand in a single layout.
    // Each of the four calls gives a new label.
    const auto star = [] { return previewSymbol(QString::fromLatin1("star.fill"_symbol), QColor(Qt::darkYellow), 16); };
    auto* wide = new QWidget;
    auto* row = new QHBoxLayout(wide);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(star());
    row->addWidget(new QLabel(QObject::tr("Wide Layout - Shows when there's enough horizontal space")));
    row->addWidget(star());
    auto* narrow = new QWidget;
    auto* column = new QVBoxLayout(narrow);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(star(), 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(QObject::tr("Narrow Layout")), 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(QObject::tr("Shows in tight spaces")), 0, Qt::AlignHCenter);
    column->addWidget(star(), 0, Qt::AlignHCenter);
    // Candidates go from most to least demanding, and the wrapper shows one that fits. Swapping
    // them would offer the narrow form first and leave the wide one little chance to appear.
    auto* fits = new ThemedViewThatFits(ThemedViewThatFitsModel::both(), ThemedViewThatFitsTheme::default_(), {wide, narrow});
    // The wrapper on a 10 % blue panel, under the section's headline.
    auto* panel = new PreviewPanel(fits, previewTint(Qt::blue, 0.1), 8, previewPadding);
    auto* page = new QWidget;
    auto* frame = new QVBoxLayout(page);
    frame->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    frame->setSpacing(20);
    frame->addWidget(previewHeadline(QObject::tr("ViewThatFits adapts to available space")), 0, Qt::AlignHCenter);
    frame->addWidget(panel);
    frame->addStretch(1);
    return previewSurface(page);
}

// Measures from the tick, not from the current time, so what is shown depends only on the two
// arguments. Whole seconds are cut, not rounded: 59,999 ms left gives 59, and 500 ms left gives 0
// with time not yet up. A target reached or passed gives time up and 0.
TimelinePreviewCountdown timelinePreviewCountdown(const QDateTime& target, const QDateTime& tick) {
    const double remaining = static_cast<double>(tick.msecsTo(target)) / 1000.0;
    // An invalid date makes msecsTo return 0, which also ends here as time up.
    if (!(remaining > 0)) {
        return {true, 0};
    }
    return {false, static_cast<long long>(std::trunc(remaining))};
}

double timelinePreviewProgress(const QDateTime& tick) {
    const double seconds = static_cast<double>(tick.toMSecsSinceEpoch()) / 1000.0;
    return std::sin(seconds) * 0.5 + 0.5;
}

// Converts the tick once and formats the three texts from that single instant, so time and date
// cannot fall on different sides of midnight. The zone and the locale are arguments, which lets a
// caller ask for fixed ones instead of the system's.
TimelinePreviewTimes timelinePreviewTimes(const QDateTime& tick, const QTimeZone& zone, const QLocale& locale) {
    namespace DisplayFormat = PeloxDesignSystem::DisplayFormat;
    const auto instant = Clock::fromEpochMilliseconds(tick.toMSecsSinceEpoch());
    return {DisplayFormat::time(instant, zone, locale), DisplayFormat::timeWithSeconds(instant, zone, locale),
            DisplayFormat::date(instant, zone, locale)};
}

QString timelinePreviewPercentText(double progress) {
    // Cuts rather than rounds, so 0.999 gives 99 and 100 is reached only at 1. The check for a
    // finite value has to come before the cast below, because converting NaN or infinity to an
    // integer is undefined.
    const double percent = std::isfinite(progress) ? std::trunc(progress * 100) : 0;
    // The fixed "%lld%" pattern: plain digits.
    return QObject::tr("%1%").arg(QString::number(static_cast<long long>(percent)));
}

// Plain digits without grouping or locale digits, so a count of 1200 reads "1200". A countdown
// that has run out gives "0", though the page hides the label then.
QString timelinePreviewSecondsText(const TimelinePreviewCountdown& countdown) {
    return QString::number(countdown.secondsLeft);
}

QFont timelinePreviewCountdownFont() { return ThemeFont::system(60, FontWeight::bold, FontDesign::rounded).toQFont(); }

QColor timelinePreviewOrange() { return QColor(255, 149, 0); }

// Each row holds a schedule, an untranslated text with a %1 for the time, a time format and a
// tint. The key is translated only when a tick writes the label. The format "s" is the second of
// the minute without a leading zero, so 7 seconds past shows "7".
std::vector<TimelinePreviewRateRow> timelinePreviewRateRows() {
    return {
        {ThemedTimelineViewModel::ScheduleType::everySecond(), "Every Second: %1", QStringLiteral("s"), QColor(Qt::blue)},
        // An empty format stands for the time of day in the user's style.
        {ThemedTimelineViewModel::ScheduleType::everyMinute(), "Every Minute: %1", QString(), QColor(Qt::green)},
        {ThemedTimelineViewModel::ScheduleType::periodic(5.0), "Every 5s: %1", QStringLiteral("s"),
         timelinePreviewOrange()},
    };
}

QString timelinePreviewRelativeText(const QDateTime& posted, const QDateTime& now) {
    // A post dated in the future counts as just posted, so a small clock difference cannot produce
    // a negative age.
    const qint64 seconds = std::max<qint64>(0, posted.secsTo(now));
    // Chooses the singular text for exactly 1 and the plural for other values, including 0, which
    // gives "Posted 0 seconds ago". The singular texts carry no placeholder, so they are returned
    // without arg().
    const auto count = [](qint64 value, const char* one, const char* many) {
        return value == 1 ? QObject::tr(one) : QObject::tr(many).arg(QLocale().toString(value));
    };
    // The units are tried from small to large and the division drops the rest: 59 is still
    // seconds, 119 gives 1 minute, 3599 gives 59 minutes and 3600 gives 1 hour.
    if (seconds < 60) {
        return count(seconds, "Posted 1 second ago", "Posted %1 seconds ago");
    }
    if (seconds < 3600) {
        return count(seconds / 60, "Posted 1 minute ago", "Posted %1 minutes ago");
    }
    // 86399 seconds are still 23 hours; from 86400 on the age is counted in days, with no larger
    // unit above them, so 30 days stay 30 days.
    if (seconds < 86400) {
        return count(seconds / 3600, "Posted 1 hour ago", "Posted %1 hours ago");
    }
    return count(seconds / 86400, "Posted 1 day ago", "Posted %1 days ago");
}

namespace {

// A timeline label in an accent colour, moved as little as it takes to read
// on the theme's grounds under the panels' grey wash, again at every theme
// change.
class TimelineAccentLabel final : public Themed<QLabel> {
public:
    // Only stores the accent. The ink is worked out later, when the widget is polished, because it
    // depends on the theme the label finds in its place on the page.
    TimelineAccentLabel(const QString& text, QColor accent) : Themed<QLabel>(text), m_accent(std::move(accent)) {}

    // The ink is renewed before the base class handles the change, so whatever the base does next
    // already sees the new palette.
    void themeDidChange() override {
        applyInk();
        Themed<QLabel>::themeDidChange();
    }

protected:
    // Qt sends Polish before a widget is first shown, so the first paint already has the readable
    // colour. The event still goes to the base class, which needs it too.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            applyInk();
        }
        return Themed<QLabel>::event(event);
    }

private:
    void applyInk() {
        // Starts from the accent passed in at construction, not from the colour now shown.
        // Repeated theme changes therefore do not add up, and going back to a theme gives back its
        // ink.
        const QColor ink = readableOnTint(m_accent, previewTint(Qt::gray, 0.1), theme());
        // Setting a palette sends a change event and repaints, so an ink that has not changed is
        // left alone.
        if (palette().color(QPalette::WindowText) != ink) {
            QPalette shown = palette();
            shown.setColor(QPalette::WindowText, ink);
            setPalette(shown);
        }
    }

    // The colour as asked for, kept unchanged; the ink in the palette is derived from it.
    QColor m_accent;
};

// Makes the labels of the timeline and further pages from a role, a weight and an optional accent.
// Without an accent the label is a plain QLabel in the palette's own text colour. A given object
// name is what a tick's update function later looks for.
QLabel* timelinePreviewText(const QString& text, FontRole role, std::optional<QColor> colour, QFont::Weight weight,
                            const char* objectName = nullptr) {
    QLabel* label = colour ? new TimelineAccentLabel(text, *colour) : new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (objectName != nullptr) {
        label->setObjectName(QString::fromLatin1(objectName));
    }
    // The text styles' point sizes, as the platform's: a caption is small,
    // a large title about twice the body.
    QFont font = label->font();
    // A font set in pixels reports a point size of -1, and scaling that would give a negative
    // size; 10 points stand in for it.
    const double body = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    // Scales the platform's own body size, so a larger system font enlarges all styles alike. With
    // a body of 10 points a caption gets 8.5 and a large title 26; roles without a case keep the
    // body size.
    switch (role) {
    case FontRole::caption:
        font.setPointSizeF(body * 0.85);
        break;
    case FontRole::headline:
        font.setPointSizeF(body * 1.05);
        // A headline is at least semibold whatever the caller passed, and a bolder request is
        // kept.
        weight = std::max(weight, QFont::DemiBold);
        break;
    case FontRole::subheadline:
        font.setPointSizeF(body * 0.95);
        break;
    case FontRole::title1:
        font.setPointSizeF(body * 1.8);
        break;
    case FontRole::title2:
        font.setPointSizeF(body * 1.6);
        break;
    case FontRole::title3:
        font.setPointSizeF(body * 1.4);
        break;
    case FontRole::largeTitle:
        font.setPointSizeF(body * 2.6);
        break;
    default:
        break;
    }
    // Applied after the switch, since the headline case may have raised the weight.
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

QColor timelinePreviewBlue() { return QColor(10, 132, 255); }

// A timeline over a new view model: the schedule, the style and the mark.
QWidget* timelinePreviewView(ThemedTimelineViewModel::ScheduleType schedule, ThemedTimelineViewTheme timelineTheme,
                             ThemedTimelineContent content) {
    // The wrapper made with a view model expects someone else to own it. This page has no other
    // owner for it, so it becomes a child of the view two lines below and both are deleted
    // together.
    auto* viewModel = new ThemedTimelineViewViewModel({std::move(schedule), false});
    auto* view = new ThemedTimelineView(viewModel, timelineTheme, std::move(content));
    // Only possible once the view exists, so the order is model, view, then parent.
    viewModel->setParent(view);
    return view;
}


// The children are centred, which also keeps each at its own width instead of stretching it over
// the column. The padding can be switched off by callers that wrap the column in something already
// padded.
QWidget* timelinePreviewColumn(int spacing, const QList<QWidget*>& children, int padding = previewPadding) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    for (QWidget* child : children) {
        column->addWidget(child, 0, Qt::AlignHCenter);
    }
    return box;
}

} // namespace

QWidget* makeThemedTimelineViewDigitalClockPreview() {
    // The two labels with names start empty and are filled at each tick; the headline never
    // changes and needs no name.
    ThemedTimelineContent content{
        [] {
            QWidget* card = timelinePreviewColumn(
                8, {timelinePreviewText(QObject::tr("Digital Clock"), FontRole::headline, std::nullopt, QFont::DemiBold),
                    timelinePreviewText(QString(), FontRole::title2, std::nullopt, QFont::DemiBold, "preview.clock"),
                    timelinePreviewText(QString(), FontRole::caption, std::nullopt, QFont::Normal, "preview.day")});
            // The column inside already has the standard padding, so the panel adds none.
            return static_cast<QWidget*>(new PreviewPanel(card, previewTint(Qt::blue, 0.1), 12, 0));
        },
        [](QWidget* card, const ThemedTimelineContext& context) {
            // Not checked for null: the build function above makes both named labels, and the
            // names have to stay equal in the two functions.
            auto* clock = card->findChild<QLabel*>(QStringLiteral("preview.clock"));
            QFont mono = clock->font();
            // The fixed-width face keeps the digits from moving sideways as the seconds change.
            // The style hint helps the system pick a substitute where no family of that name
            // exists.
            mono.setStyleHint(QFont::Monospace);
            mono.setFamily(QStringLiteral("monospace"));
            clock->setFont(mono);
            const TimelinePreviewTimes times = timelinePreviewTimes(context.date, QTimeZone::systemTimeZone());
            clock->setText(times.clock);
            card->findChild<QLabel*>(QStringLiteral("preview.day"))->setText(times.day);
        }};
    return previewSurface(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                              ThemedTimelineViewTheme::withIndicator(), std::move(content)),
                          previewPadding);
}

QWidget* makeThemedTimelineViewCountdownPreview() {
    // The countdown's target, set once when the view is built and by Reset.
    auto target = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc().addSecs(60));
    ThemedTimelineContent content{
        [] {
            // Builds both states at once, the running count with its caption and the finished
            // message with its check mark. A tick only switches their visibility, so no widget is
            // made or destroyed while the timer runs.
            auto* box = timelinePreviewColumn(
                8, {timelinePreviewText(QString(), FontRole::body, timelinePreviewBlue(), QFont::Bold, "preview.seconds"),
                    timelinePreviewText(QObject::tr("seconds remaining"), FontRole::caption, std::nullopt, QFont::Normal,
                                        "preview.secondsCaption"),
                    timelinePreviewText(QObject::tr("Time's Up!"), FontRole::title1, QColor(Qt::red), QFont::Bold,
                                        "preview.timeUp"),
                    previewSymbol(QString::fromLatin1("checkmark.circle.fill"_symbol), QColor(40, 180, 80), 50)});
            // The check mark is the fourth child of the list above and previewSymbol takes no
            // name, so it is reached by position. Adding a child before it means changing this
            // index.
            box->layout()->itemAt(3)->widget()->setObjectName(QStringLiteral("preview.check"));
            // The count is 60 points, rounded and bold: the rounded design
            // where the system has such a face, else the system face.
            box->findChild<QLabel*>(QStringLiteral("preview.seconds"))->setFont(timelinePreviewCountdownFont());
            auto* panel = new PreviewPanel(box, previewTint(Qt::gray, 0.1), 12, 0);
            // Fixed, so the page below does not jump when the labels of one state give way to
            // those of the other.
            panel->setFixedHeight(150);
            return static_cast<QWidget*>(panel);
        },
        [target](QWidget* panel, const ThemedTimelineContext& context) {
            // Visibility is set in both directions at each tick, not only when the time runs out.
            // That is what brings the count back after a reset.
            const TimelinePreviewCountdown shown = timelinePreviewCountdown(*target, context.date);
            panel->findChild<QLabel*>(QStringLiteral("preview.seconds"))->setText(timelinePreviewSecondsText(shown));
            panel->findChild<QLabel*>(QStringLiteral("preview.seconds"))->setVisible(!shown.timeUp);
            panel->findChild<QLabel*>(QStringLiteral("preview.secondsCaption"))->setVisible(!shown.timeUp);
            panel->findChild<QLabel*>(QStringLiteral("preview.timeUp"))->setVisible(shown.timeUp);
            panel->findChild<QLabel*>(QStringLiteral("preview.check"))->setVisible(shown.timeUp);
        }};
    auto* reset = new QPushButton(QObject::tr("Reset (60s)"));
    reset->setObjectName(QStringLiteral("preview.reset"));
    QObject::connect(reset, &QPushButton::clicked, reset,
                     [target] { *target = QDateTime::currentDateTimeUtc().addSecs(60); });
    QWidget* timeline = timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                            ThemedTimelineViewTheme::prominent(), std::move(content));
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(timelinePreviewText(QObject::tr("Countdown Timer"), FontRole::headline, std::nullopt, QFont::DemiBold),
                      0, Qt::AlignHCenter);
    // Added without an alignment, so the timeline spans the page's width while the headline and
    // the button stay centred at their own size.
    column->addWidget(timeline);
    column->addWidget(reset, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewAnimatedProgressPreview() {
    ThemedTimelineContent content{
        [] {
            auto* bar = new QProgressBar;
            bar->setObjectName(QStringLiteral("preview.progress"));
            // A thousand steps for a value of 0 to 1 make the bar move smoothly; a range of 100
            // would move in visible jumps.
            bar->setRange(0, 1000);
            // The bar's own text is hidden, as the percentage has a label of its own below.
            bar->setTextVisible(false);
            bar->setMinimumWidth(240);
            return timelinePreviewColumn(
                16, {timelinePreviewText(QObject::tr("Animated Progress"), FontRole::headline, std::nullopt, QFont::DemiBold),
                     bar, timelinePreviewText(QString(), FontRole::title2, timelinePreviewBlue(), QFont::Bold, "preview.percent"),
                     timelinePreviewText(QObject::tr("Animation timeline"), FontRole::caption, std::nullopt, QFont::Normal)});
        },
        [](QWidget* box, const ThemedTimelineContext& context) {
            // Computed once and used for both the bar and the text. The bar rounds while the text
            // cuts, so 0.9996 fills the bar to 1000 and still reads 99 %.
            const double progress = timelinePreviewProgress(context.date);
            box->findChild<QProgressBar*>(QStringLiteral("preview.progress"))
                ->setValue(static_cast<int>(std::lround(progress * 1000)));
            box->findChild<QLabel*>(QStringLiteral("preview.percent"))->setText(timelinePreviewPercentText(progress));
        }};
    // The animation schedule redraws far more often than the one-second pages, so the update
    // function does no more than set two values.
    return previewSurface(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::animation(),
                                              ThemedTimelineViewTheme::debug(), std::move(content)),
                          previewPadding);
}

QWidget* makeThemedTimelineViewUpdateIndicatorPreview() {
    ThemedTimelineContent content{
        [] {
            // The card and its caption are built once; only the named label changes at a tick. The
            // padding sits in the column, with the panel at 0.
            QWidget* box = timelinePreviewColumn(
                4, {timelinePreviewText(QObject::tr("Last Update:"), FontRole::caption, std::nullopt, QFont::Normal),
                    timelinePreviewText(QString(), FontRole::title2, std::nullopt, QFont::DemiBold, "preview.lastUpdate")},
                previewPadding);
            return static_cast<QWidget*>(new PreviewPanel(box, previewTint(Qt::gray, 0.1), 8, 0));
        },
        [](QWidget* card, const ThemedTimelineContext& context) {
            card->findChild<QLabel*>(QStringLiteral("preview.lastUpdate"))
                ->setText(timelinePreviewTimes(context.date, QTimeZone::systemTimeZone()).time);
        }};
    // Unlike the digital clock, the headline stands on the page and not in the timeline's content,
    // so the indicator of the timeline's theme surrounds the card alone.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(timelinePreviewText(QObject::tr("Timeline with Update Indicator"), FontRole::headline, std::nullopt,
                                          QFont::DemiBold),
                      0, Qt::AlignHCenter);
    column->addWidget(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                          ThemedTimelineViewTheme::withIndicator(), std::move(content)));
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewUpdateRatesPreview() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(timelinePreviewText(QObject::tr("Different Update Rates"), FontRole::headline, std::nullopt,
                                          QFont::DemiBold),
                      0, Qt::AlignHCenter);
    // The list is a temporary that the loop keeps alive to its end. The two functions below run
    // later than that, so they capture copies of the row's fields and not the row itself. The key
    // may be copied as a bare pointer because it points to a string literal.
    for (const TimelinePreviewRateRow& row : timelinePreviewRateRows()) {
        ThemedTimelineContent content{
            [tint = row.tint] {
                // The symbol and the label stand side by side, and the stretch of 1 gives the
                // label the remaining width, so the lines start at the same place in the three
                // cards.
                auto* line = new QWidget;
                auto* items = new QHBoxLayout(line);
                items->setContentsMargins(0, 0, 0, 0);
                items->addWidget(previewSymbol(QString::fromLatin1("clock"_symbol), QColor(Qt::gray), 16));
                auto* text = new QLabel;
                text->setObjectName(QStringLiteral("preview.rate"));
                items->addWidget(text, 1);
                return static_cast<QWidget*>(new PreviewPanel(line, previewTint(tint, 0.1), 8, previewPadding));
            },
            [key = row.key, format = row.format](QWidget* card, const ThemedTimelineContext& context) {
                // An empty format takes the short time of day, otherwise the row's format is
                // applied to the local time. At 14:05:07 the format "s" turns "Every Second: %1"
                // into "Every Second: 7".
                card->findChild<QLabel*>(QStringLiteral("preview.rate"))
                    ->setText(QObject::tr(key).arg(
                        format.isEmpty() ? timelinePreviewTimes(context.date, QTimeZone::systemTimeZone()).time
                                         : QLocale().toString(context.date.toLocalTime().time(), format)));
            }};
        // One timeline with its own view model per row, so the three schedules run independently
        // of each other.
        column->addWidget(timelinePreviewView(row.schedule, ThemedTimelineViewTheme::standard(), std::move(content)));
    }
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewRelativeTimePreview() {
    ThemedTimelineContent content{
        [] {
            // The headline and the closing line are fixed; the named label between them is the one
            // a tick rewrites through timelinePreviewRelativeText.
            return timelinePreviewColumn(
                16, {timelinePreviewText(QObject::tr("Relative Time Display"), FontRole::headline, std::nullopt, QFont::DemiBold),
                     timelinePreviewText(QString(), FontRole::title3, timelinePreviewBlue(), QFont::Normal, "preview.posted"),
                     timelinePreviewText(QObject::tr("Updates in real-time"), FontRole::caption, std::nullopt, QFont::Normal)});
        },
        [](QWidget* box, const ThemedTimelineContext& context) {
            // The post is an hour old at every tick.
            const QDateTime posted = QDateTime::currentDateTimeUtc().addSecs(-3600);
            box->findChild<QLabel*>(QStringLiteral("preview.posted"))
                ->setText(timelinePreviewRelativeText(posted, context.date));
        }};
    return previewSurface(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                              ThemedTimelineViewTheme::standard(), std::move(content)),
                          previewPadding);
}

namespace {

// The platform's named colours, readable on light and dark backgrounds.
QColor pageBlue() { return QColor(10, 132, 255); }
QColor pageGreen() { return QColor(48, 209, 88); }
QColor pageOrange() { return QColor(255, 159, 10); }
QColor pagePurple() { return QColor(191, 90, 242); }
QColor pageRed() { return QColor(255, 69, 58); }
QColor pageGray() { return QColor(142, 142, 147); }

// A section headline of a further page; the tests find them by name.
QLabel* pageHeadline(const QString& text) {
    // A thin wrapper that fixes the role, the weight and the object name, so the headlines of the
    // further pages look alike and are found alike.
    return timelinePreviewText(text, FontRole::headline, std::nullopt, QFont::DemiBold, "preview.headline");
}

// Body text without an accent by default. Giving a colour makes it an accent label that adapts to
// the theme; leaving it out gives the palette's ink.
QLabel* pageText(const QString& text, FontRole role = FontRole::body, QFont::Weight weight = QFont::Normal,
                 std::optional<QColor> colour = std::nullopt) {
    return timelinePreviewText(text, role, colour, weight);
}

// Uses the themed text widget and not a plain label, so the secondary colour comes from the
// theme's own role and follows a theme change.
QWidget* pageSecondary(const QString& text, FontRole role = FontRole::caption) {
    return new ThemedText(text, role, ColorRole::secondaryText);
}

// The symbol "<n>.circle.fill" (or "<text>.circle"): a circle in the colour
// with the number or letter inside, drawn here since the icon table holds no
// numbered circles.
QPixmap pageNumberCircle(const QString& text, const QColor& colour, int side, bool filled, qreal ratio) {
    // The pixmap is allocated in device pixels and then told its ratio, so the code below can draw
    // in logical points. A side of 16 at a ratio of 2 is 32 by 32 pixels, still drawn as 16 by 16.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap holds undefined content; clearing it keeps the corners outside the circle
    // transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // One point inside the edge on each side, so the soft rim and the outline are not cut off.
    const QRectF circle(1, 1, side - 2, side - 2);
    if (filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
    } else {
        // The outline grows with the circle but stays at least 1 wide: a side of 28 gives 2, a
        // side of 16 about 1.14.
        painter.setPen(QPen(colour, std::max(1.0, side / 14.0)));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(circle);
    QFont font = painter.font();
    // One character takes 55 % of the side, longer texts 42 % so that two digits still fit. At a
    // side of 32 that is 17 pixels for "7" and 13 for "12"; very small circles stop at 6 so the
    // text remains visible.
    font.setPixelSize(std::max(6, static_cast<int>(side * (text.size() > 1 ? 0.42 : 0.55))));
    font.setBold(true);
    painter.setFont(font);
    // White reads on the filled circle; the outlined one has no fill behind it, so the text takes
    // the circle's colour.
    painter.setPen(filled ? QColor(Qt::white) : colour);
    painter.drawText(circle, Qt::AlignCenter, text);
    return pixmap;
}

QLabel* pageNumberSymbol(int number, const QColor& colour, int side) {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("preview.numberSymbol"));
    // Drawn for the label's own pixel ratio, as previewSymbol does, and shown at the fixed size
    // set next.
    label->setPixmap(pageNumberCircle(QLocale().toString(number), colour, side, true, label->devicePixelRatioF()));
    label->setFixedSize(side, side);
    return label;
}

// A box laying its children out along one direction.
QWidget* pageStack(QBoxLayout::Direction direction, int spacing, const QList<QWidget*>& children,
                   Qt::Alignment alignment = Qt::Alignment(), int padding = 0) {
    // The shared base of pageColumn and pageRow. An empty alignment lets a child fill its place
    // across the box, while a given one keeps the child at its size hint. Some callers cast the
    // layout back to QBoxLayout to add stretches, so it has to stay one.
    auto* box = new QWidget;
    auto* layout = new QBoxLayout(direction, box);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(spacing);
    for (QWidget* child : children) {
        // No child gets a stretch factor, so spare room along the direction goes by the children's
        // size policies.
        layout->addWidget(child, 0, alignment);
    }
    return box;
}

// Children fill the width unless an alignment is given. That default suits cards and rows; texts
// that should hug one side pass a leading or centred alignment.
QWidget* pageColumn(int spacing, const QList<QWidget*>& children, Qt::Alignment alignment = Qt::Alignment(),
                    int padding = 0) {
    return pageStack(QBoxLayout::TopToBottom, spacing, children, alignment, padding);
}

// Children are centred vertically by default, which suits a symbol beside a text. Callers whose
// children should fill the height pass an empty alignment.
QWidget* pageRow(int spacing, const QList<QWidget*>& children, Qt::Alignment alignment = Qt::AlignVCenter,
                 int padding = 0) {
    return pageStack(QBoxLayout::LeftToRight, spacing, children, alignment, padding);
}

// A scroll view of one axis around a widget, its bars shown or hidden.
QScrollArea* pageScroll(QWidget* content, Qt::Orientation axis, bool indicators = true) {
    // Built like the scrolling column, but around a ready widget and along either axis.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("preview.scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    const Qt::ScrollBarPolicy shown = indicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    // The bar across the chosen axis is off in both cases, so content that is a little too large
    // there does not add a second bar.
    scroll->setHorizontalScrollBarPolicy(axis == Qt::Horizontal ? shown : Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(axis == Qt::Vertical ? shown : Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // After setWidget again, since that call switches the content's background fill on.
    content->setAutoFillBackground(false);
    if (axis == Qt::Horizontal) {
        // With resizable content a scroll area may squeeze the widget to its minimum. The Minimum
        // policy makes the size hint the lower limit of the width, so a wide row scrolls instead
        // of shrinking.
        content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
    return scroll;
}

// A headline centred over full-width content, in a padded scrolling column.
QWidget* pageSections(int spacing, const QList<std::pair<QString, QWidget*>>& sections) {
    // The sections are captured by reference, which holds because the filler runs before
    // previewScrollingColumn returns.
    return previewSurface(previewScrollingColumn(spacing, [&sections](QVBoxLayout* column) {
        for (const auto& [headline, content] : sections) {
            // A pair with an empty headline adds its content alone, so pages whose samples bring
            // their own titles can use this function too.
            if (!headline.isEmpty()) {
                column->addWidget(pageHeadline(headline), 0, Qt::AlignHCenter);
            }
            column->addWidget(content);
        }
    }));
}

// A page of fixed widgets: padded, top-aligned, nothing scrolls.
QWidget* pageFixed(int spacing, const QList<QWidget*>& children, int padding = previewPadding) {
    // The children are added without an alignment and so span the page. A child that should keep
    // its own width has to be wrapped in an aligned column first, as several pages do.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    for (QWidget* child : children) {
        column->addWidget(child);
    }
    // Absorbs the spare height; fixed-height samples would otherwise be spaced out over the page.
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* pageSymbol(const char* symbol, const QColor& colour, int side = 16) {
    return previewSymbol(QString::fromLatin1(symbol), colour, side);
}

QWidget* pageDivider() {
    // A one-line frame with the plain shadow, which takes its colour from the palette. The name
    // lets a test tell it from the other frames of a page.
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("preview.divider"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

// ---- For-each ------------------------------------------------------------

namespace {

QWidget* forEachPagePlainRow(const PreviewForEachItem& item) {
    // Full-width leading text and nothing else.
    auto* label = new QLabel(item.title);
    label->setTextFormat(Qt::PlainText);
    // The four row functions give their root this same name, so rows can be counted on a page
    // whatever their style.
    label->setObjectName(QStringLiteral("preview.row"));
    return label;
}

QWidget* forEachPageIconRow(const PreviewForEachItem& item) {
    auto* row = pageRow(8, {previewSymbol(item.icon, pageBlue(), 16), new QLabel(item.title)});
    // The cast relies on pageRow building a QBoxLayout. The trailing stretch holds the symbol and
    // the title at the leading edge when the row is wider than both.
    static_cast<QBoxLayout*>(row->layout())->addStretch(1);
    row->setObjectName(QStringLiteral("preview.row"));
    return row;
}

QWidget* forEachPageDetailRow(const PreviewForEachItem& item) {
    auto* icon = previewSymbol(item.icon, pageBlue(), 24);
    auto* iconColumn = pageColumn(0, {icon}, Qt::AlignCenter);
    // Wider than the 24-point symbol, so the titles start at the same place in each row and the
    // symbol is centred in its own column.
    iconColumn->setFixedWidth(40);
    auto* texts = pageColumn(4, {pageText(item.title, FontRole::headline, QFont::DemiBold), pageSecondary(item.subtitle)});
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("preview.row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(iconColumn);
    layout->addWidget(texts);
    // Stands between the texts and the arrow, and so pushes the arrow to the trailing edge.
    layout->addStretch(1);
    layout->addWidget(pageSymbol("chevron.right", pageGray(), 12));
    return row;
}

QWidget* forEachPageTile(const PreviewForEachItem& item) {
    auto* tile = pageColumn(4, {previewSymbol(item.icon, pageBlue(), 32), pageText(item.title, FontRole::caption)},
                            Qt::AlignHCenter);
    tile->setObjectName(QStringLiteral("preview.row"));
    // One width for the tiles, so the strip has an even rhythm whatever the length of the titles.
    tile->setFixedWidth(100);
    return tile;
}

QWidget* forEachPageRun(std::vector<PreviewForEachItem> data, ThemedForEachTheme forEachTheme,
                        QWidget* (*row)(const PreviewForEachItem&), SpacingStep gap,
                        Qt::Orientation orientation = Qt::Vertical) {
    // The data arrives by value, so a caller may pass the shared list, which is copied, or move in
    // a list of its own. Changes in the view model never reach the shared sample rows.
    auto* viewModel = new ThemedForEachViewModel<PreviewForEachItem>({std::move(data)});
    auto* run = new ThemedForEach<PreviewForEachItem>(viewModel, forEachTheme, row, orientation, gap);
    // The caller receives only the for-each, so the view model has to go with it.
    viewModel->setParent(run);
    return run;
}

ThemedForEachTheme forEachPageTheme(bool wrap, ThemedForEachTheme::ContainerPadding padding, bool background) {
    // The fields in order are the wrap flag, the container padding and the background flag; this
    // helper lets the pages below name their choice in one line each.
    return ThemedForEachTheme{wrap, padding, background};
}

} // namespace

QWidget* makeThemedForEachStyleVariantsPreview() {
    using Padding = ThemedForEachTheme::ContainerPadding;
    // The two runs share the items, the medium padding and the small gap. They differ in the
    // container flags and in the row function, which is what the page is meant to compare.
    return pageSections(20, {{QObject::tr("Plain Style"), forEachPageRun(previewForEachItems(),
                                                                        forEachPageTheme(false, Padding::medium, false),
                                                                        forEachPagePlainRow, SpacingStep::small)},
                             {QObject::tr("Card Style"), forEachPageRun(previewForEachItems(),
                                                                       forEachPageTheme(true, Padding::medium, true),
                                                                       forEachPageIconRow, SpacingStep::small)}});
}

QWidget* makeThemedForEachContainerOptionsPreview() {
    using Padding = ThemedForEachTheme::ContainerPadding;
    // Both samples wrap the rows with medium padding; only the background flag differs, so the
    // panel behind the second run is the visible difference.
    return pageSections(
        20, {{QObject::tr("Padded Only"), forEachPageRun(previewForEachItems(), forEachPageTheme(true, Padding::medium, false),
                                                         forEachPagePlainRow, SpacingStep::small)},
             {QObject::tr("Contained with Background"),
              forEachPageRun(previewForEachItems(), forEachPageTheme(true, Padding::medium, true), forEachPagePlainRow,
                             SpacingStep::small)}});
}

QWidget* makeThemedForEachDetailRowsPreview() {
    using Padding = ThemedForEachTheme::ContainerPadding;
    // The empty headline leaves the run alone on the page. Large padding and a medium gap give the
    // two-line rows more room than the other pages use.
    return pageSections(12, {{QString(), forEachPageRun(previewForEachItems(), forEachPageTheme(true, Padding::large, true),
                                                        forEachPageDetailRow, SpacingStep::medium)}});
}

QWidget* makeThemedForEachStackPlacementsPreview() {
    using Padding = ThemedForEachTheme::ContainerPadding;
    const std::vector<PreviewForEachItem>& all = previewForEachItems();
    // Stepping three places past the start is valid only if there are that many items, so a
    // shorter list is taken whole. With the five sample items the first three are copied.
    std::vector<PreviewForEachItem> firstThree(all.begin(), all.begin() + std::min<std::size_t>(3, all.size()));
    // The same wrapper laid out sideways, inside a scroll view whose bars are hidden. It shows the
    // full list, while the column above it uses the short one.
    QWidget* strip = pageScroll(forEachPageRun(all, forEachPageTheme(true, Padding::medium, true), forEachPageTile,
                                               SpacingStep::medium, Qt::Horizontal),
                                Qt::Horizontal, false);
    // Replaces the name pageScroll gave it, which tells the strip apart from the page's own scroll
    // view.
    strip->setObjectName(QStringLiteral("preview.strip"));
    // The strip stands in a scrolling column, where it could be squeezed; the minimum keeps the
    // tiles' symbols and captions visible.
    strip->setMinimumHeight(120);
    return pageSections(20, {{QObject::tr("In VStack"), forEachPageRun(std::move(firstThree),
                                                                      forEachPageTheme(true, Padding::medium, true),
                                                                      forEachPagePlainRow, SpacingStep::small)},
                             {QObject::tr("In HStack"), strip}});
}

// ---- Lazy grids ------------------------------------------------------------

namespace {

QWidget* lazyGridPagePlainCell(const QColor& colour, std::optional<int> width, std::optional<int> height, double radius) {
    // An empty chip, for pages where only the gaps between cells matter. The size rules are those
    // of previewNumberedCell: a given side is fixed, and the other stretches to its line.
    auto* cell = new PreviewChip(QString(), previewTint(colour, 0.3), radius, 0, Qt::AlignCenter);
    cell->setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                        height ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    if (width) {
        cell->setFixedWidth(*width);
    }
    if (height) {
        cell->setFixedHeight(*height);
    }
    return cell;
}

// The icon card of the horizontal grid and the icon tile of the horizontal
// stack: the numbered symbol over "Item n" on a 5 % blue panel.
QWidget* lazyPageIconCard(int index, std::optional<int> width) {
    // The number in the circle and the one in the text come from the same index, so card 4 shows a
    // 4 above "Item 4".
    auto* card = pageColumn(4, {pageNumberSymbol(index, pageBlue(), 32), pageText(previewItemText("Item %1", index),
                                                                                  FontRole::caption)},
                            Qt::AlignHCenter);
    // The width applies to the content inside the panel. With the 16-point padding on both sides,
    // a width of 100 makes a card 132 wide.
    if (width) {
        card->setFixedWidth(*width);
    }
    auto* panel = new PreviewPanel(card, previewTint(pageBlue(), 0.05), 12, previewPadding);
    // Replaces the panel's default name, so cards can be told from plain panels.
    panel->setObjectName(QStringLiteral("preview.card"));
    return panel;
}

ThemedLazyHGrid* lazyHGridPageGrid(ThemedLazyGridLayout layout, ThemedLazySpacing spacing, bool padded, int height) {
    // Creates the grid with a view model of its own and ties the two together. The cells are added
    // by the caller afterwards.
    auto* viewModel = new ThemedLazyHGridViewModel;
    auto* grid = new ThemedLazyHGrid(viewModel, ThemedLazyHGridTheme{std::move(layout), Qt::AlignVCenter, spacing, false, false});
    viewModel->setParent(grid);
    if (padded) {
        // Set on the scrolled widget so the margin scrolls with the cells. Pages that place the
        // grid in an already padded column pass false, which avoids a double margin.
        grid->widget()->layout()->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    }
    // The height to be divided among the rows; a horizontal grid in a page column would otherwise
    // have no definite one.
    grid->setFixedHeight(height);
    return grid;
}

ThemedLazyVGrid* lazyVGridPageGrid(ThemedLazyGridLayout layout, ThemedLazySpacing spacing, bool padded,
                                   bool pinHeaders = false) {
    // The vertical counterpart. It sets no height: the caller either lets the grid fill the page
    // and scroll itself, or passes it to lazyPageFitted to make it as tall as its cells.
    auto* viewModel = new ThemedLazyVGridViewModel;
    auto* grid = new ThemedLazyVGrid(viewModel,
                                     ThemedLazyVGridTheme{std::move(layout), Qt::AlignHCenter, spacing, pinHeaders, false});
    viewModel->setParent(grid);
    if (padded) {
        grid->widget()->layout()->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    }
    return grid;
}

// Holds a vertical lazy stack or grid as tall as its content at its width,
// so it stands in a page's column and the page scrolls instead.
class LazyPageFitter final : public QObject {
public:
    // A child of the stack, so it is deleted with it and its pointer stays valid for its whole
    // life. It watches the stack, whose width decides how the content wraps, and the scrolled
    // widget, whose layout reports added or changed views.
    explicit LazyPageFitter(ThemedLazyStack* stack) : QObject(stack), m_stack(stack) {
        stack->installEventFilter(this);
        stack->widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A resize may change the wrapping, a layout request means the content changed, and a show
        // gives the first real width. The event is only observed and still reaches its receiver.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
            refit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Sets the stack's height from its content, which can change the stack's size and bring
    // another resize event back here. The comparison at the end stops that round once the height
    // is right.
    void refit() {
        QLayout* layout = m_stack->widget()->layout();
        // Before the first layout the viewport may have no width yet; at least 1 keeps the height
        // query meaningful.
        const int width = std::max(1, m_stack->viewport()->width());
        // A layout whose height depends on its width is asked for the current width; the others
        // report one fixed height. Both totals include the layout's margins.
        const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
        // A height of 0 is skipped so an empty stack is not collapsed to nothing, and an equal
        // height is skipped so no further resize is started.
        if (height > 0 && height != m_stack->height()) {
            m_stack->setFixedHeight(height);
        }
    }

    // Not owned: the stack is this object's parent.
    ThemedLazyStack* m_stack;
};

QWidget* lazyPageFitted(ThemedLazyStack* grid) {
    // With the height matched to the content there is nothing left to scroll here. A bar that
    // appeared for a moment would also take width from the viewport, and so change the very height
    // being computed.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not stored, because it makes itself a child of the grid.
    new LazyPageFitter(grid);
    return grid;
}

} // namespace

QWidget* makeThemedLazyHGridMultipleRowsPreview() {
    // The two grids differ in rows, cell width and total height. Cells 80 wide in two rows and 60
    // wide in three, with the height raised from 200 to 250, keep the rows usable as their number
    // grows.
    auto* two = lazyHGridPageGrid(ThemedLazyGridLayout::fixed(2), ThemedLazySpacing::comfortable(), false, 200);
    for (int index = 0; index < 10; ++index) {
        two->addCell(previewNumberedCell(index, pageGreen(), 80, std::nullopt));
    }
    auto* three = lazyHGridPageGrid(ThemedLazyGridLayout::fixed(3), ThemedLazySpacing::comfortable(), false, 250);
    for (int index = 0; index < 15; ++index) {
        three->addCell(previewNumberedCell(index, pageOrange(), 60, std::nullopt));
    }
    return pageSections(20, {{QObject::tr("Two Row"), two}, {QObject::tr("Three Row"), three}});
}

QWidget* makeThemedLazyHGridAdaptiveRowsPreview() {
    // The number of rows follows from the height: the layout is given a least size of 100 instead
    // of a count. The grid has its own padding, so the page below is made with none.
    auto* grid = lazyHGridPageGrid(ThemedLazyGridLayout::adaptive(100), ThemedLazySpacing::comfortable(), true, 300);
    for (int index = 0; index < 30; ++index) {
        grid->addCell(previewNumberedCell(index, pagePurple(), 100, std::nullopt));
    }
    return pageFixed(0, {grid}, 0);
}

QWidget* makeThemedLazyHGridSpacingVariantsPreview() {
    // Three rows in both grids, so the spacing is the main thing to compare. The compact cells are
    // also smaller and less rounded, which underlines the difference.
    auto* compact = lazyHGridPageGrid(ThemedLazyGridLayout::fixed(3), ThemedLazySpacing::compact(), false, 200);
    for (int index = 0; index < 15; ++index) {
        compact->addCell(lazyGridPagePlainCell(pageRed(), 50, std::nullopt, 4));
    }
    auto* spacious = lazyHGridPageGrid(ThemedLazyGridLayout::fixed(3), ThemedLazySpacing::spacious(), false, 250);
    for (int index = 0; index < 15; ++index) {
        spacious->addCell(lazyGridPagePlainCell(pageBlue(), 70, std::nullopt, 12));
    }
    return pageSections(20, {{QObject::tr("Compact Spacing"), compact}, {QObject::tr("Spacious Spacing"), spacious}});
}

QWidget* makeThemedLazyHGridCustomContentPreview() {
    auto* grid = lazyHGridPageGrid(ThemedLazyGridLayout::fixed(2), ThemedLazySpacing::comfortable(), true, 300);
    for (int index = 0; index < 20; ++index) {
        // The cards bring their own padding inside the panel and are therefore wider than the 100
        // passed here.
        grid->addCell(lazyPageIconCard(index, 100));
    }
    return pageFixed(0, {grid}, 0);
}

QWidget* makeThemedLazyVGridMultipleColumnsPreview() {
    // Both grids stand in one scrolling column, so each is fitted to its content and the page does
    // the scrolling. Ten cells in two columns make five lines, twelve in three make four.
    auto* two = lazyVGridPageGrid(ThemedLazyGridLayout::fixed(2), ThemedLazySpacing::comfortable(), false);
    for (int index = 0; index < 10; ++index) {
        two->addCell(previewNumberedCell(index, pageGreen(), std::nullopt, 80));
    }
    auto* three = lazyVGridPageGrid(ThemedLazyGridLayout::fixed(3), ThemedLazySpacing::comfortable(), false);
    for (int index = 0; index < 12; ++index) {
        three->addCell(previewNumberedCell(index, pageOrange(), std::nullopt, 60));
    }
    // The fitter keeps watching after this call, so the height is right even though the page has
    // no width yet.
    return pageSections(20, {{QObject::tr("Two Column"), lazyPageFitted(two)},
                             {QObject::tr("Three Column"), lazyPageFitted(three)}});
}

QWidget* makeThemedLazyVGridAdaptiveColumnsPreview() {
    // The number of columns follows from the page's width, with 100 as the least width. This grid
    // is not fitted: it fills the page and scrolls by itself.
    auto* grid = lazyVGridPageGrid(ThemedLazyGridLayout::adaptive(100), ThemedLazySpacing::comfortable(), true);
    for (int index = 0; index < 30; ++index) {
        grid->addCell(previewNumberedCell(index, pagePurple(), std::nullopt, 100));
    }
    return previewSurface(grid);
}

QWidget* makeThemedLazyVGridSpacingVariantsPreview() {
    // Twelve unlabelled cells in three columns on each side of the comparison. Both grids are
    // fitted below, so the denser one really is shorter on the page.
    auto* compact = lazyVGridPageGrid(ThemedLazyGridLayout::fixed(3), ThemedLazySpacing::compact(), false);
    for (int index = 0; index < 12; ++index) {
        compact->addCell(lazyGridPagePlainCell(pageRed(), std::nullopt, 50, 4));
    }
    auto* spacious = lazyVGridPageGrid(ThemedLazyGridLayout::fixed(3), ThemedLazySpacing::spacious(), false);
    for (int index = 0; index < 12; ++index) {
        spacious->addCell(lazyGridPagePlainCell(pageBlue(), std::nullopt, 60, 12));
    }
    return pageSections(20, {{QObject::tr("Compact Spacing"), lazyPageFitted(compact)},
                             {QObject::tr("Spacious Spacing"), lazyPageFitted(spacious)}});
}

namespace {

// A section's header band: the headline at the leading edge of a tinted band.
QWidget* lazyPageSectionHeader(const QString& text, const QColor& fill) {
    auto* header = new PreviewChip(text, fill, 0, previewPadding, Qt::AlignLeft | Qt::AlignVCenter);
    // A chip holds a single label, so the first match is the right one. Only the weight of its
    // font changes.
    auto* label = header->findChild<QLabel*>();
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    // On the page's background, so the rows pass beneath a pinned header
    // unseen.
    auto* band = new ThemedSurface(ColorRole::primaryBackground);
    band->setObjectName(QStringLiteral("preview.sectionHeader"));
    auto* layout = new QVBoxLayout(band);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    return band;
}

} // namespace

QWidget* makeThemedLazyVGridPinnedSectionsPreview() {
    // The last argument turns header pinning on; of the vertical grid pages this is the one that
    // uses it.
    auto* grid = lazyVGridPageGrid(ThemedLazyGridLayout::fixed(3), ThemedLazySpacing::comfortable(), true, true);
    for (int section = 0; section < 5; ++section) {
        QList<QWidget*> cells;
        for (int item = 0; item < 6; ++item) {
            // Both numbers go in with one arg() call, which replaces the placeholders in a single
            // pass. Section 2, item 3 reads "S2-3".
            auto* cell = new PreviewChip(QObject::tr("S%1-%2").arg(QLocale().toString(section), QLocale().toString(item)),
                                         previewTint(pageBlue(), 0.2), 8, 0, Qt::AlignCenter);
            // Only the height is fixed; the expanding width lets the cell fill its column as the
            // other grids' cells do.
            cell->setFixedHeight(80);
            cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            cells.append(cell);
        }
        // Six cells in three columns give each section two lines under its header, and five
        // sections are enough to see one header replace the next while scrolling.
        grid->addGridSection(lazyPageSectionHeader(previewItemText("Section %1", section), previewTint(pageGray(), 0.2)),
                             cells, nullptr);
    }
    // Not fitted to its content: a header can stay pinned only while the grid itself scrolls.
    return previewSurface(grid);
}

// ---- Lazy stacks -----------------------------------------------------------

namespace {

// Makes a horizontal stack with its own view model, parented to the stack. The height is left
// open, and the pages that place several stacks under one another set it.
ThemedLazyHStack* lazyHStackPageStack(Qt::Alignment alignment, ThemedLazySpacing spacing) {
    auto* viewModel = new ThemedLazyHStackViewModel;
    auto* stack = new ThemedLazyHStack(viewModel, ThemedLazyHStackTheme{alignment, spacing, false, false});
    viewModel->setParent(stack);
    return stack;
}

// The vertical counterpart, with header pinning off unless asked for. An empty alignment makes the
// views fill the width.
ThemedLazyVStack* lazyVStackPageStack(Qt::Alignment alignment, ThemedLazySpacing spacing, bool pinHeaders = false) {
    auto* viewModel = new ThemedLazyVStackViewModel;
    auto* stack = new ThemedLazyVStack(viewModel, ThemedLazyVStackTheme{alignment, spacing, pinHeaders, false});
    viewModel->setParent(stack);
    return stack;
}

// A chip with a small padding of 8. The full-width form only takes effect in a stack that lets its
// views fill; in an aligned stack the label keeps its own width.
QWidget* lazyStackPageLabel(const QString& text, const QColor& fill, bool fullWidth) {
    auto* label = new PreviewChip(text, fill, 0, 8, Qt::AlignCenter);
    if (fullWidth) {
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    return label;
}

} // namespace

QWidget* makeThemedLazyHStackAlignmentVariantsPreview() {
    auto* top = lazyHStackPageStack(Qt::AlignTop, ThemedLazySpacing::comfortable());
    auto* bottom = lazyHStackPageStack(Qt::AlignBottom, ThemedLazySpacing::comfortable());
    for (int index = 0; index < 10; ++index) {
        QWidget* up = lazyStackPageLabel(previewItemText("Top %1", index), previewTint(pageGreen(), 0.2), false);
        // Labels from 30 to 75 points tall, so the shared top or bottom edge is plain to see. With
        // equal heights both alignments would look the same.
        up->setFixedHeight(30 + 5 * index);
        top->addView(up);
        QWidget* down = lazyStackPageLabel(previewItemText("Bottom %1", index), previewTint(pageOrange(), 0.2), false);
        down->setFixedHeight(30 + 5 * index);
        bottom->addView(down);
    }
    // Each stack as tall as its tallest label.
    top->setFixedHeight(110);
    bottom->setFixedHeight(110);
    // No page padding, so the stacks run to the window's edges as a scrolling row usually does.
    return pageFixed(20, {top, bottom}, 0);
}

QWidget* makeThemedLazyHStackSpacingVariantsPreview() {
    // Two stacks with the same texts and the same alignment; the tint and the spacing are the only
    // differences.
    auto* compact = lazyHStackPageStack(Qt::AlignVCenter, ThemedLazySpacing::compact());
    auto* spacious = lazyHStackPageStack(Qt::AlignVCenter, ThemedLazySpacing::spacious());
    for (int index = 0; index < 20; ++index) {
        compact->addView(lazyStackPageLabel(previewItemText("Item %1", index), previewTint(pagePurple(), 0.1), false));
        spacious->addView(lazyStackPageLabel(previewItemText("Item %1", index), previewTint(pageRed(), 0.1), false));
    }
    // Equal fixed heights, since a stack in the page's column has no definite height of its own.
    compact->setFixedHeight(60);
    spacious->setFixedHeight(60);
    return pageSections(20, {{QObject::tr("Compact Spacing"), compact}, {QObject::tr("Spacious Spacing"), spacious}});
}

QWidget* makeThemedLazyHStackCustomContentPreview() {
    // A literal gap of 24 instead of one of the named steps. The cards get no width here, so each
    // is as wide as its content.
    auto* stack = lazyHStackPageStack(Qt::AlignVCenter, ThemedLazySpacing::custom(24));
    for (int index = 0; index < 30; ++index) {
        stack->addView(lazyPageIconCard(index, std::nullopt));
    }
    // Leaves room for the card's symbol, caption and padding; the cards are centred vertically in
    // it.
    stack->setFixedHeight(140);
    return pageFixed(0, {stack}, 0);
}

QWidget* makeThemedLazyVStackAlignmentVariantsPreview() {
    // Texts of similar length, coloured by side, so the edge the labels share is the one thing
    // that changes between the two stacks.
    auto* leading = lazyVStackPageStack(Qt::AlignLeft, ThemedLazySpacing::comfortable());
    auto* trailing = lazyVStackPageStack(Qt::AlignRight, ThemedLazySpacing::comfortable());
    for (int index = 0; index < 5; ++index) {
        leading->addView(lazyStackPageLabel(previewItemText("Leading %1", index), previewTint(pageGreen(), 0.2), false));
        trailing->addView(lazyStackPageLabel(previewItemText("Trailing %1", index), previewTint(pageOrange(), 0.2), false));
    }
    return previewSurface(previewScrollingColumn(20, [&](QVBoxLayout* column) {
        // Undoes the column's standard padding, which was set before this filler ran. The stacks
        // then reach both edges of the page, where leading and trailing are easiest to judge.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(lazyPageFitted(leading));
        column->addWidget(lazyPageFitted(trailing));
    }));
}

QWidget* makeThemedLazyVStackSpacingVariantsPreview() {
    // An empty alignment together with the full-width labels gives bands across the page, so only
    // the gaps between them differ.
    ThemedLazyVStack* compact = lazyVStackPageStack(Qt::Alignment(), ThemedLazySpacing::compact());
    ThemedLazyVStack* spacious = lazyVStackPageStack(Qt::Alignment(), ThemedLazySpacing::spacious());
    for (int index = 0; index < 5; ++index) {
        compact->addView(lazyStackPageLabel(previewItemText("Item %1", index), previewTint(pagePurple(), 0.1), true));
        spacious->addView(lazyStackPageLabel(previewItemText("Item %1", index), previewTint(pageRed(), 0.1), true));
    }
    return pageSections(20, {{QObject::tr("Compact Spacing"), lazyPageFitted(compact)},
                             {QObject::tr("Spacious Spacing"), lazyPageFitted(spacious)}});
}

QWidget* makeThemedLazyVStackPinnedSectionsPreview() {
    // Pinned headers with rows that fill the width, so a row never shows beside the header it
    // passes under.
    ThemedLazyVStack* stack = lazyVStackPageStack(Qt::Alignment(), ThemedLazySpacing::comfortable(), true);
    for (int section = 0; section < 10; ++section) {
        QList<QWidget*> rows;
        for (int row = 0; row < 10; ++row) {
            auto* line = new PreviewChip(
                QObject::tr("Section %1 - Item %2").arg(QLocale().toString(section), QLocale().toString(row)),
                previewTint(pageGray(), 0.1), 0, previewPadding, Qt::AlignCenter);
            // Expanding across, natural height downwards: the padding and the text decide how tall
            // a line is.
            line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            rows.append(line);
        }
        // The header is the opaque band from lazyPageSectionHeader. Ten sections of ten rows make
        // the stack long enough for several headers to take turns.
        stack->addSection(lazyPageSectionHeader(previewItemText("Section %1", section), previewTint(pageBlue(), 0.3)), rows,
                          nullptr);
    }
    // Placed on the page as it is, so the scrolling that pins the headers happens inside the
    // stack.
    return previewSurface(stack);
}

// ---- List and outline group ----------------------------------------------

namespace {

QWidget* listPageList(ThemedListTheme listTheme, ThemedListRow (*row)(const PreviewListItem&)) {
    // The view model gets its own copy of the shared items, so a selection or change on one page
    // does not reach another list.
    auto* viewModel = new ThemedListViewModel<PreviewListItem>({previewListItems()});
    auto* list = new ThemedList<PreviewListItem>(viewModel, listTheme, row);
    viewModel->setParent(list);
    return list;
}

// The shortest row: with no subtitle and no icon, the style and the density of the list stand out.
ThemedListRow listPageTitleRow(const PreviewListItem& item) { return ThemedListRow{item.title, std::nullopt, std::nullopt}; }

// Shows the three parts of a row; used on the one list page that is about the rows themselves.
ThemedListRow listPageDetailRow(const PreviewListItem& item) { return ThemedListRow{item.title, item.subtitle, item.icon}; }

ThemedListTheme listPageTheme(ThemedListTheme::Style style, ThemedListTheme::Density density, bool alternating = false) {
    // Only the style, the density and the alternating rows vary between the pages; the two
    // remaining flags are on for each of them.
    return ThemedListTheme{style, density, true, alternating, true};
}

QWidget* outlinePageOutline(ThemedOutlineGroupTheme outlineTheme, ThemedListRow (*row)(const PreviewFileItem&)) {
    // The view model holds both the roots and the function that finds a node's children. The roots
    // are copied from the shared tree, nested children included.
    auto* viewModel = new ThemedOutlineGroupViewModel<PreviewFileItem>(
        {previewFiles(), [](const PreviewFileItem& item) { return item.children; }});
    auto* outline = new ThemedOutlineGroup<PreviewFileItem>(viewModel, outlineTheme, row);
    viewModel->setParent(outline);
    return outline;
}

ThemedListRow outlinePageNameRow(const PreviewFileItem& item) { return ThemedListRow{item.name, std::nullopt, std::nullopt}; }

ThemedListRow outlinePageDetailRow(const PreviewFileItem& item) {
    // A folder passes the number of its immediate children and a file passes no count at all, so
    // the detail text can choose between the count and the size.
    return ThemedListRow{item.name, outlinePreviewDetail(item.isFolder, item.size, item.children ? static_cast<int>(item.children->size()) : std::optional<int>()),
                         QString::fromLatin1(item.isFolder ? "folder.fill"_symbol : "doc.text.fill"_symbol)};
}

// Returns the widget it was given, so a height can be set inside a list of children without a
// named variable.
QWidget* pageFixedHeight(QWidget* widget, int height) {
    widget->setFixedHeight(height);
    return widget;
}

} // namespace

// A folder shows its count and ignores any size; a missing count reads as 0. A file shows its
// size, or an empty text if it has none. "Documents" with three children gives "3 items", and a
// file of "125 KB" gives just that.
QString outlinePreviewDetail(bool isFolder, const std::optional<QString>& size, std::optional<int> childCount) {
    if (isFolder) {
        return QObject::tr("%1 items").arg(QLocale().toString(childCount.value_or(0)));
    }
    return size.value_or(QString());
}

QWidget* makeThemedListStylesPreview() {
    using Style = ThemedListTheme::Style;
    using Density = ThemedListTheme::Density;
    // The empty widget at the end takes the height the two fixed lists leave over. Without it they
    // would be spread over the page.
    return previewSurface(pageColumn(
        0, {pageFixedHeight(listPageList(listPageTheme(Style::plain, Density::comfortable), listPageTitleRow), 200),
            pageFixedHeight(listPageList(listPageTheme(Style::inset, Density::comfortable), listPageTitleRow), 200),
            new QWidget}));
}

QWidget* makeThemedListDensitiesPreview() {
    using Style = ThemedListTheme::Style;
    using Density = ThemedListTheme::Density;
    // The empty alignment overrides pageRow's vertical centring, so both lists fill the height and
    // the rows of the two densities start on one line.
    return previewSurface(pageRow(0, {listPageList(listPageTheme(Style::automatic, Density::compact), listPageTitleRow),
                                      listPageList(listPageTheme(Style::automatic, Density::spacious), listPageTitleRow)},
                                  Qt::Alignment()));
}

QWidget* makeThemedListCustomRowsPreview() {
    // The only list page with alternating rows, combined with the detailed row function and the
    // grouped inset style.
    return previewSurface(listPageList(
        listPageTheme(ThemedListTheme::Style::insetGrouped, ThemedListTheme::Density::comfortable, true), listPageDetailRow));
}

QWidget* makeThemedOutlineGroupStylesPreview() {
    // Both outlines show the same tree with names alone, each in 250 points of height; the empty
    // widget below takes the rest.
    return previewSurface(pageColumn(
        0, {pageFixedHeight(outlinePageOutline(ThemedOutlineGroupTheme::sidebar(), outlinePageNameRow), 250),
            pageFixedHeight(outlinePageOutline(ThemedOutlineGroupTheme::plain(), outlinePageNameRow), 250), new QWidget}));
}

QWidget* makeThemedOutlineGroupDensitiesPreview() {
    // Puts a caption over an outline inside a box of fixed height. The outline gets what the
    // caption and the padding of 8 leave of the 250 points.
    const auto section = [](const QString& header, ThemedOutlineGroupTheme outlineTheme) {
        auto* box = pageColumn(4, {pageText(header, FontRole::subheadline, QFont::DemiBold),
                                   outlinePageOutline(outlineTheme, outlinePageNameRow)},
                               Qt::Alignment(), 8);
        // The caption is the first child; naming it like the section headlines lets the tests find
        // it the same way.
        box->layout()->itemAt(0)->widget()->setObjectName(QStringLiteral("preview.headline"));
        return pageFixedHeight(box, 250);
    };
    return previewSurface(pageColumn(0, {section(QObject::tr("Compact"), ThemedOutlineGroupTheme::compact()),
                                         section(QObject::tr("Spacious"), ThemedOutlineGroupTheme::spacious()),
                                         new QWidget}));
}

QWidget* makeThemedOutlineGroupDetailedRowsPreview() {
    // The one outline page with symbols and detail texts; it fills the page, so expanded folders
    // have room.
    return previewSurface(outlinePageOutline(ThemedOutlineGroupTheme::default_(), outlinePageDetailRow));
}

// ---- Scroll view -----------------------------------------------------------

namespace {

ThemedScrollView* scrollPageView(QWidget* content, ThemedScrollViewTheme::Axis axis, bool indicators,
                                 ThemedScrollViewTheme::ContentPadding padding) {
    // The axis, the indicators and the content padding come from the caller; the last flag is the
    // same for the pages that use this helper. The view model is parented to the view, as in the
    // other helpers.
    auto* viewModel = new ThemedScrollViewViewModel;
    auto* view = new ThemedScrollView(viewModel, ThemedScrollViewTheme{axis, indicators, padding, true}, content);
    viewModel->setParent(view);
    return view;
}

QWidget* scrollPageRows(QBoxLayout::Direction direction, int spacing, int count, const char* key, const QColor& fill,
                        int padding, bool fullWidth) {
    QList<QWidget*> rows;
    for (int index = 0; index < count; ++index) {
        // The key must hold a %1 for the index. A full-width row expands across a vertical list;
        // rows of a horizontal list pass false and keep their own width.
        QWidget* row = lazyStackPageLabel(previewItemText(key, index), previewTint(fill, 0.1), fullWidth);
        // Replaces the padding of 8 the label was made with. The content padding page passes 0, so
        // the gap it shows comes from the scroll view alone.
        row->layout()->setContentsMargins(padding, padding, padding, padding);
        rows.append(row);
    }
    QWidget* box = pageStack(direction, spacing, rows);
    // Keeps the rows together at the start when the view is larger than they are.
    static_cast<QBoxLayout*>(box->layout())->addStretch(1);
    return box;
}

} // namespace

QWidget* makeThemedScrollViewScrollAxesPreview() {
    using Axis = ThemedScrollViewTheme::Axis;
    using Padding = ThemedScrollViewTheme::ContentPadding;
    // The same builder serves both axes: the direction of the rows has to match the axis of the
    // view, or the content would run the wrong way and be squeezed.
    QWidget* vertical = scrollPageView(scrollPageRows(QBoxLayout::TopToBottom, 8, 10, "Vertical Item %1", pageGreen(),
                                                      previewPadding, true),
                                       Axis::vertical, true, Padding::medium);
    QWidget* horizontal = scrollPageView(scrollPageRows(QBoxLayout::LeftToRight, 8, 10, "Horizontal %1", pageOrange(),
                                                        previewPadding, false),
                                         Axis::horizontal, true, Padding::medium);
    // The vertical view gets 200 points and the horizontal one 100, which is enough for a single
    // line of chips. The empty widget takes what remains.
    return previewSurface(pageColumn(0, {pageFixedHeight(vertical, 200), pageFixedHeight(horizontal, 100), new QWidget}));
}

QWidget* makeThemedScrollViewContentPaddingPreview() {
    using Axis = ThemedScrollViewTheme::Axis;
    using Padding = ThemedScrollViewTheme::ContentPadding;
    // Side by side and at full height, so the inset of the right-hand view can be judged directly
    // against the left one, whose rows touch its edges.
    return previewSurface(pageRow(
        0, {scrollPageView(scrollPageRows(QBoxLayout::TopToBottom, 4, 15, "No Padding %1", pageRed(), 0, true), Axis::vertical,
                           true, Padding::none),
            scrollPageView(scrollPageRows(QBoxLayout::TopToBottom, 8, 15, "Large Padding %1", pagePurple(), 0, true),
                           Axis::vertical, true, Padding::large)},
        Qt::Alignment()));
}

QWidget* makeThemedScrollViewLazyContentPreview() {
    QList<QWidget*> rows;
    for (int index = 0; index < 50; ++index) {
        // Each row is a line of a numbered symbol and a text on a faint panel. The stretch holds
        // both at the leading edge.
        auto* line = new QWidget;
        auto* items = new QHBoxLayout(line);
        items->setContentsMargins(0, 0, 0, 0);
        items->addWidget(pageNumberSymbol(index, pageBlue(), 20));
        items->addWidget(new QLabel(previewItemText("Scrollable Item %1", index)));
        items->addStretch(1);
        auto* row = new PreviewPanel(line, previewTint(pageBlue(), 0.05), 8, previewPadding);
        row->setObjectName(QStringLiteral("preview.row"));
        rows.append(row);
    }
    // The fifty rows are built up front and handed over as one column. The indicators are off
    // here, unlike on the other two scroll pages.
    return previewSurface(scrollPageView(pageColumn(12, rows), ThemedScrollViewTheme::Axis::vertical, false,
                                         ThemedScrollViewTheme::ContentPadding::medium));
}

// ---- Table -----------------------------------------------------------------

namespace {

ThemedTable<PreviewPerson>* tablePageTable(bool department) {
    // The flag is captured by value because the column function may run after this one has
    // returned.
    auto* table = new ThemedTable<PreviewPerson>(previewPeople(), ThemedTableTheme::default_(), [department] {
        std::vector<ThemedTableColumn<PreviewPerson>> columns{
            {QObject::tr("Name"), [](const PreviewPerson& person) { return person.name; }},
            {QObject::tr("Age"), [](const PreviewPerson& person) { return QLocale().toString(person.age); }},
            {QObject::tr("Email"), [](const PreviewPerson& person) { return person.email; }}};
        if (department) {
            // Appended last, so the name stays column 0 and the age column 1. The cell delegate
            // and the width limits address those two by number.
            columns.push_back({QObject::tr("Department"), [](const PreviewPerson& person) { return person.department; }});
        }
        return columns;
    });
    return table;
}

QWidget* tablePageNameAge() {
    // A narrower table for the stacked page, with only two columns. It is made anew for each call,
    // since one widget cannot stand on the page twice.
    auto* table = new ThemedTable<PreviewPerson>(previewPeople(), ThemedTableTheme::default_(), [] {
        return std::vector<ThemedTableColumn<PreviewPerson>>{
            {QObject::tr("Name"), [](const PreviewPerson& person) { return person.name; }},
            {QObject::tr("Age"), [](const PreviewPerson& person) { return QLocale().toString(person.age); }}};
    });
    // Two tables have to share the page, so each gets a fixed share of the height.
    return pageFixedHeight(table, 250);
}

// The custom cells: a person symbol before each name, each age in its colour.
class TablePageCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call comes first: it fills the option from the model, and the changes below are
        // made on top of that.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 0) {
            // Without this feature flag the style neither draws the icon nor reserves room for it,
            // even when an icon is set.
            option->features |= QStyleOptionViewItem::HasDecoration;
            // The option may come without a widget, and then the picture is rendered at a ratio of
            // 1.
            option->icon = QIcon(Symbols::pixmap(QString::fromLatin1("person.circle.fill"_symbol), 16, pageBlue(),
                                                 option->widget ? option->widget->devicePixelRatioF() : 1.0));
            // The logical size of the icon; the pixmap behind it may hold more pixels.
            option->decorationSize = QSize(16, 16);
        } else if (index.column() == 1) {
            // The age is read from the sample vector by row number and not from the cell's text,
            // which is already formatted for the locale. This holds as long as the table shows the
            // people in that order.
            const int age = previewPeople()[static_cast<std::size_t>(index.row())].age;
            // A selected row keeps the selection's own ink, which reads on it.
            option->palette.setColor(QPalette::Text, tablePreviewAgeColour(age, option->palette));
        }
    }
};

} // namespace

QColor tablePreviewAgeColour(int age, const QPalette& palette) {
    // The table paints its rows on the base colour and, where rows alternate, on the alternate
    // base. The accent is adjusted until it reads on both, with the palette's text colour as the
    // ink to lean towards.
    const QColor base = palette.color(QPalette::Base);
    // The limit lies between 29 and 30: 29 is still green, 30 is orange. Among the sample people
    // only two fall below it.
    return readableOnGrounds(age > 29 ? pageOrange() : pageGreen(), palette.color(QPalette::Text), base,
                             {base, palette.color(QPalette::AlternateBase)});
}

// Keeps a width between 60 and 100: 45 becomes 60, 80 stays as it is and 140 becomes 100. Used for
// the first width and again while the user drags the header.
int tablePreviewAgeWidth(int requested) { return std::clamp(requested, 60, 100); }

QWidget* makeThemedTableStackedTablesPreview() {
    // Two separate tables one above the other, with an empty widget taking the height below them.
    return previewSurface(pageColumn(0, {tablePageNameAge(), tablePageNameAge(), new QWidget}));
}

QWidget* makeThemedTableCustomCellsPreview() {
    ThemedTable<PreviewPerson>* table = tablePageTable(true);
    // setItemDelegate does not take ownership, so the delegate is made a child of the view. It has
    // to be in place before the columns are measured in the next step, or the symbol would be
    // missing from the name column's width.
    table->tableView()->setItemDelegate(new TablePageCellDelegate(table->tableView()));
    table->tableView()->resizeColumnsToContents();
    // Room beyond the measured width, so the name and its symbol do not sit tight against the next
    // column.
    table->tableView()->setColumnWidth(0, table->tableView()->columnWidth(0) + 24);
    // Taller than the first table page, which leaves room for more of the rows at once.
    table->setMinimumHeight(400);
    return previewSurface(table);
}

QWidget* makeThemedTableColumnWidthsPreview() {
    ThemedTable<PreviewPerson>* table = tablePageTable(false);
    QTableView* view = table->tableView();
    // Brings the starting width within the limits; the connection below only reacts to later
    // changes.
    view->setColumnWidth(1, tablePreviewAgeWidth(view->columnWidth(1)));
    // The age column cannot be dragged outside its limits.
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [view](int column, int, int width) {
        // Setting the width emits the same signal again from within. That second call carries a
        // width already inside the limits, so the condition is false and it ends there. Dragging
        // to 130 therefore settles at 100.
        if (column == 1 && tablePreviewAgeWidth(width) != width) {
            view->setColumnWidth(1, tablePreviewAgeWidth(width));
        }
    });
    table->setMinimumHeight(300);
    return previewSurface(table);
}

// ---- Content unavailable -----------------------------------------------------

namespace {

using EmptyStyle = ThemedContentUnavailableViewTheme::EmptyStyle;
using EmptyIconSize = ThemedContentUnavailableViewTheme::IconSize;

ThemedContentUnavailableView* emptyPageView(ThemedContentUnavailableViewModel model, EmptyStyle style,
                                            EmptyIconSize iconSize = EmptyIconSize::medium, KitAction action = {}) {
    // The model and the action go into the view model together. An action left out is an empty
    // one, which suits the models without a button title.
    auto* viewModel = new ThemedContentUnavailableViewViewModel(std::move(model), std::move(action));
    auto* view = new ThemedContentUnavailableView(viewModel, ThemedContentUnavailableViewTheme{style, iconSize});
    // The view is returned alone, so the view model is made its child.
    viewModel->setParent(view);
    return view;
}

ThemedContentUnavailableViewModel emptyPageModel(const QString& title, const char* symbol, const QString& description,
                                                 std::optional<QString> actionTitle = std::nullopt) {
    // Builds the model field by field: title, symbol name, description and button title. Leaving
    // the last one out gives an empty state without a button.
    return {title, QString::fromLatin1(symbol), description, std::move(actionTitle)};
}

// A printing action: one line on standard output per press.
KitAction emptyPagePrinting(const char* line) {
    // The coroutine reads the line through the lambda it belongs to, and it never suspends, so it
    // is finished before the call returns. The text has to outlive the action; the callers pass
    // string literals.
    return [line]() -> QCoro::Task<> {
        std::fputs(line, stdout);
        std::fputc('\n', stdout);
        // Standard output may be buffered when it is not a terminal; flushing makes the line
        // appear at the press.
        std::fflush(stdout);
        co_return;
    };
}

// One tab as the pages list it. The view is handed to the tab widget, which owns it from then on.
struct EmptyPageTab {
    QWidget* view;
    QString title;
    QIcon icon;
};

QIcon emptyPageSymbolIcon(const char* symbol) {
    // There is no widget yet to ask for a pixel ratio, so the picture is made at 2 and scaled down
    // where the screen needs less.
    return QIcon(Symbols::pixmap(QString::fromLatin1(symbol), 16, pageGray(), 2.0));
}

// The outlined form of the number circle, holding a digit or a letter, for tabs that have no
// symbol of their own.
QIcon emptyPageLetterIcon(const QString& text) { return QIcon(pageNumberCircle(text, pageGray(), 16, false, 2.0)); }

QWidget* emptyPageTabs(const QList<EmptyPageTab>& tabs) {
    auto* view = new QTabWidget;
    view->setObjectName(QStringLiteral("preview.tabs"));
    // Document mode drops the frame around the pages, so each empty state seems to stand directly
    // on the themed page.
    view->setDocumentMode(true);
    // The tabs sit below the content, like a tab bar at the bottom of an app.
    view->setTabPosition(QTabWidget::South);
    for (const EmptyPageTab& tab : tabs) {
        view->addTab(tab.view, tab.icon, tab.title);
    }
    return previewSurface(view);
}

// A navigation title over the root view.
QWidget* emptyPageNavigation(const QString& title, QWidget* root) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // No margin at the bottom, so the root view can run to the lower edge while the title keeps
    // its distance from the other three.
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, 0);
    QLabel* heading = timelinePreviewText(title, FontRole::largeTitle, std::nullopt, QFont::Bold, "preview.headline");
    column->addWidget(heading);
    // The stretch gives the root view the height the title leaves, so an empty state is centred in
    // the space below it.
    column->addWidget(root, 1);
    return previewSurface(page);
}

} // namespace

QWidget* makeThemedContentUnavailableViewEmptyStylesPreview() {
    // One tab per style, at the default icon size and without a button, so the style is what
    // changes from tab to tab.
    return emptyPageTabs({
        {emptyPageView(emptyPageModel(QObject::tr("Standard Style"), "tray"_symbol, QObject::tr("This is the standard empty state")),
                       EmptyStyle::standard),
         QObject::tr("Standard"), emptyPageLetterIcon(QStringLiteral("1"))},
        {emptyPageView(emptyPageModel(QObject::tr("Prominent Style"), "star.fill"_symbol, QObject::tr("This stands out more")),
                       EmptyStyle::prominent),
         QObject::tr("Prominent"), emptyPageLetterIcon(QStringLiteral("2"))},
        {emptyPageView(emptyPageModel(QObject::tr("Subtle Style"), "tray"_symbol, QObject::tr("This is more understated")),
                       EmptyStyle::subtle),
         QObject::tr("Subtle"), emptyPageLetterIcon(QStringLiteral("3"))},
        {emptyPageView(emptyPageModel(QObject::tr("Error State"), "exclamationmark.triangle"_symbol,
                                      QObject::tr("Something went wrong")),
                       EmptyStyle::error),
         QObject::tr("Error"), emptyPageLetterIcon(QStringLiteral("4"))},
    });
}

QWidget* makeThemedContentUnavailableViewIconSizesPreview() {
    // The style stays standard on the three tabs and only the icon size varies; the tab letters
    // are the initials of the sizes.
    return emptyPageTabs({
        {emptyPageView(emptyPageModel(QObject::tr("Small Icon"), "tray"_symbol, QObject::tr("Small icon size")), EmptyStyle::standard,
                       EmptyIconSize::small),
         QObject::tr("Small"), emptyPageLetterIcon(QStringLiteral("S"))},
        {emptyPageView(emptyPageModel(QObject::tr("Medium Icon"), "tray"_symbol, QObject::tr("Medium icon size (default)")),
                       EmptyStyle::standard, EmptyIconSize::medium),
         QObject::tr("Medium"), emptyPageLetterIcon(QStringLiteral("M"))},
        {emptyPageView(emptyPageModel(QObject::tr("Large Icon"), "tray"_symbol, QObject::tr("Large icon size")), EmptyStyle::standard,
                       EmptyIconSize::large),
         QObject::tr("Large"), emptyPageLetterIcon(QStringLiteral("L"))},
    });
}

QWidget* makeThemedContentUnavailableViewPresetsPreview() {
    // The presets bring their own texts and symbols, while the style is chosen here: the error
    // preset is paired with the error style and the inbox preset with the prominent one. The tab
    // symbols are picked separately.
    return emptyPageTabs({
        {emptyPageView(ThemedContentUnavailableViewModel::noResults(), EmptyStyle::standard), QObject::tr("No Results"),
         emptyPageSymbolIcon("magnifyingglass"_symbol)},
        {emptyPageView(ThemedContentUnavailableViewModel::noData(), EmptyStyle::standard), QObject::tr("No Data"),
         emptyPageSymbolIcon("tray"_symbol)},
        {emptyPageView(ThemedContentUnavailableViewModel::error(), EmptyStyle::error), QObject::tr("Error"),
         emptyPageSymbolIcon("exclamationmark.triangle"_symbol)},
        {emptyPageView(ThemedContentUnavailableViewModel::inboxZero(), EmptyStyle::prominent), QObject::tr("Inbox Zero"),
         emptyPageSymbolIcon("checkmark.circle"_symbol)},
    });
}

QWidget* makeThemedContentUnavailableViewWithActionPreview() {
    // The button needs both halves: a title in the model and an action beside it. A press writes
    // one line to standard output, which is enough to see that the action ran.
    return previewSurface(emptyPageView(emptyPageModel(QObject::tr("No Items"), "folder"_symbol,
                                                       QObject::tr("Get started by creating your first item"),
                                                       QObject::tr("Create Item")),
                                        EmptyStyle::prominent, EmptyIconSize::medium, emptyPagePrinting("Action tapped")));
}

QWidget* makeThemedContentUnavailableViewSearchResultsPreview() {
    return emptyPageNavigation(
        QObject::tr("Search"),
        emptyPageView(emptyPageModel(QObject::tr("No Results for \"%1\"").arg(QStringLiteral("SwiftUI")), "magnifyingglass"_symbol,
                                     QObject::tr("Check the spelling or try a new search")),
                      EmptyStyle::standard));
}

QWidget* makeThemedContentUnavailableViewListOverlayPreview() {
    // The empty list and, over it, centred, the empty state.
    auto* stack = new QWidget;
    // A grid is used because it allows two widgets in one cell, which a box layout does not.
    auto* cell = new QGridLayout(stack);
    cell->setContentsMargins(0, 0, 0, 0);
    // An empty list of items, given its type explicitly since there is no element to tell it from.
    // The row function is required all the same.
    auto* list = new ThemedList<PreviewListItem>(std::vector<PreviewListItem>{}, ThemedListTheme::default_(),
                                                 [](const PreviewListItem& item) { return listPageTitleRow(item); });
    cell->addWidget(list, 0, 0);
    // Added to the same cell after the list, so it lies on top. The centring keeps it at its own
    // size and leaves the list visible around it; without it the overlay would cover the list
    // completely.
    cell->addWidget(emptyPageView(emptyPageModel(QObject::tr("No Messages"), "envelope"_symbol,
                                                 QObject::tr("Your inbox is empty"), QObject::tr("Compose")),
                                  EmptyStyle::prominent, EmptyIconSize::medium, emptyPagePrinting("Compose tapped")),
                    0, 0, Qt::AlignCenter);
    return emptyPageNavigation(QObject::tr("Inbox"), stack);
}

// ---- Disclosure group ------------------------------------------------------

namespace {

using DisclosureStyle = ThemedDisclosureGroupTheme::DisclosureStyle;
using ChevronPosition = ThemedDisclosureGroupTheme::ChevronPosition;

ThemedDisclosureGroup* disclosurePageGroup(const QString& label, std::optional<QString> icon, DisclosureStyle style,
                                           ChevronPosition chevron, QWidget* content) {
    // Builds a group with its own view model and hands the content over to the group. The
    // constructor pages use this so that they can choose the style and the chevron side, which the
    // first disclosure page leaves to the default theme.
    auto* viewModel = new ThemedDisclosureGroupViewModel({label, std::move(icon), false});
    auto* group = new ThemedDisclosureGroup(viewModel, ThemedDisclosureGroupTheme{style, chevron}, content);
    viewModel->setParent(group);
    return group;
}

// The short form for pages that compare styles or nest groups: no icon, and the chevron at the
// leading side.
ThemedDisclosureGroup* disclosurePageGroup(const QString& label, DisclosureStyle style, QWidget* content) {
    return disclosurePageGroup(label, std::nullopt, style, ChevronPosition::leading, content);
}

QPushButton* pageButton(const QString& title) {
    auto* button = new QPushButton(title);
    // In a dialog Qt makes push buttons answer the Enter key by default. Switching it off keeps a
    // sample button from reacting when the page is shown in one.
    button->setAutoDefault(false);
    return button;
}

QWidget* disclosurePageList(const QList<QWidget*>& groups) {
    // Turns the groups into sections without headlines. The inner function is called on the spot,
    // so its reference to the argument does not outlive this call.
    return pageSections(12, [&groups] {
        QList<std::pair<QString, QWidget*>> rows;
        for (QWidget* group : groups) {
            rows.append({QString(), group});
        }
        return rows;
    }());
}

} // namespace

QWidget* makeThemedDisclosureGroupDisclosureStylesPreview() {
    // Four groups that differ in the style alone; each text inside describes the style it stands
    // in.
    return disclosurePageList({
        disclosurePageGroup(QObject::tr("Standard Style"), DisclosureStyle::standard,
                            previewTexts({QObject::tr("Standard appearance"), QObject::tr("Default look and feel")}, 6)),
        disclosurePageGroup(QObject::tr("Prominent Style"), DisclosureStyle::prominent,
                            previewTexts({QObject::tr("Stands out more"), QObject::tr("Uses brand color")}, 6)),
        disclosurePageGroup(QObject::tr("Subtle Style"), DisclosureStyle::subtle,
                            previewTexts({QObject::tr("Less emphasis"), QObject::tr("Quieter appearance")}, 6)),
        disclosurePageGroup(QObject::tr("Bordered Style"), DisclosureStyle::bordered,
                            previewTexts({QObject::tr("Has background and border"), QObject::tr("More defined appearance")}, 6)),
    });
}

QWidget* makeThemedDisclosureGroupChevronPositionsPreview() {
    // Uses the long form because the chevron side is the point here; the icon is left out so
    // nothing else stands beside the label.
    return disclosurePageList({
        disclosurePageGroup(QObject::tr("Chevron Leading (Default)"), std::nullopt, DisclosureStyle::standard,
                            ChevronPosition::leading, previewTexts({QObject::tr("Chevron on the left")}, 6)),
        disclosurePageGroup(QObject::tr("Chevron Trailing"), std::nullopt, DisclosureStyle::standard,
                            ChevronPosition::trailing, previewTexts({QObject::tr("Chevron on the right")}, 6)),
    });
}

QWidget* makeThemedDisclosureGroupGroupsWithIconsPreview() {
    // Fixes the style and the chevron side, leaving the label, the icon and the content to each
    // group. The contents go from plain texts to toggles to a mix with a button.
    const auto group = [](const QString& label, const char* icon, QWidget* content) {
        return disclosurePageGroup(label, QString::fromLatin1(icon), DisclosureStyle::standard, ChevronPosition::leading,
                                   content);
    };
    return disclosurePageList({
        group(QObject::tr("Profile"), "person.circle"_symbol,
              previewTexts({QObject::tr("Username: %1").arg(QStringLiteral("jordanavery")), QObject::tr("Member since: 2024")},
                           6)),
        group(QObject::tr("Notifications"), "bell.fill"_symbol,
              previewWidgets({previewToggle(QObject::tr("Email"), true), previewToggle(QObject::tr("Push"), true),
                              previewToggle(QObject::tr("SMS"), false)},
                             6)),
        group(QObject::tr("Privacy & Security"), "lock.fill"_symbol,
              previewWidgets({previewToggle(QObject::tr("Two-Factor Auth"), true),
                              previewToggle(QObject::tr("Biometric Login"), true), pageButton(QObject::tr("Change Password"))},
                             6)),
    });
}

QWidget* makeThemedDisclosureGroupNestedGroupsPreview() {
    // Built from the inside out, because a group takes its content at construction and the inner
    // group has to exist by then.
    QWidget* level3 = disclosurePageGroup(QObject::tr("Level 3 - Details"), DisclosureStyle::subtle,
                                          previewTexts({QObject::tr("Detail 1"), QObject::tr("Detail 2")}, 6));
    // The inner group is simply one more widget in this group's content, below two texts.
    QWidget* level2 = disclosurePageGroup(
        QObject::tr("Level 2 - Subcategory"), DisclosureStyle::subtle,
        previewWidgets({pageText(QObject::tr("Subitem 1")), pageText(QObject::tr("Subitem 2")), level3}, 6));
    // The nested group stands between the second and the third item, so opening it pushes the last
    // item down.
    QWidget* level1 = disclosurePageGroup(
        QObject::tr("Level 1 - Main Category"), DisclosureStyle::standard,
        previewWidgets({pageText(QObject::tr("Item 1")), pageText(QObject::tr("Item 2")), level2, pageText(QObject::tr("Item 3"))},
                       6));
    return disclosurePageList({level1});
}

QWidget* makeThemedDisclosureGroupRichContentPreview() {
    // A line with the symbol and the text at the start and, where given, a badge at the end. The
    // stretch between them keeps the badge at the trailing edge.
    const auto card = [](const QString& text, QWidget* badge) {
        auto* row = new QWidget;
        auto* items = new QHBoxLayout(row);
        items->setContentsMargins(0, 0, 0, 0);
        items->addWidget(pageSymbol("creditcard.fill"_symbol, pageGray()));
        items->addWidget(pageText(text));
        items->addStretch(1);
        // The second card passes no badge, and a null widget must not be added to a layout.
        if (badge != nullptr) {
            items->addWidget(badge);
        }
        return row;
    };
    auto* badge = new PreviewChip(QObject::tr("Default"), previewTint(pageBlue(), 0.2), 9, 0, Qt::AlignCenter);
    // The chip was made without padding because it offers one value for all sides; a badge needs
    // more room at the sides than above and below.
    badge->layout()->setContentsMargins(8, 4, 8, 4);
    auto* badgeText = badge->findChild<QLabel*>();
    QFont badgeFont = badgeText->font();
    // Slightly smaller than the body text and never below 6 points. The limit also covers a font
    // set in pixels, whose point size is -1.
    badgeFont.setPointSizeF(std::max(6.0, badgeFont.pointSizeF() * 0.85));
    badgeText->setFont(badgeFont);
    auto* add = pageButton(QObject::tr("Add Payment Method"));
    QWidget* payments = pageColumn(12, {card(QObject::tr("Visa ****4242"), badge),
                                        card(QObject::tr("Mastercard ****8888"), nullptr), add});
    // Set on the finished column, for the button alone: it keeps its natural width at the left
    // while the two cards still fill the row.
    static_cast<QBoxLayout*>(payments->layout())->setAlignment(add, Qt::AlignLeft);
    // Two addresses in one content, told apart by the bold titles and the divider between them.
    QWidget* addresses = pageColumn(8, {pageText(QObject::tr("Home"), FontRole::body, QFont::DemiBold),
                                        pageText(QObject::tr("123 Main Street")), pageText(QObject::tr("New York, NY 10001")),
                                        pageDivider(), pageText(QObject::tr("Work"), FontRole::body, QFont::DemiBold),
                                        pageText(QObject::tr("456 Office Blvd")),
                                        pageText(QObject::tr("San Francisco, CA 94102"))});
    return disclosurePageList({
        disclosurePageGroup(QObject::tr("Payment Methods"), QString::fromLatin1("creditcard"_symbol), DisclosureStyle::prominent,
                            ChevronPosition::leading, payments),
        disclosurePageGroup(QObject::tr("Addresses"), QString::fromLatin1("location.fill"_symbol), DisclosureStyle::bordered,
                            ChevronPosition::leading, addresses),
    });
}

// ---- Form ------------------------------------------------------------------

namespace {

// A text field bound to a constant: it shows its value and keeps it.
QLineEdit* pageField(const QString& value, const QString& placeholder = QString()) {
    auto* field = new QLineEdit(value);
    field->setPlaceholderText(placeholder);
    // A read-only field still lets the text be selected and copied, and it keeps the normal look
    // where a disabled field would be greyed out.
    field->setReadOnly(true);
    return field;
}

// A picker bound to a constant selection.
QComboBox* pagePicker(const QStringList& options, int selected = 0) {
    auto* picker = new QComboBox;
    picker->addItems(options);
    picker->setCurrentIndex(selected);
    // Connected after the first selection is made, so setting it up does not run the function. A
    // later choice is put back to the constant at once.
    QObject::connect(picker, &QComboBox::currentIndexChanged, picker, [picker, selected] {
        // Keeps the restoring call from announcing yet another change.
        const QSignalBlocker quiet(picker);
        picker->setCurrentIndex(selected);
    });
    return picker;
}

QWidget* formPageSection(const QString& header, const QList<QPair<QString, QWidget*>>& rows,
                         std::optional<QString> footer = std::nullopt) {
    auto* fields = new QWidget;
    auto* layout = new QFormLayout(fields);
    for (const auto& [label, field] : rows) {
        // A field without a label spans both columns. The first form page adds such fields as
        // labelled rows with an empty label instead, which leaves them in the second column.
        if (label.isEmpty()) {
            layout->addRow(field);
        } else {
            layout->addRow(label, field);
        }
    }
    // The last value is the collapsible flag, off for the sections of a form. The footer is moved
    // in, since it was taken by value.
    auto* viewModel = new ThemedSectionViewModel({header, std::move(footer), false});
    auto* section = new ThemedSection(viewModel, ThemedSectionTheme::default_(), fields);
    viewModel->setParent(section);
    return section;
}

QWidget* formPageForm(std::optional<QString> title, std::optional<QString> footer, ThemedFormTheme formTheme,
                      const QList<QWidget*>& sections) {
    auto* viewModel = new ThemedFormViewModel({std::move(title), std::move(footer), false});
    // The sections are stacked 16 points apart in one widget, which becomes the form's content.
    // The title and the footer are optional and stay outside that column.
    auto* form = new ThemedForm(viewModel, formTheme, previewWidgets(sections, 16));
    viewModel->setParent(form);
    return form;
}

// The sample name is kept in two parts that the functions below combine, so the user name, the
// full name and the address agree on the pages that use them.
const QString& formPageGivenName() {
    static const QString name = QStringLiteral("Jordan");
    return name;
}
const QString& formPageFamilyName() {
    static const QString name = QStringLiteral("Avery");
    return name;
}
QString formPageFullName() { return formPageGivenName() + QLatin1Char(' ') + formPageFamilyName(); }
// The full name in lower case with its space removed, and so always in step with the two parts
// above.
QString formPageUserName() { return formPageFullName().toLower().remove(QLatin1Char(' ')); }
QString formPageEmail() { return formPageGivenName().toLower() + QStringLiteral("@example.com"); }

} // namespace

QWidget* makeThemedFormStyleComparisonPreview() {
    const auto styled = [](ThemedFormTheme::FormStyle style, const QString& header) {
        // Each sample is a small form of its own with one section, without title or footer, so the
        // form style is the only difference.
        QWidget* form = formPageForm(std::nullopt, std::nullopt, ThemedFormTheme{style, ThemedFormTheme::Spacing::regular},
                                     {formPageSection(header, {{QString(), pageText(QObject::tr("Content"))}})});
        // Equal heights for both, so the page shows them as two comparable blocks.
        return pageFixedHeight(form, 150);
    };
    return pageFixed(20, {styled(ThemedFormTheme::FormStyle::grouped, QObject::tr("Grouped Style")),
                          styled(ThemedFormTheme::FormStyle::plain, QObject::tr("Plain Style"))},
                     0);
}

QWidget* makeThemedFormAccountSettingsFormPreview() {
    auto* password = pageField(QString());
    // The field is empty and read-only; the password mode only sets how entered text would be
    // shown.
    password->setEchoMode(QLineEdit::Password);
    return previewSurface(formPageForm(
        QStringLiteral("Account Settings"), QStringLiteral("Changes will be saved automatically"), ThemedFormTheme::default_(),
        {formPageSection(QObject::tr("Profile"), {{QObject::tr("Username"), pageField(formPageUserName())},
                                                  {QObject::tr("Display Name"), pageField(formPageFullName())}}),
         formPageSection(QObject::tr("Security"), {{QObject::tr("Password"), password},
                                                   {QString(), previewToggle(QObject::tr("Two-Factor Auth"), true)}})}));
}

QWidget* makeThemedFormComprehensiveFormPreview() {
    // Today's date when the page is built. It is not refreshed while the page stays open.
    auto* birthday = new QDateEdit(QDate::currentDate());
    birthday->setReadOnly(true);
    // The pattern shared by the rest of the program, so the date here reads like the dates
    // elsewhere.
    birthday->setDisplayFormat(PeloxDesignSystem::DisplayFormat::datePattern());
    auto* stepper = new QSpinBox;
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment.
    stepper->setRange(5, 50);
    // The label of this row states the same number as fixed text, so the two have to be changed
    // together. Being read-only, the box cannot drift away from it.
    stepper->setValue(10);
    stepper->setReadOnly(true);
    return previewSurface(formPageForm(
        QStringLiteral("Comprehensive Form"), std::nullopt, ThemedFormTheme::default_(),
        {formPageSection(QObject::tr("Personal Information"), {{QObject::tr("First Name"), pageField(formPageGivenName())},
                                                               {QObject::tr("Last Name"), pageField(formPageFamilyName())},
                                                               {QObject::tr("Birthday"), birthday}}),
         formPageSection(QObject::tr("Contact"), {{QObject::tr("Email"), pageField(formPageEmail())},
                                                  {QObject::tr("Phone"), pageField(QStringLiteral("+1234567890"))}}),
         formPageSection(QObject::tr("Preferences"),
                         {{QObject::tr("Language"), pagePicker({QObject::tr("English"), QObject::tr("Spanish"), QObject::tr("French")})},
                          {QString(), previewToggle(QObject::tr("Receive Newsletters"), true)},
                          {QObject::tr("Items per page: 10"), stepper}})}));
}

// ---- Grid ------------------------------------------------------------------

namespace {

ThemedGrid* gridPageGrid(Qt::Alignment alignment, ThemedGridTheme::GridStyle style, ThemedGridTheme::SpacingPreset spacing) {
    // The view model comes from a function that makes one for an alignment. It has no owner yet,
    // so it is parented to the grid below.
    auto* viewModel = ThemedGridViewModel::withAlignment(alignment);
    auto* grid = new ThemedGrid(viewModel, ThemedGridTheme{style, spacing});
    viewModel->setParent(grid);
    return grid;
}

// A headline over a grid, both at the leading edge.
QWidget* gridPageGroup(const QString& headline, QWidget* grid) {
    // The leading alignment also keeps the grid at its own width; without it the cells would be
    // spread over the page.
    return pageColumn(8, {pageHeadline(headline), grid}, Qt::AlignLeft);
}

// The dashboard's card: the tinted symbol, the figure and its caption, shown
// as they stand.
QWidget* gridPageDashboardCard(const QString& title, const QString& value, const char* icon, const QColor& colour) {
    // Symbol, figure and caption from top to bottom, held at the left. The figure is an ordinary
    // text, so it is not formatted for the locale.
    auto* content = pageColumn(8, {pageSymbol(icon, colour, 22), pageText(value, FontRole::title1, QFont::Bold),
                                   pageSecondary(title, FontRole::subheadline)},
                               Qt::AlignLeft);
    auto* card = new PreviewPanel(content, previewTint(pageGray(), 0.1), 12, previewPadding);
    card->setObjectName(QStringLiteral("preview.card"));
    // Expands across, so the cards of a column become equally wide whatever their figures.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A lower limit of 280, so two cards side by side keep the look of a dashboard even with short
    // texts.
    card->setMinimumWidth(280);
    return card;
}

// A photo tile: the photo symbol on a grey square, the number in a dark
// circle at the bottom-right corner.
class GridPagePhotoTile final : public QWidget {
public:
    explicit GridPagePhotoTile(int number) : m_number(number) {
        setObjectName(QStringLiteral("preview.tile"));
        // The tile has no layout or child widgets to give it a size, so it is fixed at 100 by 100
        // and everything is painted within that.
        setFixedSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Clips to a rounded square of radius 8 before anything is drawn, so the fill below can be
        // a plain rectangle.
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 8, 8);
        painter.setClipPath(clip);
        painter.fillRect(rect(), previewTint(pageGray(), 0.2));
        const int side = 34;
        // Centred in whole points: (100 - 34) / 2 puts the symbol at 33 from the left and the top.
        // The pixmap is rendered for the widget's pixel ratio and drawn into that logical square.
        painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side),
                           Symbols::pixmap(QString::fromLatin1("photo"_symbol), side, pageGray(), devicePixelRatioF()));
        QFont font = painter.font();
        // The same small-text rule as the badge of the payment card, with 6 points as the lower
        // limit.
        font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.85));
        painter.setFont(font);
        const QString text = QLocale().toString(m_number);
        const QFontMetrics metrics(font);
        // The circle has to hold the number in both directions, so the larger of its width and
        // height counts, plus 4 points all round. Two-digit numbers can therefore have a slightly
        // larger badge.
        const int diameter = std::max(metrics.horizontalAdvance(text), metrics.height()) + 8;
        // Four points from the right and bottom edges: a diameter of 24 puts the badge's left and
        // top edge at 72 and ends it at 96.
        const QRectF badge(width() - 4 - diameter, height() - 4 - diameter, diameter, diameter);
        painter.setPen(Qt::NoPen);
        // Half-transparent black, so the white number reads whatever lies beneath it.
        painter.setBrush(QColor(0, 0, 0, 128));
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, text);
    }

private:
    int m_number;
};

} // namespace

QWidget* makeThemedGridSpacingVariantsPreview() {
    using Preset = ThemedGridTheme::SpacingPreset;
    // Builds one captioned grid per preset with the same cells, so the gaps are all that changes
    // from sample to sample.
    const auto grid = [](const QString& headline, Preset preset) {
        ThemedGrid* cells = gridPageGrid(Qt::AlignCenter, ThemedGridTheme::GridStyle::standard, preset);
        for (const char* row : {"A", "B"}) {
            QList<QWidget*> line;
            for (int column = 1; column <= 3; ++column) {
                // Row letter and column number give the cells names like "B3", with plain digits
                // that do not depend on the locale.
                auto* cell = new PreviewChip(QString::fromLatin1(row) + QString::number(column), previewTint(pageBlue(), 0.2),
                                             8, 0, Qt::AlignCenter);
                // Fixed on both sides, so the grid cannot make up for a smaller gap by widening
                // its cells.
                cell->setFixedSize(80, 60);
                line.append(cell);
            }
            cells->addRow(line);
        }
        return gridPageGroup(headline, cells);
    };
    return pageSections(32, {{QString(), grid(QObject::tr("Tight Spacing"), Preset::tight)},
                             {QString(), grid(QObject::tr("Regular Spacing (Default)"), Preset::regular)},
                             {QString(), grid(QObject::tr("Comfortable Spacing"), Preset::comfortable)}});
}

QWidget* makeThemedGridAlignmentVariantsPreview() {
    const auto grid = [](const QString& headline, Qt::Alignment alignment) {
        ThemedGrid* cells = gridPageGrid(alignment, ThemedGridTheme::GridStyle::standard, ThemedGridTheme::SpacingPreset::regular);
        // Three texts of clearly different widths over a row of single letters: in the wide
        // columns the letters show where the alignment puts a cell.
        cells->addRow({pageText(QObject::tr("Short")), pageText(QObject::tr("Medium Text")),
                       pageText(QObject::tr("Very Long Text Here"))});
        cells->addRow({pageText(QObject::tr("A")), pageText(QObject::tr("B")), pageText(QObject::tr("C"))});
        return gridPageGroup(headline, cells);
    };
    // The horizontal part changes between the samples while the vertical part stays centred in
    // each.
    return pageSections(32, {{QString(), grid(QObject::tr("Leading Alignment"), Qt::AlignLeft | Qt::AlignVCenter)},
                             {QString(), grid(QObject::tr("Center Alignment (Default)"), Qt::AlignCenter)},
                             {QString(), grid(QObject::tr("Trailing Alignment"), Qt::AlignRight | Qt::AlignVCenter)}});
}

QWidget* makeThemedGridDashboardCardsPreview() {
    ThemedGrid* grid = gridPageGrid(Qt::AlignCenter, ThemedGridTheme::GridStyle::card, ThemedGridTheme::SpacingPreset::comfortable);
    // Two rows of two cards with the card style of the grid and comfortable gaps, and one accent
    // colour per card.
    grid->addRow({gridPageDashboardCard(QObject::tr("Revenue"), QStringLiteral("$12,345"), "dollarsign.circle.fill"_symbol,
                                        pageGreen()),
                  gridPageDashboardCard(QObject::tr("Users"), QStringLiteral("1,234"), "person.2.fill"_symbol, pageBlue())});
    grid->addRow({gridPageDashboardCard(QObject::tr("Orders"), QStringLiteral("567"), "cart.fill"_symbol, pageOrange()),
                  gridPageDashboardCard(QObject::tr("Growth"), QStringLiteral("+23%"), "chart.line.uptrend.xyaxis"_symbol,
                                        pagePurple())});
    // The grid as wide as its cards, so the cards fill their columns.
    return pageFixed(0, {pageColumn(0, {grid}, Qt::AlignHCenter)});
}

QWidget* makeThemedGridImageGalleryPreview() {
    ThemedGrid* grid = gridPageGrid(Qt::AlignCenter, ThemedGridTheme::GridStyle::compact, ThemedGridTheme::SpacingPreset::tight);
    for (int row = 0; row < 4; ++row) {
        // Numbers run on from row to row: row 0 holds 1 to 3 and row 3 holds 10 to 12.
        grid->addRow({new GridPagePhotoTile(row * 3 + 1), new GridPagePhotoTile(row * 3 + 2), new GridPagePhotoTile(row * 3 + 3)});
    }
    // The aligned column keeps the grid at the width of its tiles; the sections around it add the
    // scrolling and the padding.
    return pageSections(0, {{QString(), pageColumn(0, {grid}, Qt::AlignHCenter)}});
}

QWidget* makeThemedGridFormLayoutPreview() {
    // The cells are aligned to the left for the fields' sake; the labels are set to the right by
    // themselves below.
    ThemedGrid* grid = gridPageGrid(Qt::AlignLeft | Qt::AlignVCenter, ThemedGridTheme::GridStyle::standard,
                                    ThemedGridTheme::SpacingPreset::regular);
    const QStringList labels = {QObject::tr("Name:"), QObject::tr("Email:"), QObject::tr("Phone:"), QObject::tr("Country:")};
    QList<QLabel*> shown;
    for (const QString& text : labels) {
        auto* label = new QLabel(text);
        // Aligns the text inside the label. It has an effect only because the labels are made
        // wider than their text further down.
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown.append(label);
    }
    // The label column aligns trailing: every label as wide as the widest.
    int widest = 0;
    // A first pass finds the widest label and a second one applies it, since the width is not
    // known before each label has been asked.
    for (QLabel* label : shown) {
        widest = std::max(widest, label->sizeHint().width());
    }
    for (QLabel* label : shown) {
        label->setMinimumWidth(widest);
    }
    const auto field = [](const QString& placeholder) {
        auto* edit = pageField(QString(), placeholder);
        // Gives the input column a useful width, as an empty field asks for little.
        edit->setMinimumWidth(220);
        return edit;
    };
    grid->addRow({shown[0], field(QObject::tr("Enter name"))});
    grid->addRow({shown[1], field(QObject::tr("Enter email"))});
    grid->addRow({shown[2], field(QObject::tr("Enter phone"))});
    grid->addRow({shown[3], pagePicker({QObject::tr("USA"), QObject::tr("Canada"), QObject::tr("UK")})});
    // The grid as wide as its two columns, at the leading edge.
    return pageFixed(0, {pageColumn(0, {grid}, Qt::AlignLeft)});
}

// ---- Group box -------------------------------------------------------------

namespace {

using BoxStyle = ThemedGroupBoxTheme::BoxStyle;
using BoxCorners = ThemedGroupBoxTheme::CornerRadius;

QWidget* groupBoxPageBox(const QString& label, std::optional<QString> icon, BoxStyle style, BoxCorners corners,
                         QWidget* content) {
    // The view model gets the label, the optional icon and a flag that is on for the boxes made
    // here, and is then parented to the box. Only the style and the corners vary through the
    // theme.
    auto* viewModel = new ThemedGroupBoxViewModel({label, std::move(icon), true});
    auto* box = new ThemedGroupBox(viewModel, ThemedGroupBoxTheme{style, corners}, content);
    viewModel->setParent(box);
    return box;
}

// One line of text wrapped like the longer contents, so the one-line boxes get the same plain-text
// label.
QWidget* groupBoxPageText(const QString& text) { return previewTexts({text}, 0); }

// A line of a label, a spacer and a value.
QWidget* pageValueRow(const QString& label, const QString& value, QFont::Weight weight = QFont::Normal) {
    // The stretch between the two texts pushes the value to the trailing edge, so the values of
    // stacked rows line up at the right. Only the value takes the weight passed in.
    auto* row = new QWidget;
    auto* items = new QHBoxLayout(row);
    items->setContentsMargins(0, 0, 0, 0);
    items->addWidget(pageText(label));
    items->addStretch(1);
    items->addWidget(pageText(value, FontRole::body, weight));
    return row;
}

} // namespace

QWidget* makeThemedGroupBoxStylesPreview() {
    // Four boxes that share the medium corners and have no icon, so the style alone sets them
    // apart. The page scrolls, as the boxes may need more height than it has.
    return pageSections(16, {
        {QString(), groupBoxPageBox(QObject::tr("Standard Style"), std::nullopt, BoxStyle::standard, BoxCorners::medium,
                                    groupBoxPageText(QObject::tr("This is a standard group box")))},
        {QString(), groupBoxPageBox(QObject::tr("Emphasized Style"), std::nullopt, BoxStyle::emphasized, BoxCorners::medium,
                                    groupBoxPageText(QObject::tr("This is an emphasized group box")))},
        {QString(), groupBoxPageBox(QObject::tr("Subtle Style"), std::nullopt, BoxStyle::subtle, BoxCorners::medium,
                                    groupBoxPageText(QObject::tr("This is a subtle group box")))},
        {QString(), groupBoxPageBox(QObject::tr("Card Style"), std::nullopt, BoxStyle::card, BoxCorners::medium,
                                    groupBoxPageText(QObject::tr("This is a card-style group box")))},
    });
}

QWidget* makeThemedGroupBoxCornerRadiusPreview() {
    // The counterpart of the styles page: the style stays standard and the three corner steps
    // change.
    return pageFixed(16, {
        groupBoxPageBox(QObject::tr("Sharp Corners"), std::nullopt, BoxStyle::standard, BoxCorners::small,
                        groupBoxPageText(QObject::tr("Small corner radius"))),
        groupBoxPageBox(QObject::tr("Medium Corners"), std::nullopt, BoxStyle::standard, BoxCorners::medium,
                        groupBoxPageText(QObject::tr("Medium corner radius"))),
        groupBoxPageBox(QObject::tr("Rounded Corners"), std::nullopt, BoxStyle::standard, BoxCorners::large,
                        groupBoxPageText(QObject::tr("Large corner radius"))),
    });
}

QWidget* makeThemedGroupBoxIconsPreview() {
    // Fixes the style and the corners and takes two lines of text, so each box below is one short
    // call.
    const auto box = [](const QString& label, const char* icon, const QString& first, const QString& second) {
        return groupBoxPageBox(label, QString::fromLatin1(icon), BoxStyle::standard, BoxCorners::medium,
                               previewTexts({first, second}, 4));
    };
    return pageFixed(16, {
        box(QObject::tr("Profile"), "person.circle"_symbol, QObject::tr("Username: %1").arg(formPageUserName()),
            QObject::tr("Member since: 2024")),
        box(QObject::tr("Notifications"), "bell.fill"_symbol, QObject::tr("You have 3 new messages"),
            QObject::tr("Last checked: 5 min ago")),
        box(QObject::tr("Statistics"), "chart.bar.fill"_symbol, QObject::tr("Total views: 1,234"), QObject::tr("Growth: +12%")),
    });
}

QWidget* makeThemedGroupBoxFormPreview() {
    auto* update = pageButton(QObject::tr("Update Payment Method"));
    QWidget* payment = pageColumn(12, {pageValueRow(QObject::tr("Card ending in"), QStringLiteral("****4242"), QFont::DemiBold),
                                       pageValueRow(QObject::tr("Expires"), QStringLiteral("12/25")), pageDivider(), update});
    // As with the payment button of the disclosure page: the column fills the width, and the
    // button alone is set back to its own width at the left.
    static_cast<QBoxLayout*>(payment->layout())->setAlignment(update, Qt::AlignLeft);
    // Two boxes with an icon each, one in the card style around mixed widgets and one emphasized
    // around plain texts.
    return pageSections(16, {
        {QString(), groupBoxPageBox(QObject::tr("Payment Information"), QString::fromLatin1("creditcard"_symbol), BoxStyle::card,
                                    BoxCorners::medium, payment)},
        {QString(), groupBoxPageBox(QObject::tr("Shipping Address"), QString::fromLatin1("location.fill"_symbol),
                                    BoxStyle::emphasized, BoxCorners::medium,
                                    previewTexts({QObject::tr("123 Main Street"), QObject::tr("Apartment 4B"),
                                                  QObject::tr("New York, NY 10001"), QObject::tr("United States")},
                                                 4))},
    });
}

// ---- Section ---------------------------------------------------------------

namespace {

using HeaderStyle = ThemedSectionTheme::HeaderStyle;

QWidget* sectionPageSection(const QString& header, std::optional<QString> footer, bool collapsible, HeaderStyle headerStyle,
                            QWidget* content) {
    // Passes the collapsible flag on to the view model, while the header style goes into the
    // theme: one belongs to the section's behaviour, the other to its look.
    auto* viewModel = new ThemedSectionViewModel({header, std::move(footer), collapsible});
    auto* section = new ThemedSection(viewModel, ThemedSectionTheme{ThemedSectionTheme::SectionStyle::standard, headerStyle},
                                      content);
    viewModel->setParent(section);
    return section;
}

QWidget* sectionPageList(const QList<QWidget*>& sections) {
    // A fixed page with a gap of 20, so the sections share the width and the page itself does not
    // scroll.
    return pageFixed(20, sections);
}

} // namespace

QWidget* makeThemedSectionHeaderStylesPreview() {
    // The same two lines under each header and no footer, which leaves the header style as the
    // only difference.
    const auto section = [](const QString& header, HeaderStyle style) {
        return sectionPageSection(header, std::nullopt, false, style,
                                  previewTexts({QObject::tr("Content item 1"), QObject::tr("Content item 2")}, 8));
    };
    return sectionPageList({section(QObject::tr("Regular Header"), HeaderStyle::regular),
                            section(QObject::tr("Prominent Header"), HeaderStyle::prominent),
                            section(QObject::tr("Subtle Header"), HeaderStyle::subtle)});
}

QWidget* makeThemedSectionFooterPreview() {
    // A single section, the one on these pages that pairs a footer with toggles above it.
    return sectionPageList({sectionPageSection(
        QObject::tr("Privacy Settings"), QObject::tr("These settings control how your data is shared"), false,
        HeaderStyle::regular,
        previewWidgets({previewToggle(QObject::tr("Share Analytics"), true), previewToggle(QObject::tr("Share Diagnostics"), false),
                        previewToggle(QObject::tr("Personalized Ads"), true)},
                       8))});
}

QWidget* makeThemedSectionCollapsiblePreview() {
    // Two sections with the flag on. Each has its own view model, so folding one leaves the other
    // as it is.
    return sectionPageList(
        {sectionPageSection(QObject::tr("Expand/Collapse Me"), std::nullopt, true, HeaderStyle::regular,
                            previewTexts({QObject::tr("Item 1"), QObject::tr("Item 2"), QObject::tr("Item 3")}, 8)),
         sectionPageSection(QObject::tr("Another Collapsible"), std::nullopt, true, HeaderStyle::regular,
                            previewTexts({QObject::tr("Content A"), QObject::tr("Content B")}, 8))});
}

QWidget* makeThemedSectionFormPreview() {
    const auto fields = [](const QList<QPair<QString, QWidget*>>& rows) {
        auto* box = new QWidget;
        auto* layout = new QFormLayout(box);
        // The form layout's default margins are removed, as the section around it provides the
        // inset.
        layout->setContentsMargins(0, 0, 0, 0);
        for (const auto& [label, field] : rows) {
            // Toggles and the button come without a label and span the row; the fields with one
            // keep the two-column form.
            if (label.isEmpty()) {
                layout->addRow(field);
            } else {
                layout->addRow(label, field);
            }
        }
        return box;
    };
    auto* clear = pageButton(QObject::tr("Clear Cache"));
    return sectionPageList({
        sectionPageSection(QObject::tr("Personal Information"), std::nullopt, false, HeaderStyle::regular,
                           fields({{QObject::tr("Name"), pageField(formPageFullName())},
                                   {QObject::tr("Email"), pageField(formPageEmail())}})),
        sectionPageSection(QObject::tr("Preferences"), QObject::tr("Customize your experience"), false, HeaderStyle::regular,
                           fields({{QString(), previewToggle(QObject::tr("Dark Mode"), false)},
                                   {QObject::tr("Language"), pagePicker({QObject::tr("English"), QObject::tr("Spanish")})}})),
        sectionPageSection(QObject::tr("Advanced"), std::nullopt, false, HeaderStyle::regular,
                           fields({{QString(), previewToggle(QObject::tr("Developer Mode"), false)}, {QString(), clear}})),
    });
}

// ---- View that fits --------------------------------------------------------

namespace {

QWidget* fitsPageView(ThemedViewThatFitsModel model, bool debug, const QList<QWidget*>& candidates) {
    // The candidates stay in the order given, which is their order of preference. The debug flag
    // only switches the theme, so a page measures the same way with or without it.
    auto* viewModel = new ThemedViewThatFitsViewModel(model);
    auto* fits = new ThemedViewThatFits(viewModel, debug ? ThemedViewThatFitsTheme::debug() : ThemedViewThatFitsTheme::default_(),
                                        candidates);
    viewModel->setParent(fits);
    return fits;
}

QWidget* fitsPageChip(const QString& text, const QColor& colour, bool wide) {
    auto* chip = new PreviewChip(text, previewTint(colour, 0.2), 8, previewPadding, Qt::AlignCenter);
    chip->setObjectName(QStringLiteral("preview.fitChip"));
    // The height is fixed at what the chip asks for in both forms. The narrow form is fixed across
    // as well, so a row of chips has a definite width to be measured; the wide one takes the width
    // it is offered.
    chip->setSizePolicy(wide ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

QWidget* fitsPageFrame(const QString& headline, QWidget* wrapper) {
    // The headline gets a column of its own so that it can be centred, while the wrapper is added
    // bare and receives the full page width to fit its candidates into.
    return pageFixed(20, {pageColumn(0, {pageHeadline(headline)}, Qt::AlignHCenter), wrapper});
}

// An outline of one grey point round the wrapper.
class FitsPageBorder final : public QWidget {
public:
    explicit FitsPageBorder(QWidget* content) {
        auto* layout = new QVBoxLayout(this);
        // One point on each side stays free for the outline, which the content would otherwise
        // cover.
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(pageGray(), 1));
        // A pen one wide is centred on its path. Moving the rectangle in by half a point puts the
        // line on whole pixels inside the widget instead of across its edge.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

QWidget* fitsPageStarRow(const QString& text) {
    // Four calls' worth of parts in one line: a new symbol at either end, as a widget cannot be
    // placed twice.
    return pageRow(8, {pageSymbol("star.fill"_symbol, pageOrange()), pageText(text), pageSymbol("star.fill"_symbol, pageOrange())});
}

// The key is translated here, so the page can list its buttons by plain words. The prominent and
// the destructive look each replace the whole style sheet, so a button should ask for one of them
// at most; the plain button keeps the platform's look.
QPushButton* fitsPageButton(const char* key, bool prominent, bool destructive, bool wide) {
    auto* button = pageButton(QObject::tr(key));
    button->setObjectName(QStringLiteral("preview.fitButton"));
    // The prominent button on the accent fill; the destructive one in red.
    if (prominent) {
        // Darkened as little as it takes for the white title to read at 4.5 to 1.
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none; "
                                             "border-radius: 5px; padding: 4px 14px; }")
                                  .arg(readableFillUnder(pageBlue(), Qt::white).name()));
    }
    if (destructive) {
        // The red at 15 % over the page, its title readable on that at 4.5 to 1.
        const auto face = readableButtonFace(pageRed(), pageRed(), button->palette().color(QPalette::Window), 38 / 255.0);
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; "
                                             "border: none; border-radius: 5px; padding: 4px 14px; }")
                                  .arg(face.fill.name(), face.title.name()));
    }
    if (wide) {
        // Used by the stacked column, where the three buttons should share its width; in the rows
        // they keep their own.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    return button;
}

} // namespace

QWidget* makeThemedViewThatFitsHorizontalFittingPreview() {
    QList<QWidget*> items;
    // Five chips for the widest candidate and three bare numbers for the next, so there is a clear
    // step in width between them. The last candidate is a single chip.
    for (int number = 1; number <= 5; ++number) {
        items.append(fitsPageChip(previewItemText("Item %1", number), pageGreen(), false));
    }
    QList<QWidget*> numbers;
    for (int number = 1; number <= 3; ++number) {
        numbers.append(fitsPageChip(QLocale().toString(number), pageOrange(), false));
    }
    // Only the width is judged here. The candidates shrink from the first to the last, and the
    // final one is small enough to serve when the others are too wide.
    QWidget* fits = fitsPageView(ThemedViewThatFitsModel::horizontal(), false,
                                 {pageRow(12, items), pageRow(8, numbers),
                                  pageColumn(8, {fitsPageChip(QObject::tr("Fallback"), pageRed(), false)}, Qt::AlignHCenter)});
    return fitsPageFrame(QObject::tr("Horizontal Fitting"), new PreviewPanel(fits, previewTint(pageGray(), 0.1), 8, previewPadding));
}

QWidget* makeThemedViewThatFitsVerticalFittingPreview() {
    // Stacks the given number of full-width chips; the gap is smaller for the shorter candidate
    // too, which saves further height.
    const auto rows = [](int count, int spacing, const QColor& colour) {
        QList<QWidget*> chips;
        for (int number = 1; number <= count; ++number) {
            chips.append(fitsPageChip(previewItemText("Row %1", number), colour, true));
        }
        return pageColumn(spacing, chips);
    };
    // Ten rows, then five, then one: each candidate is clearly shorter than the one before it.
    QWidget* fits = fitsPageView(ThemedViewThatFitsModel::vertical(), false,
                                 {rows(10, 12, pageBlue()), rows(5, 8, pagePurple()),
                                  fitsPageChip(QObject::tr("Compact View"), pageRed(), true)});
    // Gives the wrapper a definite height to choose by. In a page that can grow, the tallest
    // candidate might otherwise simply be granted its wish.
    fits->setFixedHeight(300);
    return fitsPageFrame(QObject::tr("Vertical Fitting"), new PreviewPanel(fits, previewTint(pageGray(), 0.1), 8, previewPadding));
}

QWidget* makeThemedViewThatFitsDebugModePreview() {
    // The candidates are tinted panels with square corners, so the area each one takes is visible
    // next to the debug marks.
    auto* wide = new PreviewPanel(fitsPageStarRow(QObject::tr("Wide Layout - Full Information Display")),
                                  previewTint(pageBlue(), 0.1), 0, previewPadding);
    auto* narrow = new PreviewPanel(pageColumn(4, {pageSymbol("star.fill"_symbol, pageOrange()), pageText(QObject::tr("Narrow")),
                                                   pageSymbol("star.fill"_symbol, pageOrange())},
                                               Qt::AlignHCenter),
                                    previewTint(pageOrange(), 0.1), 0, previewPadding);
    // Read while the candidate still stands alone, before the wrapper takes it over and decides
    // about its size and visibility.
    const int narrowHeight = narrow->sizeHint().height();
    QWidget* fits = fitsPageView(ThemedViewThatFitsModel::both(), true, {wide, narrow});
    // The wrapper asks for its first candidate's height; at this width the
    // column shows, so it gets the column's height.
    fits->setMinimumHeight(narrowHeight);
    auto* framed = new FitsPageBorder(fits);
    // A width of 200 is too little for the long line with its two symbols and the padding, so the
    // narrow candidate has to step in.
    framed->setFixedWidth(200);
    // The centred column keeps the framed sample at its fixed width in the middle of the page.
    return fitsPageFrame(QObject::tr("Debug Mode (shows size and axes)"), pageColumn(0, {framed}, Qt::AlignHCenter));
}

QWidget* makeThemedViewThatFitsResponsiveButtonsPreview() {
    // Makes one set of three new buttons. Each candidate needs its own set, because a button can
    // belong to one layout at a time.
    const auto set = [](bool wide) {
        return std::array<QPushButton*, 3>{fitsPageButton("Save", true, false, wide), fitsPageButton("Cancel", false, false, wide),
                                           fitsPageButton("Delete", false, true, wide)};
    };
    // The first two sets keep their natural width, for the single row and for the split form; only
    // the set for the column expands.
    const auto row = set(false);
    const auto split = set(false);
    const auto column = set(true);
    // The one-row bar keeps the buttons at their own width, centred.
    QWidget* bar = pageRow(12, {row[0], row[1], row[2]});
    // A stretch before the first button and one after the last share the spare width equally. They
    // have no width of their own to add, so the bar still measures as wide as its buttons and
    // gaps.
    static_cast<QBoxLayout*>(bar->layout())->insertStretch(0);
    static_cast<QBoxLayout*>(bar->layout())->addStretch();
    // From one row, to a row of two with the third below, to a plain column: less width is needed
    // at each step and more height.
    QWidget* fits = fitsPageView(
        ThemedViewThatFitsModel::both(), false,
        {bar,
         pageColumn(8, {pageRow(8, {split[0], split[1]}), split[2]}, Qt::AlignLeft),
         pageColumn(8, {column[0], column[1], column[2]})});
    return fitsPageFrame(QObject::tr("Responsive Button Layout"),
                         new PreviewPanel(fits, previewTint(pageGray(), 0.1), 8, previewPadding));
}

namespace {

QWidget* fitsPreviewSampleCard(const QString& title) {
    // A headline over a secondary line, both at the left; the number in the title shows that the
    // order of the cards survives each rearrangement.
    auto* content = pageColumn(8, {pageText(title, FontRole::headline, QFont::DemiBold),
                                   pageSecondary(QObject::tr("Content goes here"))},
                               Qt::AlignLeft);
    auto* card = new PreviewPanel(content, previewTint(pageBlue(), 0.1), 12, previewPadding);
    card->setObjectName(QStringLiteral("preview.card"));
    // This minimum is what decides between the candidates: three cards with two gaps of 12 need
    // 504 points, two cards need 332, and a single column 160.
    card->setMinimumWidth(160);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return card;
}

} // namespace

QWidget* makeThemedViewThatFitsResponsiveCardGridPreview() {
    // Gives a new card at each call, so the three candidates are independent sets of the same
    // three cards.
    const auto card = [](int number) { return fitsPreviewSampleCard(previewItemText("Card %1", number)); };
    QWidget* fits = fitsPageView(ThemedViewThatFitsModel::both(), false,
                                 {pageRow(12, {card(1), card(2), card(3)}),
                                  pageColumn(12, {pageRow(12, {card(1), card(2)}), card(3)}),
                                  pageColumn(12, {card(1), card(2), card(3)})});
    // The padding is placed around the wrapper alone, since the column below gives up its own.
    auto* padded = pageColumn(0, {fits}, Qt::Alignment(), previewPadding);
    // The pointer is captured by value; the column takes the widget over when it is added.
    return previewSurface(previewScrollingColumn(20, [padded](QVBoxLayout* column) {
        // Overrides the standard padding of the scrolling column, which would otherwise add to the
        // one around the cards.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(pageHeadline(QObject::tr("Responsive Card Grid")), 0, Qt::AlignHCenter);
        column->addWidget(padded);
    }));
}

// The main table, with one page per wrapper. It is built at the first call and the reference stays
// valid until the program ends. The titles are translated at that moment; the pages themselves are
// built anew at each call of an entry's function. The ids are fixed text and independent of the
// language.
const ThemedPreviewList& themedContainerPreviews() {
    static const ThemedPreviewList previews = {
        {QStringLiteral("themed-for-each"), QObject::tr("Themed For Each"), makeThemedForEachPreview},
        {QStringLiteral("themed-lazy-h-grid"), QObject::tr("Themed Lazy H Grid"), makeThemedLazyHGridPreview},
        {QStringLiteral("themed-lazy-h-stack"), QObject::tr("Themed Lazy H Stack"), makeThemedLazyHStackPreview},
        {QStringLiteral("themed-lazy-v-grid"), QObject::tr("Themed Lazy V Grid"), makeThemedLazyVGridPreview},
        {QStringLiteral("themed-lazy-v-stack"), QObject::tr("Themed Lazy V Stack"), makeThemedLazyVStackPreview},
        {QStringLiteral("themed-list"), QObject::tr("Themed List"), makeThemedListPreview},
        {QStringLiteral("themed-outline-group"), QObject::tr("Themed Outline Group"), makeThemedOutlineGroupPreview},
        {QStringLiteral("themed-scroll-view"), QObject::tr("Themed Scroll View"), makeThemedScrollViewPreview},
        {QStringLiteral("themed-table"), QObject::tr("Themed Table"), makeThemedTablePreview},
        {QStringLiteral("themed-content-unavailable-view"), QObject::tr("Themed Content Unavailable View"),
         makeThemedContentUnavailableViewPreview},
        {QStringLiteral("themed-disclosure-group"), QObject::tr("Themed Disclosure Group"), makeThemedDisclosureGroupPreview},
        {QStringLiteral("themed-form"), QObject::tr("Themed Form"), makeThemedFormPreview},
        {QStringLiteral("themed-grid"), QObject::tr("Themed Grid"), makeThemedGridPreview},
        {QStringLiteral("themed-group-box"), QObject::tr("Themed Group Box"), makeThemedGroupBoxPreview},
        {QStringLiteral("themed-section"), QObject::tr("Themed Section"), makeThemedSectionPreview},
        {QStringLiteral("themed-timeline-view"), QObject::tr("Themed Timeline View"), makeThemedTimelineViewPreview},
        {QStringLiteral("themed-view-that-fits"), QObject::tr("Themed View That Fits"), makeThemedViewThatFitsPreview},
    };
    return previews;
}

// The further pages, kept apart from the main table. An id is the wrapper's id from that table, a
// dot and the page's own name, so the part before the dot tells which wrapper a page belongs to.
// Titles are not unique, "Spacing Variants" occurs several times, so a page has to be looked up by
// its id. Built once and shared, like the main table.
const ThemedPreviewList& themedContainerPreviewPages() {
    static const ThemedPreviewList pages = {
        {QStringLiteral("themed-for-each.style-variants"), QObject::tr("Style Variants"), makeThemedForEachStyleVariantsPreview},
        {QStringLiteral("themed-for-each.container-options"), QObject::tr("Container Options"), makeThemedForEachContainerOptionsPreview},
        {QStringLiteral("themed-for-each.detail-rows"), QObject::tr("Detail Rows"), makeThemedForEachDetailRowsPreview},
        {QStringLiteral("themed-for-each.stack-placements"), QObject::tr("Stack Placements"), makeThemedForEachStackPlacementsPreview},
        {QStringLiteral("themed-lazy-h-grid.multiple-rows"), QObject::tr("Multiple Rows"), makeThemedLazyHGridMultipleRowsPreview},
        {QStringLiteral("themed-lazy-h-grid.adaptive-rows"), QObject::tr("Adaptive Rows"), makeThemedLazyHGridAdaptiveRowsPreview},
        {QStringLiteral("themed-lazy-h-grid.spacing-variants"), QObject::tr("Spacing Variants"), makeThemedLazyHGridSpacingVariantsPreview},
        {QStringLiteral("themed-lazy-h-grid.custom-content"), QObject::tr("Custom Content"), makeThemedLazyHGridCustomContentPreview},
        {QStringLiteral("themed-lazy-h-stack.alignment-variants"), QObject::tr("Alignment Variants"), makeThemedLazyHStackAlignmentVariantsPreview},
        {QStringLiteral("themed-lazy-h-stack.spacing-variants"), QObject::tr("Spacing Variants"), makeThemedLazyHStackSpacingVariantsPreview},
        {QStringLiteral("themed-lazy-h-stack.custom-content"), QObject::tr("Custom Content"), makeThemedLazyHStackCustomContentPreview},
        {QStringLiteral("themed-lazy-v-grid.multiple-columns"), QObject::tr("Multiple Columns"), makeThemedLazyVGridMultipleColumnsPreview},
        {QStringLiteral("themed-lazy-v-grid.adaptive-columns"), QObject::tr("Adaptive Columns"), makeThemedLazyVGridAdaptiveColumnsPreview},
        {QStringLiteral("themed-lazy-v-grid.spacing-variants"), QObject::tr("Spacing Variants"), makeThemedLazyVGridSpacingVariantsPreview},
        {QStringLiteral("themed-lazy-v-grid.pinned-sections"), QObject::tr("Pinned Sections"), makeThemedLazyVGridPinnedSectionsPreview},
        {QStringLiteral("themed-lazy-v-stack.alignment-variants"), QObject::tr("Alignment Variants"), makeThemedLazyVStackAlignmentVariantsPreview},
        {QStringLiteral("themed-lazy-v-stack.spacing-variants"), QObject::tr("Spacing Variants"), makeThemedLazyVStackSpacingVariantsPreview},
        {QStringLiteral("themed-lazy-v-stack.pinned-sections"), QObject::tr("Pinned Sections"), makeThemedLazyVStackPinnedSectionsPreview},
        {QStringLiteral("themed-list.list-styles"), QObject::tr("List Styles"), makeThemedListStylesPreview},
        {QStringLiteral("themed-list.list-densities"), QObject::tr("List Densities"), makeThemedListDensitiesPreview},
        {QStringLiteral("themed-list.custom-rows"), QObject::tr("Custom Rows"), makeThemedListCustomRowsPreview},
        {QStringLiteral("themed-outline-group.outline-styles"), QObject::tr("Outline Styles"), makeThemedOutlineGroupStylesPreview},
        {QStringLiteral("themed-outline-group.outline-densities"), QObject::tr("Outline Densities"), makeThemedOutlineGroupDensitiesPreview},
        {QStringLiteral("themed-outline-group.detailed-rows"), QObject::tr("Detailed Rows"), makeThemedOutlineGroupDetailedRowsPreview},
        {QStringLiteral("themed-scroll-view.scroll-axes-preview"), QObject::tr("Scroll Axes"), makeThemedScrollViewScrollAxesPreview},
        {QStringLiteral("themed-scroll-view.content-padding-preview"), QObject::tr("Content Padding"), makeThemedScrollViewContentPaddingPreview},
        {QStringLiteral("themed-scroll-view.lazy-content-preview"), QObject::tr("Lazy Content"), makeThemedScrollViewLazyContentPreview},
        {QStringLiteral("themed-table.stacked-tables"), QObject::tr("Stacked Tables"), makeThemedTableStackedTablesPreview},
        {QStringLiteral("themed-table.custom-cells"), QObject::tr("Custom Cells"), makeThemedTableCustomCellsPreview},
        {QStringLiteral("themed-table.column-widths"), QObject::tr("Column Widths"), makeThemedTableColumnWidthsPreview},
        {QStringLiteral("themed-content-unavailable-view.empty-styles"), QObject::tr("Empty Styles"), makeThemedContentUnavailableViewEmptyStylesPreview},
        {QStringLiteral("themed-content-unavailable-view.icon-sizes"), QObject::tr("Icon Sizes"), makeThemedContentUnavailableViewIconSizesPreview},
        {QStringLiteral("themed-content-unavailable-view.presets"), QObject::tr("Presets"), makeThemedContentUnavailableViewPresetsPreview},
        {QStringLiteral("themed-content-unavailable-view.with-action"), QObject::tr("With Action"), makeThemedContentUnavailableViewWithActionPreview},
        {QStringLiteral("themed-content-unavailable-view.search-results"), QObject::tr("Search Results"), makeThemedContentUnavailableViewSearchResultsPreview},
        {QStringLiteral("themed-content-unavailable-view.list-overlay"), QObject::tr("List Overlay"), makeThemedContentUnavailableViewListOverlayPreview},
        {QStringLiteral("themed-disclosure-group.disclosure-styles"), QObject::tr("Disclosure Styles"), makeThemedDisclosureGroupDisclosureStylesPreview},
        {QStringLiteral("themed-disclosure-group.chevron-positions"), QObject::tr("Chevron Positions"), makeThemedDisclosureGroupChevronPositionsPreview},
        {QStringLiteral("themed-disclosure-group.groups-with-icons"), QObject::tr("Groups With Icons"), makeThemedDisclosureGroupGroupsWithIconsPreview},
        {QStringLiteral("themed-disclosure-group.nested-groups"), QObject::tr("Nested Groups"), makeThemedDisclosureGroupNestedGroupsPreview},
        {QStringLiteral("themed-disclosure-group.rich-content"), QObject::tr("Rich Content"), makeThemedDisclosureGroupRichContentPreview},
        {QStringLiteral("themed-form.style-comparison"), QObject::tr("Style Comparison"), makeThemedFormStyleComparisonPreview},
        {QStringLiteral("themed-form.account-settings-form"), QObject::tr("Account Settings"), makeThemedFormAccountSettingsFormPreview},
        {QStringLiteral("themed-form.comprehensive-form"), QObject::tr("Comprehensive Form"), makeThemedFormComprehensiveFormPreview},
        {QStringLiteral("themed-grid.spacing-variants"), QObject::tr("Spacing Variants"), makeThemedGridSpacingVariantsPreview},
        {QStringLiteral("themed-grid.alignment-variants"), QObject::tr("Alignment Variants"), makeThemedGridAlignmentVariantsPreview},
        {QStringLiteral("themed-grid.dashboard-cards"), QObject::tr("Dashboard Cards"), makeThemedGridDashboardCardsPreview},
        {QStringLiteral("themed-grid.image-gallery"), QObject::tr("Image Gallery"), makeThemedGridImageGalleryPreview},
        {QStringLiteral("themed-grid.form-layout"), QObject::tr("Form Layout"), makeThemedGridFormLayoutPreview},
        {QStringLiteral("themed-group-box.styles-preview"), QObject::tr("Styles"), makeThemedGroupBoxStylesPreview},
        {QStringLiteral("themed-group-box.corner-radius-preview"), QObject::tr("Corner Radius"), makeThemedGroupBoxCornerRadiusPreview},
        {QStringLiteral("themed-group-box.icons-preview"), QObject::tr("Icons"), makeThemedGroupBoxIconsPreview},
        {QStringLiteral("themed-group-box.form-preview"), QObject::tr("Form"), makeThemedGroupBoxFormPreview},
        {QStringLiteral("themed-section.header-styles-preview"), QObject::tr("Header Styles"), makeThemedSectionHeaderStylesPreview},
        {QStringLiteral("themed-section.footer-preview"), QObject::tr("Footer"), makeThemedSectionFooterPreview},
        {QStringLiteral("themed-section.collapsible-preview"), QObject::tr("Collapsible"), makeThemedSectionCollapsiblePreview},
        {QStringLiteral("themed-section.form-preview"), QObject::tr("Form"), makeThemedSectionFormPreview},
        {QStringLiteral("themed-timeline-view.digital-clock"), QObject::tr("Digital Clock"), makeThemedTimelineViewDigitalClockPreview},
        {QStringLiteral("themed-timeline-view.countdown"), QObject::tr("Countdown Timer"), makeThemedTimelineViewCountdownPreview},
        {QStringLiteral("themed-timeline-view.animated-progress"), QObject::tr("Animated Progress"), makeThemedTimelineViewAnimatedProgressPreview},
        {QStringLiteral("themed-timeline-view.update-indicator"), QObject::tr("Timeline with Update Indicator"), makeThemedTimelineViewUpdateIndicatorPreview},
        {QStringLiteral("themed-timeline-view.update-rates"), QObject::tr("Different Update Rates"), makeThemedTimelineViewUpdateRatesPreview},
        {QStringLiteral("themed-timeline-view.relative-time"), QObject::tr("Relative Time Display"), makeThemedTimelineViewRelativeTimePreview},
        {QStringLiteral("themed-view-that-fits.horizontal-fitting-preview"), QObject::tr("Horizontal Fitting"), makeThemedViewThatFitsHorizontalFittingPreview},
        {QStringLiteral("themed-view-that-fits.vertical-fitting-preview"), QObject::tr("Vertical Fitting"), makeThemedViewThatFitsVerticalFittingPreview},
        {QStringLiteral("themed-view-that-fits.debug-mode-preview"), QObject::tr("Debug Mode (shows size and axes)"), makeThemedViewThatFitsDebugModePreview},
        {QStringLiteral("themed-view-that-fits.responsive-buttons-preview"), QObject::tr("Responsive Button Layout"), makeThemedViewThatFitsResponsiveButtonsPreview},
        {QStringLiteral("themed-view-that-fits.responsive-card-grid-preview"), QObject::tr("Responsive Card Grid"), makeThemedViewThatFitsResponsiveCardGridPreview},
    };
    return pages;
}

} // namespace PeloxComponents::Kit
