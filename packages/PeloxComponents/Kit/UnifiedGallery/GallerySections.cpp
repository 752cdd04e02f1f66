/*
 * Supplies the gallery page with its sections and, for each section, the tiles to show. A tile is
 * a label plus a builder, so asking for a section's tiles creates no sample widget; that happens
 * when the caller runs the builder. Tiles come by two routes: the cards, feedback and design token
 * sections name their builder functions directly, while the others list preview ids that are
 * looked up in the themed preview table. The sample builders here return a new widget without a
 * parent, which the caller must place or delete, and they parent their view models to that widget
 * so both live and die together.
 */
#include "PeloxComponents/Kit/UnifiedGallery/GallerySections.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/Cards/ActionCard.h"
#include "PeloxComponents/Kit/Cards/Card.h"
#include "PeloxComponents/Kit/Cards/PricingCard.h"
#include "PeloxComponents/Kit/Cards/ProgressCard.h"
#include "PeloxComponents/Kit/Cards/ProgressCardViewModel.h"
#include "PeloxComponents/Kit/Cards/StatsCard.h"
#include "PeloxComponents/Kit/Cards/StatsCardViewModel.h"
#include "PeloxComponents/Kit/Feedback/EmptyState.h"
#include "PeloxComponents/Kit/Feedback/StarRating.h"
#include "PeloxComponents/Kit/Feedback/StatusBadge.h"
#include "PeloxComponents/Kit/UnifiedGallery/GalleryTokens.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"
#include "PeloxComponents/Kit/Themed/Toast/ToastCenter.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// The list is built on the first call and then shared by reference, so callers may keep the
// reference but can't change the rows. The row order is the page order. A new section needs an
// enumerator, a row here and a case in one of the two tile switches below; both switches have a
// default branch, so a forgotten case shows up as an empty section and not as a build error.
const std::vector<GallerySectionInfo>& gallerySections() {
    static const std::vector<GallerySectionInfo> sections = {
        {GallerySection::text, QStringLiteral("Text"), QStringLiteral("Display and semantic text styles")},
        {GallerySection::buttonsAndActions, QStringLiteral("Buttons & Actions"),
         QStringLiteral("Every button role and action affordance")},
        {GallerySection::textInput, QStringLiteral("Text Input"),
         QStringLiteral("Single-line, secure, and multi-line text fields")},
        {GallerySection::selection, QStringLiteral("Selection"), QStringLiteral("Toggle, checkbox, radio, picker, menu")},
        {GallerySection::numericInput, QStringLiteral("Numeric Input"), QStringLiteral("Slider, stepper")},
        {GallerySection::dateAndColor, QStringLiteral("Date & Color"),
         QStringLiteral("Native pickers with theme integration")},
        {GallerySection::indicators, QStringLiteral("Indicators"), QStringLiteral("Progress, gauges, loading states")},
        {GallerySection::collections, QStringLiteral("Collections"), QStringLiteral("Lists, tables, grids, outlines")},
        {GallerySection::containers, QStringLiteral("Containers"), QStringLiteral("Forms, sections, groups, disclosures")},
        {GallerySection::layoutPrimitives, QStringLiteral("Layout Primitives"),
         QStringLiteral("Stacks, dividers, spacers, geometry")},
        {GallerySection::navigation, QStringLiteral("Navigation"), QStringLiteral("Navigation links, stacks, tabs")},
        {GallerySection::presentation, QStringLiteral("Presentation"), QStringLiteral("Modals, overlays, and inspectors")},
        {GallerySection::media, QStringLiteral("Media"), QStringLiteral("Images, photos, remote content")},
        {GallerySection::inputBars, QStringLiteral("Input Bars"), QStringLiteral("Themed input rows and chat composers")},
        {GallerySection::cards, QStringLiteral("Cards"), QStringLiteral("Ready-to-use card surfaces")},
        {GallerySection::feedback, QStringLiteral("Feedback (Legacy)"), QStringLiteral("Status, rating, empty state")},
        {GallerySection::designTokens, QStringLiteral("Design Tokens"), QStringLiteral("Live values from the active theme")},
    };
    // Returning the static by reference is sound because it lives until the program ends.
    return sections;
}

