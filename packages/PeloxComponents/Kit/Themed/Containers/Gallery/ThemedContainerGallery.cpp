/*
 * Builds a scrollable showcase of the themed containers from four section pages stacked in one
 * column. The gallery asks for each page by its section value, and a switch sends that to the
 * matching builder. A builder passes a fill function to the shared page helper, which creates the
 * surface and its grid, runs the function and then adds the spare row. Samples are mostly created
 * without a parent and adopted when a captioned tile lays them out, while view models created
 * separately from their views take the page as parent. The list, table, for-each and outline
 * samples draw on two static data sets built at first use.
 */
#include "PeloxComponents/Kit/Themed/Containers/Gallery/ThemedContainerGallery.h"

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
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QTime>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// One sample row, shared by the list, table and for-each samples. The ids 1 to 5 do not repeat;
// give an added item a number of its own.
struct GalleryItem {
    int id;
    QString title;
    QString subtitle;
    QString symbol;
};

const std::vector<GalleryItem>& galleryItems() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. The titles are translated at that moment, and a later change of language does
    // not reach them.
    static const std::vector<GalleryItem> items = {
        {1, QObject::tr("Dashboard"), QObject::tr("Positions at a glance"), QString::fromLatin1("square.grid.2x2"_symbol)},
        {2, QObject::tr("Messages"), QObject::tr("3 unread"), QString::fromLatin1("envelope"_symbol)},
        {3, QObject::tr("Calendar"), QObject::tr("Expiries this week"), QString::fromLatin1("calendar"_symbol)},
        {4, QObject::tr("Tasks"), QObject::tr("2 reviews due"), QString::fromLatin1("checklist"_symbol)},
        {5, QObject::tr("Settings"), QObject::tr("Accounts and data"), QString::fromLatin1("gearshape"_symbol)},
    };
    return items;
}

// The order matters: title, subtitle, then symbol. The plain list further down builds the same row
// type with the last two left out.
ThemedListRow galleryRow(const GalleryItem& item) { return {item.title, item.subtitle, item.symbol}; }

// A sample file or folder that holds its children by value. An empty size marks a folder: the
// outline sample chooses the symbol and leaves out the subtitle by that field, not by whether
// there are children.
struct GalleryNode {
    int id;
    QString name;
    QString size;
    std::vector<GalleryNode> children;
};

const std::vector<GalleryNode>& galleryTree() {
    // The ids differ across all levels, not just among siblings (10 holds 11 and 12, and 12 holds
    // 13). Pictures and Music are folders with no children, which shows how an empty folder looks.
    static const std::vector<GalleryNode> tree = {
        {10, QObject::tr("Documents"), {}, {{11, QObject::tr("Trade plan.pdf"), QObject::tr("240 KB"), {}},
                                           {12, QObject::tr("Reviews"), {}, {{13, QObject::tr("Week 12.md"), QObject::tr("8 KB"), {}}}}}},
        {20, QObject::tr("Projects"), {}, {{21, QObject::tr("Straddle study"), QObject::tr("1.2 MB"), {}}}},
        {30, QObject::tr("Pictures"), {}, {}},
        {40, QObject::tr("Music"), {}, {}},
    };
    return tree;
}

// The locale's time with seconds, without the zone.
QWidget* galleryHeading(const QString& text, QWidget* parent) {
    return new ThemedText(text, FontRole::title3, ColorRole::primaryText, parent);
}

// A labelled sample: a caption over the wrapper.
QWidget* galleryTile(const QString& caption, QWidget* sample, QWidget* parent, int minimumHeight = 0) {
    // The sample arrives without a parent in the calls below; adding it to this column makes it a
    // child of the tile, which then owns it.
    auto* tile = new QWidget(parent);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new ThemedText(caption, FontRole::caption, ColorRole::secondaryText, tile));
    // With a minimum height the sample gets the stretch and grows with the tile. Without one it
    // gets none, and the stretch added below it takes the spare height, so the sample stays
    // directly under its caption.
    column->addWidget(sample, minimumHeight > 0 ? 1 : 0);
    if (minimumHeight > 0) {
        // This replaces a lower bound the caller set earlier. The scroll view comes in fixed at 96
        // and is given 90 here, so its minimum becomes 90 while its maximum stays 96.
        sample->setMinimumHeight(minimumHeight);
    } else {
        column->addStretch(1);
    }
    return tile;
}

