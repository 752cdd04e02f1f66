/*
 * Stacks a heading row and the caller's widget in one vertical layout whose gap follows the design
 * theme. The constructor builds the layout and the header first and then runs themeDidChange,
 * which needs the layout to set the gap; the event handler sets it again later. The row alone
 * knows whether it has turned into a column, so isStacked asks it.
 */
#include "PeloxPatternKit/PageSection.h"

#include "PeloxPatternKit/HeadingRow.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "SharedInterfaces/Environment.h"

#include <QVBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTypographyRole;

PageSection::PageSection(const QString& title, const std::optional<QString>& subtitle, QWidget* content,
                         QWidget* accessory, QWidget* parent)
    : Themed<QWidget>(parent), m_content(content), m_accessory(accessory) {
    setObjectName(QStringLiteral("pageSection"));
    setAccessibleName(title);
    m_stack = new QVBoxLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_header = new HeadingRow(title, subtitle, accessory,
                              {DesignTypographyRole::sectionTitle, DesignTypographyRole::caption, 2, 12, 8,
                               Qt::AlignVCenter, QStringLiteral("heading level 2"), QStringLiteral("pageSection")},
                              this);
    m_stack->addWidget(m_header);
    if (content != nullptr) {
        content->setParent(this);
        m_stack->addWidget(content);
    }
    themeDidChange();
}

// The button is made without a parent and handed over as an ordinary accessory, so accessory()
// returns it.
PageSection::PageSection(const QString& title, const std::optional<QString>& subtitle, PageSectionAction action,
                         QWidget* content, QWidget* parent)
    : PageSection(title, subtitle, content, new PageSectionActionButton(std::move(action)), parent) {}

bool PageSection::isStacked() const {
    return m_header->isStacked();
}

void PageSection::themeDidChange() {
    applySpacing();
    Themed<QWidget>::themeDidChange();
}

bool PageSection::event(QEvent* event) {
    // A design theme set on an ancestor may change the density.
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() || event->type() == QEvent::ParentChange) {
        // Moving to another parent can put the section under a different theme, so the lookup is
        // repeated then as well.
        applySpacing();
    }
    return Themed<QWidget>::event(event);
}

void PageSection::applySpacing() {
    m_stack->setSpacing(static_cast<int>(PeloxDesignSystem::designTheme(this).layout().sectionHeaderSpacing));
}

} // namespace PeloxPatternKit

#include "moc_PageSection.cpp"
