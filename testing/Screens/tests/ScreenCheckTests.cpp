// The screen check's reading of shown texts, one table, and its measure of
// labels, buttons and tables on small widgets of known sizes.
#include "testing/Screens/ScreenCheck.h"

#include "ChartKit/Chart.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Screens::ScreenCheck::check;

// A card that paints one text itself, in a rectangle of its own, as cards
// paint their figures.
class PaintedCard final : public QWidget {
public:
    // The area is in the card's own coordinates and independent of the card's size, so a test can
    // give a wide widget a narrow text box.
    PaintedCard(QString text, QRect area, QWidget* parent) : QWidget(parent), text_(std::move(text)), area_(area) {}

protected:
    // The text reaches the screen through the painter alone: no label or public property holds it,
    // so the check can learn of it only from the painting.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Without Qt::TextDontClip the painter cuts the text at the edge of the area, which is how
        // a too narrow area loses part of it.
        painter.drawText(area_, Qt::AlignLeft | Qt::AlignVCenter, text_);
    }

private:
    QString text_;
    QRect area_;
};
using Screens::ScreenCheck::formatProblem;

// Only the presence of a problem is compared, not its wording, so the messages of formatProblem
// can change without touching this table.
TEST(ScreenCheck, FiguresOutsideTheirShownFormAreFound) {
    struct Case {
        // Read with QString::fromUtf8 below, so the escaped bullets, dashes and narrow spaces have
        // to reach it as UTF-8 bytes.
        const char* text;
        bool problem;
    };
    // Many rows pair a good form with a near miss: "+42% premium" passes and "+42 % premium" does
    // not. The number of decimals alone does not decide: "SPY $452.5 Call" passes with one decimal
    // while "$6,410.5" is a problem.
    const std::vector<Case> cases{
        // Money as the display format writes it, and as it never does.
        {"$109,454.45", false},
        {"Cash $6,410", false},
        {"-$1,340", false},
        {"+$12.50 today", false},
        {"$1.2M volume", false},
        {"SPY $452.5 Call", false},
        // A comma after an amount ends it.
        {"Average P&L: call +$2,441, put +$1,334", false},
        {"$1840", true},
        {"100000 $", true},
        {"5.00 $", true},
        {"$6,410.5", true},
        // Percentages.
        {"12.3%", false},
        {"+42% premium", false},
        {"+42 % premium", true},
        // Dates and times.
        {"Jun 12, 2025", false},
        {"Jun 12, 2025, 2:05 PM ET", false},
        {"9:30 AM\u20134:00 PM ET", false},
        // A two-digit hour before a no-break space and its AM/PM is the
        // 12-hour form the display format writes (from 10 to 12 o'clock).
        {"Dec 28, 2026, 10:00\u00A0PM", false},
        {"11:59\u202FAM", false},
        {"22:00", true},
        {"2025-06-12", true},
        {"6/12/2025", true},
        {"13 Jun 2025", true},
        {"Jun 12 2025", true},
        {"March 5, 2026", true},
        {"16:14:57", true},
        {"09:30", true},
        // Account numbers, masked as every screen masks them and otherwise.
        {"Account \u2022\u2022\u20225678", false},
        {"***4567", true},
        {"**** 6789", true},
        {"\u2022\u2022\u2022\u2022\u2022\u2022 6789", true},
        {"**Trades** and a password \u2022\u2022\u2022\u2022\u2022\u2022", false},
        // Counts and plain numbers are no figure of these kinds.
        {"20 transactions read", false},
        {"Attempt 10 of 120", false},
        {"v1.4.2", false},
    };
    // The text is streamed into the message because the rows share one assertion; without it a
    // failure would not tell which row it came from.
    for (const auto& test : cases) {
        EXPECT_EQ(formatProblem(QString::fromUtf8(test.text)).has_value(), test.problem) << test.text;
    }
}

