/*
 * Builds a sample page for each themed layout, indicator, gauge, media and navigation component,
 * and offers the pages through two lists. A builder creates its samples, sizes them where their
 * own size would show too little, and has previewPage arrange them; the page comes back without a
 * parent, so the caller owns it. The lists hold an id, a title and the builder itself, so no page
 * exists until its builder is called, and a further call makes a new page.
 */
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"

#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedGeometryReader.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedSafeAreaInset.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedStacks.h"
#include "PeloxComponents/Kit/Themed/Layout/PreviewPictureService.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedAsyncImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedPhotosPicker.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationSplitView.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationStack.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

using namespace LayoutPreviewKit;

// The words are made inside the function handed to the stack, so a call to it yields fresh texts
// without a parent. The empty heading makes previewPage leave the title out. Margins add up: 16
// from the page and 16 from padded put the stack 32 below the page's top edge.
QWidget* makeThemedHStackPreview() {
    auto* stack = new ThemedHStack(ThemedHStackModel::default_(), [] {
        return previewWords({QObject::tr("First"), QObject::tr("Second"), QObject::tr("Third")});
    });
    return previewPage(QStringLiteral("themed-hstack-preview"), 24, {}, {padded(stack)});
}

// Same construction as makeThemedHStackPreview, so a change to how stacks receive their children
// touches both, and makeThemedZStackPreview as well.
QWidget* makeThemedVStackPreview() {
    auto* stack = new ThemedVStack(ThemedVStackModel::default_(), [] {
        return previewWords({QObject::tr("First Item"), QObject::tr("Second Item"), QObject::tr("Third Item")});
    });
    return previewPage(QStringLiteral("themed-vstack-preview"), 24, {}, {padded(stack)});
}

QWidget* makeThemedZStackPreview() {
    auto* stack = new ThemedZStack(ThemedZStackModel::default_(), [] {
        // These are the blue and red of previewSystemColor's table, written out here, so a change
        // to the table does not reach them. Alphas of 0.3 and 0.5 let whatever lies behind a shape
        // show through.
        QColor blue(0, 122, 255);
        blue.setAlphaF(0.3f);
        QColor red(255, 59, 48);
        red.setAlphaF(0.5f);
        auto* label = new ThemedText(QObject::tr("Layered"), FontRole::title1, ColorRole::primaryText);
        // With no role given, the shapes paint their fixed colours and look the same under any
        // theme; only the label takes a theme colour.
        return QList<QWidget*>{new PreviewShape(PreviewShape::Kind::rectangle, {200, 200}, std::nullopt, blue),
                               new PreviewShape(PreviewShape::Kind::circle, {150, 150}, std::nullopt, red), label};
    });
    return previewPage(QStringLiteral("themed-zstack-preview"), 24, {}, {padded(stack)});
}

QWidget* makeThemedDividerPreview() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    layout->setSpacing(16);
    layout->addWidget(previewText(QObject::tr("Above Divider")), 0, Qt::AlignHCenter);
    // Added without an alignment so that it spans the column, while the two texts keep their own
    // width and sit centred.
    layout->addWidget(new ThemedDivider(ThemedDividerModel::default_()));
    layout->addWidget(previewText(QObject::tr("Below Divider")), 0, Qt::AlignHCenter);
    // previewPage centres the column at its preferred width, which could otherwise be little more
    // than the texts need. 320 less the two margins of 16 leaves the divider at least 288 to span.
    column->setMinimumWidth(320);
    return previewPage(QStringLiteral("themed-divider-preview"), 24, {}, {column});
}

QWidget* makeThemedSpacerPreview() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(previewText(QObject::tr("Top")), 0, Qt::AlignHCenter);
    // The spacer takes the height the texts leave over: if they were 20 high each, that is 300 -
    // 40 = 260, since this column has neither margins nor spacing.
    layout->addWidget(ThemedSpacer::flexible(column));
    layout->addWidget(previewText(QObject::tr("Bottom")), 0, Qt::AlignHCenter);
    // Without a set height the page's own closing stretch would compete for the spare space, and
    // the spacer might have nothing to fill.
    column->setFixedHeight(300);
    return previewPage(QStringLiteral("themed-spacer-preview"), 24, {}, {padded(column)});
}

