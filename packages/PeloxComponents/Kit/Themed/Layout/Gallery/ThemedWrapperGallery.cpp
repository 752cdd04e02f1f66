/*
 * Builds a tabbed gallery that shows the themed wrapper widgets on four scrolling pages: layout,
 * indicators, media and navigation. The gallery asks for one page per section; the section picks a
 * fill function, and a shared page builder creates the scroll area and its column, runs that
 * function on the column and closes it with a stretch. The fill functions put their samples
 * together from common helpers for headings, captions, tiles and rows. Widgets mostly start
 * without a parent and gain an owner when a layout or container takes them, while view models are
 * given a parent by hand. Nothing is kept between calls, so each call builds a fresh widget tree.
 */
#include "PeloxComponents/Kit/Themed/Layout/Gallery/ThemedWrapperGallery.h"

#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedGeometryReader.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedSafeAreaInset.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedStacks.h"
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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// Headings and captions name a font role and a colour role instead of a fixed font or colour,
// which leaves the actual look to the theme.
QWidget* wrapperHeading(const QString& text) { return new ThemedText(text, FontRole::headline, ColorRole::primaryText); }
QWidget* wrapperCaption(const QString& text) { return new ThemedText(text, FontRole::caption, ColorRole::secondaryText); }

// A small filled tile with a word on it, the sample child of the stacks.
QWidget* wrapperTile(const QString& text, ColorRole fill = ColorRole::tertiaryBackground) {
    auto* tile = new ThemedSurface(fill);
    tile->setCornerSize(0);
    auto* layout = new QHBoxLayout(tile);
    // The tile has no size of its own: it is the text plus 20 in width and 12 in height, so a
    // longer word makes a wider tile.
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(new ThemedText(text, FontRole::footnote, ColorRole::primaryText));
    return tile;
}

// A scroll area whose preferred size is that of the page inside it. Qt's own hint is capped at a
// multiple of the font height, which would make a tall page ask for less room than its content
// needs.
class WrapperScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Until a page has been set there is no widget to ask, so the hint falls back to the base
    // class.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Builds the frame shared by the gallery pages and lets the given function add the content. The
// function runs once, before this one returns, so it may take the column by pointer without any
// concern for its lifetime.
QWidget* wrapperPage(QWidget* parent, const std::function<void(QVBoxLayout*)>& fill) {
    auto* scroll = new WrapperScroll(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the viewport. Without it the page would stay at its preferred size
    // and leave a bare area around it in a larger window.
    scroll->setWidgetResizable(true);
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    // The column is installed on the page from the start, so widgets added by the fill function
    // become children of the page at once, and objects parented to the column go away together
    // with it.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(12);
    fill(column);
    // Added after the content, the stretch takes the spare height and keeps the samples together
    // at the top of a tall window.
    column->addStretch(1);
    // The page is handed over only when its layout is complete. A layout installed after this call
    // could leave the page invisible.
    scroll->setWidget(page);
    return scroll;
}

// A captioned sample: the caption above the view.
QWidget* captioned(const QString& caption, QWidget* view) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(wrapperCaption(caption));
    // The left alignment keeps the view at its preferred or fixed width. Without it the view would
    // be stretched to the width of the box, which a long caption can make wider than the sample.
    column->addWidget(view, 0, Qt::AlignLeft);
    return box;
}

QHBoxLayout* sampleRow(QVBoxLayout* column) {
    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    // The empty row joins the column before anything is put into it, so widgets added later get
    // their parent straight away. Callers close the row with a stretch, which keeps the samples at
    // the left instead of spreading them over the page.
    column->addLayout(row);
    return row;
}

// Returns a function that makes the tiles, not the tiles themselves. The words are captured by
// value, so the function still works after the caller's list is gone, and each call creates new
// tiles, so no widget is ever handed out twice.
ThemedStackContent wrapperTiles(const QStringList& words) {
    return [words] {
        QList<QWidget*> tiles;
        for (const QString& word : words) {
            tiles.append(wrapperTile(word));
        }
        return tiles;
    };
}