TEST(ScreenCheck, ALabelOrButtonTooSmallForItsTextIsCut) {
    QWidget root;
    // A finding names its widget by a path of object names joined with "/", so the widgets a test
    // expects to find need names of their own.
    root.setObjectName(QStringLiteral("root"));
    auto* fits = new QLabel(QStringLiteral("Fits"), &root);
    fits->setObjectName(QStringLiteral("fits"));
    fits->setGeometry(0, 0, 200, 30);
    auto* cut = new QLabel(QStringLiteral("A text far too long for twenty pixels"), &root);
    cut->setObjectName(QStringLiteral("cut"));
    cut->setGeometry(0, 40, 20, 30);
    auto* wrapped = new QLabel(QStringLiteral("A wrapped text on several lines needs more than one line of height"), &root);
    wrapped->setObjectName(QStringLiteral("wrapped"));
    wrapped->setWordWrap(true);
    // The words can wrap within 60 pixels of width, but 16 pixels of height have no room for
    // several lines: this label is cut by its height, where "cut" is cut by its width.
    wrapped->setGeometry(0, 80, 60, 16);
    auto* button = new QPushButton(QStringLiteral("Export Option Trades"), &root);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(0, 120, 30, 30);
    // A label with a buddy draws "&&" as one ampersand.
    auto* mnemonic = new QLabel(QStringLiteral("P&&L"), &root);
    mnemonic->setObjectName(QStringLiteral("mnemonic"));
    mnemonic->setBuddy(fits);
    // The width is that of "P&L" plus one pixel. Measuring the raw "P&&L" would ask for a whole
    // ampersand more, and this label would then turn up among the findings.
    mnemonic->setGeometry(0, 160, QFontMetrics(mnemonic->font()).horizontalAdvance(QStringLiteral("P&L")) + 1, 30);
    root.resize(400, 300);
    root.show();

    QStringList found;
    for (const auto& finding : check(&root)) {
        // The last part of the path is the widget's own name.
        found << finding.widget.section(QLatin1Char('/'), -1);
    }
    // Sorting keeps the expectation independent of the order in which the check visits the
    // widgets.
    found.sort();
    // The list is exact, so it also proves that "fits" and "mnemonic" raise no finding.
    EXPECT_EQ(found, (QStringList{QStringLiteral("button"), QStringLiteral("cut"), QStringLiteral("wrapped")}));
}

// A form wider than the pane it scrolls down in shows its right-hand texts
// only after a sideways scroll: those texts are cut; a form that fits its
// pane is not, nor a row of items that only scrolls across.
TEST(ScreenCheck, ATextPastTheSideOfItsScrollingPaneIsCut) {
    // Each pane is created with the splitter as its parent, which is enough for a QSplitter to
    // take it in; no addWidget call is needed.
    QSplitter root(Qt::Vertical);
    root.setObjectName(QStringLiteral("root"));
    // Builds one pane with a label at the left edge of its content and one that ends at the
    // content's least width. The default height of 160 is more than the pane's 100, so a pane
    // scrolls down unless a smaller height is passed.
    const auto pane = [&root](const QString& name, int contentWidth, int contentHeight = 160) {
        auto* area = new QScrollArea(&root);
        area->setObjectName(name);
        // The fixed size keeps the splitter from stretching a pane until its content fits.
        area->setFixedSize(200, 100);
        // Made without a parent because setWidget below hands it to the scroll area, which then
        // owns it.
        auto* content = new QWidget;
        // In a resizable scroll area the content follows the viewport down to its minimum size;
        // this minimum is what makes the content overflow.
        content->setMinimumSize(contentWidth, contentHeight);
        auto* left = new QLabel(QStringLiteral("Order Type"), content);
        left->setObjectName(QStringLiteral("left"));
        left->setGeometry(0, 0, 80, 20);
        auto* right = new QLabel(QStringLiteral("Limit"), content);
        right->setObjectName(QStringLiteral("right"));
        // For a content width of 320 the label spans 260 to 320, wholly outside a pane of 200. For
        // 150 it spans 90 to 150 and stays in view.
        right->setGeometry(contentWidth - 60, 0, 60, 20);
        area->setWidgetResizable(true);
        area->setWidget(content);
    };
    // "wide" overflows both ways (320 by 160 in 200 by 100), "fitting" only downwards, and
    // "across" only sideways, as its height of 60 is under 100. Only the first may be found.
    pane(QStringLiteral("wide"), 320);
    pane(QStringLiteral("fitting"), 150);
    pane(QStringLiteral("across"), 320, 60);
    root.resize(400, 400);
    root.show();

    QStringList found;
    for (const auto& finding : check(&root)) {
        // Part 0 of the path is the root, part 1 the pane and the last part the label. The pane's
        // name is kept because the labels have the same names in each pane.
        found << finding.widget.section(QLatin1Char('/'), 1, 1) + QLatin1Char('/') + finding.widget.section(QLatin1Char('/'), -1);
    }
    EXPECT_EQ(found, (QStringList{QStringLiteral("wide/right")}));
}

