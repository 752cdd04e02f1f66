#include "PeloxPatternKit/Widgets/QuoteWidget.h"

#include "PeloxPatternKit/Data/WidgetContentRules.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

// The quotation behind its opening glyph, in the first candidate role whose
// whole text fits the height it is given.
class QuoteWidget::QuoteText : public PeloxComponents::Themed<QWidget> {
public:
    QuoteText(const QString& text, WidgetBrick brick, QWidget* parent)
        : Themed<QWidget>(parent), m_roles(QuoteRules::candidateRoles(text.toStdString())),
          m_lastLines(QuoteRules::lastResortLineLimit(brick)),
          m_label(new WidgetLabel(text, m_roles.front(), &DesignTheme::text, this)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_label->setLineLimit(0);
    }

    DesignTypographyRole role() const { return m_label->role(); }

    QSize sizeHint() const override { return {200, 60}; }
    QSize minimumSizeHint() const override { return {40, 20}; }

    void themeDidChange() override {
        arrange();
        Themed<QWidget>::themeDidChange();
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(); }

    void paintEvent(QPaintEvent*) override {
        const DesignTheme theme = PeloxDesignSystem::designTheme(this);
        QPainter painter(this);
        const QFontMetricsF metrics(theme.font(role()));
        const int side = static_cast<int>(std::lround(metrics.ascent() * 0.8));
        painter.drawPixmap(QPointF(0, metrics.ascent() - side),
                           Symbols::pixmap(QString::fromLatin1("quote.opening"_symbol), side, theme.accent,
                                           devicePixelRatioF()));
    }

private:
    double glyphWidth(DesignTypographyRole role) const {
        return std::ceil(QFontMetricsF(PeloxDesignSystem::designTheme(this).font(role)).ascent() * 0.8) + 6;
    }

    void arrange() {
        for (std::size_t i = 0; i < m_roles.size(); ++i) {
            const bool last = i + 1 == m_roles.size();
            m_label->setRole(m_roles[i]);
            m_label->setLineLimit(last ? m_lastLines : 0);
            m_label->setMinimumScale(last ? 0.75 : 1);
            const int width = std::max(static_cast<int>(this->width() - glyphWidth(m_roles[i])), 1);
            if (last || m_label->heightForWidth(width) <= height()) {
                m_label->setGeometry(static_cast<int>(glyphWidth(m_roles[i])), 0, width,
                                     std::min(m_label->heightForWidth(width), height()));
                break;
            }
        }
        update();
    }

    std::vector<DesignTypographyRole> m_roles;
    int m_lastLines;
    WidgetLabel* m_label;
};

QuoteWidget::QuoteWidget(std::optional<QString> text, std::optional<QString> source, WidgetBrick brick,
                         std::function<void()> onNext, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent) {
    setObjectName(QStringLiteral("quoteWidget"));
    setSpokenLabel(fromUtf8(QuoteRules::spokenLabel(toUtf8(text), toUtf8(source))));

    QWidget* quote = nullptr;
    if (text) {
        m_quote = new QuoteText(*text, brick, nullptr);
        quote = m_quote;
    } else {
        auto* empty = new WidgetLabel(QStringLiteral("No quote yet."), DesignTypographyRole::headline,
                                      &DesignTheme::tertiaryText);
        empty->setObjectName(QStringLiteral("quoteEmpty"));
        quote = empty;
    }
    WidgetLabel* sourceLine = nullptr;
    if (source) {
        sourceLine = new WidgetLabel(*source, DesignTypographyRole::caption, &DesignTheme::secondaryText);
    }
    WidgetIconButton* nextButton = nullptr;
    if (onNext) {
        nextButton = new WidgetIconButton(QString::fromLatin1("arrow.triangle.2.circlepath"_symbol),
                                          QStringLiteral("Show another quote"));
        nextButton->setObjectName(QStringLiteral("quoteNext"));
        connect(nextButton, &QAbstractButton::clicked, this, [onNext] { onNext(); });
    }

    if (QuoteRules::isSideBySide(brick)) {
        auto* row = new QHBoxLayout(body());
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        auto* column = new QVBoxLayout;
        column->setSpacing(6);
        column->addWidget(quote, 1, text ? Qt::Alignment() : Qt::AlignTop);
        if (sourceLine != nullptr) {
            column->addWidget(sourceLine);
        }
        row->addLayout(column, 1);
        if (nextButton != nullptr) {
            row->addWidget(nextButton, 0, Qt::AlignBottom);
        }
    } else {
        auto* column = new QVBoxLayout(body());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(quote, 1, text ? Qt::Alignment() : Qt::AlignTop);
        auto* bottom = new QHBoxLayout;
        if (sourceLine != nullptr) {
            bottom->addWidget(sourceLine, 1, Qt::AlignVCenter);
        }
        addFlexibleSpace(bottom, 8);
        if (nextButton != nullptr) {
            bottom->addWidget(nextButton);
        }
        column->addLayout(bottom);
    }
}

std::optional<DesignTypographyRole> QuoteWidget::quoteRole() const {
    return m_quote != nullptr ? std::optional(m_quote->role()) : std::nullopt;
}

} // namespace PeloxPatternKit

#include "moc_QuoteWidget.cpp"