// Fills the layout page in three parts: stacks, then dividers and spacers, then the safe-area
// inset and the geometry reader.
void fillLayoutPage(QVBoxLayout* column) {
    const QStringList words{QObject::tr("One"), QObject::tr("Two"), QObject::tr("Three")};
    column->addWidget(wrapperHeading(QObject::tr("Stacks")));
    QHBoxLayout* rows = sampleRow(column);
    // The three rows show the same words, so the spacing between the tiles is what sets them
    // apart.
    rows->addWidget(captioned(QObject::tr("Row, compact"), ThemedHStack::compact(VerticalAlignment::center, wrapperTiles(words))));
    rows->addWidget(captioned(QObject::tr("Row, comfortable"), new ThemedHStack(ThemedHStackModel::default_(), wrapperTiles(words))));
    rows->addWidget(captioned(QObject::tr("Row, spacious"), ThemedHStack::spacious(VerticalAlignment::center, wrapperTiles(words))));
    rows->addStretch(1);
    QHBoxLayout* columns = sampleRow(column);
    // The two texts differ in length because alignment shows only between children of unequal
    // width. With equal tiles the leading and the trailing column would look the same.
    columns->addWidget(captioned(QObject::tr("Column, leading"),
                                 ThemedVStack::compact(HorizontalAlignment::leading, wrapperTiles({QObject::tr("Short"), QObject::tr("A longer line")}))));
    columns->addWidget(captioned(QObject::tr("Column, trailing"),
                                 new ThemedVStack(ThemedVStackModel{HorizontalAlignment::trailing, StackSpacing::comfortable()},
                                                  wrapperTiles({QObject::tr("Short"), QObject::tr("A longer line")}))));
    // The fixed surface of 160 by 90 gives the stack its extent, and the smaller tile shows which
    // corner the alignment picks. Both widgets are created inside the function, so the stack
    // receives them fresh.
    auto* layered = new ThemedZStack(ThemedZStackModel::of(Alignment::bottomTrailing), [] {
        auto* back = new ThemedSurface(ColorRole::secondaryBackground);
        back->setCornerSize(1);
        back->setFixedSize(160, 90);
        return QList<QWidget*>{back, wrapperTile(QObject::tr("Layer"), ColorRole::tertiaryBackground)};
    });
    columns->addWidget(captioned(QObject::tr("Depth stack, bottom trailing"), layered));
    columns->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Dividers and spacers")));
    auto* dividers = new QWidget;
    auto* dividerColumn = new QVBoxLayout(dividers);
    dividerColumn->setContentsMargins(0, 0, 0, 0);
    dividerColumn->setSpacing(10);
    using T = ThemedDividerModel::Thickness;
    using C = ThemedDividerModel::ColorStyle;
    // Each entry pairs a caption with its model, and the loop below turns it into two widgets in
    // the column. The last model is spelled out as orientation, thickness and colour style.
    const std::pair<QString, ThemedDividerModel> lines[] = {
        {QObject::tr("Thin separator"), ThemedDividerModel::thin()},
        {QObject::tr("Medium separator"), ThemedDividerModel::medium()},
        {QObject::tr("Thick separator"), ThemedDividerModel::thick()},
        {QObject::tr("Accent"), ThemedDividerModel::accent()},
        {QObject::tr("Secondary, medium"),
         {ThemedDividerModel::Orientation::horizontal, T::of(T::Kind::medium), C::of(C::Kind::secondary)}},
    };
    for (const auto& [caption, model] : lines) {
        dividerColumn->addWidget(wrapperCaption(caption));
        dividerColumn->addWidget(new ThemedDivider(model));
    }
    // The lines take their length from this width, so the five samples are equally long.
    dividers->setFixedWidth(360);
    auto* verticals = new QWidget;
    auto* verticalRow = new QHBoxLayout(verticals);
    verticalRow->setContentsMargins(0, 0, 0, 0);
    verticalRow->addWidget(wrapperTile(QObject::tr("Left")));
    // No height is set on the upright dividers, so the row's layout decides how long they are next
    // to the tiles.
    verticalRow->addWidget(new ThemedDivider(ThemedDividerModel::vertical()));
    verticalRow->addWidget(wrapperTile(QObject::tr("Middle")));
    verticalRow->addWidget(new ThemedDivider(ThemedDividerModel{ThemedDividerModel::Orientation::vertical,
                                                                T::of(T::Kind::thick), C::of(C::Kind::accent)}));
    verticalRow->addWidget(wrapperTile(QObject::tr("Right")));
    auto* spacers = new QWidget;
    auto* spacerRow = new QHBoxLayout(spacers);
    spacerRow->setContentsMargins(0, 0, 0, 0);
    spacerRow->setSpacing(0);
    spacerRow->addWidget(wrapperTile(QObject::tr("Start")));
    spacerRow->addWidget(new ThemedSpacer(ThemedSpacerModel::SpacingValue::of(ThemedSpacerModel::SpacingValue::Kind::spacious)));
    spacerRow->addWidget(wrapperTile(QObject::tr("End")));
    // The fixed width creates the slack that the spacer fills. If the two tiles took 50 each, 200
    // of the 300 would be left between them, since the row has neither margins nor spacing.
    spacers->setFixedWidth(300);
    QHBoxLayout* lineRow = sampleRow(column);
    lineRow->addWidget(dividers);
    // This column is filled before it belongs to anything, so its widgets get their parent only
    // when it is added to the row below. Leaving that step out would leave them without an owner.
    auto* right = new QVBoxLayout;
    right->addWidget(captioned(QObject::tr("Vertical dividers in a row"), verticals));
    right->addWidget(captioned(QObject::tr("A flexible spacer with a spacious minimum"), spacers));
    lineRow->addLayout(right);
    lineRow->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Safe-area inset and geometry reader")));
    QHBoxLayout* insetRow = sampleRow(column);
    // Makes a new surface on each call, because the two inset samples below each need content of
    // their own.
    auto makeContent = [](const QString& text) {
        auto* content = new ThemedSurface(ColorRole::secondaryBackground);
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(new ThemedText(text, FontRole::body, ColorRole::primaryText), 0, Qt::AlignCenter);
        return content;
    };
    auto* bottom = themedBottomBar(makeContent(QObject::tr("Content")), wrapperTile(QObject::tr("Bottom bar")));
    // The fixed size gives the content visible room beside the bar. At its natural size the sample
    // would shrink to little more than its texts.
    bottom->setFixedSize(240, 130);
    insetRow->addWidget(captioned(QObject::tr("Bottom bar"), bottom));
    auto* side = themedSafeAreaInset(makeContent(QObject::tr("Content")), Edge::leading, Alignment::topLeading,
                                     StackSpacing::compact(), ThemedSafeAreaInsetTheme::default_(),
                                     wrapperTile(QObject::tr("Side")));
    side->setFixedSize(240, 130);
    insetRow->addWidget(captioned(QObject::tr("Leading edge, top"), side));
    // The function receives the measured geometry and returns the widget to show for it, here a
    // text that names the size it was offered. The theme is passed in as well but is not needed
    // for this sample.
    auto* reader = new ThemedGeometryReader([](const ThemedGeometry& geometry, const ResolvedTheme&) -> QWidget* {
        return new ThemedText(QObject::tr("%1 × %2 points offered")
                                  .arg(QLocale().toString(geometry.usableWidth(), 'f', 0),
                                       QLocale().toString(geometry.usableHeight(), 'f', 0)),
                              FontRole::body, ColorRole::primaryText);
    });
    reader->setFixedSize(240, 60);
    insetRow->addWidget(captioned(QObject::tr("Geometry reader"), reader));
    insetRow->addStretch(1);
}