TEST(ScreenCheck, TableColumnsPastTheEdgeAndNarrowCellsAreCut) {
    // The view does not own its model. Declared before the table, the model is destroyed after it.
    QStandardItemModel model(1, 3);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("A cell whose text is much wider than its column")));
    // The control cell: a well-formed amount in a column with room for it, which must add no
    // finding.
    model.setItem(0, 1, new QStandardItem(QStringLiteral("$1,840.00")));
    model.setItem(0, 2, new QStandardItem(QStringLiteral("$1840")));
    QTableView table;
    table.setObjectName(QStringLiteral("table"));
    table.setWordWrap(false);
    table.setModel(&model);
    // The columns take 40 + 160 + 400 = 600 pixels in a table 300 wide, so the last one runs past
    // the edge. Column 0 is also too narrow for its own text, which gives a second kind of
    // finding.
    table.setColumnWidth(0, 40);
    table.setColumnWidth(1, 160);
    table.setColumnWidth(2, 400);
    table.resize(300, 200);
    table.show();

    QStringList problems;
    for (const auto& finding : check(&table)) {
        // The problem is kept only up to its first colon, which leaves out the details after it. A
        // cell's finding carries its row and column in the widget's name, as in "table[0,0]".
        problems << finding.widget + QStringLiteral(" ") + finding.problem.section(QLatin1Char(':'), 0, 0);
    }
    // An assertion rather than an expectation, because problems[0] is read next and must exist.
    ASSERT_EQ(problems.size(), 3) << problems.join(QLatin1Char('\n')).toStdString();
    // The table's own finding has to come first; the findings of the two cells are looked up
    // wherever they stand.
    EXPECT_TRUE(problems[0].startsWith(QLatin1String("table cut"))) << problems[0].toStdString();
    EXPECT_TRUE(problems.filter(QStringLiteral("[0,0] the cell needs")).size() == 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.filter(QStringLiteral("[0,2] money written")).size() == 1) << problems.join(QLatin1Char('\n')).toStdString();
}

// Three cells elide and only [0,3] is accepted. A tooltip with the full text does not excuse
// [0,1], which lies in the first two text columns, and [0,4] lies past them but its tooltip says
// something else.
TEST(ScreenCheck, AnElidingCellWithItsTextAsTooltipFitsOnlyPastTheFirstTextColumnsAndAShortPushButtonIsNotCut) {
    // A short name, a long one that elides, a figure, then two long texts
    // past the first two text columns: one elides with its text as the tooltip.
    QStandardItemModel model(1, 5);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("AAPL")));
    auto* name = new QStandardItem(QStringLiteral("A name whose text is much wider than its column"));
    name->setToolTip(name->text());
    model.setItem(0, 1, name);
    auto* figure = new QStandardItem(QStringLiteral("$1,840.00"));
    figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model.setItem(0, 2, figure);
    auto* eliding = new QStandardItem(QStringLiteral("A cell whose text is much wider than its column"));
    eliding->setToolTip(eliding->text());
    model.setItem(0, 3, eliding);
    auto* other = new QStandardItem(QStringLiteral("Another cell far too wide for its column"));
    other->setToolTip(QStringLiteral("Something else"));
    model.setItem(0, 4, other);
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    auto* table = new QTableView(&root);
    table->setObjectName(QStringLiteral("table"));
    table->setWordWrap(false);
    table->setModel(&model);
    // The widths add up to 60 + 40 + 90 + 40 + 40 = 270, under the table's 300, so that the table
    // itself is not reported for columns past its edge.
    table->setColumnWidth(0, 60);
    table->setColumnWidth(1, 40);
    table->setColumnWidth(2, 90);
    table->setColumnWidth(3, 40);
    table->setColumnWidth(4, 40);
    table->setGeometry(0, 0, 300, 200);
    // A one-letter push button below the style's preferred width shows its letter whole.
    auto* plus = new QPushButton(QStringLiteral("+"), &root);
    plus->setObjectName(QStringLiteral("plus"));
    plus->setGeometry(0, 210, 40, 40);
    root.resize(320, 260);
    root.show();

    QStringList found;
    for (const auto& finding : check(&root)) {
        found << finding.widget.section(QLatin1Char('/'), -1);
    }
    // This list is not sorted, so the test also relies on the cells of a row being reported from
    // left to right. The absence of "plus" covers the button.
    EXPECT_EQ(found, (QStringList{QStringLiteral("table[0,1]"), QStringLiteral("table[0,4]")}));
}

