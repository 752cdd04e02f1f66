#include "Corvak/OptionsPicker/OptionsCaptureSection.h"

#include "Corvak/MeanReversion/SymbolPicker.h"
#include "Corvak/OptionsPicker/CaptureContractSelection.h"
#include "Corvak/OptionsPicker/ConfigFormSection.h"
#include "Corvak/OptionsPicker/OptionsPickerFormat.h"
#include "Corvak/Persistence/NumberFormatting.h"

#include "options-data/MarketDataExporter.h"
#include "signals/config/StrategyConfig.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtConcurrent>
#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

StepperRow* stepperRow(QWidget* parent, const QString& name) {
    auto* row = new StepperRow(parent);
    row->setObjectName(name);
    return row;
}

QString wholeNumber(int value) {
    return QLocale().toString(value);
}

ColorRole colorOf(OptionsCaptureSection::StatusLabel::Tone tone) {
    using Tone = OptionsCaptureSection::StatusLabel::Tone;
    switch (tone) {
    case Tone::warning:
        return ColorRole::warning;
    case Tone::success:
        return ColorRole::success;
    case Tone::error:
        return ColorRole::error;
    case Tone::secondary:
        break;
    }
    return ColorRole::secondaryText;
}

// Writes the export into a working folder beside the target and moves it
// into place only when all four files are whole, so the dated folder is
// either a complete export or absent; an earlier export of the same second is
// replaced only by a complete one.
OptionsDataKit::MarketDataExporter::Result<OptionsDataKit::MarketDataExportResult> exportWhole(
    const std::shared_ptr<OptionsDataKit::SQLiteDatabase>& database, const std::filesystem::path& folder,
    const OptionsDataKit::MarketDataExportFilter& filter) {
    using Error = OptionsDataKit::SQLiteDatabaseError;
    auto working = folder;
    working += ".partial";
    std::error_code ignored;
    std::filesystem::remove_all(working, ignored);
    OptionsDataKit::MarketDataExporter exporter(database);
    auto written = exporter.exportAll(working, filter);
    if (!written) {
        std::filesystem::remove_all(working, ignored);
        return written;
    }
    std::error_code error;
    if (std::filesystem::exists(folder, error))
        std::filesystem::remove_all(folder, error);
    if (!error)
        std::filesystem::rename(working, folder, error);
    if (error) {
        std::filesystem::remove_all(working, ignored);
        return tl::unexpected(Error::executeFailed("could not move the export into " + folder.string() + ": " +
                                                  error.message()));
    }
    return OptionsDataKit::MarketDataExportResult{
        folder / OptionsDataKit::MarketDataExporter::underlyingCSVName,
        folder / OptionsDataKit::MarketDataExporter::underlyingJSONLName,
        folder / OptionsDataKit::MarketDataExporter::optionsCSVName,
        folder / OptionsDataKit::MarketDataExporter::optionsJSONLName,
        written->underlyingRowCount,
        written->optionsRowCount};
}

} // namespace

OptionsCaptureSection::StatusLabel OptionsCaptureSection::statusLabel(const OptionsCaptureManager::State& state) {
    using Kind = OptionsCaptureManager::State::Kind;
    using Tone = StatusLabel::Tone;
    switch (state.kind) {
    case Kind::starting:
        return {QStringLiteral("Starting"), "hourglass", Tone::warning};
    case Kind::running:
        return {QStringLiteral("Running"), "record.circle", Tone::success};
    case Kind::error:
        return {QStringLiteral("Error: ") + state.message, "exclamationmark.triangle", Tone::error};
    case Kind::idle:
        break;
    }
    return {QStringLiteral("Idle"), "pause.circle", Tone::secondary};
}

