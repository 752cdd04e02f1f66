/*
 * Holds the editable copy of a result, with no widgets or uploading of its own. Stored and picked
 * pictures share one limit, which attach() checks through remainingSlots() before it takes a
 * picture.
 */
#include "QATestingKit/Views/QAFeedbackDraft.h"

#include <algorithm>

namespace QATestingKit {

QAFeedbackDraft::QAFeedbackDraft(const std::optional<QATestItemResult>& result) {
    if (result) {
        m_status = result->status;
        m_notes = QString::fromStdString(result->notes.value_or(std::string()));
        m_stored = int(result->screenshotUrls.size());
    }
}

std::optional<std::string> QAFeedbackDraft::notesForSave() const {
    if (m_notes.isEmpty()) {
        return std::nullopt;
    }
    return m_notes.toStdString();
}

// The floor of 0 covers results that already hold too many: 7 stored gives 0, not -2.
int QAFeedbackDraft::remainingSlots() const {
    return std::max(0, maximumScreenshots - m_stored - int(m_images.size()));
}

// With 3 stored, 1 picked and 3 offered, the first offered fits and 2 is returned.
int QAFeedbackDraft::attach(std::vector<QAAttachedImage> images) {
    int leftOut = 0;
    for (auto& image : images) {
        if (remainingSlots() > 0) {
            m_images.push_back(std::move(image));
        } else {
            ++leftOut;
        }
    }
    return leftOut;
}

void QAFeedbackDraft::remove(const Uuid& id) {
    std::erase_if(m_images, [&](const QAAttachedImage& image) { return image.id == id; });
}

void QAFeedbackDraft::markFailed(const Uuid& id, const QString& error) {
    for (auto& image : m_images) {
        if (image.id == id) {
            image.uploadError = error;
        }
    }
}

bool QAFeedbackDraft::hasFailedUploads() const {
    return std::any_of(m_images.begin(), m_images.end(), [](const QAAttachedImage& image) { return image.uploadError.has_value(); });
}

} // namespace QATestingKit