// Sets the pattern the other single-card samples follow: a bare holder widget, a view model
// parented to the holder, the card itself, and a layout that puts the card in the holder. The
// object name goes on the card, not on the holder, so a lookup by name finds the component itself.
QWidget* makeGalleryCardSample() {
    auto* holder = new QWidget;
    auto* viewModel = new CardViewModel(
        {QStringLiteral("Plain card"), QStringLiteral("Uses theme.corners.medium + theme.shadows.medium"), std::nullopt},
        false, holder);
    // Created without a parent, as it is handed straight to the card's constructor as the content
    // to show.
    auto* content = new KitRoleText(QStringLiteral("Arbitrary content lives in the card's content view."), FontRole::body,
                                ColorRole::primaryText);
    auto* card = new Card(viewModel, content, std::nullopt, holder);
    card->setObjectName(QStringLiteral("galleryCard"));
    auto* layout = new QVBoxLayout(holder);
    // A Qt layout takes its margins from the widget style unless told otherwise. Zero keeps the
    // padding of the surrounding tile frame as the sole space around the card; with the default
    // margins the samples would sit further in than the frame intends.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    return holder;
}

QWidget* makeGalleryStatsCardSample() {
    auto* holder = new QWidget;
    // The amounts are finished text, so nothing here formats a number or a currency: "+8.2%" is
    // shown as a string and its sign is part of it.
    auto* viewModel = new StatsCardViewModel({QStringLiteral("$12,480"), QStringLiteral("Revenue"),
                                              QStringLiteral("+8.2%"), QString::fromLatin1("dollarsign.circle.fill"_symbol),
                                              std::nullopt},
                                             holder);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* card = new StatsCard(viewModel, std::nullopt, holder);
    card->setObjectName(QStringLiteral("galleryStatsCard"));
    layout->addWidget(card);
    return holder;
}

QWidget* makeGalleryActionCardSample() {
    auto* holder = new QWidget;
    auto* viewModel = new ActionCardViewModel(
        {QStringLiteral("Add a new case"), QStringLiteral("Start a fresh simulation and evidence pack"), std::nullopt},
        false, holder);
    auto* plus = new QLabel;
    // The glyph is drawn once, at build time, at size 22 and for the pixel ratio the holder
    // reports at that moment. The holder has no parent or window yet, so the ratio can't come from
    // the window the tile ends up in. The colour is a fixed blue and not a theme role, so the
    // label holds a finished picture that does not depend on the theme.
    plus->setPixmap(Symbols::pixmap(QString::fromLatin1("plus.circle.fill"_symbol), 22, QColor(10, 132, 255),
                                    holder->devicePixelRatioF()));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* card = new ActionCard(viewModel, plus, std::nullopt, holder);
    card->setObjectName(QStringLiteral("galleryActionCard"));
    layout->addWidget(card);
    return holder;
}

QWidget* makeGalleryProgressCardSample() {
    auto* holder = new QWidget;
    // The fraction and the text are separate inputs and have to be kept in step by hand: 4 of 7 is
    // 0.571, given here as 0.57.
    auto* viewModel = new ProgressCardViewModel(
        ProgressCardModel::make(QStringLiteral("Transcription progress"), 0.57,
                                QStringLiteral("Processing 4 of 7 documents")),
        holder);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* card = new ProgressCard(viewModel, std::nullopt, holder);
    card->setObjectName(QStringLiteral("galleryProgressCard"));
    layout->addWidget(card);
    return holder;
}

QWidget* makeGalleryPricingCardSample() {
    auto* holder = new QWidget;
    auto* viewModel = new PricingCardViewModel(
        {QStringLiteral("Pro"), QStringLiteral("$29"), QStringLiteral("per month"), true, QStringLiteral("Best value"),
         std::nullopt},
        {}, holder);
    // Set before the card is built, so the card's constructor already sees a selected model and
    // needs no later change signal to show it.
    viewModel->setSelected(true);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* card = new PricingCard(viewModel, std::nullopt, holder);
    card->setObjectName(QStringLiteral("galleryPricingCard"));
    // The alignment stops the layout from stretching the card over the whole row: it keeps its
    // preferred width at the left edge. The other card samples pass no alignment and are given the
    // holder's full width.
    layout->addWidget(card, 0, Qt::AlignLeft);
    return holder;
}