// Both tables show the same model, and their object names are all that sets them apart, so the
// allowance must hang on the name "stockSignalTable".
TEST(ScreenCheck, AnAllowedPatternHoldsOnlyWhereItIsAllowed) {
    // A study's signal table names its rows by their UTC time of day; the
    // same text in another table is a 24-hour time.
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("14:30:00")));
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    for (const char* name : {"stockSignalTable", "otherTable"}) {
        auto* table = new QTableView(&root);
        table->setObjectName(QString::fromLatin1(name));
        table->setModel(&model);
        table->setColumnWidth(0, 200);
    }
    // The tables were created without a geometry; the layout places them one below the other so
    // that they do not overlap.
    auto* tables = new QVBoxLayout(&root);
    for (auto* table : root.findChildren<QTableView*>()) {
        tables->addWidget(table);
    }
    root.resize(300, 400);
    root.show();

    QStringList found;
    for (const auto& finding : check(&root)) {
        found << finding.widget.section(QLatin1Char('/'), -1);
    }
    EXPECT_EQ(found, QStringList{QStringLiteral("otherTable[0,0]")});
}

TEST(ScreenCheck, TextAWidgetPaintsItselfIsReadForItsFiguresAndItsRoom) {
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    // The widgets get their parent in their constructors; this only names and places them. The
    // name becomes part 1 of the path that the loop below reads.
    const auto add = [&root](QWidget* widget, const char* name, QRect geometry) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(geometry);
    };
    add(new PaintedCard(QStringLiteral("$1,840.00"), QRect(0, 0, 200, 30), &root), "shown", QRect(0, 0, 200, 30));
    // The card has ample room, so the missing thousands separator is the only thing to find.
    add(new PaintedCard(QStringLiteral("$1840"), QRect(0, 0, 200, 30), &root), "unshown", QRect(0, 40, 200, 30));
    // The text's rectangle is far narrower than the text: the painter clips it.
    add(new PaintedCard(QStringLiteral("A figure far too wide for its box"), QRect(0, 0, 30, 30), &root), "clipped",
        QRect(0, 80, 200, 30));
    // A progress bar paints its text twice, each clipped to part of the bar.
    auto* progress = new QProgressBar(&root);
    // With the default range of 0 to 100 and the default format the bar reads "64%", a well-formed
    // percentage.
    progress->setValue(64);
    progress->setTextVisible(true);
    add(progress, "progress", QRect(0, 120, 200, 30));
    // A spin box's value is painted by its line edit.
    auto* spin = new QDoubleSpinBox(&root);
    // With the default two decimals the box shows 0.60 followed by the suffix. The space before
    // the percent sign is the fault to find, as in "+42 % premium" in the first table.
    spin->setSuffix(QStringLiteral(" %"));
    spin->setValue(0.6);
    add(spin, "spin", QRect(0, 160, 200, 30));
    // What the user types is the user's.
    auto* typed = new QLineEdit(QStringLiteral("2025-06-12"), &root);
    add(typed, "typed", QRect(0, 200, 200, 30));
    root.resize(220, 240);
    root.show();

    QStringList found;
    for (const auto& finding : check(&root)) {
        // Qt's own palette is not this test's: its colours are read elsewhere.
        if (finding.problem.startsWith(QLatin1String("text contrast"))) {
            continue;
        }
        // Taking part 1 of the path names the direct child of the root, so a finding on the line
        // edit inside the spin box counts as one on "spin".
        found << finding.widget.section(QLatin1Char('/'), 1, 1) + QStringLiteral(" ") +
                     finding.problem.section(QLatin1Char(':'), 0, 0);
    }
    found.sort();
    // "shown", "progress" and "typed" must be missing. The first word after a name tells the two
    // kinds apart: "cut" for lost room, "painted" for a badly written figure.
    EXPECT_EQ(found, (QStringList{QStringLiteral("clipped cut"), QStringLiteral("spin painted"),
                                  QStringLiteral("unshown painted")}))
        << found.join(QLatin1Char('\n')).toStdString();
}

