#include "Corvak/MeanReversion/LiveAnalysisView.h"

#include "Corvak/MeanReversion/MRIBandsChart.h"
#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAction>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using namespace MeanReversionDisplay;
using PeloxComponents::ThemedText;
using PeloxComponents::FontRole;
using MeanReversionCore::MeanReversionViewModel;

// Wrapped secondary text in the caption font, in the theme's colours.
class BasisText final : public PeloxComponents::Themed<QLabel> {
public:
    explicit BasisText(QWidget* parent) : Themed<QLabel>(parent) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        themeDidChange();
    }
    void themeDidChange() override {
        setFont(theme().font(FontRole::caption));
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, theme().color(ColorRole::secondaryText));
        setPalette(colours);
        Themed<QLabel>::themeDidChange();
    }
};

class CurrentSignalCard final : public QGroupBox {
public:
    explicit CurrentSignalCard(QWidget* parent) : QGroupBox(parent) {
        setObjectName(QStringLiteral("currentSignalCard"));
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(8);
        auto* header = new QHBoxLayout;
        auto* leading = new QVBoxLayout;
        leading->setSpacing(2);
        leading->addWidget(new ThemedText(QStringLiteral("Current Signal"), FontRole::caption2, ColorRole::secondaryText, this));
        m_signal = new SymbolLabel(FontRole::headline, this);
        m_signal->setObjectName(QStringLiteral("signalLabel"));
        leading->addWidget(m_signal);
        auto* trailing = new QVBoxLayout;
        trailing->setSpacing(2);
        trailing->addWidget(new ThemedText(QStringLiteral("Zone"), FontRole::caption2, ColorRole::secondaryText, this), 0,
                            Qt::AlignRight);
        m_zone = new SymbolLabel(FontRole::subheadline, this);
        m_zone->setObjectName(QStringLiteral("zoneLabel"));
        trailing->addWidget(m_zone, 0, Qt::AlignRight);
        header->addLayout(leading);
        header->addStretch(1);
        header->addLayout(trailing);
        layout->addLayout(header);
        // Why the zone and the signal read as they do: the zone from the
        // price's distance to its mean, the signal from the zone with RSI and TSI.
        m_basis = new BasisText(this);
        m_basis->setObjectName(QStringLiteral("signalBasis"));
        layout->addWidget(m_basis);
        auto* divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        layout->addWidget(divider);
        auto* pills = new QHBoxLayout;
        pills->setSpacing(0);
        for (const auto& title : {QStringLiteral("Price"), QStringLiteral("Mean"), QStringLiteral("ATR×"), QStringLiteral("RSI")}) {
            auto* pill = new MetricPill(title, {}, this);
            m_pills.push_back(pill);
            pills->addWidget(pill, 1);
        }
        layout->addLayout(pills);
    }

    void set(const MRIResult& mri, Signal signal, const MRIConfiguration& config) {
        const auto look = signalLook(signal);
        m_signal->set(look.text, look.symbol, look.color);
        m_zone->set(zoneDisplayName(mri.zone), "circle.fill"_symbol, zoneColor(mri.zone));
        m_basis->setText(zoneBasisText(mri, config, QLocale()) + QLatin1Char(' ') + signalBasisText(mri, QLocale()));
        const auto contents = signalCardPills(mri, QLocale());
        for (std::size_t i = 0; i < contents.size() && i < m_pills.size(); ++i) {
            m_pills[i]->setValue(contents[i].value);
        }
    }

private:
    SymbolLabel* m_signal;
    SymbolLabel* m_zone;
    BasisText* m_basis;
    std::vector<MetricPill*> m_pills;
};