QWidget* galleryChip(const QString& text) {
    // The chip has no parent yet, so whoever asks for one has to place it in a container that
    // takes it over.
    auto* chip = new ThemedSurface(ColorRole::tertiaryBackground);
    chip->setCornerSize(0);
    auto* row = new QVBoxLayout(chip);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(new ThemedText(text, FontRole::footnote, ColorRole::primaryText, chip));
    return chip;
}

QWidget* galleryPage(QWidget* parent, const std::function<void(QWidget*, QGridLayout*)>& fill) {
    auto* page = new ThemedSurface(ColorRole::primaryBackground, parent);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 20, 24, 24);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(16);
    // The fill function runs right here, before the helper returns, so it need not outlive the
    // call. It has to come before the spare row, because that row's number is taken from the rows
    // already filled.
    fill(page, grid);
    // The spare height goes below the samples.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0);
    // The spacer has just added a row, so the last index is now its own. With rows 0 to 3 filled,
    // the spacer goes to row 4, the count becomes 5 and row 4 gets the stretch.
    grid->setRowStretch(grid->rowCount() - 1, 1);
    return page;
}

QWidget* stacksSection(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QGridLayout* grid) {
        // The heading spans the three columns used below. A sample added in a further column would
        // need a wider span here as well.
        grid->addWidget(galleryHeading(themedContainerSectionTitle(ThemedContainerSection::stacks), page), 0, 0, 1, 3);
        auto* vertical = new ThemedLazyVStack(ThemedLazyVStackTheme::leadingAligned());
        for (const QString& text : {QObject::tr("SPY 0DTE"), QObject::tr("QQQ weekly"), QObject::tr("IWM monthly")}) {
            vertical->addView(galleryChip(text));
        }
        grid->addWidget(galleryTile(QObject::tr("Lazy vertical stack, leading, comfortable"), vertical, page, 120), 1, 0);
        auto* horizontal = new ThemedLazyHStack(ThemedLazyHStackTheme::compact());
        for (const QString& text : {QObject::tr("Calls"), QObject::tr("Puts"), QObject::tr("Spreads"), QObject::tr("Rolls")}) {
            horizontal->addView(galleryChip(text));
        }
        grid->addWidget(galleryTile(QObject::tr("Lazy horizontal stack, compact"), horizontal, page, 60), 1, 1);
        auto* pinned = new ThemedLazyVStack(ThemedLazyVStackTheme::pinnedHeaders());
        for (const QString& header : {QObject::tr("Morning"), QObject::tr("Afternoon")}) {
            QList<QWidget*> rows;
            for (int index = 1; index <= 3; ++index) {
                // The number goes through the locale first, so its digits follow the user's
                // settings rather than plain number formatting.
                rows.append(galleryChip(QObject::tr("Entry %1").arg(QLocale().toString(index))));
            }
            pinned->addSection(new ThemedText(header, FontRole::headline, ColorRole::brandPrimary), rows, nullptr);
        }
        grid->addWidget(galleryTile(QObject::tr("Pinned section headers"), pinned, page, 120), 1, 2);

        auto* lazyGrid = new ThemedLazyVGrid(ThemedLazyVGridTheme::threeColumns());
        for (int index = 1; index <= 6; ++index) {
            lazyGrid->addCell(galleryChip(QObject::tr("Cell %1").arg(QLocale().toString(index))));
        }
        grid->addWidget(galleryTile(QObject::tr("Lazy grid, three columns"), lazyGrid, page, 110), 2, 0);
        auto* adaptive = new ThemedLazyVGrid(ThemedLazyVGridTheme::adaptive());
        // Seven cells rather than a round number: with two to six columns the last row is left
        // partly empty, so the sample shows how a short row is laid out.
        for (int index = 1; index <= 7; ++index) {
            adaptive->addCell(galleryChip(QObject::tr("Tile %1").arg(QLocale().toString(index))));
        }
        grid->addWidget(galleryTile(QObject::tr("Lazy grid, adaptive (100 points)"), adaptive, page, 110), 2, 1);
        auto* eager = new ThemedGrid(ThemedGridTheme::comfortable());
        eager->addRow({galleryChip(QObject::tr("Strike")), galleryChip(QObject::tr("Bid")), galleryChip(QObject::tr("Ask"))});
        eager->addRow({galleryChip(QObject::tr("450")), galleryChip(QObject::tr("1.25")), galleryChip(QObject::tr("1.31"))});
        // No minimum height is passed, unlike for the lazy grids beside it, so this grid keeps its
        // natural height at the top of the tile.
        grid->addWidget(galleryTile(QObject::tr("Grid, comfortable"), eager, page), 2, 2);

        auto* text = new QLabel(QObject::tr("A scroll view pads its content by the theme's medium spacing and paints "
                                            "the primary background behind it. The inset scrolls with the content, "
                                            "so the first and last lines keep their distance from the edges. Scroll "
                                            "down to see the rest of this paragraph, which is long enough to need it."));
        // Without wrapping, the paragraph would be one long line and there would be little to
        // scroll vertically.
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        auto* scroll = new ThemedScrollView(text, ThemedScrollViewTheme::default_());
        // Kept lower than the wrapped text needs, so that the sample really scrolls.
        scroll->setFixedHeight(96);
        grid->addWidget(galleryTile(QObject::tr("Scroll view, medium inset"), scroll, page, 90), 3, 0);
        // Copies the first three items out of the shared list, which therefore must keep at least
        // three entries; with fewer, the end iterator would lie past the end of the list.
        auto* cards = new ThemedForEach<GalleryItem>(
            std::vector<GalleryItem>(galleryItems().begin(), galleryItems().begin() + 3), ThemedForEachTheme::card(),
            [](const GalleryItem& item) { return new ThemedText(item.title, FontRole::body, ColorRole::primaryText); },
            Qt::Horizontal, SpacingStep::small);
        grid->addWidget(galleryTile(QObject::tr("For-each, card surfaces"), cards, page), 3, 1, 1, 2);
    });
}

