/*
 * Holds the values behind a profile-picture editor and a small cache of pictures by address. State
 * changes go through assign(), which writes one field and emits changed(), so an operation that
 * touches several fields can notify several times and listeners can see the steps between. The
 * order of assignments inside a method is therefore part of its behaviour. Downloads run as a
 * coroutine in m_loadTask and report back through the same path.
 */
#include "SettingsKit/Parts/ProfileImageState.h"

#include <QMutexLocker>
#include <QPointer>

namespace SettingsKit {

namespace {

// Chosen over the template below for pictures. Copies of one QImage share a cacheKey, while equal
// pixels decoded twice have different keys and count as a change.
bool sameValue(const std::optional<QImage>& a, const std::optional<QImage>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || a->cacheKey() == b->cacheKey();
}

template <typename T>
bool sameValue(const T& a, const T& b) {
    return a == b;
}

} // namespace

ProfileImageState::ProfileImageState(QObject* parent) : ProfileImageState(sharedImageNetwork(), {}, parent) {}

ProfileImageState::ProfileImageState(QNetworkAccessManager& network, ImageFetchLimits limits, QObject* parent)
    : QObject(parent), m_network(network), m_limits(limits) {}

ProfileImageState::~ProfileImageState() = default;

// T is deduced from both arguments, so callers wrap values in the field's exact optional type.
template <typename T>
void ProfileImageState::assign(T& field, T value) {
    if (sameValue(field, value)) {
        return;
    }
    field = std::move(value);
    Q_EMIT changed();
}

void ProfileImageState::setPhotoPickerPresented(bool presented) {
    assign(m_isPhotoPickerPresented, presented);
}

void ProfileImageState::setConfirmationDialogPresented(bool presented) {
    assign(m_isConfirmationDialogPresented, presented);
}

void ProfileImageState::setEditorScale(double scale) {
    assign(m_editorScale, scale);
}

void ProfileImageState::setEditorOffset(QPointF offset) {
    assign(m_editorOffset, offset);
}

void ProfileImageState::loadImage(const std::optional<QUrl>& url) {
    // Comes before the address check so that clearing the picture also stops a running download.
    m_loadTask.cancel();
    if (!url) {
        assign(m_profileImage, std::optional<QImage>());
        assign(m_isLoading, false);
        return;
    }
    // The previous picture stays in place while loading, and also if the load fails.
    assign(m_isLoading, true);
    assign(m_errorMessage, std::optional<QString>());
    m_loadTask.start([self = QPointer(this), url = *url](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto fetched = co_await fetchImage(self->m_network, url, self->m_limits, token);
        // The object may be gone after the wait. A cancelled load must also leave m_isLoading
        // alone, since a newer load may have set it.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (fetched) {
            self->assign(self->m_profileImage, std::optional<QImage>(*fetched));
        } else {
            self->assign(self->m_errorMessage, std::optional<QString>(description(fetched.error())));
        }
        // Set last, so a listener that sees loading end finds the picture or error already there.
        self->assign(self->m_isLoading, false);
    });
}

void ProfileImageState::presentEditor(const QImage& image) {
    assign(m_selectedImage, std::optional<QImage>(image));
    resetEditor();
    // Opens only after the picture and zoom are ready.
    assign(m_isEditorPresented, true);
}

void ProfileImageState::editCurrentImage() {
    if (!m_profileImage) {
        return;
    }
    assign(m_selectedImage, m_profileImage);
    resetEditor();
    assign(m_isEditorPresented, true);
}

void ProfileImageState::resetEditor() {
    assign(m_editorScale, 1.0);
    assign(m_editorOffset, QPointF());
}

void ProfileImageState::applyEditedImage(const QImage& image) {
    assign(m_profileImage, std::optional<QImage>(image));
    assign(m_selectedImage, std::optional<QImage>());
    assign(m_isEditorPresented, false);
}

void ProfileImageState::cancelEditing() {
    assign(m_selectedImage, std::optional<QImage>());
    assign(m_isEditorPresented, false);
    resetEditor();
}

void ProfileImageState::removeImage() {
    assign(m_profileImage, std::optional<QImage>());
    assign(m_selectedImage, std::optional<QImage>());
    resetEditor();
}

void ProfileImageState::showRemoveConfirmation() {
    assign(m_isConfirmationDialogPresented, true);
}

void ProfileImageState::showPhotoPicker() {
    resetEditor();
    assign(m_isPhotoPickerPresented, true);
}

std::optional<QImage> ProfileImageCache::image(const QUrl& url) {
    QMutexLocker lock(&m_mutex);
    const auto found = m_cache.constFind(url);
    if (found == m_cache.constEnd()) {
        return std::nullopt;
    }
    // Reading counts as use: with A, B, C stored in that order, reading A makes B the next to go.
    m_order.removeOne(url);
    m_order.append(url);
    return *found;
}

void ProfileImageCache::store(const QImage& image, const QUrl& url) {
    QMutexLocker lock(&m_mutex);
    // Keeps each address in m_order once, so storing a known address again replaces its picture
    // without evicting another.
    m_order.removeOne(url);
    m_order.append(url);
    m_cache.insert(url, image);
    while (m_order.size() > maxCacheSize) {
        m_cache.remove(m_order.takeFirst());
    }
}

void ProfileImageCache::clear() {
    QMutexLocker lock(&m_mutex);
    m_cache.clear();
    m_order.clear();
}

int ProfileImageCache::count() const {
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_cache.size());
}

} // namespace SettingsKit

#include "moc_ProfileImageState.cpp"