// Shows one badge for each of five styles, side by side and all with the solid fill, so that the
// style is the one thing that differs between them.
QWidget* makeGalleryStatusBadgeSamples() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("galleryStatusBadges"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    using Style = StatusBadgeModel::Style;
    // The labels are plain C strings that are turned into QString as Latin-1, so a new label must
    // stay within that character set.
    const std::pair<const char*, Style> samples[] = {
        {"Online", Style::success}, {"Idle", Style::info},     {"Warning", Style::warning},
        {"Offline", Style::error},  {"Neutral", Style::neutral},
    };
    for (const auto& [text, style] : samples) {
        // Each badge has its own view model. The row is the parent of them all, which frees them
        // with the sample, since the loop keeps no pointer to them.
        auto* viewModel =
            new StatusBadgeViewModel({QString::fromLatin1(text), style, StatusBadgeModel::Fill::solid}, row);
        layout->addWidget(new StatusBadge(viewModel, std::nullopt, row));
    }
    // The stretch takes up the spare width at the end. Without it the layout would share that
    // width among the badges and spread them over the tile.
    layout->addStretch(1);
    return row;
}

QWidget* makeGalleryStarRatingSamples() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("galleryStarRatings"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Pairs of star size and rating: 3 at size 16, 4 at size 20 and 5 at size 24, so one sample
    // covers both the scale and the filled count.
    const std::pair<double, int> samples[] = {{16, 3}, {20, 4}, {24, 5}};
    for (const auto& [size, rating] : samples) {
        auto* viewModel = new StarRatingViewModel(StarRatingModel::display(5, size), rating, {}, column);
        // Aligned left so that each rating keeps its own preferred width; the three rows then
        // start at the same edge even though their sizes differ.
        layout->addWidget(new StarRating(viewModel, std::nullopt, column), 0, Qt::AlignLeft);
    }
    return column;
}

QWidget* makeGalleryEmptyStateSample() {
    auto* holder = new QWidget;
    auto* viewModel = new EmptyStateViewModel({QString::fromLatin1("tray"_symbol), QStringLiteral("No items yet"),
                                               QStringLiteral("Create your first item to get started."), std::nullopt},
                                              {}, holder);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new EmptyState(viewModel, std::nullopt, holder);
    view->setObjectName(QStringLiteral("galleryEmptyState"));
    // No alignment is passed, so the view gets the full width of the holder, unlike the ratings
    // above.
    layout->addWidget(view);
    return holder;
}