// The ±100 gauge: label and value above a red–yellow–green–yellow–red bar
// with a marker at the score, the end labels below, then the zone strip.
class MRIGaugeView final : public PeloxComponents::Themed<QWidget> {
public:
    explicit MRIGaugeView(QWidget* parent) : Themed(parent) {
        setObjectName(QStringLiteral("mriGauge"));
        setMinimumHeight(84);
    }
    void set(const MRIResult& mri) {
        m_value = gaugeValue(mri);
        m_zone = mri.zone;
        setAccessibleName(QStringLiteral("MRI"));
        setAccessibleDescription(valueText() + QStringLiteral("; Zone ") + zoneDisplayName(mri.zone));
        update();
    }
    QString valueText() const { return numberText(m_value, 1, QLocale()); }
    QSize sizeHint() const override { return {400, 84}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& t = theme();
        const QRectF area = QRectF(rect()).adjusted(16, 8, -16, -8);
        const QFont caption2 = t.font(FontRole::caption2);
        QFont valueFont = t.font(FontRole::subheadline);
        valueFont.setBold(true);
        const int lineHeight = QFontMetrics(valueFont).height();
        painter.setFont(t.font(FontRole::subheadline));
        painter.setPen(t.color(ColorRole::primaryText));
        painter.drawText(QRectF(area.left(), area.top(), area.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("MRI"));
        painter.setFont(valueFont);
        painter.drawText(QRectF(area.left(), area.top(), area.width(), lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         valueText());
        // The bar.
        const QRectF bar(area.left(), area.top() + lineHeight + 4, area.width(), 6);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        gradient.setColorAt(0, t.color(ColorRole::error));
        gradient.setColorAt(0.25, t.color(ColorRole::warning));
        gradient.setColorAt(0.5, t.color(ColorRole::success));
        gradient.setColorAt(0.75, t.color(ColorRole::warning));
        gradient.setColorAt(1, t.color(ColorRole::error));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(bar, 3, 3);
        const double x = bar.left() + (m_value + 100) / 200 * bar.width();
        painter.setBrush(t.color(ColorRole::primaryBackground));
        painter.setPen(QPen(t.color(ColorRole::primaryText), 1.5));
        painter.drawEllipse(QPointF(x, bar.center().y()), 5, 5);
        painter.setFont(caption2);
        painter.setPen(t.color(ColorRole::secondaryText));
        const int captionHeight = QFontMetrics(caption2).height();
        const QRectF ends(area.left(), bar.bottom() + 2, area.width(), captionHeight);
        painter.drawText(ends, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("-100"));
        painter.drawText(ends, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+100"));
        // The zone strip: five equal segments in a capsule, the current one marked.
        const QRectF strip(area.left(), ends.bottom() + 6, area.width(), 6);
        const auto& segments = zoneSegments();
        const double spacing = 3;
        const double width = (strip.width() - spacing * (segments.size() - 1)) / segments.size();
        QPainterPath capsule;
        capsule.addRoundedRect(strip, 3, 3);
        painter.save();
        painter.setClipPath(capsule);
        painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            QColor fill = t.color(segments[i].color);
            fill.setAlphaF(0.8);
            painter.setBrush(fill);
            painter.drawRect(QRectF(strip.left() + i * (width + spacing), strip.top(), width, strip.height()));
        }
        painter.restore();
        if (const auto marked = markedSegment(m_zone)) {
            const double cx = strip.left() + *marked * (width + spacing) + width / 2;
            painter.setBrush(t.color(ColorRole::primaryBackground));
            painter.setPen(QPen(t.color(ColorRole::primaryText), 1));
            painter.drawEllipse(QPointF(cx, strip.center().y()), 3.5, 3.5);
        }
    }

private:
    double m_value = 0;
    Zone m_zone = Zone::greenUpper;
};

// One indicator: title, value, a bar tinted by the active zone, and the zone's name.
class IndicatorCard final : public PeloxComponents::Themed<QWidget> {
public:
    IndicatorCard(IndicatorCardContent content, QWidget* parent) : Themed(parent), m_content(std::move(content)) {
        setObjectName(QStringLiteral("indicatorCard"));
        setAccessibleName(m_content.title);
        setAccessibleDescription(m_content.accessibleValue(QLocale()));
        setMinimumHeight(72);
    }
    QSize sizeHint() const override { return {160, 72}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& t = theme();
        const auto active = m_content.activeZone();
        const QFont caption2 = t.font(FontRole::caption2);
        QFont body = t.font(FontRole::body);
        body.setBold(true);
        const int small = QFontMetrics(caption2).height();
        const int big = QFontMetrics(body).height();
        double y = 0;
        painter.setFont(caption2);
        painter.setPen(t.color(ColorRole::secondaryText));
        painter.drawText(QRectF(0, y, width(), small), Qt::AlignCenter, m_content.title);
        y += small + 4;
        painter.setFont(body);
        painter.setPen(t.color(ColorRole::primaryText));
        painter.drawText(QRectF(0, y, width(), big), Qt::AlignCenter, m_content.valueText(QLocale()));
        y += big + 4;
        const QRectF track(8, y, width() - 16, 4);
        QColor trackColor = t.color(ColorRole::secondaryText);
        trackColor.setAlphaF(0.25);
        painter.setPen(Qt::NoPen);
        painter.setBrush(trackColor);
        painter.drawRoundedRect(track, 2, 2);
        painter.setBrush(t.color(active ? active->color : ColorRole::secondaryText));
        painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * m_content.fill(), track.height()), 2, 2);
        y += 8;
        painter.setFont(caption2);
        painter.setPen(t.color(ColorRole::secondaryText));
        painter.drawText(QRectF(0, y, width(), small), Qt::AlignCenter, m_content.zoneText());
    }

private:
    IndicatorCardContent m_content;
};

