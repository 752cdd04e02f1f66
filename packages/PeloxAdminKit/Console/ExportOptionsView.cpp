/*
 * Runs the export dialog: the two format buttons set m_format, and exportNow() takes that format
 * through path choice and writing. The dialog closes as accepted only after a successful write; a
 * cancelled file chooser or a failed write leaves it open. The file chooser is a stored function,
 * replaced by the system's save dialog when the caller passes none.
 */
#include "PeloxAdminKit/Console/ExportOptionsView.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAdminKit {

ExportOptionsView::ExportOptionsView(AdminPanelViewModel& viewModel, ChoosePath choosePath, QWidget* parent)
    : QDialog(parent), m_viewModel(viewModel), m_choosePath(std::move(choosePath)) {
    setObjectName(QStringLiteral("exportOptions"));
    setWindowTitle(tr("Export Data"));
    // An empty function would throw when called, so the default is put in place before exportNow()
    // can run. For JSON it proposes admin-export.json in the home directory.
    if (!m_choosePath) {
        m_choosePath = [](ExportFormat format, QWidget* owner) {
            const auto filter = format == ExportFormat::json ? tr("JSON files (*.json)") : tr("CSV files (*.csv)");
            return QFileDialog::getSaveFileName(owner, tr("Export Data"), QDir::home().filePath(defaultFileName(format)),
                                                filter);
        };
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(adminLabel(tr("Select export format"), AdminText::headline, this));
    auto* formats = new QHBoxLayout;
    formats->setSpacing(0);
    // A button group is exclusive by default, so checking one format unchecks the other.
    auto* group = new QButtonGroup(this);
    m_json = new QPushButton(QStringLiteral("JSON"), this);
    m_json->setObjectName(QStringLiteral("formatJSON"));
    m_csv = new QPushButton(QStringLiteral("CSV"), this);
    m_csv->setObjectName(QStringLiteral("formatCSV"));
    for (auto* button : {m_json, m_csv}) {
        button->setCheckable(true);
        group->addButton(button);
        formats->addWidget(button);
    }
    // Matches the initial value of m_format. setChecked() does not emit clicked, so the handlers
    // below run only for real clicks.
    m_json->setChecked(true);
    connect(m_json, &QPushButton::clicked, this, [this] { m_format = ExportFormat::json; });
    connect(m_csv, &QPushButton::clicked, this, [this] { m_format = ExportFormat::csv; });
    column->addLayout(formats);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("exportError"));
    m_error->setWordWrap(true);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, adminColor(AdminColor::red));
    m_error->setPalette(errorPalette);
    m_error->hide();
    column->addWidget(m_error);
    column->addStretch();
    auto* buttons = new QDialogButtonBox(this);
    auto* exportButton = buttons->addButton(tr("Export"), QDialogButtonBox::AcceptRole);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    // The Export button's accept role does not close the dialog, as the box's accepted signal is
    // left unconnected; exportNow() decides.
    connect(exportButton, &QPushButton::clicked, this, [this] { exportNow(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(420, 220);
}

// Sets the field as well as the button, because checking a button from code does not trigger its
// clicked handler.
void ExportOptionsView::setSelectedFormat(ExportFormat format) {
    m_format = format;
    (format == ExportFormat::json ? m_json : m_csv)->setChecked(true);
}

QString ExportOptionsView::defaultFileName(ExportFormat format) {
    return format == ExportFormat::json ? QStringLiteral("admin-export.json") : QStringLiteral("admin-export.csv");
}

bool ExportOptionsView::exportNow() {
    // One value serves both the chooser and the writer, so the proposed name and the written
    // content agree. The extension of the chosen path is not consulted.
    const auto format = m_format;
    const auto path = m_choosePath(format, this);
    // An empty path means the chooser was cancelled; an error from an earlier attempt stays
    // visible.
    if (path.isEmpty()) {
        return false;
    }
    // A returned value is the problem's text, and no value means the file was written.
    if (const auto problem = m_viewModel.writeExport(format, path)) {
        m_error->setText(*problem);
        m_error->show();
        return false;
    }
    m_error->hide();
    accept();
    return true;
}

} // namespace PeloxAdminKit

#include "moc_ExportOptionsView.cpp"
