/*
 * Builds the frame of a modal editing dialog, a form above a bar with Cancel and Save, and carries
 * a save from click to close. refresh() derives the messages and enabled states from problems(),
 * m_saveError and m_saving, so it has to run after a change to one of them. save() raises m_saving
 * and starts the future; finishSave() lowers it and either accepts the dialog or keeps the error
 * for another try.
 */
#include "PeloxPatternKit/EditSheet.h"

#include "PeloxPatternKit/ValidatedForm.h"

#include "PeloxDesignSystem/DesignLabel.h"

#include <QCloseEvent>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxPatternKit {

EditSheetBase::EditSheetBase(const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("editSheet"));
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The sheet's navigation title, drawn over the form.
    auto* heading = new PeloxDesignSystem::DesignLabel(title, PeloxDesignSystem::DesignTypographyRole::headline,
                                                       PeloxDesignSystem::DesignLabel::Tone::text, this);
    heading->setObjectName(QStringLiteral("editSheetTitle"));
    heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading);
    // An empty form holds the place until setFields(), because the fields need the draft, which
    // the derived class creates after this constructor. The first refresh() is left to the derived
    // class too, as problems() is still pure virtual here.
    m_form = new ValidatedForm(nullptr, this);
    layout->addWidget(m_form, 1);
    auto* bar = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("saveProgress"));
    // Equal bounds turn the bar into a busy indicator; the future reports only an end, no
    // percentage.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(120);
    m_progress->hide();
    bar->addWidget(m_progress);
    bar->addStretch(1);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a QDialog are auto-default, so a focused Cancel would otherwise take Return
    // away from Save.
    m_cancelButton->setAutoDefault(false);
    m_saveButton = new QPushButton(tr("Save"), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setDefault(true);
    bar->addWidget(m_cancelButton);
    bar->addWidget(m_saveButton);
    layout->addLayout(bar);
    connect(m_cancelButton, &QPushButton::clicked, this, &EditSheetBase::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &EditSheetBase::save);
}

void EditSheetBase::setFields(QWidget* fields) {
    // The form is rebuilt around the caller's fields, in the same place.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* form = new ValidatedForm(fields, this);
    layout->replaceWidget(m_form, form);
    // m_form must point to the new form before refresh() runs again; a pointer taken from form()
    // earlier is invalid from here on.
    delete m_form;
    m_form = form;
}

void EditSheetBase::refresh() {
    const QStringList current = problems();
    std::vector<std::string> problemTexts;
    for (const QString& problem : current) {
        problemTexts.push_back(problem.toStdString());
    }
    std::optional<std::string> error;
    if (m_saveError) {
        error = m_saveError->toStdString();
    }
    QStringList messages;
    for (const std::string& message : FieldValidation::sheetMessages(std::move(problemTexts), error)) {
        messages.append(QString::fromStdString(message));
    }
    m_form->setMessages(messages);
    m_saveButton->setEnabled(current.isEmpty() && !m_saving);
    m_cancelButton->setEnabled(!m_saving);
    m_form->setEnabled(!m_saving);
    m_progress->setVisible(m_saving);
}

void EditSheetBase::save() {
    if (m_saving || !problems().isEmpty()) {
        return;
    }
    // Raised before refresh(), which reads it to lock the form and buttons, and before the future
    // starts, so a second call returns above.
    m_saving = true;
    refresh();
    auto* watcher = new QFutureWatcher<std::optional<QString>>(this);
    // Connected before setFuture(), so that even a save that ends at once is noticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishSave(watcher->result());
    });
    watcher->setFuture(startSave());
}

void EditSheetBase::finishSave(const std::optional<QString>& error) {
    m_saving = false;
    if (!error) {
        refresh();
        emit saved();
        accept();
        return;
    }
    m_saveError = *error;
    refresh();
}

void EditSheetBase::reject() {
    // Escape lands here too; a running save cannot be abandoned half-way.
    if (!m_saving) {
        QDialog::reject();
    }
}

void EditSheetBase::done(int result) {
    // accept() and QDialog::reject() both end here; the flag lets closeEvent() accept a close
    // event sent during this call.
    m_closingThroughButtons = true;
    QDialog::done(result);
    m_closingThroughButtons = false;
}

void EditSheetBase::closeEvent(QCloseEvent* event) {
    // The sheet closes only through Cancel and Save, not the window's close button.
    if (m_closingThroughButtons) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

} // namespace PeloxPatternKit

#include "moc_EditSheet.cpp"