QWidget* makeThemedGeometryReaderPreview() {
    // The function receives the measured geometry and builds content to match, so the numbers
    // shown come from the reader and not from this builder. The box is returned without a parent,
    // for the reader to place.
    auto* reader = new ThemedGeometryReader([](const ThemedGeometry& geometry, const ResolvedTheme& theme) -> QWidget* {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setSpacing(static_cast<int>(theme.layout().spacingMedium()));
        // This stretch and its twin at the end have equal weight, so the three lines stay in the
        // vertical middle.
        column->addStretch(1);
        // Whole points, truncated, in plain digits.
        const auto whole = [](double value) {
            // Converting an infinite or NaN double to an integer is undefined, so those become 0
            // first. 287.9 shows as 287 and infinity as 0.
            return QString::number(static_cast<qint64>(std::isfinite(value) ? std::trunc(value) : 0));
        };
        column->addWidget(new ThemedText(QObject::tr("Container Size"), FontRole::headline), 0, Qt::AlignHCenter);
        column->addWidget(new ThemedText(QObject::tr("Width: %1").arg(whole(geometry.size.width()))), 0, Qt::AlignHCenter);
        column->addWidget(new ThemedText(QObject::tr("Height: %1").arg(whole(geometry.size.height()))), 0, Qt::AlignHCenter);
        column->addStretch(1);
        return box;
    });
    // The content depends on the reader's size, so the size is set from outside: 200 high and at
    // least 320 wide. With padded around it, the sample takes at least 352 by 232 on the page.
    reader->setFixedHeight(200);
    reader->setMinimumWidth(320);
    return previewPage(QStringLiteral("themed-geometry-reader-preview"), 24, {}, {padded(reader)});
}

QWidget* makeThemedSafeAreaInsetPreview() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    QColor blue(0, 122, 255);
    blue.setAlphaF(0.1f);
    // Twenty rows of 44, nineteen gaps of 20 and two margins of 16 make 880 + 380 + 32 = 1292 in
    // height, well beyond the 360 of the frame, so the list has something to scroll past the
    // inset.
    for (int index = 1; index <= 20; ++index) {
        auto* row = new PreviewShape(PreviewShape::Kind::rounded, {300, 44}, std::nullopt, blue);
        // PreviewShape pinned the row at 300 by 44 when it was built. Dropping the minimum and
        // lifting the maximum frees the width alone, so the rows can fill the viewport while their
        // height stays 44.
        row->setMinimumWidth(0);
        row->setMaximumWidth(QWIDGETSIZE_MAX);
        // The layout sits on the shape itself; a parent paints before its children, so the text
        // appears over the rounded fill.
        auto* text = new QHBoxLayout(row);
        text->addWidget(previewText(QObject::tr("Item %1").arg(index)), 0, Qt::AlignCenter);
        column->addWidget(row);
    }
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the rows as wide as the viewport, which the freed widths above rely on.
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    auto* bar = new QWidget;
    // The bar asks for the full width, and the stretch between the buttons then pushes them to
    // opposite ends: Cancel first, Save last.
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    buttons->addWidget(new QPushButton(QObject::tr("Cancel")));
    buttons->addStretch(1);
    auto* save = new QPushButton(QObject::tr("Save"));
    save->setDefault(true);
    buttons->addWidget(save);
    // `scroll` is the main content and `bar` the inset at its bottom edge. The spacing is passed
    // as std::nullopt, so no distance is chosen here.
    auto* inset = themedSafeAreaInset(scroll, Edge::bottom, Alignment::center, std::nullopt,
                                      ThemedSafeAreaInsetTheme::default_(), bar);
    inset->setFixedSize(420, 360);
    return previewPage(QStringLiteral("themed-safe-area-inset-preview"), 24, {}, {inset});
}

QWidget* makeThemedActivityIndicatorPreview() {
    using Position = ThemedActivityIndicatorModel::LabelPosition;
    // Covers a missing label, one beside the indicator and one above it. The heading goes through
    // translation while the sample labels are fixed literals, so those read the same in any
    // language.
    return previewPage(
        QStringLiteral("themed-activity-indicator-preview"), 30, QObject::tr("Themed Activity Indicators"),
        {new ThemedActivityIndicator(ThemedActivityIndicatorModel{std::nullopt, true, Position::trailing},
                                     ThemedActivityIndicatorTheme::primary()),
         new ThemedActivityIndicator(ThemedActivityIndicatorModel{QStringLiteral("Loading..."), true, Position::trailing},
                                     ThemedActivityIndicatorTheme::primary()),
         new ThemedActivityIndicator(ThemedActivityIndicatorModel{QStringLiteral("Processing"), true, Position::top},
                                     ThemedActivityIndicatorTheme::accent())});
}