QWidget* collectionsSection(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QGridLayout* grid) {
        grid->addWidget(galleryHeading(themedContainerSectionTitle(ThemedContainerSection::collections), page), 0, 0, 1, 2);
        auto* inset = new ThemedList<GalleryItem>(galleryItems(), ThemedListTheme::inset(), galleryRow);
        grid->addWidget(galleryTile(QObject::tr("List, inset"), inset, page, 260), 1, 0);
        // Starts from the compact preset and changes two fields of this local copy, so whatever
        // else the preset sets still applies.
        ThemedListTheme alternating = ThemedListTheme::compact();
        alternating.style = ThemedListTheme::Style::plain;
        alternating.alternatingRows = true;
        auto* plain = new ThemedList<GalleryItem>(galleryItems(), alternating, [](const GalleryItem& item) {
            // Subtitle and symbol are absent rather than empty strings, so this list shows titles
            // alone over the same items as the inset list.
            return ThemedListRow{item.title, std::nullopt, std::nullopt};
        });
        grid->addWidget(galleryTile(QObject::tr("List, plain, compact, alternating rows"), plain, page, 260), 1, 1);
        // The columns are handed over as a function that builds them, each pairing a translated
        // heading with a function that reads one field of the item. A new column needs both parts.
        auto* table = new ThemedTable<GalleryItem>(galleryItems(), ThemedTableTheme::default_(), [] {
            return std::vector<ThemedTableColumn<GalleryItem>>{
                {QObject::tr("Section"), [](const GalleryItem& item) { return item.title; }},
                {QObject::tr("Status"), [](const GalleryItem& item) { return item.subtitle; }}};
        });
        grid->addWidget(galleryTile(QObject::tr("Table, alternating rows"), table, page, 200), 2, 0);
        auto* outline = new ThemedOutlineGroup<GalleryNode>(
            galleryTree(),
            [](const GalleryNode& node) -> std::optional<std::vector<GalleryNode>> {
                // A node without children reports no list at all instead of an empty one. Files
                // such as Trade plan.pdf and empty folders such as Music therefore look the same
                // to the outline here, and just the symbol tells them apart.
                return node.children.empty() ? std::nullopt : std::optional(node.children);
            },
            ThemedOutlineGroupTheme::default_(), [](const GalleryNode& node) {
                // An empty size becomes an absent subtitle and the folder symbol; otherwise the
                // size is the subtitle, with the document symbol. Reviews gets a folder, Week
                // 12.md a document with "8 KB".
                return ThemedListRow{node.name, node.size.isEmpty() ? std::nullopt : std::optional(node.size),
                                     QString::fromLatin1(node.size.isEmpty() ? "folder"_symbol : "doc"_symbol)};
            });
        // Depth 0 opens the top-level nodes alone: Documents shows Trade plan.pdf and Reviews, but
        // Week 12.md stays hidden until Reviews is opened. The tree has to be filled by then,
        // since expanding acts on the rows that exist.
        outline->treeView()->expandToDepth(0);
        grid->addWidget(galleryTile(QObject::tr("Outline group, first level open"), outline, page, 200), 2, 1);
    });
}