// Fills the indicators page from the simplest widget to the richest: activity indicators, loading
// spinners, then linear and circular progress views.
void fillIndicatorsPage(QVBoxLayout* column) {
    column->addWidget(wrapperHeading(QObject::tr("Activity indicators")));
    QHBoxLayout* activity = sampleRow(column);
    using Position = ThemedActivityIndicatorModel::LabelPosition;
    activity->addWidget(captioned(QObject::tr("Primary"), new ThemedActivityIndicator(ThemedActivityIndicatorModel::default_(),
                                                                                     ThemedActivityIndicatorTheme::primary())));
    // Position and caption name opposite sides: leading is shown as a label after the indicator,
    // and bottom in the next sample as a label above it. Keep this in mind when adding a sample,
    // or its caption will contradict the picture.
    activity->addWidget(captioned(QObject::tr("Label after"), new ThemedActivityIndicator(
                                                                  {QObject::tr("Loading…"), true, Position::leading},
                                                                  ThemedActivityIndicatorTheme::secondary())));
    activity->addWidget(captioned(QObject::tr("Label above"), new ThemedActivityIndicator(
                                                                  {QObject::tr("Syncing"), true, Position::bottom},
                                                                  ThemedActivityIndicatorTheme::subtleSmall())));
    activity->addWidget(captioned(QObject::tr("Large"), new ThemedActivityIndicator(
                                                            {QObject::tr("Processing…"), true, Position::top},
                                                            ThemedActivityIndicatorTheme::large())));
    activity->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Loading spinners")));
    QHBoxLayout* spinners = sampleRow(column);
    // Four figures come from ready-made themes. The last two are spelled out in the order variant,
    // size, style. The model is the default one for all six, so only the theme changes the look.
    const std::pair<QString, ThemedLoadingSpinnerTheme> figures[] = {
        {QObject::tr("Dots"), ThemedLoadingSpinnerTheme::dots()},
        {QObject::tr("Circle"), ThemedLoadingSpinnerTheme::circle()},
        {QObject::tr("Bars"), ThemedLoadingSpinnerTheme::bars()},
        {QObject::tr("Rainbow dots"), ThemedLoadingSpinnerTheme::rainbowDots()},
        {QObject::tr("Gradient bars"), {ThemedLoadingSpinnerTheme::Variant::gradient, ThemedLoadingSpinnerTheme::Size::medium,
                                        ThemedLoadingSpinnerTheme::Style::bars}},
        {QObject::tr("Secondary, small"), {ThemedLoadingSpinnerTheme::Variant::secondary, ThemedLoadingSpinnerTheme::Size::small,
                                           ThemedLoadingSpinnerTheme::Style::dots}},
    };
    for (const auto& [caption, theme] : figures) {
        spinners->addWidget(captioned(caption, new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::default_(), theme)));
    }
    spinners->addStretch(1);
    // The bigger and captioned spinners get a row of their own, which lets the row above stay as
    // low as its smaller figures.
    QHBoxLayout* captionedSpinners = sampleRow(column);
    captionedSpinners->addWidget(captioned(QObject::tr("With a caption"),
                                           new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::withLabel(QObject::tr("Loading quotes")),
                                                                    ThemedLoadingSpinnerTheme::large())));
    captionedSpinners->addWidget(captioned(QObject::tr("Extra large circle"),
                                           new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::default_(),
                                                                    {ThemedLoadingSpinnerTheme::Variant::accent,
                                                                     ThemedLoadingSpinnerTheme::Size::extraLarge,
                                                                     ThemedLoadingSpinnerTheme::Style::circle})));
    captionedSpinners->addWidget(captioned(QObject::tr("Large bars"), new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::fast(),
                                                                                               ThemedLoadingSpinnerTheme::largeBars())));
    captionedSpinners->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Progress views")));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(14);
    // Each pair joins a model with a theme. The determinate models take a value, a total and a
    // label, so 0.42 of 1 stands for 42 percent. The last entry has the value 3 and the total 0,
    // the case in which no fraction can be worked out by division.
    const std::pair<ThemedProgressViewModel, ThemedProgressViewTheme> bars[] = {
        {ThemedProgressViewModel::determinate(0.42, 1, QObject::tr("Downloading history")), ThemedProgressViewTheme::withPercentage()},
        {ThemedProgressViewModel::determinate(0.8, 1, QObject::tr("Checks passed")), ThemedProgressViewTheme::successWithPercentage()},
        {ThemedProgressViewModel::determinate(0.6, 1, QObject::tr("Margin used")), ThemedProgressViewTheme::warning()},
        {ThemedProgressViewModel::determinate(0.95, 1, QObject::tr("Quota")), ThemedProgressViewTheme::error()},
        {ThemedProgressViewModel::indeterminate(QObject::tr("Waiting for the feed")), ThemedProgressViewTheme::default_()},
        {ThemedProgressViewModel::determinate(3, 0, QObject::tr("No total yet")), ThemedProgressViewTheme::withPercentage()},
    };
    int index = 0;
    for (const auto& [model, theme] : bars) {
        auto* view = new ThemedProgressView(model, theme);
        // An equal minimum keeps the two columns of the grid from shrinking to their labels.
        // Together with the horizontal gap of 28 the grid needs at least 588 in width.
        view->setMinimumWidth(280);
        // Fills two columns row by row: index 3 goes to row 1, column 1, and index 4 to row 2,
        // column 0. The six entries make three rows.
        grid->addWidget(view, index / 2, index % 2);
        ++index;
    }
    column->addLayout(grid);
    QHBoxLayout* rings = sampleRow(column);
    // Here the progress is given directly as a fraction, so 0.7 has to agree with the 70% written
    // in the caption.
    rings->addWidget(captioned(QObject::tr("Circular, 70%"), new ThemedProgressView(ThemedProgressViewModel::progress(0.7),
                                                                                    ThemedProgressViewTheme::circular())));
    rings->addWidget(captioned(QObject::tr("Circular, indeterminate"),
                               new ThemedProgressView(ThemedProgressViewModel::indeterminate(), ThemedProgressViewTheme::largeCircular())));
    rings->addStretch(1);
}

