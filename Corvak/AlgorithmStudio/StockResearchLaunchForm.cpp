/*
 * Builds the widgets for one launch configuration and keeps them in step with the coordinator,
 * which holds the configuration itself. A picked stage or path is written to the coordinator; its
 * change signal leads back to refreshPreview, which withdraws readiness, clears the preview and
 * loads a new one on a worker. The result returns into m_preview, m_error and m_ready, which
 * showState puts on screen together with the coordinator's values. Because the widgets are only a
 * view of that state, a change made elsewhere in the coordinator reaches them by the same path as
 * a click here.
 */
#include "Corvak/AlgorithmStudio/StockResearchLaunchForm.h"

#include "AlgorithmStudioKit/RunArguments.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/LaunchFormParts.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

} // namespace

// The form keeps a reference to the coordinator, so the coordinator must outlive it. Widgets made
// here are freed through their Qt parents, and the raw member pointers own nothing.
StockResearchLaunchForm::StockResearchLaunchForm(AlgorithmRunCoordinator& coordinator, QString repository, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator), m_repository(std::move(repository)) {
    // The default chooser opens the native dialogs, which return an empty string on cancel. It is
    // held as a replaceable function so that setPathChooser can supply paths without a dialog.
    m_chooser = [](QWidget* owner, bool folder) {
        return folder ? QFileDialog::getExistingDirectory(owner)
                      : QFileDialog::getOpenFileName(owner, QString(), QString(), QStringLiteral("JSON (*.json)"));
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* operation = new FormSection(QStringLiteral("Operation"), this);
    m_stage = new QComboBox(operation);
    m_stage->setObjectName(QStringLiteral("stagePicker"));
    // The items follow the order of allCases, which both the index lookup in the stage handler and
    // the cast in showState depend on. Adding the first item also moves the current index from -1
    // to 0; the handler is connected further down, so filling the list doesn't overwrite the
    // coordinator's stage.
    for (auto stage : Coding::allCases<StockResearchStage>()) m_stage->addItem(text(stageTitle(stage)));
    operation->addRow(QStringLiteral("Stage"), m_stage);
    m_description = new StudioLabel({}, FontRole::footnote, ColorRole::secondaryText, operation);
    m_description->setObjectName(QStringLiteral("stageDescription"));
    operation->addRow(m_description);
    layout->addWidget(operation);

    auto* study = new FormSection(QStringLiteral("Study"), this);
    m_config = new FileRow(QStringLiteral("Configuration"), QStringLiteral("Choose stock research configuration"), false, study);
    m_config->setObjectName(QStringLiteral("configurationRow"));
    m_study = new FileRow(QStringLiteral("Existing study"), QStringLiteral("Choose existing stock study folder"), false, study);
    m_study->setObjectName(QStringLiteral("existingStudyRow"));
    study->addRow(m_config);
    study->addRow(m_study);
    // The value rows share one container so that showState can hide or show them together,
    // depending on whether there is a preview.
    m_previewRows = new QWidget(study);
    m_previewRows->setObjectName(QStringLiteral("previewRows"));
    auto* grid = new QGridLayout(m_previewRows);
    grid->setContentsMargins(0, 0, 0, 0);
    // Adds one title and value pair to the grid and returns the value label, whose text stays
    // empty until showState fills it from a preview.
    const auto addValue = [&](int row, const QString& title) {
        grid->addWidget(new StudioLabel(title, FontRole::body, ColorRole::primaryText, m_previewRows), row, 0);
        auto* value = new StudioLabel({}, FontRole::body, ColorRole::secondaryText, m_previewRows);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, 1);
        return value;
    };
    m_symbols = addValue(0, QStringLiteral("Symbols"));
    m_history = addValue(1, QStringLiteral("Declared history"));
    m_sources = addValue(2, QStringLiteral("Source files"));
    m_budget = addValue(3, QStringLiteral("Search budget"));
    study->addRow(m_previewRows);
    m_demoNote = new StudioLabel(QStringLiteral("Development demo only. This configuration cannot establish an edge."),
                                 FontRole::footnote, ColorRole::secondaryText, study);
    m_sourcesNote = new StudioLabel(QStringLiteral("Historical data is unavailable until sources are configured. An audit "
                                                   "will report this explicitly; no return is assumed."),
                                    FontRole::footnote, ColorRole::secondaryText, study);
    m_errorLabel = new StudioLabel({}, FontRole::footnote, ColorRole::secondaryText, study);
    m_errorLabel->setObjectName(QStringLiteral("previewError"));
    // Selectable text lets the user copy the message, for instance a path named in it.
    m_errorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    study->addRow(m_demoNote);
    study->addRow(m_sourcesNote);
    study->addRow(m_errorLabel);
    layout->addWidget(study);

    auto* outcome = new FormSection(QStringLiteral("Measured outcome"), this);
    outcome->addRow(new StudioLabel(
        QStringLiteral("Mean daily net stock return, in basis points of fixed $20,000 capital, including eligible no-trade "
                       "sessions. ROC and acceleration must earn their place through the B0/A0/A1/A2 comparisons."),
        FontRole::callout, ColorRole::primaryText, outcome));
    // The figures in this text are fixed wording and don't follow the chosen configuration; the
    // limits that do are in the search budget row, filled from the preview.
    outcome->addRow(new StudioLabel(
        QStringLiteral("The pilot allows 90 candidate attempts, 30 per arm, and eight cumulative hours. Actual declared "
                       "limits appear above. Cancellation preserves completed attempts. Pipeline completion and research "
                       "evidence are reported separately."),
        FontRole::callout, ColorRole::secondaryText, outcome));
    layout->addWidget(outcome);

    connect(m_stage, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto values = m_coordinator.stockResearchConfiguration();
        // A combo box reports -1 when nothing is selected, which would be out of range as an
        // index, so it is raised to 0, the first stage. The other fields of the copied
        // configuration go back unchanged.
        values.stage = Coding::allCases<StockResearchStage>()[static_cast<std::size_t>(std::max(index, 0))];
        m_coordinator.setStockResearchConfiguration(values);
    });
    connect(m_config, &FileRow::chooseRequested, this, [this] { choose(false); });
    connect(m_study, &FileRow::chooseRequested, this, [this] { choose(true); });
    connect(&m_coordinator, &AlgorithmRunCoordinator::stockResearchConfigurationChanged, this,
            &StockResearchLaunchForm::refreshPreview);
    // Fills the widgets from the coordinator's present values and starts the first check, so the
    // form doesn't wait for an edit. As m_ready starts false, this call withdraws nothing.
    refreshPreview();
}

