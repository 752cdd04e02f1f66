/*
 * Shows a button that opens a photo chooser and loads the chosen files into a view model. A click
 * runs choose(), which cuts a non-empty answer to the model's limit and passes it to
 * setSelectedItems; this starts loadSelectedPhotos. The files are read and decoded on a pool
 * thread, and the result is posted to the application's thread, where it is stored and changed()
 * makes the button repaint. m_generation guards this path: each load and each clear raises it, and
 * a result that carries an older number is dropped.
 */
#include "PeloxComponents/Kit/Themed/Media/ThemedPhotosPicker.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Images/RemoteImage.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "platform/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// The limit of 1 also makes the desktop dialog accept a single file only.
ThemedPhotosPickerModel ThemedPhotosPickerModel::single(QString label) {
    return {1, SelectionBehavior::default_, std::nullopt, PreferredItemEncoding::automatic, std::move(label)};
}
// An absent limit means any number of files.
ThemedPhotosPickerModel ThemedPhotosPickerModel::multiple(std::optional<int> maxSelectionCount, QString label) {
    return {maxSelectionCount, SelectionBehavior::default_, std::nullopt, PreferredItemEncoding::automatic, std::move(label)};
}
ThemedPhotosPickerModel ThemedPhotosPickerModel::ordered(std::optional<int> maxSelectionCount, QString label) {
    return {maxSelectionCount, SelectionBehavior::ordered, std::nullopt, PreferredItemEncoding::automatic, std::move(label)};
}
ThemedPhotosPickerModel ThemedPhotosPickerModel::images(std::optional<int> maxSelectionCount, QString label) {
    return {maxSelectionCount, SelectionBehavior::default_, Filter::images, PreferredItemEncoding::automatic,
            std::move(label)};
}
ThemedPhotosPickerModel ThemedPhotosPickerModel::videos(std::optional<int> maxSelectionCount, QString label) {
    return {maxSelectionCount, SelectionBehavior::default_, Filter::videos, PreferredItemEncoding::automatic,
            std::move(label)};
}
ThemedPhotosPickerModel ThemedPhotosPickerModel::livePhotos(std::optional<int> maxSelectionCount, QString label) {
    return {maxSelectionCount, SelectionBehavior::default_, Filter::livePhotos, PreferredItemEncoding::automatic,
            std::move(label)};
}

// Builds the dialog's filter lines. The patterns are inserted after translation, so a translated
// text has to keep both the %1 and the brackets around it, where QFileDialog looks for the
// patterns.
QStringList photosPickerNameFilters(const ThemedPhotosPickerModel& model) {
    const QString images = QCoreApplication::translate("ThemedPhotosPicker", "Images (%1)")
                               .arg(QStringLiteral("*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic"));
    const QString videos =
        QCoreApplication::translate("ThemedPhotosPicker", "Videos (%1)").arg(QStringLiteral("*.mp4 *.mov *.m4v *.webm"));
    const QString all = QCoreApplication::translate("ThemedPhotosPicker", "All files (*)");
    // Without a filter in the model the user gets all three choices, images first.
    if (!model.matching) {
        return {images, videos, all};
    }
    switch (*model.matching) {
    case ThemedPhotosPickerModel::Filter::videos:
        return {videos};
    case ThemedPhotosPickerModel::Filter::images:
    // Live photos share the image patterns; as with the other filters, no "All files" line is
    // offered.
    case ThemedPhotosPickerModel::Filter::livePhotos:
        break;
    }
    return {images};
}

// Keeps the first paths in their given order: five paths with a limit of 3 become the first three.
// An absent limit, zero or a negative number leaves the list whole.
QStringList limitPhotoSelection(const QStringList& paths, const std::optional<int>& maxSelectionCount) {
    if (maxSelectionCount && *maxSelectionCount >= 1 && paths.size() > *maxSelectionCount) {
        return paths.mid(0, *maxSelectionCount);
    }
    return paths;
}

namespace {

ThemedPhotosPickerTheme photosPickerPreset(ThemedPhotosPickerTheme::Variant variant, ThemedPhotosPickerTheme::Size size,
                                           const char* icon) {
    return {variant, size, QString::fromLatin1(icon)};
}

} // namespace

