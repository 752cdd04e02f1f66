// The modal sheet in which a tester records the outcome of one item: its
// status, notes and screenshots, opened with what the item's current result
// holds so a Save keeps what the tester did not change. With the item's
// result it also shows what an administrator did (the flag, the response)
// and the conversation about it, with a field to reply.
//
// Save uploads the picked pictures one after the other through the view
// model. A picture that fails stays in the sheet with its error and nothing
// is saved: the sheet stays open until the tester presses Save again (which
// retries what is left) or removes that picture. Once every picture is up,
// the status and notes go to onSave and the sheet closes.
//
// While a Save or a reply runs, the sheet cannot be closed (Cancel, Escape
// and the window's close button do nothing). Pictures are picked from files;
// their bytes go up exactly as read. Failures show in the error line at the
// end of the form, each after its own prefix.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/QATestRows.h"
#include "QATestingKit/Views/QAFeedbackDraft.h"
#include "QATestingKit/Views/QATestingEnvironment.h"

#include <QDialog>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QAbstractButton;
class QVBoxLayout;

namespace PeloxDesignSystem {
class SegmentedTabBar;
}

namespace QATestingKit {

class QAMessageInput;
class QAMessageThread;
class QAText;

class QAFeedbackSheet : public QDialog {
    Q_OBJECT
public:
    using SaveHandler = std::function<void(QATestStatus status, std::optional<std::string> notes)>;

    QAFeedbackSheet(QATestingEnvironment environment, QATestItem item, std::optional<QATestItemResult> itemResult,
                    SaveHandler onSave, QWidget* parent = nullptr);

    const QAFeedbackDraft& draft() const { return m_draft; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool isUploading() const { return m_isUploading; }
    bool isSendingReply() const { return m_isSendingReply; }
    bool isLoadingMessages() const { return m_isLoadingMessages; }
    const std::vector<QAMessage>& messages() const { return m_messages; }
    const QStringList& uploadedScreenshotPaths() const { return m_uploaded; }
    bool showsConversation() const;

    void setStatus(QATestStatus status);
    // Reads the files and attaches those that fit; the "Add Screenshots" button asks for them.
    void addImageFiles(const QStringList& paths);
    void removeImage(const Uuid& id);

    QCoro::Task<> saveFeedback();
    QCoro::Task<> loadMessages();
    QCoro::Task<> sendReply();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void buildConversation(QVBoxLayout* form);
    void buildScreenshots(QVBoxLayout* form);
    void refreshImages();
    void refreshState();
    void setError(const QString& text);
    QString currentUserId() const;
    bool isBusy() const { return m_isUploading || m_isSendingReply; }

    QATestingEnvironment m_environment;
    QATestItem m_item;
    std::optional<QATestItemResult> m_itemResult;
    SaveHandler m_onSave;
    QAFeedbackDraft m_draft;
    std::optional<QString> m_errorMessage;
    bool m_isUploading = false;
    bool m_isSendingReply = false;
    bool m_isLoadingMessages = false;
    bool m_loadedMessages = false;
    std::vector<QAMessage> m_messages;
    QStringList m_uploaded;

    PeloxDesignSystem::SegmentedTabBar* m_statusPicker = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QWidget* m_conversation = nullptr;
    QWidget* m_loadingMessages = nullptr;
    QAMessageThread* m_thread = nullptr;
    QAMessageInput* m_input = nullptr;
    QWidget* m_sending = nullptr;
    QWidget* m_images = nullptr;
    QAbstractButton* m_addImages = nullptr;
    QAText* m_error = nullptr;
    QAbstractButton* m_cancel = nullptr;
    QAbstractButton* m_save = nullptr;
};

} // namespace QATestingKit
