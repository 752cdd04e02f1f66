/*
 * Shows the workspace paths as a form and writes each edit into the coordinator's settings, from
 * where it comes back as a signal. That round trip is the one route for changes: write() sets the
 * settings, the settingsChanged handler saves them and rebuilds the form, and rebuild() reads the
 * values afresh. m_saved holds the settings last saved and stops the handler from acting on an
 * equal value. The doctor report lives in a slot inside the form and can be replaced without
 * touching the rows. It must be built again whenever the form is, since it is deleted with it.
 */
#include "Corvak/AlgorithmStudio/AlgorithmStudioSettingsView.h"

#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using Field = AlgorithmStudioSettingsView::PathField;

namespace {

// Tool rows get an editable field, because a bare command name is a valid value there and no file
// dialog can return one. The other rows change through their buttons.
bool isToolRow(Field field) {
    return field == Field::python || field == Field::claude;
}

// Decides between the folder dialog and the file dialog. The environment file and the two tools
// are files.
bool picksFolder(Field field) {
    return field == Field::repository || field == Field::workingDirectory || field == Field::artifactRoot;
}

std::optional<QString> chooseWithDialog(Field field, QWidget* parent) {
    const auto title = AlgorithmStudioSettingsView::title(field);
    const QString path = picksFolder(field) ? QFileDialog::getExistingDirectory(parent, title)
                                            : QFileDialog::getOpenFileName(parent, title);
    // Qt's dialogs return an empty string when cancelled. Turning that into no value keeps a
    // cancelled pick from being written as an empty path.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// A fixed spelling for object names, kept apart from title(), so that rewording a label does not
// rename the row.
QString fieldName(Field field) {
    switch (field) {
    case Field::repository: return QStringLiteral("repository");
    case Field::workingDirectory: return QStringLiteral("workingDirectory");
    case Field::python: return QStringLiteral("python");
    case Field::claude: return QStringLiteral("claude");
    case Field::artifactRoot: return QStringLiteral("artifactRoot");
    case Field::environmentFile: return QStringLiteral("environmentFile");
    }
    return {};
}

} // namespace

QString AlgorithmStudioSettingsView::title(PathField field) {
    switch (field) {
    case Field::repository: return QStringLiteral("Algorithms Repository");
    case Field::workingDirectory: return QStringLiteral("Working Directory");
    case Field::python: return QStringLiteral("Python");
    case Field::claude: return QStringLiteral("Claude");
    case Field::artifactRoot: return QStringLiteral("Artifact Folder");
    case Field::environmentFile: return QStringLiteral("Environment File");
    }
    return {};
}

// Returns a reference into the caller's settings, so one mapping serves both reading and writing.
// The result is valid as long as that settings object is, and the last return is there for a value
// outside the enumeration.
std::string& AlgorithmStudioSettingsView::field(AlgorithmWorkspaceSettings& settings, PathField field) {
    switch (field) {
    case Field::repository: return settings.algorithmsRepositoryPath;
    case Field::workingDirectory: return settings.defaultWorkingDirectoryPath;
    case Field::python: return settings.pythonExecutablePath;
    case Field::claude: return settings.claudeExecutablePath;
    case Field::artifactRoot: return settings.artifactRootPath;
    case Field::environmentFile: return settings.environmentFilePath;
    }
    return settings.algorithmsRepositoryPath;
}

AlgorithmStudioSettingsView::AlgorithmStudioSettingsView(AlgorithmRunCoordinator& coordinator, PathChooser choose,
                                                         QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator), m_choose(choose ? std::move(choose) : chooseWithDialog),
      m_saved(coordinator.settings()) {
    setObjectName(QStringLiteral("studioSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every change of the settings, from here or elsewhere, is saved at once;
    // an assignment of an equal value is not a change.
    connect(&m_coordinator, &AlgorithmRunCoordinator::settingsChanged, this, [this] {
        if (m_coordinator.settings() == m_saved) return;
        // m_saved is updated before saving, so a settingsChanged raised during the save would
        // compare equal and end there.
        m_saved = m_coordinator.settings();
        m_coordinator.saveWorkspaceSettings();
        rebuild();
    });
    connect(&m_coordinator, &AlgorithmRunCoordinator::doctorReportChanged, this,
            &AlgorithmStudioSettingsView::rebuildReport);
    // rebuild() replaces the doctor button, so the handler reads the member each time and does not
    // capture the pointer.
    connect(&m_coordinator, &AlgorithmRunCoordinator::isRunningChanged, this,
            [this] { m_doctor->setEnabled(!m_coordinator.isRunning()); });
    rebuild();
}

// Works on a copy and hands the whole object back, so that the coordinator sees a single
// assignment. Saving and redrawing follow from its signal, not from here.
void AlgorithmStudioSettingsView::write(PathField which, const QString& value) {
    auto settings = m_coordinator.settings();
    field(settings, which) = value.toStdString();
    m_coordinator.setSettings(settings);
}

void AlgorithmStudioSettingsView::rebuild() {
    // A tool row being typed in keeps its field, so the edit is not interrupted.
    if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()); focused && m_form && m_form->isAncestorOf(focused)) {
        return;
    }
    delete m_form;
    // The report was a descendant of the deleted form and is already gone. Without this reset,
    // rebuildReport() at the end would delete it a second time.
    m_report = nullptr;
    m_form = studioFormPage(m_column, QStringLiteral("settingsForm"), 20);
    layout()->addWidget(m_form);
    auto* content = m_column->parentWidget();
    const auto addGroup = [&](const QString& header, std::initializer_list<Field> fields, const QString& footer) {
        QVBoxLayout* rows = nullptr;
        m_column->addWidget(studioSection(header, QStringLiteral("folder"), content, rows));
        for (const auto which : fields) {
            // A local copy is needed because field() takes settings it may change, and here it is
            // only read.
            auto settings = m_coordinator.settings();
            const QString value = QString::fromStdString(field(settings, which));
            auto* row = new QWidget(content);
            row->setObjectName(QStringLiteral("settingsRow-") + fieldName(which));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(8);
            auto* label = studioLabel(title(which), FontRole::body, ColorRole::primaryText, row);
            label->setMinimumWidth(160);
            line->addWidget(label);
            if (isToolRow(which)) {
                auto* edit = new QLineEdit(value, row);
                edit->setObjectName(QStringLiteral("pathEdit"));
                edit->setPlaceholderText(title(which));
                // textEdited fires for the user's typing and not for text set by code. Each
                // keystroke is written and saved: typing "py" saves "p" and then "py", while
                // rebuild() leaves the focused field in place.
                connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& text) { write(which, text); });
                line->addWidget(edit, 1);
            } else {
                auto* path = studioLabel(value.isEmpty() ? QStringLiteral("None") : value, FontRole::callout,
                                         value.isEmpty() ? ColorRole::secondaryText : ColorRole::primaryText, row, true);
                path->setObjectName(QStringLiteral("pathText"));
                path->setMonospaced(true);
                // The word None is a placeholder and not a path, so it is left out of the eliding.
                if (!value.isEmpty()) path->setElidedText(value);
                path->setWordWrap(false);
                path->setMinimumWidth(0);
                // With its width hint ignored and no minimum, the label takes the space that is
                // left. A long path then cannot widen the pane or push the buttons out of the row.
                path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                line->addWidget(path, 1);
            }
            auto* choose = new QPushButton(QStringLiteral("Choose\u2026"), row);
            choose->setObjectName(QStringLiteral("chooseButton"));
            choose->setAccessibleName(QStringLiteral("Choose ") + title(which));
            connect(choose, &QPushButton::clicked, this, [this, which] {
                if (const auto picked = m_choose(which, this)) write(which, *picked);
            });
            line->addWidget(choose);
            // The environment file is the one path with a button to empty it. Clearing writes an
            // empty string, so the next rebuild shows None and leaves this button out.
            if (which == Field::environmentFile && !value.isEmpty()) {
                auto* clear = new QPushButton(QStringLiteral("Clear"), row);
                clear->setObjectName(QStringLiteral("clearButton"));
                clear->setAccessibleName(QStringLiteral("Clear ") + title(which));
                connect(clear, &QPushButton::clicked, this, [this, which] { write(which, QString()); });
                line->addWidget(clear);
            }
            rows->addWidget(row);
        }
        if (!footer.isEmpty()) rows->addWidget(studioLabel(footer, FontRole::caption, ColorRole::secondaryText, content));
    };
    addGroup(QStringLiteral("Repository"), {Field::repository, Field::workingDirectory},
             QStringLiteral("The local checkout of the algorithms repository. Scripts run from the working directory, "
                            "usually the same folder."));
    addGroup(QStringLiteral("Tools"), {Field::python, Field::claude},
             QStringLiteral("Enter a full path, or a command name such as python3 to use the one on your PATH."));
    addGroup(QStringLiteral("Output"), {Field::artifactRoot, Field::environmentFile}, QString());

    m_doctor = new QPushButton(QStringLiteral("Run Doctor"), content);
    m_doctor->setObjectName(QStringLiteral("runDoctorButton"));
    // isRunningChanged reports changes alone, so a button made while a run is in progress has to
    // take its state here.
    m_doctor->setEnabled(!m_coordinator.isRunning());
    connect(m_doctor, &QPushButton::clicked, &m_coordinator, &AlgorithmRunCoordinator::runDoctorInBackground);
    m_column->addWidget(m_doctor, 0, Qt::AlignLeft);
    m_column->addWidget(studioLabel(QStringLiteral("Checks the paths and the Python environment. Run it after changing a path."),
                                    FontRole::caption, ColorRole::secondaryText, content));
    // An empty layout between the hint and the final stretch marks the report's place, so a report
    // that arrives later appears there and not below the stretch.
    m_reportSlot = new QVBoxLayout;
    m_column->addLayout(m_reportSlot);
    m_column->addStretch(1);
    rebuildReport();
}

