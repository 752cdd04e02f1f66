// The further sample pages of the photos picker: its variants, sizes, icons,
// common uses, selection limits and content filters. Each sample is live and
// opens the picker with its own limit and filter.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedPhotosPicker.h"

#include <QObject>

#include <optional>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;

namespace {

using PickerModel = ThemedPhotosPickerModel;
using PickerVariant = ThemedPhotosPickerTheme::Variant;
using PickerSize = ThemedPhotosPickerTheme::Size;
using PickerFilter = ThemedPhotosPickerModel::Filter;
using PickerBehavior = ThemedPhotosPickerModel::SelectionBehavior;

// One picker to show. Samples are written as positional lists, so the field order matters: a new
// field in the middle would shift the values of the lists below. Fields left out keep their
// defaults, so a label and a limit are enough.
struct PickerSample {
    QString label;
    // How many items can be picked; nullopt means no limit, as in "Unlimited Photos". It has no
    // default of its own, so samples state it.
    std::optional<int> maxSelectionCount;
    // The kind of content offered; nullopt sets no filter.
    std::optional<PickerFilter> matching = std::nullopt;
    PickerVariant variant = PickerVariant::primary;
    PickerSize size = PickerSize::medium;
    QString icon = QStringLiteral("photo.on.rectangle.angled");
    PickerBehavior behavior = PickerBehavior::default_;
};

// Splits a sample in two: limit, behavior, filter and label go into the model, while variant, size
// and icon go into the theme.
ThemedPhotosPicker* pickerSample(const PickerSample& sample) {
    PickerModel model;
    model.maxSelectionCount = sample.maxSelectionCount;
    model.selectionBehavior = sample.behavior;
    model.matching = sample.matching;
    model.label = sample.label;
    // Needed by the picker's constructor, so it can be parented to the picker only afterwards.
    // From then on the picker owns it.
    auto* viewModel = new ThemedPhotosPickerViewModel(model);
    auto* picker = new ThemedPhotosPicker(viewModel, ThemedPhotosPickerTheme{sample.variant, sample.size, sample.icon});
    viewModel->setParent(picker);
    return picker;
}

// Builds the pickers in list order and stacks them on one preview page under the heading. Pages
// that need another arrangement call pickerSample themselves.
QWidget* pickerPage(const QString& id, int spacing, const QString& heading, const QList<PickerSample>& samples) {
    QList<QWidget*> pickers;
    for (const PickerSample& sample : samples) {
        pickers.append(pickerSample(sample));
    }
    return previewPage(id, spacing, heading, pickers);
}

} // namespace

// The lists stop after the variant, so all four share the medium size and the default icon, and
// only the variant differs.
QWidget* makeThemedPhotosPickerVariantsPreview() {
    return pickerPage(QStringLiteral("themed-photos-picker.variants-preview"), 12, QObject::tr("Picker Variants"),
                      {{QObject::tr("Primary"), 1, std::nullopt, PickerVariant::primary},
                       {QObject::tr("Secondary"), 1, std::nullopt, PickerVariant::secondary},
                       {QObject::tr("Tertiary"), 1, std::nullopt, PickerVariant::tertiary},
                       {QObject::tr("Ghost"), 1, std::nullopt, PickerVariant::ghost}});
}

QWidget* makeThemedPhotosPickerSizesPreview() {
    // Small and medium share a row, which pickerPage cannot do, so the samples are built directly
    // and the row is passed to previewPage as a single widget.
    QWidget* row = previewRow(12, {pickerSample({QObject::tr("Small"), 1, std::nullopt, PickerVariant::primary, PickerSize::small}),
                                   pickerSample({QObject::tr("Medium"), 1, std::nullopt, PickerVariant::primary,
                                                 PickerSize::medium})});
    // Placed outside the row so that it can have the width of the page to itself.
    QWidget* large =
        pickerSample({QObject::tr("Large Full Width"), 1, std::nullopt, PickerVariant::primary, PickerSize::large});
    return previewPage(QStringLiteral("themed-photos-picker.sizes-preview"), 16, QObject::tr("Picker Sizes"), {row, large});
}

