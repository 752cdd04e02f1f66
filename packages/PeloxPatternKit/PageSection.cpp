#include "PeloxPatternKit/PageSection.h"

#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxPatternKit/TextSizeEnvironment.h"

#include <QBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignLabel;
using PeloxDesignSystem::DesignTypographyRole;

PageSection::PageSection(const QString& title, const std::optional<QString>& subtitle, QWidget* content,
                         QWidget* accessory, QWidget* parent)
    : Themed<QWidget>(parent), m_content(content), m_accessory(accessory) {
    setObjectName(QStringLiteral("pageSection"));
    setAccessibleName(title);
    m_stack = new QVBoxLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_header = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(2);
    auto* titleLabel = new DesignLabel(title, DesignTypographyRole::sectionTitle, DesignLabel::Tone::text, this);
    titleLabel->setObjectName(QStringLiteral("pageSectionTitle"));
    titleLabel->setAccessibleDescription(QStringLiteral("heading level 2"));
    titleLabel->setWordWrap(true);
    titleBlock->addWidget(titleLabel);
    if (subtitle) {
        auto* subtitleLabel = new DesignLabel(*subtitle, DesignTypographyRole::caption, DesignLabel::Tone::secondary, this);
        subtitleLabel->setObjectName(QStringLiteral("pageSectionSubtitle"));
        subtitleLabel->setWordWrap(true);
        titleBlock->addWidget(subtitleLabel);
    }
    m_header->addLayout(titleBlock, 1);
    if (accessory != nullptr) {
        accessory->setParent(this);
        m_header->addWidget(accessory, 0, Qt::AlignVCenter);
    }
    m_stack->addLayout(m_header);
    if (content != nullptr) {
        content->setParent(this);
        m_stack->addWidget(content);
    }
    themeDidChange();
    updateArrangement();
}

PageSection::PageSection(const QString& title, const std::optional<QString>& subtitle, PageSectionAction action,
                         QWidget* content, QWidget* parent)
    : PageSection(title, subtitle, content, new PageSectionActionButton(std::move(action)), parent) {}

bool PageSection::isStacked() const {
    return m_header->direction() == QBoxLayout::TopToBottom;
}

void PageSection::themeDidChange() {
    m_stack->setSpacing(static_cast<int>(PeloxDesignSystem::designTheme(this).layout().sectionHeaderSpacing));
    Themed<QWidget>::themeDidChange();
}

bool PageSection::event(QEvent* event) {
    if (concernsTextSize(event) || event->type() == QEvent::ParentChange) {
        updateArrangement();
    }
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() || event->type() == QEvent::ParentChange) {
        m_stack->setSpacing(static_cast<int>(PeloxDesignSystem::designTheme(this).layout().sectionHeaderSpacing));
    }
    return Themed<QWidget>::event(event);
}

void PageSection::updateArrangement() {
    const bool stacked = isAccessibilitySize(SharedInterfaces::environment<DynamicTypeSizeKey>(this));
    m_header->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_header->setSpacing(stacked ? 8 : 12);
    if (m_accessory != nullptr) {
        m_header->setAlignment(m_accessory, stacked ? Qt::AlignLeading : Qt::AlignVCenter);
    }
}

} // namespace PeloxPatternKit