// Neighbouring samples differ in one argument: the first and second share the theme and change the
// model, the second and third share the model and change the theme. Keeping to that when adding
// samples makes a difference on the page easy to trace.
QWidget* makeThemedLoadingSpinnerPreview() {
    return previewPage(
        QStringLiteral("themed-loading-spinner-preview"), 40, QObject::tr("Themed Loading Spinners"),
        {new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::default_(), ThemedLoadingSpinnerTheme::primary()),
         new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::loading(), ThemedLoadingSpinnerTheme::primary()),
         new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::loading(), ThemedLoadingSpinnerTheme::rainbow())});
}

// Shows work of unknown length, then 0.6 of 1.0, which is 60 %, with the percentage theme, then
// 0.8 of 1.0 without a label.
QWidget* makeThemedProgressViewPreview() {
    QList<QWidget*> samples{
        new ThemedProgressView(ThemedProgressViewModel::indeterminate(QStringLiteral("Loading...")), ThemedProgressViewTheme::primary()),
        new ThemedProgressView(ThemedProgressViewModel::determinate(0.6, 1.0, QStringLiteral("Downloading")),
                               ThemedProgressViewTheme::withPercentage()),
        new ThemedProgressView(ThemedProgressViewModel::determinate(0.8, 1.0), ThemedProgressViewTheme::success())};
    // previewPage shows a sample at its preferred width, so a minimum of 320 is set to give the
    // bars a length at which their progress can be read.
    for (QWidget* sample : samples) {
        sample->setMinimumWidth(320);
    }
    return previewPage(QStringLiteral("themed-progress-view-preview"), 20, QObject::tr("Themed Progress Views"), samples);
}

QWidget* makeThemedGaugePreview() {
    using Variant = ThemedGaugeTheme::Variant;
    using Size = ThemedGaugeTheme::Size;
    using Style = ThemedGaugeTheme::Style;
    // The limits need not start at zero: 28 between -20 and 50 lies 48 of 70 along the range,
    // about 69 %. For the second and third gauge only the colour ranges are taken from the helper
    // model, while value and limits are passed separately. So 42 and 28 each stand twice in the
    // code and should be changed in both places.
    return previewPage(
        QStringLiteral("themed-gauge-preview"), 20, QObject::tr("Themed Gauges"),
        {new ThemedGauge(65, 0, 100, QObject::tr("CPU Usage"), {}, ThemedGaugeTheme::primary()),
         new ThemedGauge(42, 0, 100, std::nullopt, ThemedGaugeModel::withColorRanges(42).ranges,
                         {Variant::primary, Size::medium, Style::circular, true}),
         new ThemedGauge(28, -20, 50, QObject::tr("Temperature"), ThemedGaugeModel::temperature(28).ranges,
                         ThemedGaugeTheme::success())});
}

QWidget* makeThemedImagePreview() {
    // Makes a square frame and a tint, the two things in which the samples differ apart from the
    // symbol; the closing `true` is common to them.
    const auto sized = [](double side, ThemedImageTheme::TintStyle::Kind tint) {
        return ThemedImageTheme{{side, side}, ThemedImageTheme::TintStyle::of(tint), true};
    };
    using Tint = ThemedImageTheme::TintStyle::Kind;
    // The `_symbol` literals come in through the using-directive for Symbols::Literals near the
    // top, and fromLatin1 turns them into the QString that systemImage is given.
    return previewPage(
        QStringLiteral("themed-image-preview"), 16, QObject::tr("Themed Images"),
        {new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("star.fill"_symbol)), sized(44, Tint::primary)),
         new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("heart.fill"_symbol)), sized(64, Tint::primary)),
         new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("bookmark.fill"_symbol)), sized(24, Tint::secondary))});
}

QWidget* makeThemedAsyncImagePreview() {
    // The samples load from the photo service this process serves on
    // loopback: no preview reaches the network.
    const auto photo = [](const char* path) {
        // Only the url member of the temporary model is kept: the model serves to turn the address
        // string into the form ThemedAsyncImage takes.
        return ThemedAsyncImageModel::fromUrlString(previewPictureAddress(PreviewPictureKind::photo, QString::fromLatin1(path))).url;
    };
    return previewPage(QStringLiteral("themed-async-image-preview"), 16, QObject::tr("Themed Async Images"),
                       {new ThemedAsyncImage(photo("/200"), ThemedAsyncImageTheme::medium()),
                        new ThemedAsyncImage(photo("/300"), ThemedAsyncImageTheme::card())});
}

