/*
 * Builds a tabbed showcase of the kit's navigation widgets, each shown in several themes and
 * states with made-up trading content. The public functions map a section to its title and its
 * page, and the gallery puts every section in a tab. Each page is filled by a callback inside a
 * common scrolling frame, and the page serves as parent or ancestor for the samples and view
 * models put on it. Most samples stand alone, but the pager, the live search and the document
 * viewers report back to labels on their page. The sample document is written to disk when first
 * needed and then shared.
 */
#include "PeloxComponents/Kit/Navigation/Gallery/KitNavigationGallery.h"

#include "PeloxComponents/Kit/Navigation/PdfDocumentViewer.h"
#include "PeloxComponents/Kit/Navigation/SearchBar.h"
#include "PeloxComponents/Kit/Navigation/Sheet.h"
#include "PeloxComponents/Kit/Navigation/Sidebar.h"
#include "PeloxComponents/Kit/Navigation/StyledSearchField.h"
#include "PeloxComponents/Kit/Navigation/SwipeableTabView.h"
#include "PeloxComponents/Kit/Navigation/VerticalPagingView.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

QWidget* navigationHeading(const QString& text, QWidget* parent) {
    return new ThemedText(text, FontRole::headline, ColorRole::primaryText, parent);
}

QWidget* navigationCaption(const QString& text, QWidget* parent) {
    return new ThemedText(text, FontRole::caption, ColorRole::secondaryText, parent);
}

QWidget* navigationBody(const QString& text, QWidget* parent) {
    auto* body = new ThemedText(text, FontRole::body, ColorRole::primaryText, parent);
    return body;
}

// Reports the content's own size hint, where a plain QScrollArea caps its hint at a size based on
// the font. Until a widget is set, the base class hint applies.
class NavigationScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Calls `fill` synchronously with the bare page and its column, so the callback may capture locals
// of the caller by reference. The column already has its margins and spacing by then; the callback
// only adds rows.
QWidget* navigationPage(QWidget* parent, const std::function<void(QWidget*, QVBoxLayout*)>& fill) {
    auto* scroll = new NavigationScroll(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(12);
    fill(page, column);
    // Takes up spare height below the rows, so they stay at the top when the viewport is taller
    // than the content. A row added with its own stretch shares that height with it.
    column->addStretch(1);
    // Done last because Qt wants the layout in place before the widget is handed over. This call
    // also gives the page its owner, as it was made without a parent.
    scroll->setWidget(page);
    return scroll;
}

// The dimmed window behind a presented sheet.
class SheetBackdrop final : public Themed<QWidget> {
public:
    using Themed<QWidget>::Themed;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor dim = theme().color(ColorRole::primaryText);
        dim.setAlphaF(0.18f);
        // The opaque background goes first, then the text colour at 18 percent over it. With a
        // white background and black text the result is a grey of about 255 * 0.82 = 209. Colours
        // are read at each paint, so a repaint picks up the current theme.
        painter.fillRect(rect(), theme().color(ColorRole::primaryBackground));
        painter.fillRect(rect(), dim);
    }
};

// A window-like host with a sheet raised from its bottom edge to the
// tallest of the sheet's detents.
QWidget* sheetSample(const QString& caption, SheetViewModel* viewModel, std::optional<SheetTheme> theme,
                     QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(navigationCaption(caption, holder));
    auto* host = new SheetBackdrop(holder);
    // A fixed size is needed because the sheet's place is worked out from the host's height right
    // below, before any layout has run.
    host->setFixedSize(200, 250);
    auto* content = new QWidget;
    auto* lines = new QVBoxLayout(content);
    lines->setContentsMargins(16, 4, 16, 12);
    lines->setSpacing(6);
    auto* title = new QLabel(QObject::tr("Close position"), content);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lines->addWidget(title);
    auto* detail = new QLabel(QObject::tr("SPY 540/545 call spread\n2 contracts, 3 days left"), content);
    lines->addWidget(detail);
    lines->addStretch(1);
    auto* sheet = new Sheet(viewModel, content, std::move(theme), host);
    // The sheet is offered the host's height less 24, that is 250 - 24 = 226, which keeps a strip
    // of backdrop visible above it. The result is cut to whole pixels.
    const int height = static_cast<int>(sheetPresentedHeight(viewModel->model().detents, host->height() - 24));
    // Placed by hand, since the host has no layout that would move it. A height of 226 gives a top
    // of 250 - 226 = 24, so the lower edge always meets the host's bottom.
    sheet->setGeometry(0, host->height() - height, host->width(), height);
    column->addWidget(host);
    return holder;
}

