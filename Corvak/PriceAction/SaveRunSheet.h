// The sheet that saves a back-test result as a labelled run: "Version Label"
// (one line), "Notes" (several lines), the result's summary (its symbol and
// label-and-value rows) when there is one, and Cancel / Save, Save disabled
// while the label is empty (a label of spaces counts as typed). The sheet
// only edits texts and asks; its owner writes the run and closes it. A save
// that failed shows its reason in the sheet, which stays open.
// Used by the Price Action and Mean Reversion sections.
#pragma once

#include <QDialog>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Corvak {

class SaveRunSheet final : public QDialog {
    Q_OBJECT
public:
    struct Summary {
        QString symbol;
        std::vector<std::pair<QString, QString>> rows;
    };

    SaveRunSheet(QString label, QString notes, std::optional<Summary> summary, QString notesPlaceholder,
                 QWidget* parent = nullptr);

    QLineEdit* labelField() const { return m_label; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QPushButton* saveButton() const { return m_save; }
    void showProblem(const QString& text);

signals:
    void labelEdited(const QString& label);
    void notesEdited(const QString& notes);
    void saveRequested();

private:
    QLineEdit* m_label;
    QPlainTextEdit* m_notes;
    QPushButton* m_save;
    QLabel* m_problem;
};

} // namespace Corvak