namespace {

// Both pointers refer to string literals, which live as long as the program, so the rows can be
// copied and returned freely. The label is what the tile reports, while the id is only a lookup
// key: an id that finds no page drops its tile without any message, so a typing error here shows
// up as a missing tile.
struct GalleryPreviewTile {
    const char* label;
    const char* previewId;
};

// The tiles of the sections that show the wrappers' gallery pages, by page id.
std::vector<GalleryPreviewTile> galleryPreviewTiles(GallerySection section) {
    // The default branch answers for cards, feedback and designTokens, which gallerySectionTiles
    // handles itself before it would ask here. The order of the rows within a case is the order of
    // the tiles on the page.
    switch (section) {
    case GallerySection::text:
        return {{"ThemedText", "themed-text"}, {"ThemedLabel", "themed-label"}};
    case GallerySection::buttonsAndActions:
        return {{"ThemedButton", "themed-button"},         {"ThemedLink", "themed-link"},
                {"ThemedMenu", "themed-menu"},             {"ThemedShareLink", "themed-share-link"},
                {"ThemedEditButton", "themed-edit-button"}, {"ThemedPasteButton", "themed-paste-button"},
                {"ThemedRenameButton", "themed-rename-button"}, {"ThemedControlGroup", "themed-control-group"}};
    case GallerySection::textInput:
        return {{"ThemedTextField", "themed-text-field"},
                {"ThemedSecureField", "themed-secure-field"},
                {"ThemedTextEditor", "themed-text-editor"}};
    case GallerySection::selection:
        return {{"ThemedToggle", "themed-toggle"},
                {"ThemedCheckbox", "themed-checkbox"},
                {"ThemedRadioGroup", "themed-radio-group"},
                {"ThemedPicker", "themed-picker"}};
    case GallerySection::numericInput:
        return {{"ThemedSlider", "themed-slider"}, {"ThemedStepper", "themed-stepper"}};
    case GallerySection::dateAndColor:
        return {{"ThemedDatePicker", "themed-date-picker"}, {"ThemedColorPicker", "themed-color-picker"}};
    case GallerySection::indicators:
        return {{"ThemedProgressView", "themed-progress-view"},
                {"ThemedGauge", "themed-gauge"},
                {"ThemedActivityIndicator", "themed-activity-indicator"},
                {"ThemedLoadingSpinner", "themed-loading-spinner"}};
    case GallerySection::collections:
        return {{"ThemedList", "themed-list"},
                {"ThemedTable", "themed-table"},
                {"ThemedLazyVGrid", "themed-lazy-v-grid"},
                {"ThemedLazyHGrid", "themed-lazy-h-grid"},
                {"ThemedLazyVStack", "themed-lazy-v-stack"},
                {"ThemedLazyHStack", "themed-lazy-h-stack"},
                {"ThemedScrollView", "themed-scroll-view"},
                {"ThemedOutlineGroup", "themed-outline-group"},
                {"ThemedForEach", "themed-for-each"}};
    case GallerySection::containers:
        return {{"ThemedForm", "themed-form"},
                {"ThemedSection", "themed-section"},
                {"ThemedGroupBox", "themed-group-box"},
                {"ThemedDisclosureGroup", "themed-disclosure-group"},
                {"ThemedGrid", "themed-grid"},
                {"ThemedViewThatFits", "themed-view-that-fits"},
                {"ThemedTimelineView", "themed-timeline-view"},
                {"ThemedContentUnavailableView", "themed-content-unavailable-view"}};
    case GallerySection::layoutPrimitives:
        return {{"ThemedHStack", "themed-hstack"},
                {"ThemedVStack", "themed-vstack"},
                {"ThemedZStack", "themed-zstack"},
                {"ThemedDivider", "themed-divider"},
                {"ThemedSpacer", "themed-spacer"},
                {"ThemedGeometryReader", "themed-geometry-reader"},
                {"ThemedSafeAreaInset", "themed-safe-area-inset"}};
    case GallerySection::navigation:
        return {{"ThemedNavigationLink", "themed-navigation-link"},
                {"ThemedNavigationStack", "themed-navigation-stack"},
                {"ThemedNavigationSplitView", "themed-navigation-split-view"},
                {"ThemedTabView", "themed-tab-view"},
                {"ThemedTabSection", "themed-tab-section"}};
    case GallerySection::presentation:
        // The toast row here is the inline page. The tile that drives the real queue has no
        // preview id, so gallerySectionTiles adds it after these rows.
        return {{"ThemedAlert", "themed-alert"},
                {"ThemedConfirmationDialog", "themed-confirmation-dialog"},
                {"ThemedSheet", "themed-sheet"},
                {"ThemedPopover", "themed-popover"},
                {"ThemedInspector", "themed-inspector"},
                {"ThemedFullScreenCover", "themed-full-screen-cover"},
                {"ThemedToast (inline)", "themed-toast"}};
    case GallerySection::media:
        return {{"ThemedImage", "themed-image"},
                {"ThemedAsyncImage", "themed-async-image"},
                {"ThemedPhotosPicker", "themed-photos-picker"}};
    case GallerySection::inputBars:
        return {{"QuickInputBar", "quick-input-bar"}};
    default:
        return {};
    }
}

} // namespace