// Rows for the sidebar samples. The buttons are connected to nothing, so pressing them has no
// effect beyond their own look.
QWidget* sidebarContent(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    for (const QString& name : {QObject::tr("Index options"), QObject::tr("Earnings this week"), QObject::tr("Rehearsals")}) {
        auto* row = new QPushButton(name, content);
        row->setFlat(true);
        row->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 2px;"));
        rows->addWidget(row);
    }
    return content;
}

QWidget* sheetsSection(QWidget* parent) {
    return navigationPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(navigationHeading(QObject::tr("Sheets"), page));
        auto* sheets = new QHBoxLayout;
        sheets->setSpacing(18);
        sheets->addWidget(sheetSample(QObject::tr("From the theme, medium and large"),
                                      new SheetViewModel(SheetModel::default_(), true, false, page), std::nullopt, page));
        sheets->addWidget(sheetSample(QObject::tr("Medium only, dark"),
                                      new SheetViewModel(SheetModel::compact(), true, false, page), SheetTheme::dark(),
                                      page));
        sheets->addWidget(sheetSample(QObject::tr("Glass"), new SheetViewModel(SheetModel::compact(), true, false, page),
                                      SheetTheme::glass(), page));
        sheets->addWidget(sheetSample(QObject::tr("Full height, no handle"),
                                      new SheetViewModel(SheetModel::fullHeight(), true, false, page), std::nullopt,
                                      page));
        // The only sheet sample whose last flag is true; apart from it and the theme, it is set up
        // like the other compact ones.
        sheets->addWidget(sheetSample(QObject::tr("Disabled"),
                                      new SheetViewModel(SheetModel::compact(), true, true, page), std::nullopt, page));
        sheets->addStretch(1);
        column->addLayout(sheets);

        column->addWidget(navigationHeading(QObject::tr("Sidebars"), page));
        auto* sidebars = new QHBoxLayout;
        sidebars->setSpacing(18);
        // Starts from the default theme and replaces two colours. They are read once, while the
        // page is built, and kept in the copy.
        SidebarTheme bordered = SidebarTheme::default_();
        bordered.borderColor = SystemColors::separator();
        bordered.backgroundColor = SystemColors::controlBackground();
        // An empty title or theme is passed on as empty, so the sidebar sees the difference
        // between no value and a chosen one.
        struct Sample {
            QString caption;
            std::optional<QString> title;
            std::optional<SidebarTheme> theme;
            bool disabled;
        };
        const Sample samples[] = {{QObject::tr("From the theme"), QObject::tr("Watchlists"), std::nullopt, false},
                                  {QObject::tr("Compact, bordered"), QObject::tr("Watchlists"), bordered, false},
                                  {QObject::tr("Without a title"), std::nullopt, SidebarTheme::compact(), false},
                                  {QObject::tr("Disabled"), QObject::tr("Watchlists"), SidebarTheme::compact(), true}};
        int index = 0;
        for (const Sample& sample : samples) {
            auto* holder = new QWidget(page);
            auto* stack = new QVBoxLayout(holder);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(6);
            stack->addWidget(navigationCaption(sample.caption, holder));
            std::optional<SidebarTheme> theme = sample.theme;
            // Tied to the order of the array above: index 1 is the bordered sample, which does
            // carry a theme. Putting a sample before it would move the width to another one, and
            // if that had no theme, this would access an empty optional. The change goes to a
            // local copy, as the samples are const.
            if (index == 1) {
                theme->width = 220;
            }
            auto* sidebar = new Sidebar(new SidebarViewModel({sample.title, std::nullopt}, sample.disabled, page),
                                        sidebarContent(holder), theme, holder);
            // Names run from gallery.sidebar.0 to gallery.sidebar.3 in array order, so reordering
            // the samples also renames them.
            sidebar->setObjectName(QStringLiteral("gallery.sidebar.%1").arg(index));
            sidebar->setFixedHeight(200);
            stack->addWidget(sidebar);
            sidebars->addWidget(holder);
            ++index;
        }
        sidebars->addStretch(1);
        column->addLayout(sidebars);
    });
}

