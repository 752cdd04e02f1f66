// The further sample pages of the image and the remote image: sizes, tints,
// a symbol grid, placeholders and content modes; remote sizes, loading
// states, avatars, a grid, a list of thumbnails and content modes. No page
// reaches the network: the remote samples load their pictures from the photo
// and avatar services this process serves on loopback (PreviewPictureService),
// so they pass through the loader's loading and success phases, and the
// "invalid-url" samples name nothing loadable and show the failure surface.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/PreviewPictureService.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedAsyncImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QObject>
#include <QPainter>
#include <QVBoxLayout>

#include <optional>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;

// Splits at the dots and keeps the first piece, so "star.fill" gives "star" and ".bell" would give
// "bell". An empty name, or one made of dots alone, leaves no pieces; the check before first()
// then returns an empty string, as first() must not be called on an empty list.
QString imagePreviewSymbolLabel(const QString& name) {
    const QStringList pieces = name.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.first();
}

namespace {

using ImageTint = ThemedImageTheme::TintStyle;
using TintKind = ThemedImageTheme::TintStyle::Kind;

// Builds one symbol in a square frame of `side` by `side`. The result has no parent, so the caller
// must place it in a layout or wrapper that takes it over. The tint and `useTint` travel
// separately into the theme: pages that show plain symbols pass the kind `none` together with
// false.
ThemedImage* symbolSample(const QString& name, double side, ImageTint tint, bool useTint,
                          ThemedImageModel::ContentMode mode = ThemedImageModel::ContentMode::fit) {
    ThemedImageModel model = ThemedImageModel::systemImage(name);
    model.contentMode = mode;
    return new ThemedImage(model, ThemedImageTheme{{side, side}, std::move(tint), useTint});
}

// A sample over its label, in a column of its own.
QWidget* labelledSample(QWidget* sample, const QString& label, FontRole font) {
    return previewColumn(6, {sample, previewText(label, font, ColorRole::primaryText)});
}

// A thin gray border drawn over the sample's frame.
class ImagePreviewBorder final : public QWidget {
public:
    // The layout adopts the sample as a child, and the zero margins let it fill the whole border
    // widget.
    explicit ImagePreviewBorder(QWidget* sample) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(sample);
        // The size hint is read once, here, so the sample must already have its final model and
        // theme. A hint that changes later does not resize the border.
        setFixedSize(sample->sizeHint());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(previewSystemColor("gray", 0.3), 1));
        // A pen one unit wide reaches half a unit to each side of its path. With the inset, a
        // widget 64 wide gets a path from 0.5 to 63.5 and a stroke from 0 to 64; without it the
        // outer half would be clipped at the widget's edge.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// Common builder of the remote samples on these pages. An empty optional means there is no address
// at all, which is a different case from a string that cannot be loaded; the loading states page
// shows both.
ThemedAsyncImage* remoteSample(std::optional<QString> address, const ThemedAsyncImageTheme& theme,
                               ThemedAsyncImageModel::ContentMode mode = ThemedAsyncImageModel::ContentMode::fit) {
    ThemedAsyncImageModel model = ThemedAsyncImageModel::fromUrlString(address);
    model.contentMode = mode;
    auto* viewModel = new ThemedAsyncImageViewModel(model);
    auto* image = new ThemedAsyncImage(viewModel, theme);
    // The view model has to exist before the image that takes it, so it starts without a parent.
    // Parenting it afterwards ties its lifetime to the image: it is deleted with the image's other
    // children when the page goes.
    viewModel->setParent(image);
    return image;
}

// A picture of the photo service at `path` ("/200/150").
ThemedAsyncImage* servicePicture(const QString& path, const ThemedAsyncImageTheme& theme,
                                 ThemedAsyncImageModel::ContentMode mode = ThemedAsyncImageModel::ContentMode::fit) {
    // The path and the theme are independent arguments: choosing another theme does not change
    // which picture is asked for, so the callers pair the two by hand.
    return remoteSample(previewPictureAddress(PreviewPictureKind::photo, path), theme, mode);
}

// Takes no content mode, so avatars keep the default `fit` of remoteSample.
ThemedAsyncImage* avatarPicture(const QString& path, const ThemedAsyncImageTheme& theme) {
    return remoteSample(previewPictureAddress(PreviewPictureKind::avatar, path), theme);
}

// Passed as a present address, unlike std::nullopt. It is initialised with this source file's
// other globals, so the page builders must not be called from the static initialisers of another
// source file.
const QString invalidAddress = QStringLiteral("invalid-url");

} // namespace