// The page is made first, without samples, because the view models need it as their parent; that
// ties their lifetime to the page. The pickers go into its layout afterwards, which is why this
// builder inserts them instead of passing a list to previewPage.
QWidget* makeThemedPhotosPickerPreview() {
    auto* page = previewPage(QStringLiteral("themed-photos-picker-preview"), 16, QObject::tr("Themed Photos Pickers"), {});
    // The cast holds because previewPage puts a QVBoxLayout on the page it returns. static_cast
    // does not check this, so another layout type there would make the calls below undefined.
    auto* column = static_cast<QVBoxLayout*>(page->layout());
    // The heading is item 0 and the stretch item 1, so count() is 2 and this is 1. Counting from
    // the end also gives the right place if the heading is empty and left out.
    const int stretch = column->count() - 1;
    const struct {
        ThemedPhotosPickerModel model;
        const ThemedPhotosPickerTheme& theme;
    } samples[] = {
        {ThemedPhotosPickerModel::single(QObject::tr("Select Photo")), ThemedPhotosPickerTheme::primary()},
        {ThemedPhotosPickerModel::multiple(std::nullopt, QObject::tr("Select Multiple")), ThemedPhotosPickerTheme::secondary()},
        {ThemedPhotosPickerModel::images(std::nullopt, QObject::tr("Images Only")), ThemedPhotosPickerTheme::tertiary()},
    };
    int at = stretch;
    for (const auto& sample : samples) {
        // Inserting at 1, 2 and 3 keeps the pickers in array order and moves the stretch down to
        // 4, still last. Appending with addWidget would put them below the stretch, at the bottom
        // of a tall page.
        column->insertWidget(at++, new ThemedPhotosPicker(new ThemedPhotosPickerViewModel(sample.model, page), sample.theme),
                             0, Qt::AlignHCenter);
    }
    return page;
}

QWidget* makeThemedNavigationStackPreview() {
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    for (int index = 1; index <= 3; ++index) {
        rows->addWidget(previewText(QObject::tr("Item %1").arg(index)));
        // Dividers go between rows only: after items 1 and 2, not after 3. The 3 here has to match
        // the loop's bound.
        if (index < 3) {
            rows->addWidget(new ThemedDivider(ThemedDividerModel::default_()));
        }
    }
    // Holds the rows at the top when the stack is taller than they are.
    rows->addStretch(1);
    auto* stack = new ThemedNavigationStack(QObject::tr("Navigation"), ThemedNavigationStackTheme::standard(), list);
    stack->setFixedSize(420, 260);
    return previewPage(QStringLiteral("themed-navigation-stack-preview"), 24, {}, {stack});
}

QWidget* makeThemedNavigationLinkPreview() {
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    // A function rather than a widget, so a link can make its destination when it needs one; a
    // call returns a new text without a parent.
    const auto destination = [] { return previewText(QObject::tr("Destination")); };
    rows->addWidget(new ThemedNavigationLink(QObject::tr("Simple Link"), ThemedNavigationLinkTheme::standard(), destination));
    rows->addWidget(new ThemedNavigationLink(QString::fromLatin1("star.fill"_symbol), QObject::tr("With Icon"),
                                             ThemedNavigationLinkTheme::standard(), destination));
    // The link with a subtitle is built from a view model. That takes `list` as its parent, so the
    // list deletes it and it lives as long as the rows do.
    rows->addWidget(new ThemedNavigationLink(
        new ThemedNavigationLinkViewModel(ThemedNavigationLinkModel::withSubtitle(QObject::tr("Title"), QObject::tr("Subtitle")), list),
        ThemedNavigationLinkTheme::standard(), destination));
    rows->addStretch(1);
    auto* stack = new ThemedNavigationStack(QObject::tr("Navigation Links"), ThemedNavigationStackTheme::standard(), list);
    stack->setFixedSize(420, 300);
    return previewPage(QStringLiteral("themed-navigation-link-preview"), 24, {}, {stack});
}