OptionsCaptureSection::OptionsCaptureSection(QString symbol, OptionsCaptureManager* capture, QWidget* parent)
    : QWidget(parent),
      m_form(OptionsCaptureForm::seeded(std::move(symbol), defaultCapturePolicy(SignalKit::StrategyConfig{}))),
      m_capture(capture) {
    setObjectName(QStringLiteral("optionsCaptureSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // "Options Capture": status, symbol, switch.
    auto capturePart = makeConfigFormSection(this, tr("Options Capture"));
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(new PeloxComponents::ThemedText(tr("Status"), FontRole::body, ColorRole::primaryText, this), 1);
    m_status = new SymbolLabel(FontRole::body, this);
    m_status->setObjectName(QStringLiteral("captureStatus"));
    statusRow->addWidget(m_status);
    capturePart.rows->addLayout(statusRow);
    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(new PeloxComponents::ThemedText(tr("Symbol"), FontRole::body, ColorRole::primaryText, this), 1);
    // A symbol chosen here is kept for the next start; a running capture keeps its own.
    m_symbol = new SymbolPicker({[this] { return m_form.captureSymbol; },
                                 [this](const QString& chosen) { m_form.captureSymbol = chosen; }},
                                [](const QString&) {}, this);
    m_symbol->setObjectName(QStringLiteral("captureSymbol"));
    symbolRow->addWidget(m_symbol);
    capturePart.rows->addLayout(symbolRow);
    m_capturing = new QCheckBox(tr("Capture quotes"), this);
    m_capturing->setObjectName(QStringLiteral("captureSwitch"));
    capturePart.rows->addWidget(m_capturing);
    layout->addWidget(capturePart.widget);

    // "Capture Policy".
    auto policyPart = makeConfigFormSection(this, tr("Capture Policy"));
    m_dteMin = stepperRow(this, QStringLiteral("captureDteMin"));
    m_dteMax = stepperRow(this, QStringLiteral("captureDteMax"));
    m_distance = new SliderRow(QStringLiteral("Max strike distance"), 0.005, 0.10, 0.005, this);
    m_distance->setObjectName(QStringLiteral("captureDistance"));
    m_strikes = stepperRow(this, QStringLiteral("captureStrikes"));
    m_useDelta = new QCheckBox(tr("Filter by delta"), this);
    m_useDelta->setObjectName(QStringLiteral("captureUseDelta"));
    m_deltaMin = new SliderRow(QStringLiteral("Minimum delta"), 0.05, 0.90, 0.05, this);
    m_deltaMin->setObjectName(QStringLiteral("captureDeltaMin"));
    m_deltaMax = new SliderRow(QStringLiteral("Maximum delta"), 0.10, 0.95, 0.05, this);
    m_deltaMax->setObjectName(QStringLiteral("captureDeltaMax"));
    for (QWidget* row : std::initializer_list<QWidget*>{m_dteMin, m_dteMax, m_distance, m_strikes, m_useDelta,
                                                         m_deltaMin, m_deltaMax})
        policyPart.rows->addWidget(row);
    layout->addWidget(policyPart.widget);

    // Restart, export and the export's result.
    auto actionsPart = makeConfigFormSection(this, {});
    m_restart = new QPushButton(tr("Restart Capture with Policy"), this);
    m_restart->setObjectName(QStringLiteral("captureRestart"));
    m_export = new QPushButton(tr("Export for Supabase"), this);
    m_export->setObjectName(QStringLiteral("captureExport"));
    m_exportLine = new QLabel(this);
    m_exportLine->setObjectName(QStringLiteral("captureExportStatus"));
    m_exportLine->setTextFormat(Qt::PlainText);
    m_exportLine->setWordWrap(true);
    m_exportLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_exportLine->setForegroundRole(QPalette::PlaceholderText);
    for (QWidget* row : std::initializer_list<QWidget*>{m_restart, m_export})
        actionsPart.rows->addWidget(row, 0, Qt::AlignLeft);
    // The result line takes the whole width, so a long folder path wraps.
    actionsPart.rows->addWidget(m_exportLine);
    layout->addWidget(actionsPart.widget);

    // The policy controls write the section's own fields.
    const auto clampStep = [](int value, int steps, int step, int lower, int upper) {
        return std::clamp(value + steps * step, lower, upper);
    };
    connect(m_dteMin, &StepperRow::stepped, this, [this, clampStep](int steps) {
        m_form.dteMin = clampStep(m_form.dteMin, steps, 1, 0, 60);
        refreshPolicy();
    });
    connect(m_dteMax, &StepperRow::stepped, this, [this, clampStep](int steps) {
        // The largest day never goes below the smallest; the smallest may still
        // be raised past it, and the policy then carries both as set.
        m_form.dteMax = clampStep(m_form.dteMax, steps, 1, std::min(m_form.dteMin, 120), 120);
        refreshPolicy();
    });
    connect(m_strikes, &StepperRow::stepped, this, [this, clampStep](int steps) {
        m_form.maxStrikesPerExpiry = clampStep(m_form.maxStrikesPerExpiry, steps, 1, 4, 40);
        refreshPolicy();
    });
    connect(m_distance, &SliderRow::moved, this, [this](double value) {
        m_form.maxStrikeDistancePct = onDecimalGrid(value);
        refreshPolicy();
    });
    connect(m_useDelta, &QCheckBox::toggled, this, [this](bool on) {
        m_form.useDeltaFilter = on;
        refreshPolicy();
    });
    connect(m_deltaMin, &SliderRow::moved, this, [this](double value) {
        m_form.deltaMin = onDecimalGrid(value);
        refreshPolicy();
    });
    connect(m_deltaMax, &SliderRow::moved, this, [this](double value) {
        m_form.deltaMax = onDecimalGrid(value);
        refreshPolicy();
    });

    connect(m_capturing, &QCheckBox::clicked, this, [this](bool on) {
        // The switch shows the manager's state, not the click: it turns on
        // only when the manager reports "running".
        refresh();
        auto acting = setCapturing(on);
    });
    connect(m_restart, &QPushButton::clicked, this, [this] { auto restarting = restartCapture(); });
    connect(m_export, &QPushButton::clicked, this, [this] { auto exporting = exportCaptureData(); });
    if (m_capture) {
        m_captureState = m_capture->state();
        connect(m_capture, &OptionsCaptureManager::stateChanged, this, [this] {
            if (m_capture)
                m_captureState = m_capture->state();
            refresh();
        });
    }
    refreshPolicy();
    refresh();
}

QCoro::Task<> OptionsCaptureSection::setCapturing(bool on) {
    QPointer<OptionsCaptureManager> capture = m_capture;
    if (!capture)
        co_return;
    if (on)
        co_await capture->start(m_form.captureSymbol, m_form.makePolicy());
    else
        co_await capture->stop();
}

QCoro::Task<> OptionsCaptureSection::restartCapture() {
    QPointer<OptionsCaptureManager> capture = m_capture;
    if (!capture)
        co_return;
    QPointer self(this);
    co_await capture->stop();
    if (!self || !capture)
        co_return;
    co_await capture->start(m_form.captureSymbol, m_form.makePolicy());
}

QCoro::Task<> OptionsCaptureSection::exportCaptureData() {
    if (!m_capture || m_exporting)
        co_return;
    QPointer self(this);
    m_exporting = true;
    refresh();
    const auto now = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(m_capture->clock().now()));
    const auto folder = captureExportFolder(m_capture->databasePath(), now);
    const auto filter = m_form.exportFilter();
    auto database = m_capture->database();
    // The future is a named value: a temporary awaited in place is destroyed
    // twice by this compiler's coroutines.
    auto exporting = QtConcurrent::run([database, folder, filter] { return exportWhole(database, folder, filter); });
    const auto result = co_await exporting;
    if (!self)
        co_return;
    m_exportStatus = result ? captureExportStatusText(*result, folder)
                            : captureExportFailureText(QString::fromStdString(result.error().description()));
    m_exporting = false;
    refresh();
    emit exportFinished();
}

void OptionsCaptureSection::refreshPolicy() {
    m_dteMin->setText(tr("Minimum DTE: %1").arg(wholeNumber(m_form.dteMin)));
    m_dteMin->setLimits(m_form.dteMin <= 0, m_form.dteMin >= 60);
    m_dteMax->setText(tr("Maximum DTE: %1").arg(wholeNumber(m_form.dteMax)));
    m_dteMax->setLimits(m_form.dteMax <= m_form.dteMin, m_form.dteMax >= 120);
    m_distance->setValue(m_form.maxStrikeDistancePct, formatPercentDigits(1, m_form.maxStrikeDistancePct));
    m_strikes->setText(tr("Strikes per expiration and side: %1").arg(wholeNumber(m_form.maxStrikesPerExpiry)));
    m_strikes->setLimits(m_form.maxStrikesPerExpiry <= 4, m_form.maxStrikesPerExpiry >= 40);
    m_useDelta->setChecked(m_form.useDeltaFilter);
    // Hidden sliders keep their values for when the filter comes back on.
    m_deltaMin->setVisible(m_form.useDeltaFilter);
    m_deltaMax->setVisible(m_form.useDeltaFilter);
    m_deltaMin->setValue(m_form.deltaMin, formatNumberTwoDecimals(m_form.deltaMin));
    m_deltaMax->setValue(m_form.deltaMax, formatNumberTwoDecimals(m_form.deltaMax));
}

void OptionsCaptureSection::refresh() {
    using Kind = OptionsCaptureManager::State::Kind;
    const auto label = statusLabel(m_captureState);
    m_status->set(label.text, label.symbolName, colorOf(label.tone));
    m_status->setToolTip(label.text);
    m_capturing->setChecked(m_captureState.kind == Kind::running);
    m_capturing->setEnabled(m_capture && m_captureState.kind != Kind::starting);
    m_restart->setVisible(m_captureState.kind == Kind::running);
    m_export->setText(m_exporting ? tr("Exporting\u2026") : tr("Export for Supabase"));
    m_export->setEnabled(m_capture && !m_exporting);
    m_exportLine->setText(m_exportStatus);
    m_exportLine->setVisible(!m_exportStatus.isEmpty());
}

} // namespace Corvak

#include "moc_OptionsCaptureSection.cpp"