// The arguments become the enumerators Variant::variant and Size::size, so a misspelt preset fails
// to compile. Each value is built on first use and lives until the program ends.
#define PELOX_PICKER_PRESET(name, variant, size, icon)                                                                  \
    const ThemedPhotosPickerTheme& ThemedPhotosPickerTheme::name() {                                                   \
        static const ThemedPhotosPickerTheme value = photosPickerPreset(Variant::variant, Size::size, icon);            \
        return value;                                                                                                   \
    }
// A preset changes the look only. The theme is not handed to the chooser, so camera or video
// differs from primary by its icon and offers the same files; what can be picked is set by the
// model's filter.
PELOX_PICKER_PRESET(default_, primary, medium, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(primary, primary, medium, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(secondary, secondary, medium, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(tertiary, tertiary, medium, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(ghost, ghost, medium, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(small, primary, small, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(medium, primary, medium, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(large, primary, large, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(prominent, primary, large, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(compact, secondary, small, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(addPhoto, primary, medium, "plus.circle.fill")
PELOX_PICKER_PRESET(profilePhoto, secondary, medium, "person.crop.circle.badge.plus")
PELOX_PICKER_PRESET(gallery, secondary, large, "photo.on.rectangle.angled")
PELOX_PICKER_PRESET(library, primary, medium, "photo.stack")
PELOX_PICKER_PRESET(camera, primary, medium, "camera.fill")
PELOX_PICKER_PRESET(video, primary, medium, "video.fill")
PELOX_PICKER_PRESET(attachment, ghost, small, "paperclip")
#undef PELOX_PICKER_PRESET

ThemedPhotosPickerLook themedPhotosPickerLook(const ResolvedTheme& theme, const ThemedPhotosPickerTheme& pickerTheme,
                                              const ThemedPhotosPickerModel& model, bool isLoading) {
    using Variant = ThemedPhotosPickerTheme::Variant;
    using Size = ThemedPhotosPickerTheme::Size;
    ThemedPhotosPickerLook look;
    look.icon = pickerTheme.icon;
    look.showsProgress = isLoading;
    look.label = model.label;
    look.spacing = spacingStepValue(SpacingStep::small, theme);
    // Medium is the starting value, which is why the medium case below does not set it.
    ControlSize control = ControlSize::medium;
    switch (pickerTheme.size) {
    case Size::small:
        control = ControlSize::small;
        look.font = theme.font(FontRole::footnote);
        look.font.setWeight(QFont::Medium);
        look.minHeight = 32;
        break;
    case Size::medium:
        look.font = theme.font(FontRole::body);
        look.font.setWeight(QFont::DemiBold);
        look.minHeight = 44;
        break;
    case Size::large:
        control = ControlSize::large;
        look.font = theme.font(FontRole::headline);
        look.font.setWeight(QFont::Bold);
        look.minHeight = 52;
        // Matches the constructor, which gives the large size an expanding width.
        look.fillsWidth = true;
        break;
    }
    // Padding and corner radius follow from control, so these lines have to come after the switch
    // on the size.
    look.padding = controlPadding(control);
    look.background.usesGlassEffect = theme.theme().usesGlassEffect();
    look.background.isInteractive = true;
    look.background.shape = GlassShape::rect(controlCornerRadius(control, theme));
    switch (pickerTheme.variant) {
    case Variant::primary:
        look.foreground = theme.color(ColorRole::onButtonPrimary);
        look.background.backgroundColor = theme.color(ColorRole::buttonPrimary);
        break;
    case Variant::secondary:
        look.foreground = theme.color(ColorRole::primaryText);
        look.background.backgroundColor = theme.color(ColorRole::buttonSecondary);
        look.background.borderColor = theme.color(ColorRole::separator);
        break;
    case Variant::tertiary:
        look.foreground = theme.color(ColorRole::secondaryText);
        look.background.backgroundColor = theme.color(ColorRole::tertiaryBackground);
        break;
    case Variant::ghost: {
        look.foreground = theme.color(ColorRole::brandPrimary);
        look.background.backgroundColor = Qt::transparent;
        QColor border = theme.color(ColorRole::brandPrimary);
        // Scales the theme's own alpha instead of replacing it: an opaque brand colour gives 0.3,
        // one at 0.5 gives 0.15.
        border.setAlphaF(border.alphaF() * 0.3f);
        look.background.borderColor = border;
        break;
    }
    }
    return look;
}

// Runs on a pool thread and works on its arguments alone. Files that cannot be opened, are empty
// or exceed maxBytes are left out, so the result can be shorter than paths; the order is kept.
QList<PickedPhoto> loadPickedPhotos(const QStringList& paths, qint64 maxBytes) {
    QList<PickedPhoto> photos;
    for (const QString& path : paths) {
        QFile file(path);
        // The size is checked first so that an oversized file is not read at all.
        if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) {
            continue;
        }
        // Asks for one byte more than allowed, because a file can grow after the size check or
        // report no true size. With a limit of 1000, a result of 1001 bytes shows that the file is
        // too long, and memory use stays bounded.
        QByteArray data = file.read(maxBytes + 1);
        if (data.isEmpty() || data.size() > maxBytes) {
            continue;
        }
        PickedPhoto photo{path, std::move(data), std::nullopt};
        RemoteImageLimits limits;
        limits.maxBytes = maxBytes;
        // The byte cap does not bound the decoded size, as a small compressed file can hold a huge
        // picture. Both sides and the product are limited, the latter to 8192 * 8192 = 67,108,864
        // pixels.
        limits.maxPixelSize = QSize(8192, 8192);
        limits.maxPixels = 8192LL * 8192LL;
        // A file that does not decode as an image, such as a video, is still kept: its data is
        // there and its image is absent.
        if (auto decoded = decodeRemoteImage(photo.data, limits)) {
            photo.image = std::move(*decoded);
        }
        photos.append(std::move(photo));
    }
    return photos;
}

// These factories return a plain pointer. The picker's constructor does not take ownership, so
// either parent or the caller has to.
ThemedPhotosPickerViewModel* ThemedPhotosPickerViewModel::single(QString label, QObject* parent) {
    return new ThemedPhotosPickerViewModel(ThemedPhotosPickerModel::single(std::move(label)), parent);
}
ThemedPhotosPickerViewModel* ThemedPhotosPickerViewModel::multiple(std::optional<int> maxSelectionCount, QString label,
                                                                   QObject* parent) {
    return new ThemedPhotosPickerViewModel(ThemedPhotosPickerModel::multiple(maxSelectionCount, std::move(label)), parent);
}
ThemedPhotosPickerViewModel* ThemedPhotosPickerViewModel::images(std::optional<int> maxSelectionCount, QString label,
                                                                 QObject* parent) {
    return new ThemedPhotosPickerViewModel(ThemedPhotosPickerModel::images(maxSelectionCount, std::move(label)), parent);
}
ThemedPhotosPickerViewModel* ThemedPhotosPickerViewModel::videos(std::optional<int> maxSelectionCount, QString label,
                                                                 QObject* parent) {
    return new ThemedPhotosPickerViewModel(ThemedPhotosPickerModel::videos(maxSelectionCount, std::move(label)), parent);
}

void ThemedPhotosPickerViewModel::setSelectedItems(QStringList paths) {
    // A load starts only when assign returns true; otherwise the photos already held stay as they
    // are.
    if (assign(m_selectedItems, std::move(paths))) {
        loadSelectedPhotos();
    }
}

QList<QByteArray> ThemedPhotosPickerViewModel::selectedPhotosData() const {
    QList<QByteArray> data;
    for (const PickedPhoto& photo : m_photos) {
        data.append(photo.data);
    }
    return data;
}

// Skips entries without an image, so its indices need not match those of selectedPhotosData: a
// photo, a video and a photo give three data entries but two images.
QList<QImage> ThemedPhotosPickerViewModel::selectedImages() const {
    QList<QImage> images;
    for (const PickedPhoto& photo : m_photos) {
        if (photo.image) {
            images.append(*photo.image);
        }
    }
    return images;
}

void ThemedPhotosPickerViewModel::clearSelection() {
    // Makes a load still under way stale, so that its late result cannot bring the cleared photos
    // back.
    ++m_generation;
    // Has to be worked out before the fields are reset, as it compares their old values. changed()
    // is emitted once, after all three are settled; photosLoaded() is not emitted here.
    const bool changes = !m_selectedItems.isEmpty() || !m_photos.isEmpty() || m_isLoading;
    m_selectedItems.clear();
    m_photos.clear();
    m_isLoading = false;
    if (changes) {
        emit changed();
    }
}

void ThemedPhotosPickerViewModel::loadSelectedPhotos() {
    // The number this load has to match when its result arrives. Select A (1), then B (2):
    // whichever finishes first, A's result finds 1 against 2 and is dropped, and the loading state
    // lasts until B's arrives.
    const quint64 generation = ++m_generation;
    if (m_selectedItems.isEmpty()) {
        // Nothing to read: the empty selection's load ends at once, and any
        // older load still under way is dropped.
        const bool changes = !m_photos.isEmpty() || m_isLoading;
        m_photos.clear();
        m_isLoading = false;
        if (changes) {
            emit changed();
        }
        emit photosLoaded();
        return;
    }
    // m_photos is not cleared here, so the previous selection's photos remain readable until the
    // new ones replace them.
    assign(m_isLoading, true);
    // The worker gets copies, because the members may change on the view model's thread while it
    // reads.
    const QStringList paths = m_selectedItems;
    const qint64 maxBytes = m_maxBytes;
    // The view model may be destroyed while files are read. The worker only carries this pointer
    // along; it is tested and dereferenced back on the application's thread, which is where the
    // view model has to live.
    QPointer<ThemedPhotosPickerViewModel> guard(this);
    QThreadPool::globalInstance()->start([guard, generation, paths, maxBytes] {
        QList<PickedPhoto> photos = loadPickedPhotos(paths, maxBytes);
        // The application object is the receiver because it does not depend on the view model's
        // life. The queued call makes the lambda run in that object's thread, not in the pool.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, generation, photos = std::move(photos)]() mutable {
                // Only the latest selection's load publishes and ends the
                // loading state.
                if (!guard || generation != guard->m_generation) {
                    return;
                }
                // Both fields are set before the first signal, so a slot on changed() already sees
                // the new photos and the ended loading state.
                guard->m_photos = std::move(photos);
                guard->m_isLoading = false;
                emit guard->changed();
                emit guard->photosLoaded();
            },
            Qt::QueuedConnection);
    });
}

// The returned chooser does not block: it opens the dialog and returns, and done is called later
// from the dialog's signals.
ThemedPhotoChooser desktopPhotoChooser() {
    return [](QWidget* parent, const ThemedPhotosPickerModel& model, std::function<void(QStringList)> done) {
        auto* dialog = new QFileDialog(parent, model.label);
        // The dialog frees itself once closed, so no one has to keep the pointer.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Only a limit of exactly 1 is enforced by the dialog. With a limit of 3 the user can
        // still mark five files; choose() cuts the answer afterwards.
        dialog->setFileMode(model.maxSelectionCount == 1 ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
        dialog->setNameFilters(photosPickerNameFilters(model));
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // Shared by the two handlers below, which capture by copy; a plain bool would give each
        // its own. It keeps a rejection from sending a second, empty answer after files were
        // delivered.
        auto answered = std::make_shared<bool>(false);
        QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [done, answered](const QStringList& files) {
            *answered = true;
            done(files);
        });
        QObject::connect(dialog, &QFileDialog::rejected, dialog, [done, answered] {
            if (!*answered) {
                *answered = true;
                // An empty list stands for a cancelled dialog.
                done({});
            }
        });
        dialog->open();
    };
}

// The view model must not be null, as it is read here at once, and it stays the caller's. A
// missing chooser is allowed: choose() then does nothing.
ThemedPhotosPicker::ThemedPhotosPicker(ThemedPhotosPickerViewModel* viewModel, ThemedPhotosPickerTheme pickerTheme,
                                       ThemedPhotoChooser chooser, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_viewModel(viewModel), m_pickerTheme(std::move(pickerTheme)),
      m_chooser(std::move(chooser)), m_wheel(new KitLoop(this, LoopSpec{0, 1, 1000})) {
    setObjectName(QStringLiteral("themed.photosPicker"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(m_pickerTheme.size == ThemedPhotosPickerTheme::Size::large ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  QSizePolicy::Fixed);
    setAccessibleName(viewModel->model().label);
    // The view model may already be loading when the button is made, and changed() reports later
    // changes only.
    m_wheel->setWanted(viewModel->isLoading());
    // The label is part of sizeHint, so a changed model has to reach the layout through
    // updateGeometry() as well as cause a repaint.
    connect(viewModel, &ThemedViewModel::changed, this, [this] {
        m_wheel->setWanted(m_viewModel->isLoading());
        setAccessibleName(m_viewModel->model().label);
        updateGeometry();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, &ThemedPhotosPicker::choose);
}

void ThemedPhotosPicker::choose() {
    if (!m_chooser || !m_viewModel) {
        return;
    }
    // The answer can come long after the click. The callback holds the view model alone, weakly,
    // so it needs neither the button nor a view model that is still alive.
    QPointer<ThemedPhotosPickerViewModel> guard(m_viewModel);
    m_chooser(this, m_viewModel->model(), [guard](QStringList paths) {
        // A cancelled dialog keeps the current selection.
        if (guard && !paths.isEmpty()) {
            // The limit is read when the answer arrives, so a model changed while the dialog was
            // open applies its new one.
            guard->setSelectedItems(limitPhotoSelection(paths, guard->model().maxSelectionCount));
        }
    });
}

QSize ThemedPhotosPicker::sizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    // Loading is passed as false since it makes no difference to the size: the wheel takes the
    // icon's square, and the button keeps its width while it loads.
    const ThemedPhotosPickerLook look = themedPhotosPickerLook(theme(), m_pickerTheme, m_viewModel->model(), false);
    const QFontMetricsF metrics(look.font);
    const double iconSide = std::ceil(metrics.height());
    const double width = look.padding.left() + iconSide + look.spacing + metrics.horizontalAdvance(look.label) +
                         look.padding.right();
    // minHeight is a floor, not a fixed height: a large font with its padding can make the button
    // taller than, say, the 44 of the medium size.
    const double height = std::max(look.minHeight, look.padding.top() + metrics.height() + look.padding.bottom());
    // Rounds up so that a fractional text width does not cost the label its last pixels.
    return QSizeF(std::ceil(width) + 1, std::ceil(height)).toSize();
}

// Equal to the hint, so a layout does not squeeze the button below its label.
QSize ThemedPhotosPicker::minimumSizeHint() const { return sizeHint(); }

void ThemedPhotosPicker::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const ThemedPhotosPickerLook look =
        themedPhotosPickerLook(theme(), m_pickerTheme, m_viewModel->model(), m_viewModel->isLoading());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the outline on pixel centres: a width of 100 runs from 0.5 to
    // 99.5, and a one-pixel line along it covers whole pixels instead of blurring over two.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The order matters from here on: background, hover or press wash, icon and label, then
    // paintOver, and the focus ring on top.
    look.background.paintBehind(painter, frame, theme().colorScheme());
    if (isDown() || underMouse()) {
        QColor wash = look.foreground;
        // Pressed wins over hovered: the wash is the foreground colour at 14 or 7 per cent,
        // clipped to the button's own shape.
        wash.setAlphaF(isDown() ? 0.14f : 0.07f);
        painter.fillPath(look.background.shape.path(frame), wash);
    }
    const QFontMetricsF metrics(look.font);
    const double iconSide = std::ceil(metrics.height());
    const double textWidth = metrics.horizontalAdvance(look.label);
    const double content = iconSide + look.spacing + textWidth;
    // Icon, gap and label are centred as one block: content of 120 in a width of 200 starts at 40.
    double x = (width() - content) / 2;
    const double centerY = height() / 2.0;
    const QRectF iconRect(x, centerY - iconSide / 2, iconSide, iconSide);
    if (look.showsProgress) {
        // The wheel takes the icon's place, inset by 2 on each side; its position comes from the
        // loop that the constructor and changed() switch on and off.
        paintActivityWheel(painter, iconRect.adjusted(2, 2, -2, -2), look.foreground, m_wheel->value());
    } else {
        painter.drawPixmap(iconRect.topLeft(), Symbols::pixmap(look.icon, static_cast<int>(iconSide), look.foreground,
                                                               devicePixelRatioF()));
    }
    x += iconSide + look.spacing;
    painter.setFont(look.font);
    painter.setPen(look.foreground);
    // The rectangle is one pixel wider than the measured text, to absorb rounding, but does not
    // reach past the button's right edge.
    painter.drawText(QRectF(x, 0, std::min(textWidth + 1, width() - x), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     look.label);
    look.background.paintOver(painter, frame);
    if (hasFocus()) {
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The focus ring lies 1.5 inside the frame, so it does not cover the border and is not cut
        // off at the widget's edge.
        painter.drawPath(look.background.shape.path(frame.adjusted(1.5, 1.5, -1.5, -1.5)));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedPhotosPicker.cpp"
