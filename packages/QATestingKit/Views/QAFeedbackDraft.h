// What the feedback sheet holds while the tester works on it: the status and
// the notes, opened from the item's current result so a Save keeps what the
// tester did not touch; the pictures picked and not yet uploaded, each with
// the failure of its last upload; and the rule that an item holds at most
// five screenshots in all (those already on the result and those picked).
//
// A Save uploads the pictures one after the other; each one that went up
// leaves the draft, each one that failed stays with its error. The status and
// notes are handed on only when no picture is left, so a failed upload keeps
// the sheet open until the tester retries or removes that picture.
#pragma once

#include "QATestingKit/QATestRows.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace QATestingKit {

struct QAAttachedImage {
    Uuid id;
    QString name;
    QByteArray data;
    // The description of the last upload's failure.
    std::optional<QString> uploadError;
};

class QAFeedbackDraft {
public:
    static constexpr int maximumScreenshots = 5;

    explicit QAFeedbackDraft(const std::optional<QATestItemResult>& result);

    QATestStatus status() const { return m_status; }
    void setStatus(QATestStatus status) { m_status = status; }
    const QString& notes() const { return m_notes; }
    void setNotes(QString notes) { m_notes = std::move(notes); }
    // Absent when empty; blanks are kept as written.
    std::optional<std::string> notesForSave() const;

    int storedScreenshots() const { return m_stored; }
    const std::vector<QAAttachedImage>& images() const { return m_images; }
    // How many more pictures may be picked.
    int remainingSlots() const;
    // Adds the pictures that still fit, in order; answers how many were left out.
    int attach(std::vector<QAAttachedImage> images);
    void remove(const Uuid& id);
    void markUploaded(const Uuid& id) { remove(id); }
    void markFailed(const Uuid& id, const QString& error);
    bool hasFailedUploads() const;

private:
    QATestStatus m_status = QATestStatus::pending;
    QString m_notes;
    int m_stored = 0;
    std::vector<QAAttachedImage> m_images;
};

} // namespace QATestingKit