QWidget* contentSection(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QGridLayout* grid) {
        grid->addWidget(galleryHeading(themedContainerSectionTitle(ThemedContainerSection::content), page), 0, 0, 1, 3);
        // The fields are laid out in a plain widget of their own, which is then handed to the form
        // as its content.
        auto* fields = new QWidget;
        auto* rows = new QFormLayout(fields);
        auto* name = new QLineEdit(QObject::tr("Morning session"));
        name->setObjectName(QStringLiteral("themedGallery.formName"));
        rows->addRow(QObject::tr("Name"), name);
        auto* alerts = new QCheckBox(QObject::tr("Alert on fills"));
        alerts->setChecked(true);
        // The empty label keeps the check box in the field column, lined up under the name field,
        // instead of spanning the row.
        rows->addRow(QString(), alerts);
        // The view model's parent is the page, so it lives as long as the page does and needs no
        // deletion of its own.
        auto* formModel = new ThemedFormViewModel(
            {QObject::tr("Session"), QObject::tr("Saved on this computer only."), true}, page);
        grid->addWidget(galleryTile(QObject::tr("Form, grouped, title and footer"),
                                    new ThemedForm(formModel, ThemedFormTheme::default_(), fields), page, 190),
                        1, 0);

        auto* sections = new QWidget;
        auto* sectionColumn = new QVBoxLayout(sections);
        sectionColumn->setContentsMargins(0, 0, 0, 0);
        auto* open = ThemedSectionViewModel::collapsible(QObject::tr("Open positions"), page);
        sectionColumn->addWidget(new ThemedSection(open, ThemedSectionTheme::prominent(),
                                                   new ThemedText(QObject::tr("SPY 450C, QQQ 380P"), FontRole::body,
                                                                  ColorRole::primaryText)));
        auto* closed = ThemedSectionViewModel::collapsible(QObject::tr("Closed today"), page);
        // Toggled once before its view is created, so the section is collapsed from the start. The
        // model above is left as the factory made it and shows the open state.
        closed->toggle();
        sectionColumn->addWidget(new ThemedSection(closed, ThemedSectionTheme::default_(),
                                                   new ThemedText(QObject::tr("Hidden"), FontRole::body, ColorRole::primaryText)));
        sectionColumn->addWidget(new ThemedSection(QObject::tr("Notes"), QObject::tr("Kept for 30 days"),
                                                   ThemedSectionTheme::subtle(),
                                                   new ThemedText(QObject::tr("Rolled at the open."), FontRole::body,
                                                                  ColorRole::primaryText)));
        // Takes the spare height, so the three sections stay together at the top instead of
        // spreading over the tile.
        sectionColumn->addStretch(1);
        grid->addWidget(galleryTile(QObject::tr("Sections: prominent open, collapsed, subtle"), sections, page), 1, 1);

        auto* disclosures = new QWidget;
        auto* disclosureColumn = new QVBoxLayout(disclosures);
        disclosureColumn->setContentsMargins(0, 0, 0, 0);
        disclosureColumn->addWidget(ThemedDisclosureGroup::expanded(
            QObject::tr("Risk limits"), ThemedDisclosureGroupTheme::default_(),
            new ThemedText(QObject::tr("Max loss 2% per day"), FontRole::body, ColorRole::secondaryText)));
        // Built with the constructor rather than the expanded factory its two neighbours use, so
        // the sample also covers a group that is not asked to start open.
        disclosureColumn->addWidget(new ThemedDisclosureGroup(
            QObject::tr("Filters"), QString::fromLatin1("folder"_symbol), ThemedDisclosureGroupTheme::prominentTrailing(),
            new ThemedText(QObject::tr("Hidden"), FontRole::body, ColorRole::secondaryText)));
        disclosureColumn->addWidget(ThemedDisclosureGroup::expanded(
            QObject::tr("Bordered"), ThemedDisclosureGroupTheme::bordered(),
            new ThemedText(QObject::tr("Padded header on a filled surface"), FontRole::body, ColorRole::secondaryText)));
        disclosureColumn->addStretch(1);
        grid->addWidget(galleryTile(QObject::tr("Disclosure groups"), disclosures, page), 1, 2);

        // One row of the table that drives the loop below: another group box sample needs just
        // another entry in the array. The caption doubles as the box's own title.
        struct BoxSample {
            QString caption;
            ThemedGroupBoxTheme theme;
            bool highlighted;
        };
        const BoxSample boxes[] = {{QObject::tr("Standard"), ThemedGroupBoxTheme::standard(), false},
                                   {QObject::tr("Emphasized, highlighted"), ThemedGroupBoxTheme::emphasized(), true},
                                   {QObject::tr("Subtle, small corners"), ThemedGroupBoxTheme::subtle(), false},
                                   {QObject::tr("Card, large corners"), ThemedGroupBoxTheme::cardLarge(), false}};
        auto* boxRow = new QWidget;
        auto* boxLayout = new QHBoxLayout(boxRow);
        boxLayout->setContentsMargins(0, 0, 0, 8);
        boxLayout->setSpacing(16);
        for (const BoxSample& sample : boxes) {
            auto* viewModel = new ThemedGroupBoxViewModel(
                ThemedGroupBoxModel::withIcon(QString::fromLatin1("folder"_symbol), sample.caption), page);
            // The highlight belongs to the view model, not to the theme, so it is set here and can
            // be combined with whichever theme the sample names.
            viewModel->setHighlighted(sample.highlighted);
            boxLayout->addWidget(new ThemedGroupBox(viewModel, sample.theme,
                                                    new ThemedText(QObject::tr("Box content"), FontRole::body,
                                                                   ColorRole::primaryText)));
        }
        grid->addWidget(galleryTile(QObject::tr("Group boxes"), boxRow, page), 2, 0, 1, 3);
    });
}

