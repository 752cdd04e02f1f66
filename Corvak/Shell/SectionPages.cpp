/*
 * Keeps a stack of pages and a picker above it on the same index. A choice in the picker goes
 * through setCurrentIndex to the stack, and the stack's own signal then updates the picker and is
 * passed on as currentChanged.
 */
#include "Corvak/Shell/SectionPages.h"

#include "Corvak/Shell/FeatureSectionPicker.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvak {

SectionPages::SectionPages(const QString& title, QWidget* parent)
    : QWidget(parent), m_title(title), m_bar(new QHBoxLayout), m_stack(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar->setContentsMargins(0, 0, 0, 0);
    // The two stretches leave slot 1 between them for the picker, which centres it.
    m_bar->addStretch(1);
    m_bar->addStretch(1);
    layout->addLayout(m_bar);
    layout->addWidget(m_stack, 1);
    connect(m_stack, &QStackedWidget::currentChanged, this, [this](int index) {
        // The picker is still null when the first page is added, since the stack reports index 0
        // before rebuildPicker runs. The comparison stops the two from setting each other in turn.
        if (m_picker && m_picker->selectedIndex() != index) {
            m_picker->setSelectedIndex(index);
        }
        emit currentChanged(index);
    });
}

int SectionPages::addTab(QWidget* page, const QString& title) {
    const int index = m_stack->addWidget(page);
    m_titles.append(title);
    rebuildPicker();
    return index;
}

int SectionPages::count() const {
    return m_stack->count();
}

QWidget* SectionPages::widget(int index) const {
    return m_stack->widget(index);
}

QString SectionPages::tabText(int index) const {
    return m_titles.value(index);
}

int SectionPages::currentIndex() const {
    return m_stack->currentIndex();
}

void SectionPages::setCurrentIndex(int index) {
    // An index out of range, such as -1, leaves the shown page as it is.
    if (index >= 0 && index < m_stack->count()) {
        m_stack->setCurrentIndex(index);
    }
}

// The picker takes its titles when it is built, so a page added later (a
// screen's own History page, say) builds it afresh with the shown page kept.
void SectionPages::rebuildPicker() {
    const int shown = currentIndex();
    int slot = 1;
    if (m_picker) {
        // Read the slot before the delete: if a screen has put a control in front, the picker may
        // be at 2 and must return there.
        slot = m_bar->indexOf(m_picker);
        delete m_picker;
    }
    m_picker = new FeatureSectionPicker(m_title, m_titles, this);
    m_picker->setObjectName(QStringLiteral("sectionPicker"));
    // Restored before the signal is connected, so it doesn't come back as a user's choice.
    if (shown > 0) {
        m_picker->setSelectedIndex(shown);
    }
    m_bar->insertWidget(slot, m_picker);
    connect(m_picker, &FeatureSectionPicker::selectionChanged, this, &SectionPages::setCurrentIndex);
}

} // namespace Corvak

#include "moc_SectionPages.cpp"