// Four tabs that between them cover no badge, a small badge, a three-digit badge with its own
// colour, and a disabled tab. The first string of each is the untranslated id, which callers use
// to pick the selected tab, so a renamed id must be changed there too.
std::vector<SwipeableTabItem> sampleTabs() {
    return {{QStringLiteral("overview"), QObject::tr("Overview"), QString::fromLatin1("house"_symbol), std::nullopt,
             std::nullopt, false},
            {QStringLiteral("positions"), QObject::tr("Positions"), QString::fromLatin1("chart.bar"_symbol), 3,
             std::nullopt, false},
            {QStringLiteral("alerts"), QObject::tr("Alerts"), QString::fromLatin1("bell"_symbol), 120,
             SystemColors::orange(), false},
            {QStringLiteral("settings"), QObject::tr("Settings"), QString::fromLatin1("gearshape"_symbol), std::nullopt,
             std::nullopt, true}};
}

// Handed to the tab view by address as its page builder, so its signature must stay what the view
// expects. The text shows the string that the view passes in.
QWidget* tabPage(const QString& tab, QWidget* parent) {
    auto* body = new ThemedSurface(ColorRole::secondaryBackground, parent);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(navigationBody(QObject::tr("The %1 page").arg(tab), body), 0, Qt::AlignCenter);
    return body;
}

QWidget* tabSample(const QString& caption, std::vector<SwipeableTabItem> tabs, const QString& selected,
                   const SwipeableTabConfig& config, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    stack->addWidget(navigationCaption(caption, holder));
    auto* view = new SwipeableTabView(std::move(tabs), selected, config, &tabPage, std::nullopt, holder);
    // The same height for every sample keeps the grid rows even, whether the bar is at the top, at
    // the bottom or scrolling.
    view->setFixedHeight(128);
    stack->addWidget(view);
    return holder;
}

QWidget* tabsSection(QWidget* parent) {
    return navigationPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(navigationHeading(QObject::tr("Swipeable tab views"), page));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(12);
        grid->addWidget(tabSample(QObject::tr("Labels, badges, a disabled tab"), sampleTabs(),
                                  QStringLiteral("positions"), SwipeableTabConfig::default_(), page),
                        0, 0);
        grid->addWidget(tabSample(QObject::tr("Icons beside labels"), sampleTabs(), QStringLiteral("alerts"),
                                  SwipeableTabConfig::compact(), page),
                        0, 1);
        grid->addWidget(tabSample(QObject::tr("Icons only"), sampleTabs(), QStringLiteral("overview"),
                                  SwipeableTabConfig::iconOnly(), page),
                        1, 0);
        grid->addWidget(tabSample(QObject::tr("Bar at the bottom"), sampleTabs(), QStringLiteral("overview"),
                                  SwipeableTabConfig::bottomBar(), page),
                        1, 1);
        std::vector<SwipeableTabItem> many;
        for (const QString& name : {QObject::tr("Monday"), QObject::tr("Tuesday"), QObject::tr("Wednesday"),
                                    QObject::tr("Thursday"), QObject::tr("Friday"), QObject::tr("Saturday"),
                                    QObject::tr("Sunday")}) {
            // The ids come from the translated names, so they change with the language and cannot
            // be written as literals elsewhere.
            many.push_back({name.toLower(), name, std::nullopt, std::nullopt, std::nullopt, false});
        }
        // Index 4 is Friday, counted from Monday at 0, which starts the selection well into the
        // bar. `many` is copied into the call and must not be moved, because the id is passed by
        // reference from the same vector. The sample spans both columns.
        grid->addWidget(tabSample(QObject::tr("Scrolling bar, seven tabs"), many, many[4].id,
                                  SwipeableTabConfig::scrollable(), page),
                        2, 0, 1, 2);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        column->addLayout(grid);

        column->addWidget(navigationHeading(QObject::tr("Vertical pager"), page));
        auto* row = new QHBoxLayout;
        auto* status = new ThemedText(QString(), FontRole::caption, ColorRole::secondaryText, page);
        status->setObjectName(QStringLiteral("gallery.pager.status"));
        // These ids double as the visible step names, so the cards and the status line show them
        // untranslated.
        const QStringList pages{QStringLiteral("open"), QStringLiteral("adjust"), QStringLiteral("close"),
                                QStringLiteral("review")};
        // Takes two builders: the first makes the background, the second makes the card for a
        // step. Both give their widget the parent that the pager passes in.
        auto* pager = new VerticalPagingView(
            pages, QStringLiteral("open"), VerticalPagingConfig::default_(),
            [](const VerticalPagingContext&, QWidget* parent) {
                return new ThemedSurface(ColorRole::tertiaryBackground, parent);
            },
            [](const QString& step, const VerticalPagingContext& context, QWidget* parent) -> QWidget* {
                auto* card = new ThemedSurface(ColorRole::secondaryBackground, parent);
                card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                auto* lines = new QVBoxLayout(card);
                // The page index counts from 0, hence the + 1: the first card reads "Step 1 of 4:
                // open".
                lines->addWidget(
                    navigationBody(QObject::tr("Step %1 of %2: %3").arg(context.pageIndex + 1).arg(context.pageCount).arg(step),
                                   card),
                    0, Qt::AlignCenter);
                return card;
            },
            page);
        pager->setObjectName(QStringLiteral("gallery.pager"));
        pager->setFixedSize(360, 150);
        const auto showStatus = [status](const QString& step) {
            status->setText(QObject::tr("Selected: %1 (PgDown, PgUp or the wheel page through the steps)").arg(step));
        };
        // Called once by hand, because the signal reports only later changes and the label would
        // otherwise start empty.
        showStatus(pager->selection());
        // The label is the context object, so the connection ends with it and the captured pointer
        // is not used after that.
        QObject::connect(pager, &VerticalPagingView::selectionChanged, status, showStatus);
        row->addWidget(pager);
        row->addWidget(status, 1, Qt::AlignTop);
        column->addLayout(row);
    });
}