// A chart's axis labels are read from the vectors it draws for reports.
TEST(ScreenCheck, AChartsAxisLabelsAreReadForTheirFigures) {
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    auto* chart = new ChartKit::Chart(&root);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setNumericKeys();
    // The format leaves out the thousands separator on purpose: a value of 3 becomes "$3000",
    // which the check must report as badly written money.
    chart->setValueAxis({.format = [](double value) { return QStringLiteral("$%1").arg(value * 1000, 0, 'f', 0); }});
    chart->addLine(QStringLiteral("Equity")).setData(std::vector<double>{0, 1, 2}, std::vector<double>{2, 3, 4});
    chart->setGeometry(0, 0, 400, 300);
    root.resize(400, 300);
    root.show();

    QStringList found;
    for (const auto& finding : check(&root)) {
        // Other findings on the chart are left aside; only the money labels come from the format
        // given above.
        if (finding.widget.endsWith(QLatin1String("chart")) && finding.problem.startsWith(QLatin1String("painted: money"))) {
            found << finding.text;
        }
    }
    // No exact count is expected, because the chart decides how many labels its axis gets.
    EXPECT_FALSE(found.isEmpty());
    for (const auto& text : found) {
        // Each reported text must have the shape the format gives, a dollar sign and no comma,
        // which shows that the labels were read as drawn.
        EXPECT_TRUE(text.startsWith(QLatin1Char('$')) && !text.contains(QLatin1Char(','))) << text.toStdString();
    }
}

// A button that paints its own fill and text, as the design system's
// primary and destructive buttons do.
class FilledButton final : public QPushButton {
public:
    // The colours are kept here and never put into the palette, so a check that asked the palette
    // would judge the wrong pair.
    FilledButton(const QString& text, QColor fill, QColor ink, QWidget* parent)
        : QPushButton(text, parent), fill_(fill), ink_(ink) {}

protected:
    // The base class is not called, so the style adds no frame and no dimming: a disabled button
    // is painted in exactly the same colours as an enabled one.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), fill_);
        QFont font = painter.font();
        // A fixed size makes the result independent of the platform's font. Bold at 15 pixels
        // still counts as small text: the case at 3.94 : 1 is found, which a limit of 3 : 1 would
        // let pass.
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(ink_);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor fill_;
    QColor ink_;
};

TEST(ScreenCheck, AFilledButtonsTextUnderFourAndAHalfToOneIsFound) {
    struct Case {
        const char* name;
        QColor page;
        QColor fill;
        QColor ink;
        bool enabled;
        // Compared as a whole, so the ratio, the two colours and the wording must match what the
        // check writes.
        const char* problem; // empty: none
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) of the relative luminances. White has 1 and
    // #6B81A8 about 0.2165, so 1.05 / 0.2665 gives 3.94. Being disabled is no excuse by itself:
    // the dimmed brand button is found, while grey on grey, at about 2.9 : 1, is passed.
    const Case cases[] = {
        {"white on the dark theme's brand fill", QColor("#1C1C1E"), QColor("#6B81A8"), Qt::white, true,
         "text contrast 3.94 : 1 (#FFFFFF on #6B81A8), under 4.5 : 1"},
        {"red on the dark theme's grey button", QColor("#1C1C1E"), QColor("#464646"), QColor("#FF6961"), true,
         "text contrast 3.35 : 1 (#FF6961 on #464646), under 4.5 : 1"},
        {"white on the light theme's brand fill", QColor("#F2F2F7"), QColor("#2E3D61"), Qt::white, true, ""},
        // A primary button dimmed until its form is complete is still the action.
        {"a dimmed primary button", QColor("#1C1C1E"), QColor("#6B81A8"), Qt::white, false,
         "text contrast 3.94 : 1 (#FFFFFF on #6B81A8), under 4.5 : 1"},
        {"a grey disabled button", QColor("#1C1C1E"), QColor("#464646"), QColor("#8E8E93"), false, ""},
        // A text button shows the page: its text is read as any other text.
        {"a button without a fill of its own", QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#AAAAAA"), true,
         "text contrast 2.32 : 1 (#AAAAAA on #FFFFFF), under 4.5 : 1"},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, as the cases share their assertions.
        SCOPED_TRACE(c.name);
        // A new root for each case keeps the widgets and findings of one case out of the next.
        QWidget root;
        root.setObjectName(QStringLiteral("root"));
        root.setAutoFillBackground(true);
        QPalette palette = root.palette();
        palette.setColor(QPalette::Window, c.page);
        root.setPalette(palette);
        root.resize(300, 120);
        auto* button = new FilledButton(QStringLiteral("Create Account"), c.fill, c.ink, &root);
        button->setObjectName(QStringLiteral("create"));
        button->setGeometry(40, 30, 200, 44);
        button->setEnabled(c.enabled);
        root.show();
        std::vector<QString> problems;
        for (const auto& finding : check(&root)) {
            // Findings of other kinds do not count here; the test is about contrast alone.
            if (finding.problem.startsWith(QStringLiteral("text contrast"))) {
                problems.push_back(finding.problem);
                EXPECT_EQ(finding.widget, QStringLiteral("root/create"));
            }
        }
        if (*c.problem == '\0') {
            // The message is built only when the expectation fails, so front() is not called on an
            // empty vector.
            EXPECT_TRUE(problems.empty()) << problems.front().toStdString();
        } else {
            // Guards the access to problems[0]. A failure here leaves the whole test, so the cases
            // after it do not run.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0], QString::fromUtf8(c.problem));
        }
    }
}

