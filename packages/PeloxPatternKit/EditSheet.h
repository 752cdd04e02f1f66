// A modal sheet that edits one value. The caller gives a title, a draft, a
// validate function (every problem of a draft, one message each), a save
// function and the form's fields. The sheet edits its own copy of the draft,
// never the caller's; lists the draft's problems under "Please check"; enables
// Save only while there are none; and closes after a successful save or on
// Cancel (Escape). Closing the window otherwise is refused.
//
// Saving runs the save function on a worker thread with a copy of the draft,
// while the sheet shows its progress and keeps its fields and buttons still;
// the sheet closes only when the save reports success. A failed save's
// description is shown as the last message, stays through further edits, is
// replaced by the next failure's, and does not disable Save, so the user can
// retry at once. Cancel is unavailable while a save is running, because the
// save cannot be taken back once started.
#pragma once

#include "PeloxPatternKit/Data/FieldValidation.h"

#include <tl/expected.hpp>

#include <QDialog>
#include <QFuture>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QDialogButtonBox;
class QProgressBar;
class QPushButton;

namespace PeloxPatternKit {

class ValidatedForm;

// The sheet's draft as its fields see it: read the current value, change it
// in place; every change revalidates the sheet.
template <typename Draft>
class DraftBinding {
public:
    DraftBinding(std::shared_ptr<Draft> draft, std::function<void()> changed)
        : m_draft(std::move(draft)), m_changed(std::move(changed)) {}

    const Draft& value() const { return *m_draft; }
    void modify(const std::function<void(Draft&)>& change) const {
        change(*m_draft);
        m_changed();
    }

private:
    std::shared_ptr<Draft> m_draft;
    std::function<void()> m_changed;
};

class EditSheetBase : public QDialog {
    Q_OBJECT

public:
    bool isSaving() const { return m_saving; }
    const std::optional<QString>& saveError() const { return m_saveError; }
    ValidatedForm* form() const { return m_form; }

    // Revalidates: messages and Save's enabled state.
    void refresh();
    // The save steps: nothing while the draft has problems or a save runs;
    // otherwise saving starts.
    void save();

    void reject() override;
    void done(int result) override;

signals:
    void saved();

protected:
    explicit EditSheetBase(const QString& title, QWidget* parent);
    void setFields(QWidget* fields);
    void closeEvent(QCloseEvent* event) override;

    virtual QStringList problems() const = 0;
    // Starts the save of a copy of the current draft; the future holds the
    // failure's description, or nothing on success.
    virtual QFuture<std::optional<QString>> startSave() = 0;

private:
    void finishSave(const std::optional<QString>& error);

    ValidatedForm* m_form = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QProgressBar* m_progress = nullptr;
    std::optional<QString> m_saveError;
    bool m_saving = false;
    bool m_closingThroughButtons = false;
};

template <typename Draft>
class EditSheet : public EditSheetBase {
public:
    using Validate = std::function<QStringList(const Draft&)>;
    // Runs on a worker thread; an error carries the user's sentence.
    using Save = std::function<tl::expected<void, QString>(const Draft&)>;
    using Fields = std::function<QWidget*(DraftBinding<Draft>)>;

    EditSheet(const QString& title, Draft draft, Validate validate, Save save, const Fields& fields,
              QWidget* parent = nullptr)
        : EditSheetBase(title, parent),
          m_draft(std::make_shared<Draft>(std::move(draft))),
          m_validate(std::move(validate)),
          m_save(std::move(save)) {
        setFields(fields(DraftBinding<Draft>(m_draft, [this] { refresh(); })));
        refresh();
    }

    const Draft& draft() const { return *m_draft; }

protected:
    QStringList problems() const override { return m_validate(*m_draft); }

    QFuture<std::optional<QString>> startSave() override {
        return QtConcurrent::run([save = m_save, draft = *m_draft]() -> std::optional<QString> {
            try {
                auto result = save(draft);
                return result ? std::nullopt : std::optional<QString>(result.error());
            } catch (const std::exception& error) {
                return QString::fromUtf8(error.what());
            }
        });
    }

private:
    std::shared_ptr<Draft> m_draft;
    Validate m_validate;
    Save m_save;
};

} // namespace PeloxPatternKit
