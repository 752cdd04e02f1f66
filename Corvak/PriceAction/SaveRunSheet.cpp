#include "Corvak/PriceAction/SaveRunSheet.h"

#include "Corvak/TickerLogos/TickerSymbolLabel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

SaveRunSheet::SaveRunSheet(QString label, QString notes, std::optional<Summary> summary, QString notesPlaceholder,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("saveRunSheet"));
    setWindowTitle(tr("Save Backtest Run"));
    setModal(true);
    auto* column = new QVBoxLayout(this);

    auto* labelBox = new QGroupBox(tr("Version Label"), this);
    auto* labelColumn = new QVBoxLayout(labelBox);
    m_label = new QLineEdit(label, labelBox);
    m_label->setObjectName(QStringLiteral("saveRunLabel"));
    m_label->setPlaceholderText(tr("Label"));
    labelColumn->addWidget(m_label);
    column->addWidget(labelBox);

    auto* notesBox = new QGroupBox(tr("Notes"), this);
    auto* notesColumn = new QVBoxLayout(notesBox);
    m_notes = new QPlainTextEdit(notes, notesBox);
    m_notes->setObjectName(QStringLiteral("saveRunNotes"));
    m_notes->setPlaceholderText(notesPlaceholder);
    const int line = m_notes->fontMetrics().lineSpacing();
    m_notes->setMinimumHeight(3 * line + 12);
    m_notes->setMaximumHeight(6 * line + 12);
    notesColumn->addWidget(m_notes);
    column->addWidget(notesBox);

    if (summary) {
        auto* summaryBox = new QGroupBox(tr("Summary"), this);
        summaryBox->setObjectName(QStringLiteral("saveRunSummary"));
        auto* form = new QFormLayout(summaryBox);
        TickerSymbolLabel::Style style;
        style.logoSize = 16;
        form->addRow(tr("Symbol"), new TickerSymbolLabel(summary->symbol, style, summaryBox));
        for (const auto& [title, value] : summary->rows) {
            auto* shown = new QLabel(value, summaryBox);
            shown->setTextFormat(Qt::PlainText);
            form->addRow(title, shown);
        }
        column->addWidget(summaryBox);
    }

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("saveRunProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->hide();
    column->addWidget(m_problem);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Save, this);
    m_save = buttons->button(QDialogButtonBox::Save);
    m_save->setObjectName(QStringLiteral("saveRunSave"));
    m_save->setEnabled(!label.isEmpty());
    column->addWidget(buttons);

    connect(m_label, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_save->setEnabled(!text.isEmpty());
        emit labelEdited(text);
    });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { emit notesEdited(m_notes->toPlainText()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &SaveRunSheet::saveRequested);
}

void SaveRunSheet::showProblem(const QString& text) {
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

} // namespace Corvak

#include "moc_SaveRunSheet.cpp"
