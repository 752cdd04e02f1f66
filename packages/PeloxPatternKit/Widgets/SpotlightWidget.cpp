#include "PeloxPatternKit/Widgets/SpotlightWidget.h"

#include "PeloxPatternKit/Data/WidgetContentRules.h"
#include "PeloxPatternKit/Widgets/WidgetAllClear.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

WidgetTagChip::WidgetTagChip(QString text, QWidget* parent) : Themed<QWidget>(parent), m_text(std::move(text)) {
    setAccessibleName(m_text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize WidgetTagChip::sizeHint() const {
    const QFontMetricsF metrics(PeloxDesignSystem::designTheme(this).font(DesignTypographyRole::caption));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text) + 16)),
            static_cast<int>(std::ceil(metrics.height() + 6))};
}

void WidgetTagChip::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(capsule, theme.fill);
    const QFont font = theme.font(DesignTypographyRole::caption);
    painter.setFont(font);
    painter.setPen(theme.text);
    painter.drawText(QRectF(rect()).adjusted(8, 3, -8, -3), Qt::AlignCenter,
                     QFontMetricsF(font).elidedText(m_text, Qt::ElideRight, width() - 16));
}

SpotlightWidget::SpotlightWidget(std::optional<QString> title, std::optional<QString> detail, QStringList tags,
                                 std::optional<QString> context, WidgetBrick brick, std::function<void()> onShuffle,
                                 std::function<void()> onOpen, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent) {
    setObjectName(QStringLiteral("spotlightWidget"));
    setSpokenLabel(fromUtf8(SpotlightRules::spokenLabel(toUtf8(title), toUtf8(detail), toUtf8(context))));
    auto* content = new QVBoxLayout(body());
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(4);
    if (!title) {
        content->addWidget(new WidgetAllClear(fromUtf8(SpotlightRules::emptyTitle),
                                              context.value_or(fromUtf8(SpotlightRules::emptyDetail))));
        return;
    }

    auto* titleLabel = new WidgetLabel(*title, DesignTypographyRole::title, &DesignTheme::text);
    titleLabel->setLineLimit(2);
    titleLabel->setMinimumScale(0.8);
    content->addWidget(titleLabel);
    if (detail && SpotlightRules::detailLineLimit(brick) > 0) {
        auto* detailLabel = new WidgetLabel(*detail, DesignTypographyRole::body, &DesignTheme::secondaryText);
        detailLabel->setLineLimit(SpotlightRules::detailLineLimit(brick));
        content->addWidget(detailLabel);
    }
    addFlexibleSpace(content, 8);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    const int tagLimit = SpotlightRules::tagLimit(brick);
    for (qsizetype i = 0; i < std::min<qsizetype>(tags.size(), tagLimit); ++i) {
        bottom->addWidget(new WidgetTagChip(tags[i]));
    }
    if (context) {
        bottom->addWidget(new WidgetLabel(*context, DesignTypographyRole::caption, &DesignTheme::secondaryText), 1,
                          Qt::AlignVCenter);
    }
    addFlexibleSpace(bottom, 8);
    if (onShuffle) {
        auto* shuffle = new WidgetIconButton(QString::fromLatin1("shuffle"_symbol), QStringLiteral("Show another"));
        shuffle->setObjectName(QStringLiteral("spotlightShuffle"));
        connect(shuffle, &QAbstractButton::clicked, this, [onShuffle] { onShuffle(); });
        bottom->addWidget(shuffle);
    }
    if (onOpen) {
        auto* open = new WidgetIconButton(QString::fromLatin1("arrow.up.right"_symbol), QStringLiteral("Open ") + *title);
        open->setObjectName(QStringLiteral("spotlightOpen"));
        connect(open, &QAbstractButton::clicked, this, [onOpen] { onOpen(); });
        bottom->addWidget(open);
    }
    content->addLayout(bottom);
}

} // namespace PeloxPatternKit

#include "moc_SpotlightWidget.cpp"