class IndicatorsPanelView final : public QGroupBox {
public:
    explicit IndicatorsPanelView(QWidget* parent) : QGroupBox(QStringLiteral("Indicators"), parent) {
        setObjectName(QStringLiteral("indicatorsPanel"));
        m_row = new QHBoxLayout(this);
        m_row->setSpacing(10);
    }
    void set(const MRIResult& mri) {
        while (auto* item = m_row->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (auto& content : indicatorCards(mri)) {
            m_row->addWidget(new IndicatorCard(std::move(content), this), 1);
        }
    }

private:
    QHBoxLayout* m_row;
};

class StreamingControlsView final : public QGroupBox {
public:
    StreamingControlsView(MeanReversionViewModel* viewModel, LiveAnalysisView* live, QWidget* parent)
        : QGroupBox(parent), m_viewModel(viewModel) {
        setObjectName(QStringLiteral("streamingControls"));
        auto* row = new QHBoxLayout(this);
        m_button = new QPushButton(this);
        m_button->setObjectName(QStringLiteral("streamButton"));
        m_live = new SymbolLabel(FontRole::caption2, this);
        m_live->setObjectName(QStringLiteral("liveLabel"));
        m_live->set(QStringLiteral("Live"), "dot.radiowaves.left.and.right"_symbol, ColorRole::success);
        m_time = new ThemedText({}, FontRole::caption2, ColorRole::secondaryText, this);
        m_time->setObjectName(QStringLiteral("lastUpdate"));
        auto* refresh = new QPushButton(QStringLiteral("Refresh"), this);
        refresh->setObjectName(QStringLiteral("refreshButton"));
        refresh->setToolTip(QStringLiteral("Reload five years of the symbol's daily history"));
        row->addWidget(m_button);
        row->addWidget(m_live);
        row->addStretch(1);
        row->addWidget(m_time);
        row->addWidget(refresh);
        connect(m_button, &QPushButton::clicked, this, [this] {
            if (m_viewModel->isStreaming()) {
                m_viewModel->stopStreaming();
            } else {
                m_viewModel->startStreaming();
            }
        });
        connect(refresh, &QPushButton::clicked, live, &LiveAnalysisView::refresh);
        connect(viewModel, &MeanReversionViewModel::isStreamingChanged, this, [this] { render(); });
        connect(viewModel, &MeanReversionViewModel::lastStreamUpdateChanged, this, [this] { render(); });
        render();
    }

private:
    void render() {
        const bool streaming = m_viewModel->isStreaming();
        m_button->setText(streaming ? QStringLiteral("Stop") : QStringLiteral("Stream"));
        m_button->setIcon(Symbols::icon(streaming ? "stop.fill"_symbol : "play.fill"_symbol,
                                        palette().buttonText().color()));
        m_live->setVisible(streaming);
        if (const auto& update = m_viewModel->lastStreamUpdate()) {
            const auto time = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(*update)).time();
            const QString text = QLocale().toString(time, QLocale::ShortFormat);
            m_time->setText(text);
            m_time->setAccessibleName(QStringLiteral("Last update ") + text);
            m_time->setVisible(true);
        } else {
            m_time->setVisible(false);
        }
    }

    MeanReversionViewModel* m_viewModel;
    QPushButton* m_button;
    SymbolLabel* m_live;
    ThemedText* m_time;
};

LiveAnalysisView::LiveAnalysisView(MeanReversionViewModel* viewModel, QWidget* parent)
    : QScrollArea(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("liveAnalysis"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(this);
    auto* stack = new QVBoxLayout(content);
    stack->setSpacing(12);
    stack->setContentsMargins(16, 8, 16, 8);
    m_signal = new CurrentSignalCard(content);
    m_gauge = new MRIGaugeView(content);
    m_bands = new MRIBandsChart(content);
    m_bands->setFixedHeight(220);
    m_indicators = new IndicatorsPanelView(content);
    m_streaming = new StreamingControlsView(viewModel, this, content);
    for (QWidget* panel : std::initializer_list<QWidget*>{m_signal, m_gauge, m_bands, m_indicators, m_streaming}) {
        stack->addWidget(panel);
    }
    stack->addStretch(1);
    setWidget(content);

    auto* refreshAction = new QAction(QStringLiteral("Refresh"), this);
    refreshAction->setShortcut(QKeySequence::Refresh);
    refreshAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshAction, &QAction::triggered, this, &LiveAnalysisView::refresh);
    addAction(refreshAction);

    connect(viewModel, &MeanReversionViewModel::currentMRIChanged, this, &LiveAnalysisView::showReading);
    connect(viewModel, &MeanReversionViewModel::currentSignalChanged, this, &LiveAnalysisView::showReading);
    connect(viewModel, &MeanReversionViewModel::mriHistoryChanged, this, &LiveAnalysisView::showHistory);
    showReading();
    showHistory();
}

void LiveAnalysisView::refresh() { m_viewModel->loadData(m_viewModel->symbol(), 5); }

void LiveAnalysisView::showReading() {
    const auto& mri = m_viewModel->currentMRI();
    m_signal->setVisible(mri.has_value());
    m_gauge->setVisible(mri.has_value());
    m_indicators->setVisible(mri.has_value());
    if (mri) {
        m_signal->set(*mri, m_viewModel->currentSignal(), m_viewModel->mriConfig());
        m_gauge->set(*mri);
        m_indicators->set(*mri);
    }
}

void LiveAnalysisView::showHistory() {
    const auto& history = m_viewModel->mriHistory();
    m_bands->setVisible(!history.empty());
    m_bands->setHistory(history);
}

} // namespace Corvak

#include "moc_LiveAnalysisView.cpp"