StockResearchLaunchForm::~StockResearchLaunchForm() = default;

// Picks a path for one of two fields: true asks for the study folder, false for the configuration
// file. Storing it in the coordinator is enough, since the change signal brings the new path back
// into the rows.
void StockResearchLaunchForm::choose(bool folder) {
    const QString path = m_chooser(this, folder);
    // A cancelled dialog leaves the configuration as it was, so an earlier path isn't erased.
    if (path.isEmpty()) return;
    auto values = m_coordinator.stockResearchConfiguration();
    (folder ? values.existingStudyPath : values.configPath) = path.toStdString();
    m_coordinator.setStockResearchConfiguration(values);
}

void StockResearchLaunchForm::refreshPreview() {
    if (m_ready) {
        // Cleared before the signal, so a listener that asks isReady() gets the same answer.
        // Readiness drops at once because it belonged to the old values, and a launch must not
        // rely on it while the new ones are being checked.
        m_ready = false;
        emit readyChanged(false);
    }
    // Only the preview is dropped here. m_error keeps its text until the next result, so an
    // earlier message stays visible during the check.
    m_preview.reset();
    showState();
    // Taken as a copy, because the worker reads it while the user may already be changing the
    // coordinator's values.
    const auto configuration = m_coordinator.stockResearchConfiguration();
    const auto script = stockResearchScriptPath(m_repository.toStdString());
    QPointer<StockResearchLaunchForm> self(this);
    m_check.start([self, configuration, script](Concurrency::CancellationToken token) -> QCoro::Task<> {
        // The work captures plain values and no widget, since widgets may be touched on the UI
        // thread only.
        auto work = [configuration, script] { return loadStockResearchPreview(configuration, script); };
        auto result = co_await Concurrency::runOnWorker(std::move(work), token);
        // The form may have been destroyed or a newer check started during the wait, so nothing of
        // self is used before these tests. An empty result also leaves the form as it is, not
        // ready.
        if (token.isCancelled() || !self || !result) co_return;
        self->m_preview = result->preview;
        self->m_error = result->message ? std::optional(QString::fromStdString(*result->message)) : std::nullopt;
        // The absence of a message is what makes the form ready; a preview alone isn't enough, and
        // both may be shown together.
        self->m_ready = !result->message;
        self->showState();
        // Sent for a negative result too, so a ready form whose new values fail sends false twice:
        // once when the check starts and once when it ends.
        emit self->readyChanged(self->m_ready);
    });
}

// Copies the whole state into the widgets and changes none of it, so it can be called at any time.
// Each completed check calls it twice, first with the preview cleared and then with the result.
void StockResearchLaunchForm::showState() {
    const auto& values = m_coordinator.stockResearchConfiguration();
    const auto index = static_cast<int>(values.stage);
    if (m_stage->currentIndex() != index) {
        // Without the blocker, setting the index would run the stage handler, which writes to the
        // coordinator and could start another check from inside this one.
        const QSignalBlocker blocker(m_stage);
        m_stage->setCurrentIndex(index);
    }
    m_description->setText(text(stageDescription(values.stage)));
    m_config->setPath(QString::fromStdString(values.configPath));
    m_study->setPath(QString::fromStdString(values.existingStudyPath));
    m_study->setVisible(needsExistingStudy(values.stage));
    m_previewRows->setVisible(m_preview.has_value());
    m_demoNote->setVisible(m_preview && m_preview->isDemo);
    // A count of zero matters only once a preview exists; before that the number of sources is
    // unknown and the note stays hidden.
    m_sourcesNote->setVisible(m_preview && m_preview->sourceCount == 0);
    if (m_preview) {
        m_symbols->setText(QString::fromStdString(m_preview->symbols));
        m_history->setText(QString::fromStdString(m_preview->history));
        m_sources->setText(QString::number(m_preview->sourceCount));
        m_budget->setText(QString::fromStdString(m_preview->budget));
    }
    m_errorLabel->setText(m_error.value_or(QString()));
    m_errorLabel->setVisible(m_error.has_value());
}

} // namespace Corvak

#include "moc_StockResearchLaunchForm.cpp"