// Fills the media page with symbols and pictures, remote images that have no address, and photo
// pickers in their different themes.
void fillMediaPage(QVBoxLayout* column) {
    column->addWidget(wrapperHeading(QObject::tr("Images")));
    QHBoxLayout* symbols = sampleRow(column);
    symbols->addWidget(captioned(QObject::tr("Symbol"), new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("star.fill"_symbol)),
                                                                        ThemedImageTheme::medium())));
    symbols->addWidget(captioned(QObject::tr("Primary tint"), new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("bell"_symbol)),
                                                                              ThemedImageTheme::primaryLarge())));
    symbols->addWidget(captioned(QObject::tr("Secondary tint"), new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("gear"_symbol)),
                                                                                ThemedImageTheme::secondaryMedium())));
    symbols->addWidget(captioned(QObject::tr("Placeholder"), new ThemedImage(ThemedImageModel::placeholder(),
                                                                             ThemedImageTheme::primaryLarge())));
    // The same picture is used here and in the next sample, so the difference between them comes
    // from the content mode and the theme, not from the image.
    auto* fit = new ThemedImage(ThemedImageModel::assetImage(themedSampleImagePath(), QObject::tr("Hills at noon")),
                                {{160.0, 100.0}, {}, false});
    symbols->addWidget(captioned(QObject::tr("Image, fit"), fit));
    ThemedImageModel filled = ThemedImageModel::assetImage(themedSampleImagePath(), QObject::tr("Hills at noon"));
    // The mode is a plain field of the model and is set before the image is built from it.
    filled.contentMode = ThemedImageModel::ContentMode::fill;
    symbols->addWidget(captioned(QObject::tr("Image, fill"), new ThemedImage(filled, ThemedImageTheme::extraLarge())));
    symbols->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Remote images without an address")));
    QHBoxLayout* remote = sampleRow(column);
    const std::pair<QString, ThemedAsyncImageTheme> remotes[] = {
        {QObject::tr("Medium"), ThemedAsyncImageTheme::medium()},
        {QObject::tr("Card"), ThemedAsyncImageTheme::card()},
        {QObject::tr("Avatar"), ThemedAsyncImageTheme::avatarSmall()},
        {QObject::tr("List thumbnail"), ThemedAsyncImageTheme::listThumbnail()},
    };
    for (const auto& [caption, theme] : remotes) {
        // An empty optional in place of the address means there is nothing to fetch. The samples
        // show how each theme looks in that state, and the page does not depend on the network.
        remote->addWidget(captioned(caption, new ThemedAsyncImage(std::optional<QUrl>(), theme)));
    }
    remote->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Photos pickers")));
    QHBoxLayout* pickers = sampleRow(column);
    const std::pair<QString, ThemedPhotosPickerTheme> labels[] = {
        {QObject::tr("Choose Photo"), ThemedPhotosPickerTheme::primary()},
        {QObject::tr("Add Photos"), ThemedPhotosPickerTheme::secondary()},
        {QObject::tr("Library"), ThemedPhotosPickerTheme::tertiary()},
        {QObject::tr("Attach"), ThemedPhotosPickerTheme::attachment()},
        {QObject::tr("Profile Photo"), ThemedPhotosPickerTheme::profilePhoto()},
    };
    for (const auto& [label, theme] : labels) {
        // The view model gets the column as its parent, so it lives as long as the page's layout
        // does. The pickers have no caption above them because their label is already part of the
        // sample.
        pickers->addWidget(new ThemedPhotosPicker(ThemedPhotosPickerViewModel::multiple(5, label, column), theme));
    }
    pickers->addStretch(1);
    // This picker goes straight into the column without an alignment, so it may use the full width
    // of the page, unlike the ones in the row above.
    column->addWidget(new ThemedPhotosPicker(ThemedPhotosPickerViewModel::images(10, QObject::tr("Choose Images for the Report"), column),
                                             ThemedPhotosPickerTheme::gallery()));
}