// A search over a fixed list of underlyings that answers after a delay,
// slower for short queries, so a newer search often ends first.
StyledSearchFieldViewModel::Search sampleSearch(QPointer<QLabel> results) {
    // `text` is taken by value so that it lives in the coroutine across the sleep.
    return [results](QString text) -> QCoro::Task<StyledSearchFieldViewModel::SearchShow> {
        const QStringList symbols{QStringLiteral("SPY"), QStringLiteral("QQQ"), QStringLiteral("IWM"),
                                  QStringLiteral("SPX"), QStringLiteral("XSP"), QStringLiteral("NDX")};
        // "S" waits 600 ms and "SP" 150 ms. If "SP" is sent 100 ms after "S", it is ready at 250
        // ms and the older search only at 600. The length is taken before trimming, so a blank
        // counts as a character.
        const bool slept = co_await Concurrency::sleep(Clock::SystemClock::shared(),
                                                       std::chrono::milliseconds(text.size() < 2 ? 600 : 150));
        // The sleep's result is ignored on purpose: an answer is produced either way, and this
        // coroutine does not judge whether it is still wanted.
        static_cast<void>(slept);
        // Matches anywhere in the symbol, whatever the case: "sp" finds SPY, SPX and XSP. An empty
        // or blank query matches all six.
        const QStringList found = symbols.filter(text.trimmed(), Qt::CaseInsensitive);
        // Returns a closure instead of touching the label here, so whoever awaits the search
        // decides whether its answer is shown. The guarded pointer is tested when the closure
        // runs, since the page may have been closed during the wait.
        co_return [results, found] {
            if (results) {
                results->setText(found.isEmpty() ? QObject::tr("No underlying matches.") : found.join(QStringLiteral("  ")));
            }
        };
    };
}