// Every text is read against what it is drawn on: a label's, a field's
// placeholder, a table's selected row, with 3 : 1 for large text and none
// for a disabled control's.
TEST(ScreenCheck, AnyTextUnderFourAndAHalfToOneAgainstItsGroundIsFound) {
    // Each kind draws its text from another pair of palette roles: window text on the window,
    // placeholder text on the base, highlighted text on the highlight.
    enum class Kind { label, placeholder, selectedRow };
    struct Case {
        const char* name;
        Kind kind;
        QColor ground;
        QColor ink;
        // Decides between the two limits: #8A8A8A on white gives 3.45 : 1, which passes at 26
        // pixels and is found at 13.
        int pixelSize;
        bool enabled;
        const char* problem; // empty: none
    };
    // A translucent ink is blended with its ground before it is measured. White with alpha 64 over
    // #323232 gives 50 + 205 * 64 / 255, about 101 per channel, which is the #656565 in the
    // expected message.
    const Case cases[] = {
        {"a grey caption on the window", Kind::label, QColor("#ECECEC"), QColor("#B1B1B1"), 13, true,
         "text contrast 1.82 : 1 (#B1B1B1 on #ECECEC), under 4.5 : 1"},
        {"a readable caption", Kind::label, QColor("#ECECEC"), QColor("#595959"), 13, true, ""},
        {"a translucent caption laid over the window", Kind::label, QColor("#323232"), QColor(255, 255, 255, 64), 13,
         true, "text contrast 2.21 : 1 (#656565 on #323232), under 4.5 : 1"},
        {"a large title at 3.5 : 1", Kind::label, QColor("#FFFFFF"), QColor("#8A8A8A"), 26, true, ""},
        {"a small text at 3.5 : 1", Kind::label, QColor("#FFFFFF"), QColor("#8A8A8A"), 13, true,
         "text contrast 3.45 : 1 (#8A8A8A on #FFFFFF), under 4.5 : 1"},
        {"a disabled control's text", Kind::label, QColor("#ECECEC"), QColor("#B1B1B1"), 13, false, ""},
        {"a dark field's placeholder", Kind::placeholder, QColor("#1E1E1E"), QColor("#5A5A5A"), 13, true,
         "text contrast 2.42 : 1 (#5A5A5A on #1E1E1E), under 4.5 : 1"},
        {"white on a bright selected row", Kind::selectedRow, QColor("#0A84FF"), Qt::white, 13, true,
         "text contrast 3.65 : 1 (#FFFFFF on #0A84FF), under 4.5 : 1"},
        {"white on a deep selected row", Kind::selectedRow, QColor("#0058D0"), Qt::white, 13, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget root;
        root.setObjectName(QStringLiteral("root"));
        root.resize(320, 160);
        QFont font = root.font();
        font.setPixelSize(c.pixelSize);
        // Set on the root so that the subject, created later as its child, inherits it; the
        // palette below travels the same way.
        root.setFont(font);
        QPalette palette = root.palette();
        palette.setColor(QPalette::Window, c.ground);
        // A table's rows lie on its base; only the selected one on the highlight.
        palette.setColor(QPalette::Base, c.kind == Kind::selectedRow ? QColor(Qt::white) : c.ground);
        // In the table case the unselected row is black on white and cannot be found, so a finding
        // can only come from the selected row.
        palette.setColor(QPalette::Text, c.kind == Kind::selectedRow ? QColor(Qt::black) : c.ink);
        palette.setColor(QPalette::WindowText, c.ink);
        palette.setColor(QPalette::PlaceholderText, c.ink);
        palette.setColor(QPalette::Highlight, c.ground);
        palette.setColor(QPalette::HighlightedText, c.ink);
        root.setPalette(palette);
        root.setAutoFillBackground(true);
        QWidget* subject = nullptr;
        switch (c.kind) {
        case Kind::label:
            subject = new QLabel(QStringLiteral("Size capped by buying power"), &root);
            break;
        case Kind::placeholder: {
            auto* field = new QLineEdit(&root);
            // Without a frame, the placeholder has only the field's base around it.
            field->setFrame(false);
            field->setPlaceholderText(QStringLiteral("Email address"));
            subject = field;
            break;
        }
        case Kind::selectedRow: {
            // Owned by the root, because the model has to outlive this block and the view does not
            // take it over.
            auto* model = new QStandardItemModel(2, 1, &root);
            model->setItem(0, 0, new QStandardItem(QStringLiteral("Order #71024")));
            model->setItem(1, 0, new QStandardItem(QStringLiteral("Order #71025")));
            auto* table = new QTableView(&root);
            table->setModel(model);
            table->setFrameShape(QFrame::NoFrame);
            table->setShowGrid(false);
            // Visible headers would draw texts of their own next to the two rows that the case is
            // about.
            table->horizontalHeader()->hide();
            table->verticalHeader()->hide();
            // The hidden header still rules the column widths; stretching its only section gives
            // the cells the table's full width.
            table->horizontalHeader()->setStretchLastSection(true);
            // Only row 0 is drawn on the highlight; row 1 stays on the white base as the
            // contrasting row.
            table->selectRow(0);
            subject = table;
            break;
        }
        }
        subject->setObjectName(QStringLiteral("subject"));
        subject->setGeometry(20, 20, 280, 100);
        subject->setEnabled(c.enabled);
        root.show();
        QStringList problems;
        for (const auto& finding : check(&root)) {
            if (finding.problem.startsWith(QStringLiteral("text contrast"))) {
                problems << finding.problem;
            }
        }
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        } else {
            // One finding is expected, so the unselected row must not add a second. The check also
            // guards problems[0] below.
            ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(problems[0], QString::fromUtf8(c.problem));
        }
    }
}