QWidget* feedbackSection(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QGridLayout* grid) {
        grid->addWidget(galleryHeading(themedContainerSectionTitle(ThemedContainerSection::feedback), page), 0, 0, 1, 3);
        grid->addWidget(galleryTile(QObject::tr("Empty state, no results"),
                                    new ThemedContentUnavailableView(ThemedContentUnavailableViewModel::noResults(),
                                                                     ThemedContentUnavailableViewTheme::default_()),
                                    page, 170),
                        1, 0);
        auto* withAction = new ThemedContentUnavailableViewViewModel(
            ThemedContentUnavailableViewModel::withAction(QObject::tr("No Watchlists"), QString::fromLatin1("tray"_symbol),
                                                          QObject::tr("Create Watchlist")),
            [] () -> QCoro::Task<> { co_return; }, page);
        grid->addWidget(galleryTile(QObject::tr("Empty state, prominent, with action"),
                                    new ThemedContentUnavailableView(withAction,
                                                                     ThemedContentUnavailableViewTheme::prominent()),
                                    page, 170),
                        1, 1);
        grid->addWidget(galleryTile(QObject::tr("Empty state, error"),
                                    new ThemedContentUnavailableView(ThemedContentUnavailableViewModel::error(),
                                                                     ThemedContentUnavailableViewTheme::error()),
                                    page, 170),
                        1, 2);

        auto* gauges = new QWidget;
        auto* gaugeRow = new QHBoxLayout(gauges);
        gaugeRow->setContentsMargins(0, 0, 0, 0);
        gaugeRow->setSpacing(24);
        // The values 72 and 20 lie far apart so that the two gauges can show different bands of
        // the same set of ranges.
        auto* banded = ThemedGaugeViewModel::withColorRanges(72, page);
        gaugeRow->addWidget(new ThemedGauge(banded, ThemedGaugeTheme::successWithMinMax()), 0, Qt::AlignTop);
        auto* low = ThemedGaugeViewModel::withColorRanges(20, page);
        gaugeRow->addWidget(new ThemedGauge(low, ThemedGaugeTheme::large()), 0, Qt::AlignTop);
        auto* temperature = ThemedGaugeViewModel::temperature(28, page);
        auto* bar = new ThemedGauge(temperature, {ThemedGaugeTheme::Variant::primary, ThemedGaugeTheme::Size::medium,
                                                  ThemedGaugeTheme::Style::linearHorizontal, true});
        bar->setMinimumWidth(200);
        // The flat bar alone has a stretch factor, so it takes the width the other gauges leave
        // over and, by its minimum, keeps at least 200 points.
        gaugeRow->addWidget(bar, 1, Qt::AlignTop);
        auto* upright = ThemedGaugeViewModel::percent(64, page);
        gaugeRow->addWidget(new ThemedGauge(upright, ThemedGaugeTheme::linearVertical()), 0, Qt::AlignTop);
        grid->addWidget(galleryTile(QObject::tr("Gauges: bands with ends, large ring, flat and upright bars"), gauges, page),
                        2, 0, 1, 2);

        // Returns a pair of functions, one that creates the widget and one that writes a tick into
        // it. Each call gives a fresh pair, so the running and the paused timeline have separate
        // labels, though both carry the same object name.
        const auto clock = [] {
            return ThemedTimelineContent{
                [] {
                    // The label starts empty; its text comes from the update function.
                    auto* label = new ThemedText(QString(), FontRole::title2, ColorRole::primaryText);
                    label->setObjectName(QStringLiteral("themedGallery.clock"));
                    return static_cast<QWidget*>(label);
                },
                [](QWidget* widget, const ThemedTimelineContext& context) {
                    // The downcast relies on the widget being the one the function above created,
                    // so both have to change together if the label's type does. The tick travels
                    // as milliseconds since 1970 and is written in the computer's time zone.
                    static_cast<ThemedText*>(widget)->setText(PeloxDesignSystem::DisplayFormat::timeWithSeconds(
                        Clock::fromEpochMilliseconds(context.date.toMSecsSinceEpoch()), QTimeZone::systemTimeZone()));
                }};
        };
        auto* timelines = new QWidget;
        auto* timelineColumn = new QVBoxLayout(timelines);
        timelineColumn->setContentsMargins(0, 0, 0, 0);
        timelineColumn->addWidget(ThemedTimelineView::everySecond(ThemedTimelineViewTheme::debug(), clock()));
        auto* paused = new ThemedTimelineViewViewModel(ThemedTimelineViewModel::paused(), page);
        auto* pausedView = new ThemedTimelineView(paused, ThemedTimelineViewTheme::withIndicator(), clock());
        // Keeps room for the clock line whatever height the view would ask for itself.
        pausedView->setMinimumHeight(36);
        timelineColumn->addWidget(pausedView);
        grid->addWidget(galleryTile(QObject::tr("Timeline: every second (debug dot), paused"), timelines, page), 2, 2);

        const auto candidate = [](const QString& text, int width) {
            auto* chip = galleryChip(text);
            // A fixed size makes the candidate's width a known number that does not depend on font
            // or translation, so which one fits can be predicted.
            chip->setFixedSize(width, 36);
            return chip;
        };
        // Builds new widgets on each call, because a widget can have one parent at a time and the
        // two samples below need a pair each. The captured reference is fine as long as this
        // function is called within the builder, as it is here.
        const auto candidates = [&candidate] {
            return QList<QWidget*>{candidate(QObject::tr("Wide: the full description of the position"), 560),
                                   candidate(QObject::tr("Narrow: SPY 450C"), 220)};
        };
        auto* narrow = new ThemedViewThatFits(ThemedViewThatFitsModel::horizontal(), ThemedViewThatFitsTheme::default_(),
                                              candidates());
        // At 300 points the 560 candidate has no room and the 220 one does, so the narrow text is
        // the one that fits. The height of 40 leaves space for the chips' 36.
        narrow->setFixedSize(300, 40);
        grid->addWidget(galleryTile(QObject::tr("View that fits in 300 points"), narrow, page), 3, 0);
        auto* fits = new ThemedViewThatFits(ThemedViewThatFitsModel::horizontal(), ThemedViewThatFitsTheme::debug(),
                                            candidates());
        // Just the height is fixed here. The width follows the two grid columns the tile spans, so
        // the candidate shown can change as the window is resized.
        fits->setFixedHeight(90);
        grid->addWidget(galleryTile(QObject::tr("View that fits, debug readout"), fits, page), 3, 1, 1, 2);
    });
}

} // namespace