// Runs at the end of every full rebuild and whenever the doctor report changes. With no report the
// old section is removed and the slot stays empty.
void AlgorithmStudioSettingsView::rebuildReport() {
    delete m_report;
    m_report = nullptr;
    const auto& report = m_coordinator.doctorReport();
    if (!report) return;
    auto* content = m_column->parentWidget();
    QVBoxLayout* rows = nullptr;
    m_report = studioSection(QStringLiteral("Doctor Report, ") + studioDateTime(report->generatedAt),
                             "stethoscope"_symbol, content, rows);
    m_report->setObjectName(QStringLiteral("doctorReport"));
    for (const auto& check : report->checks) {
        auto* row = new QWidget(m_report);
        row->setObjectName(QStringLiteral("doctorCheck"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(studioLabel(QString::fromStdString(check.name), FontRole::body, ColorRole::primaryText, row));
        texts->addWidget(studioLabel(QString::fromStdString(check.detail), FontRole::caption, ColorRole::secondaryText, row));
        line->addLayout(texts, 1);
        // One role colours both the symbol and the status word, so the two cannot disagree.
        const auto role = doctorCheckRole(check.status);
        line->addWidget(new StudioSymbol(studioText(symbolName(check.status)), role, 14, row));
        // The namespace is spelled out because this class has a title() of its own, which would
        // hide the one for a check's status.
        auto* status = studioLabel(studioText(AlgorithmStudioKit::title(check.status)), FontRole::callout, role, row);
        status->setObjectName(QStringLiteral("checkStatus"));
        line->addWidget(status);
        rows->addWidget(row);
    }
    m_reportSlot->addWidget(m_report);
}

} // namespace Corvak

#include "moc_AlgorithmStudioSettingsView.cpp"