QWidget* makeThemedImageSizesPreview() {
    // The table is a plain local, so tr() runs on every call and the labels follow the language
    // installed when the page is built. A static table would keep the first language.
    const std::pair<QString, double> sizes[] = {
        {QObject::tr("Small"), 24}, {QObject::tr("Medium"), 44}, {QObject::tr("Large"), 64}, {QObject::tr("Extra Large"), 128}};
    QList<QWidget*> columns;
    for (const auto& [label, side] : sizes) {
        columns.append(labelledSample(symbolSample(QStringLiteral("star.fill"), side, ImageTint::of(TintKind::none), false),
                                      label, FontRole::caption2));
    }
    return previewPage(QStringLiteral("themed-image.sizes-preview"), 16, QObject::tr("Image Sizes"), {previewRow(12, columns)});
}

QWidget* makeThemedImageTintColorsPreview() {
    const std::pair<QString, ImageTint> tints[] = {
        {QObject::tr("Primary"), ImageTint::of(TintKind::primary)},
        {QObject::tr("Secondary"), ImageTint::of(TintKind::secondary)},
        {QObject::tr("Tertiary"), ImageTint::of(TintKind::tertiary)},
        {QObject::tr("Custom"), ImageTint::custom(previewSystemColor("orange"))},
    };
    QList<QWidget*> columns;
    for (const auto& [label, tint] : tints) {
        // `tint` is bound to a const table entry, and symbolSample takes its tint by value, so
        // each symbol gets a copy and the table stays intact.
        columns.append(labelledSample(symbolSample(QStringLiteral("circle.fill"), 44, tint, true), label, FontRole::caption));
    }
    return previewPage(QStringLiteral("themed-image.tint-colors-preview"), 16, QObject::tr("Tint Colors"),
                       {previewRow(16, columns)});
}

QWidget* makeThemedImageSymbolGridPreview() {
    const char* const names[] = {"star.fill", "heart.fill", "bookmark.fill", "bell.fill", "flag.fill",
                                 "tag.fill",  "paperclip",  "link",          "folder.fill"};
    auto* grid = new QWidget;
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(16);
    cells->setVerticalSpacing(16);
    int index = 0;
    for (const char* name : names) {
        const QString symbol = QString::fromLatin1(name);
        auto* cell = labelledSample(symbolSample(symbol, 44, ImageTint::of(TintKind::primary), true),
                                    imagePreviewSymbolLabel(symbol), FontRole::caption2);
        // The symbol is 44 wide and a label such as "tag" is short; the minimum of 60 keeps narrow
        // cells from shrinking to their content.
        cell->setMinimumWidth(60);
        // The row is fixed at 0 and `index` is the column, so the nine symbols take columns 0 to 8
        // in the order of the name list.
        cells->addWidget(cell, 0, index++, Qt::AlignCenter);
    }
    return previewPage(QStringLiteral("themed-image.symbol-grid-preview"), 16, QObject::tr("SF Symbols"), {grid});
}