// Gives each section page its heading, and callers outside this code the same wording. A new
// section needs a case here, in the builder switch below and in the gallery's list.
QString themedContainerSectionTitle(ThemedContainerSection section) {
    switch (section) {
    case ThemedContainerSection::stacks:
        return QObject::tr("Stacks, grids and scrolling");
    case ThemedContainerSection::collections:
        return QObject::tr("Lists, tables and outlines");
    case ThemedContainerSection::content:
        return QObject::tr("Forms, sections, disclosure groups and group boxes");
    case ThemedContainerSection::feedback:
        return QObject::tr("Empty states, gauges, timelines and the view that fits");
    }
    // Reached by a value that is none of the four sections; the title is then an empty string.
    return {};
}

// Builds one page that can stand alone or in the full gallery. The new widget belongs to the given
// parent; with a null parent the caller has to take it over. A value outside the four sections
// gives null, so check before using a result from such a value.
QWidget* makeThemedContainerSection(ThemedContainerSection section, QWidget* parent) {
    switch (section) {
    case ThemedContainerSection::stacks:
        return stacksSection(parent);
    case ThemedContainerSection::collections:
        return collectionsSection(parent);
    case ThemedContainerSection::content:
        return contentSection(parent);
    case ThemedContainerSection::feedback:
        return feedbackSection(parent);
    }
    return nullptr;
}

QWidget* makeThemedContainerGallery(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("themedContainers.gallery"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the scroll area; otherwise it would keep its own size and
    // leave the rest blank.
    scroll->setWidgetResizable(true);
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This list sets the order from top to bottom. Naming the sections one by one means a value
    // added to the enumeration stays out of the gallery until it is added here.
    for (const ThemedContainerSection section : {ThemedContainerSection::stacks, ThemedContainerSection::collections,
                                                 ThemedContainerSection::content, ThemedContainerSection::feedback}) {
        column->addWidget(makeThemedContainerSection(section, page));
    }
    // The scroll area takes ownership of the page, which had no parent until now. The page is
    // handed over after its layout is filled, so its size already reflects the four sections.
    scroll->setWidget(page);
    scroll->setMinimumSize(1000, 640);
    return scroll;
}

} // namespace PeloxComponents::Kit
