// A themed photos picker: a button-like label in the kit's look that opens
// the desktop's file dialog for image files; the files picked become the
// view model's selection, and their bytes and decoded images load off the UI
// thread into it.
//
// Loads carry a generation: only the load of the latest selection publishes
// its photos, and `isLoading` stays true until that load has ended, so an
// older load that ends later can neither replace newer photos nor end the
// loading state early. Each photo keeps its bytes and its decoded image (if
// they decode) together. A file that cannot be read, is larger than the byte
// cap or is empty is left out.
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QAbstractButton>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

class KitLoop;

struct ThemedPhotosPickerModel {
    enum class SelectionBehavior { default_, ordered, continuous, continuousAndOrdered };
    enum class Filter { images, videos, livePhotos };
    enum class PreferredItemEncoding { automatic, current, compatible };
    // The most files the user may pick; absent (or below 1) sets no limit.
    std::optional<int> maxSelectionCount;
    SelectionBehavior selectionBehavior = SelectionBehavior::default_;
    std::optional<Filter> matching;
    PreferredItemEncoding preferredItemEncoding = PreferredItemEncoding::automatic;
    QString label;

    static ThemedPhotosPickerModel single(QString label);
    static ThemedPhotosPickerModel multiple(std::optional<int> maxSelectionCount, QString label);
    static ThemedPhotosPickerModel ordered(std::optional<int> maxSelectionCount, QString label);
    static ThemedPhotosPickerModel images(std::optional<int> maxSelectionCount, QString label);
    static ThemedPhotosPickerModel videos(std::optional<int> maxSelectionCount, QString label);
    static ThemedPhotosPickerModel livePhotos(std::optional<int> maxSelectionCount, QString label);
    bool operator==(const ThemedPhotosPickerModel&) const = default;
};

// The dialog's name filters for the model's media kinds.
QStringList photosPickerNameFilters(const ThemedPhotosPickerModel& model);
// The paths the selection keeps: at most the model's limit when it has one.
QStringList limitPhotoSelection(const QStringList& paths, const std::optional<int>& maxSelectionCount);

struct ThemedPhotosPickerTheme {
    enum class Variant { primary, secondary, tertiary, ghost };
    enum class Size { small, medium, large };
    Variant variant = Variant::primary;
    Size size = Size::medium;
    QString icon = QStringLiteral("photo.on.rectangle.angled");

    static const ThemedPhotosPickerTheme& default_();
    static const ThemedPhotosPickerTheme& primary();
    static const ThemedPhotosPickerTheme& secondary();
    static const ThemedPhotosPickerTheme& tertiary();
    static const ThemedPhotosPickerTheme& ghost();
    static const ThemedPhotosPickerTheme& small();
    static const ThemedPhotosPickerTheme& medium();
    static const ThemedPhotosPickerTheme& large();
    static const ThemedPhotosPickerTheme& prominent();
    static const ThemedPhotosPickerTheme& compact();
    static const ThemedPhotosPickerTheme& addPhoto();
    static const ThemedPhotosPickerTheme& profilePhoto();
    static const ThemedPhotosPickerTheme& gallery();
    static const ThemedPhotosPickerTheme& library();
    static const ThemedPhotosPickerTheme& camera();
    static const ThemedPhotosPickerTheme& video();
    static const ThemedPhotosPickerTheme& attachment();
};

struct ThemedPhotosPickerLook {
    QString icon;
    bool showsProgress = false;
    QString label;
    QFont font;
    QColor foreground;
    double spacing = 8;
    QMarginsF padding;
    double minHeight = 44;
    bool fillsWidth = false;
    GlassBackground background;
};

ThemedPhotosPickerLook themedPhotosPickerLook(const ResolvedTheme& theme, const ThemedPhotosPickerTheme& pickerTheme,
                                              const ThemedPhotosPickerModel& model, bool isLoading);

// One picked photo: its bytes and, when they decode, its image.
struct PickedPhoto {
    QString path;
    QByteArray data;
    std::optional<QImage> image;
};

// Reads and decodes the files (on any thread): files that cannot be read,
// are empty or exceed `maxBytes` are left out.
QList<PickedPhoto> loadPickedPhotos(const QStringList& paths, qint64 maxBytes);

class ThemedPhotosPickerViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedPhotosPickerViewModel(ThemedPhotosPickerModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedPhotosPickerViewModel* single(QString label, QObject* parent = nullptr);
    static ThemedPhotosPickerViewModel* multiple(std::optional<int> maxSelectionCount, QString label,
                                                 QObject* parent = nullptr);
    static ThemedPhotosPickerViewModel* images(std::optional<int> maxSelectionCount, QString label,
                                               QObject* parent = nullptr);
    static ThemedPhotosPickerViewModel* videos(std::optional<int> maxSelectionCount, QString label,
                                               QObject* parent = nullptr);

    const ThemedPhotosPickerModel& model() const { return m_model; }
    void setModel(ThemedPhotosPickerModel model) { assign(m_model, std::move(model)); }

    // The picked files, in the order given; a new selection starts a load.
    const QStringList& selectedItems() const { return m_selectedItems; }
    void setSelectedItems(QStringList paths);
    // The photos that loaded, in selection order, each with its image.
    const QList<PickedPhoto>& selectedPhotos() const { return m_photos; }
    QList<QByteArray> selectedPhotosData() const;
    // The images that decoded (a photo whose bytes did not decode has none).
    QList<QImage> selectedImages() const;
    bool isLoading() const { return m_isLoading; }
    // Empties the selection and the photos; a load under way is dropped.
    void clearSelection();

    qint64 maxBytes() const { return m_maxBytes; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

signals:
    // The load of the latest selection ended and its photos are published.
    void photosLoaded();

private:
    void loadSelectedPhotos();

    ThemedPhotosPickerModel m_model;
    QStringList m_selectedItems;
    QList<PickedPhoto> m_photos;
    bool m_isLoading = false;
    quint64 m_generation = 0;
    qint64 m_maxBytes = 64 * 1024 * 1024;
};

// Asks the user for image files and answers once, later, with the chosen
// paths (empty when cancelled). The default is the desktop's file dialog,
// opened without blocking; tests answer for the user.
using ThemedPhotoChooser = std::function<void(QWidget* parent, const ThemedPhotosPickerModel& model,
                                              std::function<void(QStringList paths)> done)>;
ThemedPhotoChooser desktopPhotoChooser();

class ThemedPhotosPicker final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemedPhotosPicker(ThemedPhotosPickerViewModel* viewModel, ThemedPhotosPickerTheme pickerTheme,
                       ThemedPhotoChooser chooser = desktopPhotoChooser(), QWidget* parent = nullptr);

    ThemedPhotosPickerViewModel* viewModel() const { return m_viewModel; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    QPointer<ThemedPhotosPickerViewModel> m_viewModel;
    ThemedPhotosPickerTheme m_pickerTheme;
    ThemedPhotoChooser m_chooser;
    KitLoop* m_wheel;
};

} // namespace PeloxComponents::Kit