// Shows that the icon is a free choice of the theme: variant and size are the same throughout.
QWidget* makeThemedPhotosPickerIconStylesPreview() {
    // Fills in the fixed fields so that each entry names only what changes. The list ends at the
    // icon, which leaves the behavior at its default.
    const auto withIcon = [](QString label, std::optional<int> limit, std::optional<PickerFilter> matching, const char* icon) {
        return PickerSample{std::move(label), limit, matching, PickerVariant::primary, PickerSize::medium,
                            QString::fromLatin1(icon)};
    };
    // "Video" is the one entry with a filter and without a limit; the others take one item of any
    // kind.
    return pickerPage(QStringLiteral("themed-photos-picker.icon-styles-preview"), 12, QObject::tr("Icon Styles"),
                      {withIcon(QObject::tr("Images"), 1, std::nullopt, "photo.stack"),
                       withIcon(QObject::tr("Camera"), 1, std::nullopt, "camera.fill"),
                       withIcon(QObject::tr("Video"), std::nullopt, PickerFilter::videos, "video.fill"),
                       withIcon(QObject::tr("Add Photo"), 1, std::nullopt, "plus.circle.fill")});
}

QWidget* makeThemedPhotosPickerCommonUsesPreview() {
    // Here variant, size, icon and limit change together to suit each use: the two image changes
    // take one item, while "Attach Photos" takes up to five.
    return pickerPage(QStringLiteral("themed-photos-picker.common-uses-preview"), 12, QObject::tr("Common Use Cases"),
                      {{QObject::tr("Update Profile Photo"), 1, std::nullopt, PickerVariant::secondary, PickerSize::medium,
                        QStringLiteral("person.crop.circle.badge.plus")},
                       {QObject::tr("Change Cover Image"), 1, std::nullopt, PickerVariant::secondary, PickerSize::large,
                        QStringLiteral("photo.on.rectangle.angled")},
                       {QObject::tr("Attach Photos"), 5, std::nullopt, PickerVariant::ghost, PickerSize::small,
                        QStringLiteral("paperclip")}});
}

QWidget* makeThemedPhotosPickerSelectionTypesPreview() {
    // The behavior is the last field, so it is set by name afterwards; in the list, all the
    // defaults before it would have to be spelled out.
    PickerSample ordered{QObject::tr("Ordered Selection"), 5};
    ordered.behavior = PickerBehavior::ordered;
    // Covers the limits 1, 3 and none, then a limit of 5 with ordered selection. All but the last
    // keep the default behavior.
    return pickerPage(QStringLiteral("themed-photos-picker.selection-types-preview"), 12, QObject::tr("Selection Types"),
                      {{QObject::tr("Single Photo"), 1},
                       {QObject::tr("Up to 3 Photos"), 3},
                       {QObject::tr("Unlimited Photos"), std::nullopt},
                       ordered});
}

QWidget* makeThemedPhotosPickerContentFiltersPreview() {
    // Sets no limit on any of the three, so that the filter is what tells the pickers apart.
    const auto filtered = [](QString label, PickerFilter matching, const char* icon) {
        return PickerSample{std::move(label), std::nullopt, matching, PickerVariant::primary, PickerSize::medium,
                            QString::fromLatin1(icon)};
    };
    return pickerPage(QStringLiteral("themed-photos-picker.content-filters-preview"), 12, QObject::tr("Content Filters"),
                      {filtered(QObject::tr("Images Only"), PickerFilter::images, "photo.stack"),
                       filtered(QObject::tr("Videos Only"), PickerFilter::videos, "video.fill"),
                       filtered(QObject::tr("Live Photos"), PickerFilter::livePhotos, "photo.on.rectangle.angled")});
}

} // namespace PeloxComponents::Kit