QWidget* makeThemedNavigationSplitViewPreview() {
    auto* sidebar = new QWidget;
    auto* rows = new QVBoxLayout(sidebar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int index = 1; index <= 10; ++index) {
        // The last argument is empty, so these rows are given no destination; they serve to fill
        // the sidebar.
        rows->addWidget(new ThemedNavigationLink(QObject::tr("Item %1").arg(index), ThemedNavigationLinkTheme::compact(), {}));
    }
    rows->addStretch(1);
    auto* detail = new QWidget;
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->addWidget(previewText(QObject::tr("Select an item"), FontRole::body, ColorRole::secondaryText), 0,
                            Qt::AlignCenter);
    auto* split = new ThemedNavigationSplitView(QObject::tr("Sidebar"), std::nullopt, ThemedNavigationSplitViewTheme::standard(),
                                                sidebar, detail);
    split->setFixedSize(640, 480);
    // 200 + 440 = 640, the full fixed width. The splitter also needs room for its handle and
    // shares out any difference in proportion, so the panes end up near these numbers and not
    // exactly on them.
    split->splitter()->setSizes({200, 440});
    return previewPage(QStringLiteral("themed-navigation-split-view-preview"), 24, {}, {split});
}

QWidget* makeThemedTabViewPreview() {
    auto* viewModel = new ThemedTabViewViewModel({ThemedTabViewModel::TabStyle::automatic, true, true});
    // The tab pages come from a function, so their widgets are made when it is called and not
    // here. An entry ties a title and a symbol name to its page, and the list order is Home,
    // Search, Profile.
    auto* tabs = new ThemedTabView(viewModel, ThemedTabViewTheme::standard(), [] {
        const auto content = [](const QString& text) {
            auto* page = new QWidget;
            auto* layout = new QVBoxLayout(page);
            layout->addWidget(previewText(text), 0, Qt::AlignCenter);
            return page;
        };
        return QList<ThemedTabPage>{
            {QObject::tr("Home"), QString::fromLatin1("house.fill"_symbol), content(QObject::tr("Home"))},
            {QObject::tr("Search"), QString::fromLatin1("magnifyingglass"_symbol), content(QObject::tr("Search"))},
            {QObject::tr("Profile"), QString::fromLatin1("person.fill"_symbol), content(QObject::tr("Profile"))}};
    });
    // The view model has to exist before the tab view that takes it, so it can be given its parent
    // only now. From here on the tab view deletes it.
    viewModel->setParent(tabs);
    tabs->setFixedSize(420, 320);
    return previewPage(QStringLiteral("themed-tab-view-preview"), 24, {}, {tabs});
}

QWidget* makeThemedTabSectionPreview() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    layout->setSpacing(12);
    // Home alone is selected, so the page shows both states of a section side by side.
    const struct {
        QString title;
        QString symbol;
        bool selected;
    } sections[] = {{QObject::tr("Home"), QString::fromLatin1("house.fill"_symbol), true},
                    {QObject::tr("Search"), QString::fromLatin1("magnifyingglass"_symbol), false},
                    {QObject::tr("Profile"), QString::fromLatin1("person.fill"_symbol), false}};
    for (const auto& section : sections) {
        auto* item = new ThemedTabSection(section.title, section.symbol, std::nullopt, section.selected,
                                          ThemedTabSectionTheme::standard(), {});
        // Equal widths whatever the titles: three times 100, two gaps of 12 and two margins of 16
        // make the row 356 wide.
        item->setFixedWidth(100);
        layout->addWidget(item);
    }
    return previewPage(QStringLiteral("themed-tab-section-preview"), 20, {}, {row});
}

