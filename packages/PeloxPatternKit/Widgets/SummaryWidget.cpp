#include "PeloxPatternKit/Widgets/SummaryWidget.h"

#include "PeloxPatternKit/Data/WidgetContentRules.h"
#include "PeloxPatternKit/Data/WidgetStrings.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetMetric.h"
#include "PeloxPatternKit/Widgets/WidgetSpinner.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

WidgetLabel* label(const QString& text, DesignTypographyRole role, WidgetLabel::Color color, int lines = 1) {
    auto* widget = new WidgetLabel(text, role, color);
    widget->setLineLimit(lines);
    return widget;
}

// A figure's column never narrows past what its figure can show whole: the
// value at its smallest scale and the label's longest word. Cards narrower
// than their figures' natural widths then shrink every value a little
// instead of squeezing the last column down to an ellipsis.
class FigureColumn final : public QWidget {
public:
    FigureColumn(WidgetLabel* value, WidgetLabel* caption, double minimumScale)
        : m_value(value), m_caption(caption), m_minimumScale(minimumScale) {}

    QSize minimumSizeHint() const override {
        QSize size = QWidget::minimumSizeHint();
        const QFontMetricsF valueMetrics(m_value->naturalFont());
        double widest = valueMetrics.horizontalAdvance(m_value->text()) * m_minimumScale;
        const QFontMetricsF captionMetrics(m_caption->naturalFont());
        for (const QString& word : m_caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            widest = std::max(widest, captionMetrics.horizontalAdvance(word));
        }
        size.setWidth(std::max(size.width(), static_cast<int>(std::ceil(widest)) + 1));
        return size;
    }

private:
    WidgetLabel* m_value;
    WidgetLabel* m_caption;
    double m_minimumScale;
};

// One figure: its value over its label.
QWidget* figureColumn(const WidgetStatItem& item) {
    constexpr double minimumScale = 0.6;
    auto* value = label(fromUtf8(item.value), DesignTypographyRole::display,
                        isPlaceholderValue(item.value) ? &DesignTheme::tertiaryText : &DesignTheme::text);
    value->setTracking(-1);
    value->setMinimumScale(minimumScale);
    // A label wider than its column in a narrow card goes on to a second
    // line rather than losing its end.
    auto* caption = label(fromUtf8(item.label), DesignTypographyRole::caption, &DesignTheme::secondaryText, 2);
    auto* column = new FigureColumn(value, caption, minimumScale);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(value);
    layout->addWidget(caption);
    layout->addStretch(1);
    return column;
}

} // namespace

SummaryWidget::SummaryWidget(std::vector<WidgetStatItem> stats, std::optional<QString> next,
                             std::optional<QString> nextDetail, std::optional<QString> hint, WidgetBrick brick,
                             bool isRefreshing, std::function<void()> onRefresh, std::function<void()> onOpen,
                             QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, onRefresh ? nullptr : std::move(onOpen), parent) {
    setObjectName(QStringLiteral("summaryWidget"));
    setSpokenLabel(fromUtf8(SummaryRules::spokenLabel(stats, toUtf8(next), toUtf8(nextDetail))));
    auto* content = new QVBoxLayout(body());
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);

    if (brick == WidgetBrick::sixth && !stats.empty()) {
        const WidgetStatItem& first = stats.front();
        content->addWidget(new WidgetMetric(fromUtf8(first.value), fromUtf8(lowercased(first.label)), std::nullopt,
                                            isPlaceholderValue(first.value), WidgetMetric::Size::regular));
        content->addWidget(label(fromUtf8(SummaryRules::compactLine(stats)), DesignTypographyRole::caption,
                                 &DesignTheme::secondaryText, 2));
    } else {
        auto* figures = new QHBoxLayout;
        figures->setSpacing(20);
        const std::size_t shown = std::min(stats.size(), static_cast<std::size_t>(SummaryRules::columnLimit(brick)));
        for (std::size_t i = 0; i < shown; ++i) {
            // Top-aligned, so the values stay on one line when a label wraps.
            figures->addWidget(figureColumn(stats[i]), 0, Qt::AlignTop);
        }
        figures->addStretch(1);
        if (isRefreshing) {
            auto* spinner = new WidgetSpinner(QStringLiteral("Refreshing"));
            spinner->setObjectName(QStringLiteral("summaryRefreshing"));
            figures->addWidget(spinner, 0, Qt::AlignTop);
        } else if (onRefresh) {
            auto* refresh = new WidgetIconButton(QString::fromLatin1("arrow.clockwise"_symbol), QStringLiteral("Refresh"));
            refresh->setObjectName(QStringLiteral("summaryRefresh"));
            connect(refresh, &QAbstractButton::clicked, this, [onRefresh] { onRefresh(); });
            figures->addWidget(refresh, 0, Qt::AlignTop);
        }
        content->addLayout(figures);
    }

    addFlexibleSpace(content, 8);
    if (next) {
        auto* footer = new QHBoxLayout;
        footer->setSpacing(6);
        footer->addWidget(label(QStringLiteral("Next"), DesignTypographyRole::caption, &DesignTheme::secondaryText), 0,
                          Qt::AlignVCenter);
        footer->addWidget(label(*next, DesignTypographyRole::body, &DesignTheme::text), 0, Qt::AlignVCenter);
        if (nextDetail) {
            footer->addWidget(label(*nextDetail, DesignTypographyRole::caption, &DesignTheme::secondaryText), 0,
                              Qt::AlignVCenter);
        }
        footer->addStretch(1);
        content->addLayout(footer);
    } else if (hint) {
        content->addWidget(label(*hint, DesignTypographyRole::caption, &DesignTheme::secondaryText, 2));
    }
}

} // namespace PeloxPatternKit

#include "moc_SummaryWidget.cpp"
