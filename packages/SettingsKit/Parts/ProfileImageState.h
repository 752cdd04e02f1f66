// The passing state of a profile-picture editor: the picture shown and the one
// being edited, whether the editor, the photo picker and the removal
// confirmation are open, the last load error, the editor's zoom and pan, and
// the download in flight.
//
// Rules it keeps:
// - changed() is emitted only when a value changes (pictures compare as the
//   same object, the offset by both dimensions).
// - A new loadImage() cancels the one before; a cancelled load changes
//   nothing when it ends, so only the latest load's picture or error lands.
// - loadImage() without an address clears the picture and ends the loading
//   state, so no spinner is left turning for a load that was given up.
// - Every editor operation that resets leaves the zoom at exactly 1 and the
//   pan at exactly zero. The state keeps no bounds on them; the editor does.
//
// ProfileImageCache keeps downloaded pictures by address for such editors, at
// most maxCacheSize of them: storing one more removes the one used longest ago.
// It may be used from any thread, one caller at a time.
//
// Main thread (ProfileImageState).
#pragma once

#include "SettingsKit/Parts/ImageFetch.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace SettingsKit {

class ProfileImageState : public QObject {
    Q_OBJECT

public:
    explicit ProfileImageState(QObject* parent = nullptr);
    explicit ProfileImageState(QNetworkAccessManager& network, ImageFetchLimits limits = {},
                               QObject* parent = nullptr);
    ~ProfileImageState() override;

    const std::optional<QImage>& profileImage() const { return m_profileImage; }
    const std::optional<QImage>& selectedImage() const { return m_selectedImage; }
    bool isLoading() const { return m_isLoading; }
    bool isEditorPresented() const { return m_isEditorPresented; }
    bool isPhotoPickerPresented() const { return m_isPhotoPickerPresented; }
    bool isConfirmationDialogPresented() const { return m_isConfirmationDialogPresented; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    double editorScale() const { return m_editorScale; }
    QPointF editorOffset() const { return m_editorOffset; }

    // The presenting view closes the picker and the confirmation through these.
    void setPhotoPickerPresented(bool presented);
    void setConfirmationDialogPresented(bool presented);
    void setEditorScale(double scale);
    void setEditorOffset(QPointF offset);

    void loadImage(const std::optional<QUrl>& url);
    void presentEditor(const QImage& image);
    void editCurrentImage();
    void resetEditor();
    void applyEditedImage(const QImage& image);
    void cancelEditing();
    void removeImage();
    void showRemoveConfirmation();
    void showPhotoPicker();

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    void assign(T& field, T value);

    QNetworkAccessManager& m_network;
    ImageFetchLimits m_limits;
    std::optional<QImage> m_profileImage;
    std::optional<QImage> m_selectedImage;
    bool m_isLoading = false;
    bool m_isEditorPresented = false;
    bool m_isPhotoPickerPresented = false;
    bool m_isConfirmationDialogPresented = false;
    std::optional<QString> m_errorMessage;
    double m_editorScale = 1.0;
    QPointF m_editorOffset;
    Concurrency::TaskOwner m_loadTask; // last member: destroyed (and cancelled) first
};

class ProfileImageCache {
public:
    static constexpr int maxCacheSize = 50;

    std::optional<QImage> image(const QUrl& url);
    void store(const QImage& image, const QUrl& url);
    void clear();
    int count() const;

private:
    mutable QMutex m_mutex;
    QHash<QUrl, QImage> m_cache;
    // Addresses from the one used longest ago to the latest.
    QList<QUrl> m_order;
};

} // namespace SettingsKit