// Builds one button per sample toast. A click goes to the shared toast centre, not to a widget in
// this row, so the row holds no toast state and needs no cleanup when it goes away.
QWidget* makeGalleryToastTriggerRow() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("galleryToastTriggerRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The display time grows with how much the reader has to act on: 3.5 seconds for success and
    // info, 4 for the warning and 5 for the error.
    const struct {
        const char* button;
        const char* title;
        const char* body;
        ToastStyle style;
        double seconds;
    } samples[] = {
        {"Success", "Saved", "All changes persisted.", ToastStyle::success, 3.5},
        {"Info", "Heads up", "Sync at 8pm tonight.", ToastStyle::info, 3.5},
        {"Warning", "Low storage", "Less than 1 GB free.", ToastStyle::warning, 4.0},
        {"Error", "Upload failed", "Retry when back online.", ToastStyle::error, 5.0},
    };
    for (const auto& sample : samples) {
        auto* button = new QPushButton(QObject::tr(sample.button), row);
        // The name is made from the untranslated word, for example galleryToastSuccess, so it
        // stays the same when the visible caption is translated.
        button->setObjectName(QStringLiteral("galleryToast") + QString::fromLatin1(sample.button));
        // These copies are what the click handler captures. The samples array is local to this
        // function and is gone by the time a button is clicked, so capturing the loop's reference
        // instead would leave it dangling.
        const QString title = QString::fromLatin1(sample.title);
        const QString body = QString::fromLatin1(sample.body);
        const ToastStyle style = sample.style;
        const double seconds = sample.seconds;
        // The row is passed as the context object, so Qt drops the connection when the row is
        // destroyed. The message id is made inside the handler, at click time, so two clicks on
        // the same button post two messages with different ids.
        QObject::connect(button, &QPushButton::clicked, row, [title, body, style, seconds] {
            ToastCenter::shared().show(ToastMessage{QUuid::createUuid(), title, body, style, std::nullopt, seconds,
                                                    std::nullopt});
        });
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return row;
}

// Returns a fresh vector on each call; nothing is cached, and the preview lookup runs again each
// time. The result can be empty when none of a section's preview ids is found, so the caller must
// cope with a section without tiles.
std::vector<GalleryTileEntry> gallerySectionTiles(GallerySection section) {
    switch (section) {
    case GallerySection::cards:
        return {{QStringLiteral("Card"), &makeGalleryCardSample},
                {QStringLiteral("StatsCard"), &makeGalleryStatsCardSample},
                {QStringLiteral("ActionCard"), &makeGalleryActionCardSample},
                {QStringLiteral("ProgressCard"), &makeGalleryProgressCardSample},
                {QStringLiteral("PricingCard"), &makeGalleryPricingCardSample}};
    case GallerySection::feedback:
        return {{QStringLiteral("StatusBadge"), &makeGalleryStatusBadgeSamples},
                {QStringLiteral("StarRating"), &makeGalleryStarRatingSamples},
                {QStringLiteral("EmptyState"), &makeGalleryEmptyStateSample}};
    case GallerySection::designTokens:
        return {{QStringLiteral("Color palette"), &makeGalleryColorPalette},
                {QStringLiteral("Typography"), &makeGalleryTypeScale},
                {QStringLiteral("State tokens"), &makeGalleryStateTokens},
                {QStringLiteral("Corners"), &makeGalleryCornerSamples},
                {QStringLiteral("Spacing"), &makeGallerySpacingScale}};
    default: {
        std::vector<GalleryTileEntry> tiles;
        // Keeps the table's order and skips the gaps: if the second of three ids finds no page,
        // the first and third tiles follow each other directly.
        for (const GalleryPreviewTile& tile : galleryPreviewTiles(section)) {
            // A page the kit does not carry leaves its tile out.
            if (const ThemedPreviewEntry* page = findThemedPreview(QString::fromLatin1(tile.previewId))) {
                tiles.push_back({QString::fromLatin1(tile.label), page->build});
            }
        }
        // Added after the loop, so it comes last and appears even when none of the section's
        // preview pages was found.
        if (section == GallerySection::presentation) {
            tiles.push_back({QStringLiteral("ThemedToast (live queue)"), &makeGalleryToastTriggerRow});
        }
        return tiles;
    }
    }
}

} // namespace PeloxComponents::Kit
