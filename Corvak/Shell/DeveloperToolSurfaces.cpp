#include "Corvak/Shell/DeveloperToolSurfaces.h"

#include "ChartKit/Chart.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Shell/DeveloperToolTexts.h"
#include "MeanReversionCore/calendar/TimeContext.h"
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

QLabel* note(const QString& text, QWidget* parent, const QString& objectName = {}) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (!objectName.isEmpty()) {
        label->setObjectName(objectName);
    }
    return label;
}

QTableWidget* valueTable(const QString& objectName, const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(objectName);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void fillRows(QTableWidget* table, const std::vector<DeveloperTools::ValueRow>& rows) {
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows[std::size_t(row)].label));
        auto* value = new QTableWidgetItem(rows[std::size_t(row)].value);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 1, value);
    }
    table->resizeColumnToContents(0);
}

// --- Decode a Schwab Reply ---------------------------------------------------

class DecodeReplyPage final : public QWidget {
public:
    explicit DecodeReplyPage(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("decodeReplyPage"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(heading(tr("Decode a Schwab Reply"), this));
        layout->addWidget(note(tr("Paste a raw orders reply from the broker's orders endpoint and check it against "
                                  "the values the client knows: each record either passes or is listed with what "
                                  "stops it from decoding."),
                               this));
        m_editor = new QPlainTextEdit(this);
        m_editor->setObjectName(QStringLiteral("decodeReplyEditor"));
        m_editor->setPlaceholderText(tr("Paste an orders reply (a JSON array of orders) here"));
        m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        m_editor->setFont(PeloxComponents::monospacedFont());
        layout->addWidget(m_editor, 3);

        auto* buttons = new QHBoxLayout;
        m_check = new QPushButton(tr("Check"), this);
        m_check->setObjectName(QStringLiteral("decodeReplyCheck"));
        m_check->setDefault(true);
        auto* sample = new QPushButton(tr("Load Sample"), this);
        sample->setObjectName(QStringLiteral("decodeReplyLoadSample"));
        buttons->addWidget(sample);
        buttons->addStretch();
        buttons->addWidget(m_check);
        layout->addLayout(buttons);

        m_summary = note(tr("Nothing checked yet."), this, QStringLiteral("decodeReplySummary"));
        layout->addWidget(m_summary);
        m_records = valueTable(QStringLiteral("decodeReplyRecords"),
                               {tr("Record"), tr("Order"), tr("Result"), tr("Why")}, this);
        m_records->setWordWrap(true);
        layout->addWidget(m_records, 2);
        m_lines = new QPlainTextEdit(this);
        m_lines->setObjectName(QStringLiteral("decodeReplyLines"));
        m_lines->setReadOnly(true);
        m_lines->setFont(PeloxComponents::monospacedFont());
        m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
        m_lines->setPlaceholderText(tr("The kit's diagnostic lines appear here after a check."));
        layout->addWidget(m_lines, 1);

        connect(sample, &QPushButton::clicked, this, [this] {
            m_editor->setPlainText(QString::fromUtf8(DeveloperTools::sampleOrdersReply()));
        });
        connect(m_check, &QPushButton::clicked, this, [this] { check(); });
        setMinimumSize(960, 700);
    }

private:
    void check() {
        m_check->setEnabled(false);
        m_summary->setText(tr("Checking…"));
        m_run.start([self = QPointer(this),
                     bytes = m_editor->toPlainText().toUtf8()](Concurrency::CancellationToken token) -> QCoro::Task<> {
            // Parsing a pasted reply of many orders can take a while; the window stays responsive.
            auto checking = QtConcurrent::run(
                [bytes] { return DeveloperTools::checkOrdersReply(std::string_view(bytes.constData(), bytes.size())); });
            auto result = co_await checking;
            if (token.isCancelled() || !self) {
                co_return;
            }
            self->show(result);
        });
    }

    void show(const DeveloperTools::DecodeCheck& result) {
        m_check->setEnabled(true);
        m_summary->setText(DeveloperTools::decodeSummary(result));
        m_records->setRowCount(int(result.records.size()));
        const QLocale locale;
        for (int row = 0; row < int(result.records.size()); ++row) {
            const auto& record = result.records[std::size_t(row)];
            m_records->setItem(row, 0, new QTableWidgetItem(locale.toString(record.index)));
            m_records->setItem(row, 1, new QTableWidgetItem(record.orderId));
            m_records->setItem(row, 2, new QTableWidgetItem(record.passes ? tr("Passes") : tr("Fails")));
            m_records->setItem(row, 3, new QTableWidgetItem(record.reasons.join(QLatin1Char('\n'))));
        }
        for (int column = 0; column < 3; ++column) {
            m_records->resizeColumnToContents(column);
        }
        m_records->resizeRowsToContents();
        m_lines->setPlainText(result.lines.join(QLatin1Char('\n')));
    }

    QPlainTextEdit* m_editor;
    QPushButton* m_check;
    QLabel* m_summary;
    QTableWidget* m_records;
    QPlainTextEdit* m_lines;
    // Last: destroyed, and so cancelled, first.
    Concurrency::TaskOwner m_run;
};

// --- Mean-Reversion Indicators -----------------------------------------------

class IndicatorsPage final : public QWidget {
public:
    IndicatorsPage(std::shared_ptr<MeanReversionCore::MarketDataSource> source, const Clock::TimeSource* clock,
                   QWidget* parent)
        : QWidget(parent), m_source(std::move(source)), m_clock(clock) {
        setObjectName(QStringLiteral("meanReversionIndicatorsPage"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(heading(tr("Mean-Reversion Indicators"), this));
        QStringList listed;
        for (const auto& indicator : DeveloperTools::indicatorCatalogue()) {
            listed.append(tr("%1: %2").arg(indicator.name, indicator.output));
        }
        layout->addWidget(note(listed.join(QLatin1Char('\n')), this, QStringLiteral("indicatorCatalogue")));

        auto* controls = new QHBoxLayout;
        m_symbol = new QComboBox(this);
        m_symbol->setObjectName(QStringLiteral("indicatorSymbol"));
        m_symbol->addItems(MeanReversionDisplay::popularSymbols());
        m_period = new QSpinBox(this);
        m_period->setObjectName(QStringLiteral("indicatorPeriod"));
        m_period->setRange(2, 200);
        m_period->setValue(20);
        m_deviations = new QDoubleSpinBox(this);
        m_deviations->setObjectName(QStringLiteral("indicatorDeviations"));
        m_deviations->setRange(0.5, 4.0);
        m_deviations->setSingleStep(0.5);
        m_deviations->setDecimals(1);
        m_deviations->setValue(2.0);
        controls->addWidget(new QLabel(tr("Symbol"), this));
        controls->addWidget(m_symbol);
        controls->addSpacing(12);
        controls->addWidget(new QLabel(tr("Period"), this));
        controls->addWidget(m_period);
        controls->addSpacing(12);
        controls->addWidget(new QLabel(tr("Standard deviations"), this));
        controls->addWidget(m_deviations);
        controls->addStretch();
        layout->addLayout(controls);

        m_status = note({}, this, QStringLiteral("indicatorStatus"));
        layout->addWidget(m_status);

        auto* body = new QHBoxLayout;
        m_chart = new ChartKit::Chart(this);
        m_chart->setObjectName(QStringLiteral("indicatorChart"));
        m_chart->setAccessibleName(tr("Closes with their moving average and Bollinger bands"));
        m_chart->setDateKeys();
        m_chart->setValueAxis({.side = ChartKit::AxisSide::leading});
        m_chart->setLegend(ChartKit::LegendPlacement::topLeading);
        using ChartKit::ChartColor;
        using PeloxComponents::ColorRole;
        m_band = &m_chart->addBand(tr("Bollinger bands"), {.fill = ChartColor::role(ColorRole::info, 0.15)});
        m_upper = &m_chart->addLine(tr("Upper"), {.color = ChartColor::role(ColorRole::info), .width = 1});
        m_lower = &m_chart->addLine(tr("Lower"), {.color = ChartColor::role(ColorRole::info), .width = 1});
        m_sma = &m_chart->addLine(tr("SMA"), {.color = ChartColor::role(ColorRole::brandAccent),
                                              .width = 1.5,
                                              .dashPattern = {5, 4}});
        m_close = &m_chart->addLine(tr("Close"), {.color = ChartColor::role(ColorRole::primaryText), .width = 2});
        body->addWidget(m_chart, 1);
        m_values = valueTable(QStringLiteral("indicatorLastValues"), {tr("Band"), tr("Last value")}, this);
        m_values->setFixedWidth(260);
        body->addWidget(m_values);
        layout->addLayout(body, 1);

        connect(m_symbol, &QComboBox::currentTextChanged, this, [this] { load(); });
        connect(m_period, &QSpinBox::valueChanged, this, [this] { redraw(); });
        connect(m_deviations, &QDoubleSpinBox::valueChanged, this, [this] { redraw(); });
        setMinimumSize(1000, 640);
        load();
    }

private:
    void load() {
        if (!m_source || !m_clock) {
            m_status->setText(tr("Schwab isn't set up, so there are no closes to read."));
            return;
        }
        m_status->setText(tr("Loading a year of daily closes for %1…").arg(m_symbol->currentText()));
        MeanReversionCore::TimeContext context;
        context.clock = m_clock;
        const auto params = MeanReversionCore::PriceHistoryParams::dailyForYears(1, context);
        m_load.start([self = QPointer(this), source = m_source, symbol = m_symbol->currentText().toStdString(),
                      params](Concurrency::CancellationToken token) -> QCoro::Task<> {
            auto result = co_await source->getPriceHistory(symbol, params, token);
            if (token.isCancelled() || !self) {
                co_return;
            }
            if (!result) {
                self->m_candles.clear();
                self->m_status->setText(
                    tr("The closes didn't load: %1").arg(QString::fromStdString(MeanReversionCore::errorText(result.error()))));
                self->redraw();
                co_return;
            }
            self->m_candles = std::move(result->candles);
            self->m_loadedSymbol = QString::fromStdString(symbol);
            self->redraw();
        });
    }

    void redraw() {
        const auto columns = DeveloperTools::indicatorColumns(m_candles, m_period->value(), m_deviations->value());
        m_band->setData(columns.keys, columns.lower, columns.upper);
        m_upper->setData(columns.keys, columns.upper);
        m_lower->setData(columns.keys, columns.lower);
        m_sma->setData(columns.keys, columns.sma);
        m_close->setData(columns.keys, columns.close);
        if (columns.last) {
            fillRows(m_values, DeveloperTools::lastValueRows(*columns.last, QLocale()));
            m_status->setText(tr("%1: %2 daily closes, the last %3 drawn with a %4-close window.")
                                  .arg(m_loadedSymbol, QLocale().toString(qlonglong(m_candles.size())),
                                       QLocale().toString(qlonglong(columns.keys.size())),
                                       QLocale().toString(m_period->value())));
        } else {
            m_values->setRowCount(0);
            if (!m_candles.empty()) {
                m_status->setText(tr("%1 has fewer closes than the period.").arg(m_loadedSymbol));
            }
        }
    }

    std::shared_ptr<MeanReversionCore::MarketDataSource> m_source;
    const Clock::TimeSource* m_clock;
    QComboBox* m_symbol;
    QSpinBox* m_period;
    QDoubleSpinBox* m_deviations;
    QLabel* m_status;
    ChartKit::Chart* m_chart;
    ChartKit::BandSeries* m_band;
    ChartKit::LineSeries* m_upper;
    ChartKit::LineSeries* m_lower;
    ChartKit::LineSeries* m_sma;
    ChartKit::LineSeries* m_close;
    QTableWidget* m_values;
    std::vector<MeanReversionCore::Candle> m_candles;
    QString m_loadedSymbol;
    // Last: destroyed, and so cancelled, first.
    Concurrency::TaskOwner m_load;
};

// --- This Computer -----------------------------------------------------------

class ThisComputerPage final : public QWidget {
public:
    explicit ThisComputerPage(QWidget* parent) : QWidget(parent), m_computer(DeveloperTools::currentComputer()) {
        setObjectName(QStringLiteral("thisComputerPage"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(heading(tr("This Computer"), this));
        layout->addWidget(note(tr("What a beta tester reports about the computer a run was made on. Runs keep these "
                                  "fields empty; copy them into feedback when they matter."),
                               this));
        auto* rows = new QWidget(this);
        rows->setObjectName(QStringLiteral("thisComputerRows"));
        auto* form = new QFormLayout(rows);
        form->setContentsMargins(0, 8, 0, 8);
        const char* const names[] = {"thisComputer.model", "thisComputer.system", "thisComputer.appVersion"};
        const auto values = DeveloperTools::computerRows(m_computer);
        for (std::size_t row = 0; row < values.size(); ++row) {
            auto* value = new QLabel(values[row].value, rows);
            value->setObjectName(QString::fromLatin1(names[std::min(row, std::size(names) - 1)]));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(tr("%1:").arg(values[row].label), value);
        }
        layout->addWidget(rows);
        auto* buttons = new QHBoxLayout;
        auto* copy = new QPushButton(tr("Copy"), this);
        copy->setObjectName(QStringLiteral("thisComputerCopy"));
        auto* copied = note({}, this, QStringLiteral("thisComputerCopied"));
        buttons->addWidget(copy);
        buttons->addWidget(copied, 1);
        layout->addLayout(buttons);
        layout->addStretch();
        connect(copy, &QPushButton::clicked, this, [this, copied] {
            QGuiApplication::clipboard()->setText(DeveloperTools::computerText(m_computer));
            copied->setText(tr("Copied to the clipboard."));
        });
        setMinimumSize(640, 320);
    }

private:
    DeveloperTools::ComputerDescription m_computer;
};

} // namespace

QWidget* makeDecodeReplyPage(QWidget* parent) { return new DecodeReplyPage(parent); }
QWidget* makeIndicatorsPage(QWidget* parent) {
    auto* connection = schwabConnection(parent);
    return new IndicatorsPage(connection ? connection->meanReversionMarketData() : nullptr,
                              connection ? &connection->clock() : nullptr, parent);
}

QWidget* makeIndicatorsPage(std::shared_ptr<MeanReversionCore::MarketDataSource> source, const Clock::TimeSource* clock,
                            QWidget* parent) {
    return new IndicatorsPage(std::move(source), clock, parent);
}
QWidget* makeThisComputerPage(QWidget* parent) { return new ThisComputerPage(parent); }

void installDeveloperToolSurfaces() {
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.decodeSchwabReply"), QObject::tr("Decode a Schwab Reply"),
                                      QObject::tr("Check a raw orders reply: which records decode, which fail and why"),
                                      QString::fromLatin1("doc.text.magnifyingglass"_symbol), &makeDecodeReplyPage});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.meanReversionIndicators"), QObject::tr("Mean-Reversion Indicators"),
         QObject::tr("A symbol's daily closes with the simple moving average and Bollinger bands"),
         QString::fromLatin1("chart.line.uptrend.xyaxis"_symbol), [](QWidget* parent) { return makeIndicatorsPage(parent); }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.thisComputer"), QObject::tr("This Computer"),
                                      QObject::tr("The computer's model, system and app version, to copy into a report"),
                                      QString::fromLatin1("desktopcomputer"_symbol), &makeThisComputerPage});
}

} // namespace Corvak