QWidget* makeThemedImagePlaceholdersPreview() {
    QList<QWidget*> samples;
    for (const double side : {24.0, 44.0, 64.0}) {
        ThemedImageModel model = ThemedImageModel::placeholder();
        // These samples have no caption beneath them, so the text is set on the model for
        // assistive tools.
        model.accessibilityLabel = QObject::tr("Placeholder");
        samples.append(new ThemedImage(model, ThemedImageTheme{{side, side}, ImageTint::of(TintKind::none), false}));
    }
    return previewPage(QStringLiteral("themed-image.placeholders-preview"), 16, QObject::tr("Placeholders"),
                       {previewRow(16, samples)});
}

// Both samples share symbol, frame and tint, leaving the content mode as the only difference. The
// border goes around the symbol before the label is added, so it marks the image frame and leaves
// the caption outside.
QWidget* makeThemedImageContentModesPreview() {
    using Mode = ThemedImageModel::ContentMode;
    QWidget* fit = new ImagePreviewBorder(
        symbolSample(QStringLiteral("rectangle.fill"), 64, ImageTint::of(TintKind::none), false, Mode::fit));
    QWidget* fill = new ImagePreviewBorder(
        symbolSample(QStringLiteral("rectangle.fill"), 64, ImageTint::of(TintKind::none), false, Mode::fill));
    return previewPage(QStringLiteral("themed-image.content-modes-preview"), 16, QObject::tr("Content Modes"),
                       {previewRow(16, {labelledSample(fit, QObject::tr("Fit"), FontRole::caption),
                                        labelledSample(fill, QObject::tr("Fill"), FontRole::caption)})});
}

QWidget* makeThemedAsyncImageSizesPreview() {
    return scrollingPreviewPage(
        QStringLiteral("themed-async-image.sizes-preview"), 16, QObject::tr("Image Sizes"),
        {servicePicture(QStringLiteral("/60"), ThemedAsyncImageTheme::thumbnail()), servicePicture(QStringLiteral("/80"), ThemedAsyncImageTheme::small()),
         servicePicture(QStringLiteral("/120"), ThemedAsyncImageTheme::medium()),
         servicePicture(QStringLiteral("/200/150"), ThemedAsyncImageTheme::card()),
         servicePicture(QStringLiteral("/300"), ThemedAsyncImageTheme::large()),
         servicePicture(QStringLiteral("/400/250"), ThemedAsyncImageTheme::hero())});
}

// The captions are fixed text and do not follow the loader. The first sample starts a real load
// from the local service, so its "Loading" caption stays when the picture arrives; the other two
// differ in having an unloadable address and none.
QWidget* makeThemedAsyncImageLoadingStatesPreview() {
    return previewPage(
        QStringLiteral("themed-async-image.loading-states-preview"), 16, QObject::tr("Loading States"),
        {previewRow(12, {labelledSample(servicePicture(QStringLiteral("/200"), ThemedAsyncImageTheme::medium()), QObject::tr("Loading"), FontRole::caption),
                         labelledSample(remoteSample(invalidAddress, ThemedAsyncImageTheme::medium()), QObject::tr("Failed"),
                                        FontRole::caption),
                         labelledSample(remoteSample(std::nullopt, ThemedAsyncImageTheme::medium()), QObject::tr("No URL"),
                                        FontRole::caption)})});
}

QWidget* makeThemedAsyncImageAvatarsPreview() {
    QWidget* row = previewRow(
        16, {labelledSample(avatarPicture(QStringLiteral("/60"), ThemedAsyncImageTheme::avatarSmall()), QObject::tr("Small"), FontRole::caption2),
             labelledSample(avatarPicture(QStringLiteral("/80"), ThemedAsyncImageTheme::avatarMedium()), QObject::tr("Medium"), FontRole::caption2),
             labelledSample(avatarPicture(QStringLiteral("/120"), ThemedAsyncImageTheme::avatarLarge()), QObject::tr("Large"), FontRole::caption2)});
    auto* failedCaption = new QWidget;
    auto* captionLayout = new QVBoxLayout(failedCaption);
    // The caption gets a box of its own just for this top margin, which adds to the page's spacing
    // and sets the failed avatar apart from the row above.
    captionLayout->setContentsMargins(0, previewPadding, 0, 0);
    captionLayout->addWidget(previewCaption(QObject::tr("Failed Profile Avatar")));
    return previewPage(QStringLiteral("themed-async-image.avatars-preview"), 16, QObject::tr("Profile Avatars"),
                       {row, failedCaption, remoteSample(invalidAddress, ThemedAsyncImageTheme::avatarMedium())});
}