// Makes a simple page with a centred text, used as the target of links, as tab content and as the
// detail side of the split view. Each call returns a new page without a parent; the container that
// receives it has to take it over.
QWidget* navigationDetail(const QString& text) {
    auto* page = new ThemedSurface(ColorRole::secondaryBackground);
    page->setCornerSize(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new ThemedText(text, FontRole::body, ColorRole::primaryText), 0, Qt::AlignCenter);
    return page;
}

// Fills the navigation page: a stack with links beside a tab view, then single tab items, then a
// split view.
void fillNavigationPage(QVBoxLayout* column) {
    column->addWidget(wrapperHeading(QObject::tr("Navigation stack with links, and a tab view")));
    auto* list = new QWidget;
    auto* links = new QVBoxLayout(list);
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(6);
    // The link gets a function that builds its target page instead of the page itself, so the page
    // need not exist before the function is called. The view model is parented to the list that
    // also holds the link, so the two are released with the same widget.
    links->addWidget(new ThemedNavigationLink(new ThemedNavigationLinkViewModel(ThemedNavigationLinkModel::withIconAndSubtitle(
                                                  QString::fromLatin1("person"_symbol), QObject::tr("Account"), QObject::tr("Balances and positions")), list),
                                              ThemedNavigationLinkTheme::standard(),
                                              [] { return navigationDetail(QObject::tr("Account details")); }));
    links->addWidget(new ThemedNavigationLink(new ThemedNavigationLinkViewModel(ThemedNavigationLinkModel{
                                                  QObject::tr("Alerts"), std::nullopt, QString::fromLatin1("bell"_symbol), true, QObject::tr("3")}, list),
                                              ThemedNavigationLinkTheme::prominent(),
                                              [] { return navigationDetail(QObject::tr("Alert settings")); }));
    // Symbol and title can also be passed directly, as here, or the title alone, as in the last
    // link. In those forms no view model has to be created and given a parent by the caller.
    links->addWidget(new ThemedNavigationLink(QString::fromLatin1("gear"_symbol), QObject::tr("General"),
                                              ThemedNavigationLinkTheme::subtle(),
                                              [] { return navigationDetail(QObject::tr("General settings")); }));
    links->addWidget(new ThemedNavigationLink(new ThemedNavigationLinkViewModel(ThemedNavigationLinkModel::withIconAndSubtitle(
                                                  QString::fromLatin1("folder"_symbol), QObject::tr("Exports"), QObject::tr("On a card")), list),
                                              ThemedNavigationLinkTheme::card(),
                                              [] { return navigationDetail(QObject::tr("Exports")); }));
    links->addWidget(new ThemedNavigationLink(QObject::tr("Compact row without a symbol"), ThemedNavigationLinkTheme::compact(),
                                              [] { return navigationDetail(QObject::tr("Compact")); }));
    links->addStretch(1);
    // The finished list becomes the stack's starting content, with the links already inside it.
    auto* stack = new ThemedNavigationStack(QObject::tr("Settings"), ThemedNavigationStackTheme::standard(), list);
    stack->setFixedSize(520, 340);
    // The pages are created within the function, so the tab view receives widgets that nobody else
    // holds and that no earlier call has handed out.
    auto* tabs = new ThemedTabView(ThemedTabViewTheme::standard(), [] {
        return QList<ThemedTabPage>{{QObject::tr("Home"), QString::fromLatin1("house"_symbol), navigationDetail(QObject::tr("Home page"))},
                                    {QObject::tr("Search"), QString::fromLatin1("magnifyingglass"_symbol), navigationDetail(QObject::tr("Search page"))},
                                    {QObject::tr("Profile"), QString::fromLatin1("person"_symbol), navigationDetail(QObject::tr("Profile page"))}};
    });
    tabs->setFixedSize(380, 300);
    QHBoxLayout* top = sampleRow(column);
    // The stack is 340 high, and the tab view is 300 plus its caption. The top alignment keeps
    // both at the upper edge, since a fixed-height widget would otherwise be centred in the taller
    // row.
    top->addWidget(stack, 0, Qt::AlignTop);
    top->addWidget(captioned(QObject::tr("Tab view"), tabs), 0, Qt::AlignTop);
    top->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Tab items")));
    QHBoxLayout* items = sampleRow(column);
    // Replaces the spacing of 24 that the helper sets, bringing the narrow items closer together.
    items->setSpacing(10);
    using Style = ThemedTabSectionTheme::Style;
    using Layout = ThemedTabSectionTheme::Layout;
    const QString house = QString::fromLatin1("house"_symbol);
    const QString envelope = QString::fromLatin1("envelope"_symbol);
    // The entries below are filled by position, so they have to follow the order of these fields.
    // The badge is optional: an entry without one passes nullopt, not an empty text.
    const struct {
        QString title;
        QString icon;
        std::optional<QString> badge;
        bool selected;
        ThemedTabSectionTheme theme;
    } samples[] = {
        {QObject::tr("Home"), house, std::nullopt, true, {Style::standard, Layout::comfortable}},
        {QObject::tr("Inbox"), envelope, QObject::tr("12"), false, {Style::standard, Layout::comfortable}},
        {QObject::tr("Home"), house, std::nullopt, true, {Style::prominent, Layout::comfortable}},
        {QObject::tr("Home"), house, std::nullopt, true, {Style::minimal, Layout::comfortable}},
        {QObject::tr("Home"), house, std::nullopt, true, {Style::pill, Layout::spacious}},
        {QObject::tr("Inbox"), envelope, std::nullopt, false, {Style::pill, Layout::compact}},
    };
    for (const auto& sample : samples) {
        auto* item = new ThemedTabSection(sample.title, sample.icon, sample.badge, sample.selected, sample.theme, {});
        // One width for every item makes the styles comparable, whatever the length of title or
        // badge.
        item->setFixedWidth(96);
        items->addWidget(item);
    }
    // The disabled state comes from the model, so this item is built through a view model. The
    // column is its parent and keeps it alive for as long as the page's layout exists.
    auto* disabled = new ThemedTabSection(
        new ThemedTabSectionViewModel(ThemedTabSectionModel::disabled(QObject::tr("Locked"), QString::fromLatin1("lock"_symbol)), {}, column),
        ThemedTabSectionTheme::standard());
    disabled->setFixedWidth(96);
    items->addWidget(disabled);
    items->addStretch(1);

    column->addWidget(wrapperHeading(QObject::tr("Split view")));
    QHBoxLayout* containers = sampleRow(column);
    auto* sidebar = new QWidget;
    auto* sidebarColumn = new QVBoxLayout(sidebar);
    sidebarColumn->setContentsMargins(0, 0, 0, 0);
    for (const QString& name : {QObject::tr("Watchlist"), QObject::tr("Positions"), QObject::tr("History")}) {
        // An empty value stands where the links above pass a function, so these sidebar entries
        // have no target page of their own.
        sidebarColumn->addWidget(new ThemedNavigationLink(name, ThemedNavigationLinkTheme::compact(), {}));
    }
    sidebarColumn->addStretch(1);
    auto* split = new ThemedNavigationSplitView(QObject::tr("Library"), QObject::tr("Detail"),
                                                ThemedNavigationSplitViewTheme::emphasized(), sidebar,
                                                navigationDetail(QObject::tr("Pick an item in the sidebar")));
    split->setFixedSize(620, 220);
    // The splitter treats these numbers as weights when their sum differs from the width it has.
    // They add up to 520, so if it had the full 620 the panes would get about 215 and 405, less
    // the handle.
    split->splitter()->setSizes({180, 340});
    containers->addWidget(split);
    containers->addStretch(1);
}

} // namespace

