/*
 * Shows a title with an optional subtitle and accessory, side by side or stacked when an
 * accessibility text size is in use. The constructor builds the labels and layout once. After that
 * updateArrangement() only turns the same layout, and it runs again when event() or
 * themeDidChange() reports a theme change.
 */
#include "PeloxPatternKit/HeadingRow.h"

#include "PeloxPatternKit/AccessibilityTextSize.h"

#include "PeloxDesignSystem/DesignLabel.h"

#include <QBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignLabel;

HeadingRow::HeadingRow(const QString& title, const std::optional<QString>& subtitle, QWidget* accessory,
                       HeadingRowLook look, QWidget* parent)
    : Themed<QWidget>(parent), m_look(std::move(look)), m_accessory(accessory) {
    m_row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_row->setContentsMargins(0, 0, 0, 0);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(m_look.titleSpacing);
    auto* titleLabel = new DesignLabel(title, m_look.titleRole, DesignLabel::Tone::text, this);
    titleLabel->setObjectName(m_look.namePrefix + QStringLiteral("Title"));
    titleLabel->setAccessibleDescription(m_look.headingLevel);
    titleBlock->addWidget(titleLabel);
    if (subtitle) {
        auto* subtitleLabel = new DesignLabel(*subtitle, m_look.subtitleRole, DesignLabel::Tone::secondary, this);
        subtitleLabel->setObjectName(m_look.namePrefix + QStringLiteral("Subtitle"));
        titleBlock->addWidget(subtitleLabel);
    }
    // The title block takes the spare width, which pushes the accessory to the far end.
    m_row->addLayout(titleBlock, 1);
    if (accessory != nullptr) {
        accessory->setParent(this);
        m_row->addWidget(accessory, 0, m_look.accessoryAlignment);
    }
    // Runs last because setAlignment() finds the accessory only once it is in the layout.
    updateArrangement();
}

bool HeadingRow::isStacked() const {
    return m_row->direction() == QBoxLayout::TopToBottom;
}

bool HeadingRow::event(QEvent* event) {
    if (designThemeChanged(event)) {
        updateArrangement();
    }
    // The event still goes to the base class, which has its own handling to do.
    return Themed<QWidget>::event(event);
}

void HeadingRow::themeDidChange() {
    updateArrangement();
    Themed<QWidget>::themeDidChange();
}

void HeadingRow::updateArrangement() {
    const bool stacked = usesAccessibilityTextSize(this);
    m_row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_row->setSpacing(stacked ? m_look.stackedSpacing : m_look.rowSpacing);
    if (m_accessory != nullptr) {
        // The look's alignment is meant for a row; in a column the accessory goes to the leading
        // edge, under the title.
        m_row->setAlignment(m_accessory, stacked ? Qt::AlignLeading : m_look.accessoryAlignment);
    }
}

} // namespace PeloxPatternKit

#include "moc_HeadingRow.cpp"
