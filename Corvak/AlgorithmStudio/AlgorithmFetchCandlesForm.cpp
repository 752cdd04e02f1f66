/*
 * Fills a group of input widgets once from the coordinator's fetch values, then carries edits back
 * the other way. The change signals of the widgets all lead to write, which lays the widgets'
 * contents over the coordinator's current values and hands the result back. Dates go through
 * localDate on the way in and withDate on the way out, and the two must agree on the local time
 * zone.
 */
#include "Corvak/AlgorithmStudio/AlgorithmFetchCandlesForm.h"

#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/LaunchFormParts.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Corvak {

namespace {

// Gives the day on the user's clock: 02:00 UTC on 5 March is still 4 March five hours behind UTC.
// If this gave the UTC day, withDate would set 5 March on that local time and move the value a day
// on an edit to any field.
QDate localDate(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant)).toLocalTime().date();
}

// The chosen day at the time of day the value already had, so a day picker
// never moves the time the value was made with.
Clock::Instant withDate(Clock::Instant instant, const QDate& date) {
    // Changes the day in local time instead of adding hours, so 14:30 stays 14:30 even when a
    // clock change makes the day 23 or 25 hours long.
    auto local = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant)).toLocalTime();
    local.setDate(date);
    return Clock::fromEpochMilliseconds(local.toMSecsSinceEpoch());
}

} // namespace

AlgorithmFetchCandlesForm::AlgorithmFetchCandlesForm(AlgorithmRunCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator) {
    const auto& values = coordinator.fetchCandlesConfiguration();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* market = new FormSection(QStringLiteral("Market Data"), this);
    m_symbol = new QLineEdit(QString::fromStdString(values.symbol), market);
    m_symbol->setObjectName(QStringLiteral("symbolField"));
    market->addRow(QStringLiteral("Symbol"), m_symbol);
    m_start = new QDateEdit(localDate(values.startDate), market);
    m_start->setObjectName(QStringLiteral("startDate"));
    m_start->setCalendarPopup(true);
    m_start->setDisplayFormat(PeloxDesignSystem::DisplayFormat::datePattern());
    market->addRow(QStringLiteral("Start"), m_start);
    m_end = new QDateEdit(localDate(values.endDate), market);
    m_end->setObjectName(QStringLiteral("endDate"));
    m_end->setCalendarPopup(true);
    m_end->setDisplayFormat(PeloxDesignSystem::DisplayFormat::datePattern());
    market->addRow(QStringLiteral("End"), m_end);
    m_warmup = new QSpinBox(market);
    m_warmup->setObjectName(QStringLiteral("warmupDays"));
    // The range must be set before the value, which is clamped to it: a stored 12 shows as 10, and
    // the coordinator keeps 12 until the next edit of any field writes 10 back.
    m_warmup->setRange(0, 10);
    m_warmup->setPrefix(QStringLiteral("Warmup days: "));
    m_warmup->setValue(static_cast<int>(values.warmupDays));
    market->addRow(m_warmup);
    m_frequency = new QSpinBox(market);
    m_frequency->setObjectName(QStringLiteral("frequency"));
    m_frequency->setRange(1, 15);
    m_frequency->setPrefix(QStringLiteral("Frequency: "));
    m_frequency->setSuffix(QStringLiteral(" min"));
    m_frequency->setValue(static_cast<int>(values.frequency));
    market->addRow(m_frequency);
    m_extendedHours = new QCheckBox(QStringLiteral("Extended hours"), market);
    m_extendedHours->setObjectName(QStringLiteral("extendedHours"));
    m_extendedHours->setChecked(values.extendedHours);
    market->addRow(m_extendedHours);
    layout->addWidget(market);

    auto* schwab = new FormSection(QStringLiteral("Schwab Override"), this);
    m_refreshToken = new QLineEdit(QString::fromStdString(values.refreshToken), schwab);
    m_refreshToken->setObjectName(QStringLiteral("refreshToken"));
    // Masks the display only; text() still returns what was typed, which is what write stores.
    m_refreshToken->setEchoMode(QLineEdit::Password);
    schwab->addRow(QStringLiteral("Refresh token"), m_refreshToken);
    schwab->setFooter(QStringLiteral("Optional. Leave blank to use the app's current Schwab sign-in. A token entered here "
                                     "is passed only to this run's environment and is never saved."));
    layout->addWidget(schwab);

    // Connected last on purpose: setValue and setChecked above can emit their signals, and write
    // would then read member pointers not yet set. The two text fields use textEdited, which
    // reacts to the user's typing and not to text set by code.
    connect(m_symbol, &QLineEdit::textEdited, this, &AlgorithmFetchCandlesForm::write);
    connect(m_start, &QDateEdit::dateChanged, this, &AlgorithmFetchCandlesForm::write);
    connect(m_end, &QDateEdit::dateChanged, this, &AlgorithmFetchCandlesForm::write);
    connect(m_warmup, &QSpinBox::valueChanged, this, &AlgorithmFetchCandlesForm::write);
    connect(m_frequency, &QSpinBox::valueChanged, this, &AlgorithmFetchCandlesForm::write);
    connect(m_extendedHours, &QCheckBox::toggled, this, &AlgorithmFetchCandlesForm::write);
    connect(m_refreshToken, &QLineEdit::textEdited, this, &AlgorithmFetchCandlesForm::write);
}

void AlgorithmFetchCandlesForm::write() {
    // Starts from the coordinator's current values because withDate needs the stored times of day,
    // and so that anything without a widget here passes through unchanged.
    auto values = m_coordinator.fetchCandlesConfiguration();
    values.symbol = m_symbol->text().toStdString();
    values.startDate = withDate(values.startDate, m_start->date());
    values.endDate = withDate(values.endDate, m_end->date());
    values.warmupDays = m_warmup->value();
    values.frequency = m_frequency->value();
    values.extendedHours = m_extendedHours->isChecked();
    values.refreshToken = m_refreshToken->text().toStdString();
    m_coordinator.setFetchCandlesConfiguration(values);
}

} // namespace Corvak

#include "moc_AlgorithmFetchCandlesForm.cpp"