QWidget* makeThemedAsyncImageGridPreview() {
    auto* grid = new QWidget;
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(8);
    cells->setVerticalSpacing(12);
    for (int number = 1; number <= 12; ++number) {
        // Numbers start at 1, so one is subtracted before dividing into three columns: 1 lands in
        // row 0, column 0, 4 in row 1, column 0, and 12 in row 3, column 2. The number in the
        // query gives each cell a distinct address.
        cells->addWidget(servicePicture(QStringLiteral("/80?random=%1").arg(number), ThemedAsyncImageTheme::gridItem()), (number - 1) / 3, (number - 1) % 3, Qt::AlignCenter);
    }
    return scrollingPreviewPage(QStringLiteral("themed-async-image.grid-preview"), 16, QObject::tr("Image Grid"), {grid});
}

QWidget* makeThemedAsyncImageThumbnailListPreview() {
    // This page is assembled by hand instead of through previewPage, so it must supply its own
    // background surface, object name and margins.
    auto* list = new ThemedSurface(ColorRole::primaryBackground);
    list->setObjectName(QStringLiteral("themed-async-image.thumbnail-list-preview"));
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 8, 0, 0);
    // With no layout spacing, the gaps come from the rows' own margins: 6 below one row and 6
    // above the next, with the divider midway between them.
    rows->setSpacing(0);
    auto* header = previewText(QObject::tr("Items with Thumbnails"), FontRole::footnote, ColorRole::secondaryText);
    auto* headerBox = new QWidget;
    auto* headerLayout = new QVBoxLayout(headerBox);
    headerLayout->setContentsMargins(previewPadding, 8, previewPadding, 8);
    headerLayout->addWidget(header);
    rows->addWidget(headerBox);
    for (int number = 1; number <= 8; ++number) {
        // Dividers go before rows 2 to 8, which makes seven, with none under the header or after
        // the last row.
        if (number > 1) {
            rows->addWidget(new ThemedDivider(ThemedDividerModel::default_()));
        }
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(previewPadding, 6, previewPadding, 6);
        line->addWidget(servicePicture(QStringLiteral("/60?random=%1").arg(number), ThemedAsyncImageTheme::listThumbnail()));
        line->addWidget(previewColumn(2, {previewText(QObject::tr("Item %1").arg(number), FontRole::headline),
                                          previewCaption(QObject::tr("Description for item %1").arg(number))},
                                      Qt::AlignLeft));
        // Takes up the spare width, so thumbnail and text stay together at the leading edge.
        line->addStretch(1);
        rows->addWidget(row);
    }
    // Takes up the spare height; without it a tall window would spread the rows apart.
    rows->addStretch(1);
    return list;
}

// Both samples use the same path and the same card theme, so any difference between them comes
// from the content mode.
QWidget* makeThemedAsyncImageContentModesPreview() {
    using Mode = ThemedAsyncImageModel::ContentMode;
    return previewPage(QStringLiteral("themed-async-image.content-modes-preview"), 16, QObject::tr("Content Modes"),
                       {previewRow(16, {labelledSample(servicePicture(QStringLiteral("/200/300"), ThemedAsyncImageTheme::card(), Mode::fit),
                                                       QObject::tr("Fit"), FontRole::caption),
                                        labelledSample(servicePicture(QStringLiteral("/200/300"), ThemedAsyncImageTheme::card(), Mode::fill),
                                                       QObject::tr("Fill"), FontRole::caption)})});
}

} // namespace PeloxComponents::Kit