// Filled on the first call and then reused. The titles are translated at that moment, so a
// translator installed later does not change them. An id here plus "-preview" is the object name
// of the page its builder returns, as with "themed-hstack" and "themed-hstack-preview"; a new
// entry should keep to that.
const ThemedPreviewList& themedLayoutPreviews() {
    static const ThemedPreviewList list = {
        {QStringLiteral("themed-hstack"), QObject::tr("Themed HStack"), makeThemedHStackPreview},
        {QStringLiteral("themed-vstack"), QObject::tr("Themed VStack"), makeThemedVStackPreview},
        {QStringLiteral("themed-zstack"), QObject::tr("Themed ZStack"), makeThemedZStackPreview},
        {QStringLiteral("themed-divider"), QObject::tr("Themed Divider"), makeThemedDividerPreview},
        {QStringLiteral("themed-spacer"), QObject::tr("Themed Spacer"), makeThemedSpacerPreview},
        {QStringLiteral("themed-geometry-reader"), QObject::tr("Themed Geometry Reader"), makeThemedGeometryReaderPreview},
        {QStringLiteral("themed-safe-area-inset"), QObject::tr("Themed Safe-Area Inset"), makeThemedSafeAreaInsetPreview},
        {QStringLiteral("themed-image"), QObject::tr("Themed Image"), makeThemedImagePreview},
        {QStringLiteral("themed-async-image"), QObject::tr("Themed Async Image"), makeThemedAsyncImagePreview},
        {QStringLiteral("themed-photos-picker"), QObject::tr("Themed Photos Picker"), makeThemedPhotosPickerPreview},
        {QStringLiteral("themed-navigation-stack"), QObject::tr("Themed Navigation Stack"), makeThemedNavigationStackPreview},
        {QStringLiteral("themed-navigation-link"), QObject::tr("Themed Navigation Link"), makeThemedNavigationLinkPreview},
        {QStringLiteral("themed-navigation-split-view"), QObject::tr("Themed Navigation Split View"),
         makeThemedNavigationSplitViewPreview},
        {QStringLiteral("themed-tab-view"), QObject::tr("Themed Tab View"), makeThemedTabViewPreview},
        {QStringLiteral("themed-tab-section"), QObject::tr("Themed Tab Section"), makeThemedTabSectionPreview},
        {QStringLiteral("themed-activity-indicator"), QObject::tr("Themed Activity Indicator"),
         makeThemedActivityIndicatorPreview},
        {QStringLiteral("themed-loading-spinner"), QObject::tr("Themed Loading Spinner"), makeThemedLoadingSpinnerPreview},
        {QStringLiteral("themed-progress-view"), QObject::tr("Themed Progress View"), makeThemedProgressViewPreview},
        {QStringLiteral("themed-gauge"), QObject::tr("Themed Gauge"), makeThemedGaugePreview},
    };
    return list;
}