QWidget* searchSection(QWidget* parent) {
    return navigationPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(navigationHeading(QObject::tr("Search bars"), page));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(8);
        struct BarSample {
            QString caption;
            QString text;
            std::optional<SearchBarTheme> theme;
        };
        const BarSample bars[] = {{QObject::tr("From the theme, empty"), QString(), std::nullopt},
                                  {QObject::tr("From the theme, with text"), QStringLiteral("SPY 0DTE"), std::nullopt},
                                  {QObject::tr("Filled"), QString(), SearchBarTheme::filled()},
                                  {QObject::tr("Strong focus border"), QStringLiteral("iron condor"),
                                   SearchBarTheme::strongFocus()}};
        int index = 0;
        for (const BarSample& sample : bars) {
            SearchBarModel model;
            model.placeholder = QObject::tr("Search trades");
            auto* bar = new SearchBar(new SearchBarViewModel(model, sample.text, {}, {}, {}, {}, page), sample.theme, page);
            bar->setObjectName(QStringLiteral("gallery.searchBar.%1").arg(index));
            // Each sample takes two grid rows, caption above bar, in two columns. Index 3 gives
            // caption row 2 * (3 / 2) = 2, bar row 3 and column 1; the integer division is what
            // pairs the samples.
            grid->addWidget(navigationCaption(sample.caption, page), 2 * (index / 2), index % 2);
            grid->addWidget(bar, 2 * (index / 2) + 1, index % 2);
            ++index;
        }
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        column->addLayout(grid);

        column->addWidget(navigationHeading(QObject::tr("Styled search fields"), page));
        auto* fields = new QGridLayout;
        fields->setHorizontalSpacing(18);
        fields->setVerticalSpacing(8);
        struct FieldSample {
            QString caption;
            QString text;
            std::optional<StyledSearchFieldTheme> theme;
        };
        const FieldSample samples[] = {{QObject::tr("From the theme"), QString(), std::nullopt},
                                       {QObject::tr("Bordered, with text"), QStringLiteral("QQQ"),
                                        StyledSearchFieldTheme::bordered()},
                                       {QObject::tr("Minimal"), QString(), StyledSearchFieldTheme::minimal()}};
        // Restarted for the second set. Its object names have another prefix, so the numbers do
        // not clash with those of the bars.
        index = 0;
        for (const FieldSample& sample : samples) {
            auto* field = new StyledSearchField(
                new StyledSearchFieldViewModel(StyledSearchFieldModel::default_(), sample.text, {}, page), sample.theme,
                page);
            field->setObjectName(QStringLiteral("gallery.styledSearchField.%1").arg(index));
            // One column per sample here, with captions in row 0 and fields in row 1, so the index
            // is the column itself.
            fields->addWidget(navigationCaption(sample.caption, page), 0, index);
            fields->addWidget(field, 1, index);
            fields->setColumnStretch(index, 1);
            ++index;
        }
        column->addLayout(fields);

        column->addWidget(navigationCaption(
            QObject::tr("Type an underlying and press Return: only the latest search's answer is shown."), page));
        auto* resultsLabel = new QLabel(QObject::tr("No search yet."), page);
        resultsLabel->setObjectName(QStringLiteral("gallery.search.results"));
        auto* searching = new QLabel(page);
        searching->setObjectName(QStringLiteral("gallery.search.searching"));
        auto* viewModel = new StyledSearchFieldViewModel(
            StyledSearchFieldModel{QObject::tr("Search underlyings"), QStringLiteral("magnifyingglass"),
                                   QStringLiteral("xmark.circle.fill"), QStringLiteral("gallery.search.field")},
            {}, {}, page);
        // The label is turned into a guarded pointer on the way in, which is what lets a late
        // answer notice that it is gone.
        viewModel->setOnSearch(sampleSearch(resultsLabel));
        // Reads the state afresh at each change, so the text appears and clears without tracking
        // single searches. The captured view model is the sender and is therefore alive whenever
        // this runs.
        QObject::connect(viewModel, &KitViewModel::changed, searching, [viewModel, searching] {
            searching->setText(viewModel->isSearching() ? QObject::tr("Searching…") : QString());
        });
        auto* live = new StyledSearchField(viewModel, std::nullopt, page);
        live->setMaximumWidth(420);
        column->addWidget(live);
        auto* answer = new QHBoxLayout;
        answer->addWidget(resultsLabel);
        answer->addWidget(searching);
        answer->addStretch(1);
        column->addLayout(answer);
    });
}

// A short sample document, written once per process to a temporary folder
// that goes with the process.
QString navigationSamplePdf() {
    // Declared before `path` because the initializer below writes into it. Both are function
    // statics, so the file is written on the first call only, its text stays in the language of
    // that moment, and later calls return the same path.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("weekly-review.pdf"));
        QPdfWriter writer(file);
        writer.setTitle(QObject::tr("Weekly review"));
        // At 72 dots per inch one painter unit is one point, so the coordinates and line steps
        // below are in points, like the font sizes.
        writer.setResolution(72);
        QPainter painter(&writer);
        const QStringList pages{QObject::tr("Weekly review: index options"), QObject::tr("Closed trades"),
                                QObject::tr("Rehearsal notes")};
        for (qsizetype index = 0; index < pages.size(); ++index) {
            // The writer opens with a page already begun, so three pages need two breaks; a break
            // at index 0 would leave a blank first page.
            if (index > 0) {
                writer.newPage();
            }
            QFont title = painter.font();
            title.setPointSize(22);
            title.setBold(true);
            painter.setFont(title);
            painter.drawText(QPointF(56, 80), pages[index]);
            QFont body = painter.font();
            body.setPointSize(12);
            // The body font is copied from the painter, which has just been given the bold title
            // font, so the weight must be reset. In turn, the title on later pages starts from the
            // body font and sets both size and weight again.
            body.setBold(false);
            painter.setFont(body);
            for (int line = 0; line < 18; ++line) {
                // Baselines go from 130 in steps of 26, so the last of the 18 lines sits at 130 +
                // 17 * 26 = 572.
                painter.drawText(QPointF(56, 130 + line * 26),
                                 QObject::tr("Line %1: spread entered at the open, closed before the last hour.")
                                     .arg(line + 1));
            }
        }
        // Ending the painter completes the document, so the file is whole before its path is
        // returned to a viewer.
        painter.end();
        return file;
    }();
    return path;
}