// The path starts with a colon, so Qt looks it up among the compiled-in resources and not on disk.
// The picture has to be registered under exactly this name for the two samples on the media page
// to load it.
QString themedSampleImagePath() { return QStringLiteral(":/PeloxThemed/themed-sample-landscape.png"); }

// The switch has no default branch, so a compiler can warn when a new section is not handled.
// Navigation leaves the switch and uses the final return, which also gives every other value a
// title.
QString themedWrapperSectionTitle(ThemedWrapperSection section) {
    switch (section) {
    case ThemedWrapperSection::layout:
        return QObject::tr("Layout");
    case ThemedWrapperSection::indicators:
        return QObject::tr("Indicators");
    case ThemedWrapperSection::media:
        return QObject::tr("Media");
    case ThemedWrapperSection::navigation:
        break;
    }
    return QObject::tr("Navigation");
}

// Follows the same pattern as the title function: navigation, and any value outside the listed
// ones, ends at the last return. Title and page therefore agree for every input. The parent goes
// to the scroll area, which in turn owns the page.
QWidget* makeThemedWrapperSection(ThemedWrapperSection section, QWidget* parent) {
    switch (section) {
    case ThemedWrapperSection::layout:
        return wrapperPage(parent, fillLayoutPage);
    case ThemedWrapperSection::indicators:
        return wrapperPage(parent, fillIndicatorsPage);
    case ThemedWrapperSection::media:
        return wrapperPage(parent, fillMediaPage);
    case ThemedWrapperSection::navigation:
        break;
    }
    return wrapperPage(parent, fillNavigationPage);
}

// With a null parent the tab widget stands alone and the caller has to own it. All four pages are
// built here at once, not when their tab is first opened.
QWidget* makeThemedWrapperGallery(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("themed.wrapperGallery"));
    tabs->setDocumentMode(true);
    // The order of this list is the order of the tabs. A new section has to be added here as well
    // as in the two functions above, or it will not appear.
    for (const ThemedWrapperSection section : {ThemedWrapperSection::layout, ThemedWrapperSection::indicators,
                                               ThemedWrapperSection::media, ThemedWrapperSection::navigation}) {
        tabs->addTab(makeThemedWrapperSection(section, tabs), themedWrapperSectionTitle(section));
    }
    // Only the minimum is set, so the window may grow. Pages larger than the space they get are
    // reached through their own scroll bars.
    tabs->setMinimumSize(1000, 680);
    return tabs;
}

} // namespace PeloxComponents::Kit