// Lists further pages under a component's id from themedLayoutPreviews, a dot and the page's own
// name, as in "themed-gauge.sizes". Titles such as "Alignment Options" and "With Labels" occur
// under more than one component, so it is the id that tells entries apart. This list too is filled
// once, on the first call, with the titles translated then.
const ThemedPreviewList& themedLayoutPreviewPages() {
    // `build` is a plain function pointer, so it is stored here without being called. fromLatin1
    // reads one character per byte, so ids have to stay within Latin-1.
    const auto page = [](const char* id, QString title, QWidget* (*build)()) {
        return ThemedPreviewEntry{QString::fromLatin1(id), std::move(title), build};
    };
    static const ThemedPreviewList list = {
        page("themed-hstack.spacing-presets", QObject::tr("Spacing Presets"), makeThemedHStackSpacingPresetsPreview),
        page("themed-hstack.alignment-options", QObject::tr("Alignment Options"), makeThemedHStackAlignmentOptionsPreview),
        page("themed-hstack.complex-content", QObject::tr("Complex Content"), makeThemedHStackComplexContentPreview),
        page("themed-vstack.spacing-presets", QObject::tr("Spacing Presets"), makeThemedVStackSpacingPresetsPreview),
        page("themed-vstack.alignment-options", QObject::tr("Alignment Options"), makeThemedVStackAlignmentOptionsPreview),
        page("themed-vstack.complex-content", QObject::tr("Complex Content"), makeThemedVStackComplexContentPreview),
        page("themed-zstack.alignment-options", QObject::tr("Alignment Options"), makeThemedZStackAlignmentOptionsPreview),
        page("themed-zstack.layered-content", QObject::tr("Layered Content"), makeThemedZStackLayeredContentPreview),
        page("themed-zstack.badge-overlay", QObject::tr("Badge Overlay Example"), makeThemedZStackBadgeOverlayPreview),
        page("themed-divider.horizontal-thickness", QObject::tr("Horizontal Thickness"),
             makeThemedDividerHorizontalThicknessPreview),
        page("themed-divider.vertical-dividers", QObject::tr("Vertical Dividers"), makeThemedDividerVerticalDividersPreview),
        page("themed-divider.color-styles", QObject::tr("Color Styles"), makeThemedDividerColorStylesPreview),
        page("themed-divider.practical-examples", QObject::tr("Practical Examples"), makeThemedDividerPracticalExamplesPreview),
        page("themed-spacer.vertical-spacing", QObject::tr("Vertical Spacing"), makeThemedSpacerVerticalSpacingPreview),
        page("themed-spacer.horizontal-spacing", QObject::tr("Horizontal Spacing"), makeThemedSpacerHorizontalSpacingPreview),
        page("themed-spacer.toolbar-layout", QObject::tr("Toolbar Layout Example"), makeThemedSpacerToolbarLayoutPreview),
        page("themed-geometry-reader.responsive-layout", QObject::tr("Responsive Layout"),
             makeThemedGeometryReaderResponsiveLayoutPreview),
        page("themed-geometry-reader.safe-area", QObject::tr("Safe Area Information"), makeThemedGeometryReaderSafeAreaPreview),
        page("themed-geometry-reader.dynamic-grid", QObject::tr("Dynamic Grid"), makeThemedGeometryReaderDynamicGridPreview),
        page("themed-geometry-reader.proportional-circle", QObject::tr("Proportional Circle"),
             makeThemedGeometryReaderProportionalCirclePreview),
        page("themed-safe-area-inset.two-edges", QObject::tr("Insets on Two Edges"), makeThemedSafeAreaInsetTwoEdgesPreview),
        page("themed-safe-area-inset.list-toolbar", QObject::tr("List with Bottom Toolbar"),
             makeThemedSafeAreaInsetListToolbarPreview),
        page("themed-safe-area-inset.document-header", QObject::tr("Document with Top Header"),
             makeThemedSafeAreaInsetDocumentHeaderPreview),
        page("themed-safe-area-inset.custom-spacing", QObject::tr("Custom Spacing Examples"),
             makeThemedSafeAreaInsetCustomSpacingPreview),
        page("themed-safe-area-inset.alignments", QObject::tr("Alignment Examples"), makeThemedSafeAreaInsetAlignmentsPreview),
        page("themed-image.sizes", QObject::tr("Image Sizes"), makeThemedImageSizesPreview),
        page("themed-image.tint-colors", QObject::tr("Tint Colors"), makeThemedImageTintColorsPreview),
        page("themed-image.symbol-grid", QObject::tr("SF Symbols"), makeThemedImageSymbolGridPreview),
        page("themed-image.placeholders", QObject::tr("Placeholders"), makeThemedImagePlaceholdersPreview),
        page("themed-image.content-modes", QObject::tr("Content Modes"), makeThemedImageContentModesPreview),
        page("themed-async-image.sizes", QObject::tr("Image Sizes"), makeThemedAsyncImageSizesPreview),
        page("themed-async-image.loading-states", QObject::tr("Loading States"), makeThemedAsyncImageLoadingStatesPreview),
        page("themed-async-image.avatars", QObject::tr("Profile Avatars"), makeThemedAsyncImageAvatarsPreview),
        page("themed-async-image.grid", QObject::tr("Image Grid"), makeThemedAsyncImageGridPreview),
        page("themed-async-image.thumbnail-list", QObject::tr("Items with Thumbnails"), makeThemedAsyncImageThumbnailListPreview),
        page("themed-async-image.content-modes", QObject::tr("Content Modes"), makeThemedAsyncImageContentModesPreview),
        page("themed-photos-picker.variants", QObject::tr("Picker Variants"), makeThemedPhotosPickerVariantsPreview),
        page("themed-photos-picker.sizes", QObject::tr("Picker Sizes"), makeThemedPhotosPickerSizesPreview),
        page("themed-photos-picker.icon-styles", QObject::tr("Icon Styles"), makeThemedPhotosPickerIconStylesPreview),
        page("themed-photos-picker.common-uses", QObject::tr("Common Use Cases"), makeThemedPhotosPickerCommonUsesPreview),
        page("themed-photos-picker.selection-types", QObject::tr("Selection Types"), makeThemedPhotosPickerSelectionTypesPreview),
        page("themed-photos-picker.content-filters", QObject::tr("Content Filters"), makeThemedPhotosPickerContentFiltersPreview),
        page("themed-navigation-stack.styles", QObject::tr("Navigation Stack Styles"), makeThemedNavigationStackStylesPreview),
        page("themed-navigation-stack.title-display", QObject::tr("Title Display Modes"),
             makeThemedNavigationStackTitleDisplayPreview),
        page("themed-navigation-stack.interactive", QObject::tr("Interactive Navigation"),
             makeThemedNavigationStackInteractivePreview),
        page("themed-navigation-link.variants", QObject::tr("Link Variants"), makeThemedNavigationLinkVariantsPreview),
        page("themed-navigation-link.styles", QObject::tr("Link Styles"), makeThemedNavigationLinkStylesPreview),
        page("themed-navigation-link.features", QObject::tr("Link Features"), makeThemedNavigationLinkFeaturesPreview),
        page("themed-navigation-link.interactive", QObject::tr("Interactive Navigation Links"),
             makeThemedNavigationLinkInteractivePreview),
        page("themed-navigation-split-view.styles", QObject::tr("Split View Styles"),
             makeThemedNavigationSplitViewStylesPreview),
        page("themed-navigation-split-view.sidebar-widths", QObject::tr("Sidebar Widths"),
             makeThemedNavigationSplitViewSidebarWidthsPreview),
        page("themed-navigation-split-view.interactive", QObject::tr("Interactive Split View"),
             makeThemedNavigationSplitViewInteractivePreview),
        page("themed-tab-view.standard-appearance", QObject::tr("Standard Appearance"),
             makeThemedTabViewStandardAppearancePreview),
        page("themed-tab-view.page-style", QObject::tr("Page Style"), makeThemedTabViewPageStylePreview),
        page("themed-tab-view.page-style-without-indicators", QObject::tr("Page Style without Indicators"),
             makeThemedTabViewPageStyleWithoutIndicatorsPreview),
        page("themed-tab-view.interactive", QObject::tr("Interactive Tab View"), makeThemedTabViewInteractivePreview),
        page("themed-tab-section.styles", QObject::tr("Tab Section Styles"), makeThemedTabSectionStylesPreview),
        page("themed-tab-section.layouts", QObject::tr("Tab Section Layouts"), makeThemedTabSectionLayoutsPreview),
        page("themed-tab-section.badges", QObject::tr("Tab Sections with Badges"), makeThemedTabSectionBadgesPreview),
        page("themed-tab-section.interactive", QObject::tr("Interactive Tab Sections"), makeThemedTabSectionInteractivePreview),
        page("themed-activity-indicator.variants", QObject::tr("Activity Indicator Variants"),
             makeThemedActivityIndicatorVariantsPreview),
        page("themed-activity-indicator.sizes", QObject::tr("Activity Indicator Sizes"), makeThemedActivityIndicatorSizesPreview),
        page("themed-activity-indicator.label-positions", QObject::tr("Label Positions"),
             makeThemedActivityIndicatorLabelPositionsPreview),
        page("themed-activity-indicator.labels", QObject::tr("With Labels"), makeThemedActivityIndicatorLabelsPreview),
        page("themed-gauge.variants", QObject::tr("Gauge Variants"), makeThemedGaugeVariantsPreview),
        page("themed-gauge.sizes", QObject::tr("Gauge Sizes"), makeThemedGaugeSizesPreview),
        page("themed-gauge.styles", QObject::tr("Gauge Styles"), makeThemedGaugeStylesPreview),
        page("themed-gauge.color-ranges", QObject::tr("With Color Ranges"), makeThemedGaugeColorRangesPreview),
        page("themed-loading-spinner.variants", QObject::tr("Loading Spinner Variants"), makeThemedLoadingSpinnerVariantsPreview),
        page("themed-loading-spinner.sizes", QObject::tr("Loading Spinner Sizes"), makeThemedLoadingSpinnerSizesPreview),
        page("themed-loading-spinner.styles", QObject::tr("Loading Spinner Styles"), makeThemedLoadingSpinnerStylesPreview),
        page("themed-loading-spinner.special-effects", QObject::tr("Special Effects"),
             makeThemedLoadingSpinnerSpecialEffectsPreview),
        page("themed-loading-spinner.labels", QObject::tr("With Labels"), makeThemedLoadingSpinnerLabelsPreview),
        page("themed-progress-view.variants", QObject::tr("Progress View Variants"), makeThemedProgressViewVariantsPreview),
        page("themed-progress-view.sizes", QObject::tr("Progress View Sizes"), makeThemedProgressViewSizesPreview),
        page("themed-progress-view.styles", QObject::tr("Progress View Styles"), makeThemedProgressViewStylesPreview),
        page("themed-progress-view.percentages", QObject::tr("With Percentage"), makeThemedProgressViewPercentagesPreview),
    };
    return list;
}

} // namespace PeloxComponents::Kit