QWidget* documentSection(QWidget* parent) {
    return navigationPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(navigationHeading(QObject::tr("PDF document viewer"), page));
        auto* row = new QHBoxLayout;
        row->setSpacing(18);
        auto* status = new ThemedText(QObject::tr("Press Done to hear from the viewer."), FontRole::caption,
                                      ColorRole::secondaryText, page);
        // Builds one captioned viewer. All samples share the one status label, which therefore
        // shows the most recent press of Done.
        const auto viewerSample = [page, status](const QString& caption, const QUrl& url, int height) {
            auto* holder = new QWidget(page);
            auto* stack = new QVBoxLayout(holder);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(6);
            stack->addWidget(navigationCaption(caption, holder));
            // The caption is captured by value because the parameter is a reference that ends with
            // this call, while the callback runs later.
            auto* viewer = new PdfDocumentViewer(url, [status, caption] {
                status->setText(QObject::tr("Done pressed on: %1").arg(caption));
            }, holder);
            viewer->setMinimumHeight(height);
            stack->addWidget(viewer, 1);
            return holder;
        };
        // Gets twice the width of the column beside it, 2 to 1. Its minimum height of 560 leaves
        // room for the two stacked samples of 250 with their captions.
        row->addWidget(viewerSample(QObject::tr("A generated sample document"), QUrl::fromLocalFile(navigationSamplePdf()), 560),
                       2);
        auto* failures = new QVBoxLayout;
        // Nothing in this gallery creates the file, so the sample relies on the temporary folder
        // not holding one of that name.
        failures->addWidget(viewerSample(QObject::tr("A file that does not exist"),
                                         QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("no-such-review.pdf"))), 250));
        failures->addWidget(viewerSample(QObject::tr("An address in clear text"),
                                         QUrl(QStringLiteral("http://reports.example.com/review.pdf")), 250));
        row->addLayout(failures, 1);
        column->addLayout(row, 1);
        column->addWidget(status);
    });
}

} // namespace

QString kitNavigationSectionTitle(KitNavigationSection section) {
    switch (section) {
    case KitNavigationSection::sheets:
        return QObject::tr("Sheets and Sidebars");
    case KitNavigationSection::tabs:
        return QObject::tr("Tabs and Pager");
    case KitNavigationSection::search:
        return QObject::tr("Search");
    case KitNavigationSection::document:
        return QObject::tr("PDF Viewer");
    }
    // Reached only for a value outside the enumeration. The switch has no default, which lets the
    // compiler warn when a new section is not handled.
    return {};
}

// Builds a new page on each call and leaves it to `parent`. The result is null for a value outside
// the enumeration, so callers that cast numbers must check it.
QWidget* makeKitNavigationSection(KitNavigationSection section, QWidget* parent) {
    switch (section) {
    case KitNavigationSection::sheets:
        return sheetsSection(parent);
    case KitNavigationSection::tabs:
        return tabsSection(parent);
    case KitNavigationSection::search:
        return searchSection(parent);
    case KitNavigationSection::document:
        return documentSection(parent);
    }
    return nullptr;
}

QWidget* makeKitNavigationGallery(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("kit.navigationGallery"));
    tabs->setDocumentMode(true);
    // The list sets the tab order. A new section has to be added here and in both switches above;
    // missing there, it would come back with an empty title or a null page. All pages are built at
    // once, so opening the gallery also writes the sample document.
    for (const KitNavigationSection section : {KitNavigationSection::sheets, KitNavigationSection::tabs,
                                               KitNavigationSection::search, KitNavigationSection::document}) {
        tabs->addTab(makeKitNavigationSection(section, tabs), kitNavigationSectionTitle(section));
    }
    tabs->setMinimumSize(1000, 680);
    return tabs;
}

} // namespace PeloxComponents::Kit
