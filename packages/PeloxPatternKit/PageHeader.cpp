#include "PeloxPatternKit/PageHeader.h"

#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxPatternKit/TextSizeEnvironment.h"

#include <QBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignLabel;
using PeloxDesignSystem::DesignTypographyRole;

PageHeader::PageHeader(const QString& title, const std::optional<QString>& subtitle, QWidget* accessory,
                       QWidget* parent)
    : Themed<QWidget>(parent), m_accessory(accessory) {
    setObjectName(QStringLiteral("pageHeader"));
    m_row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_row->setContentsMargins(0, 0, 0, 0);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    auto* titleLabel = new DesignLabel(title, DesignTypographyRole::pageTitle, DesignLabel::Tone::text, this);
    titleLabel->setObjectName(QStringLiteral("pageHeaderTitle"));
    titleLabel->setAccessibleDescription(QStringLiteral("heading level 1"));
    titleLabel->setWordWrap(true);
    titleBlock->addWidget(titleLabel);
    if (subtitle) {
        auto* subtitleLabel = new DesignLabel(*subtitle, DesignTypographyRole::body, DesignLabel::Tone::secondary, this);
        subtitleLabel->setObjectName(QStringLiteral("pageHeaderSubtitle"));
        subtitleLabel->setWordWrap(true);
        titleBlock->addWidget(subtitleLabel);
    }
    m_row->addLayout(titleBlock, 1);
    if (accessory != nullptr) {
        accessory->setParent(this);
        m_row->addWidget(accessory, 0, Qt::AlignTop);
    }
    updateArrangement();
}

bool PageHeader::isStacked() const {
    return m_row->direction() == QBoxLayout::TopToBottom;
}

bool PageHeader::event(QEvent* event) {
    if (concernsTextSize(event) || event->type() == QEvent::ParentChange) {
        updateArrangement();
    }
    return Themed<QWidget>::event(event);
}

void PageHeader::updateArrangement() {
    const bool stacked = isAccessibilitySize(SharedInterfaces::environment<DynamicTypeSizeKey>(this));
    m_row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_row->setSpacing(stacked ? 12 : 16);
    if (m_accessory != nullptr) {
        m_row->setAlignment(m_accessory, stacked ? Qt::AlignLeading : Qt::AlignTop);
    }
}

} // namespace PeloxPatternKit