// A text drawn over its own shadow reads as the text on top; a PDF page's
// preview shows the file as it prints and is not read.
class ShadowedText final : public QWidget {
public:
    ShadowedText(QColor shadow, QColor ink, QWidget* parent) : QWidget(parent), shadow_(shadow), ink_(ink) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The card paints its own ground, so the colours of the root play no part in the result.
        painter.fillRect(rect(), QColor("#202020"));
        painter.setPen(shadow_);
        // The shadow has to be drawn first: the same text then lies over it, one pixel up and to
        // the left, and is what the user reads.
        painter.drawText(rect().translated(1, 1), Qt::AlignCenter, QStringLiteral("$48,200"));
        painter.setPen(ink_);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("$48,200"));
    }

private:
    QColor shadow_;
    QColor ink_;
};

TEST(ScreenCheck, ATextOverItsShadowReadsAsTheTextOnTopAndADocumentPreviewIsNotRead) {
    struct Case {
        const char* name;
        const char* objectName;
        QColor ink;
        bool found;
    };
    // On #202020 the black shadow alone reaches only about 1.3 : 1, while white reaches about 16 :
    // 1, so the first case passes only if the text on top is the one judged. The last two cases
    // share their ink, about 2.2 : 1, and differ only in the object name, which is what exempts
    // the preview.
    const Case cases[] = {
        {"white over a black shadow", "card", Qt::white, false},
        {"grey over a black shadow", "card", QColor("#555555"), true},
        {"a PDF page's preview", "reportPagesPreview", QColor("#555555"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget root;
        root.setObjectName(QStringLiteral("root"));
        root.resize(240, 80);
        auto* card = new ShadowedText(Qt::black, c.ink, &root);
        card->setObjectName(QString::fromLatin1(c.objectName));
        card->setGeometry(0, 0, 240, 80);
        root.show();
        QStringList problems;
        for (const auto& finding : check(&root)) {
            if (finding.problem.startsWith(QStringLiteral("text contrast"))) {
                problems << finding.problem;
            }
        }
        // Only whether contrast is reported matters here, not how often or with which ratio.
        EXPECT_EQ(!problems.isEmpty(), c.found) << problems.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
