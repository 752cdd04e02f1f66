#include "Corvak/Shell/FeatureSectionPicker.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace Corvak {

FeatureSectionPicker::FeatureSectionPicker(const QString& title, const QStringList& sectionTitles, QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(title);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (sectionTitles.size() > maxSegments) {
        m_menu = new QComboBox(this);
        m_menu->addItems(sectionTitles);
        m_menu->setAccessibleName(title);
        layout->addWidget(m_menu);
        connect(m_menu, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0 && index != m_selected) {
                m_selected = index;
                emit selectionChanged(index);
            }
        });
        return;
    }
    m_segments = new QButtonGroup(this);
    m_segments->setExclusive(true);
    for (int index = 0; index < sectionTitles.size(); ++index) {
        auto* button = new QPushButton(sectionTitles[index], this);
        button->setCheckable(true);
        button->setChecked(index == 0);
        m_segments->addButton(button, index);
        layout->addWidget(button);
    }
    connect(m_segments, &QButtonGroup::idClicked, this, [this](int index) {
        if (index != m_selected) {
            m_selected = index;
            emit selectionChanged(index);
        }
    });
}

void FeatureSectionPicker::setSelectedIndex(int index) {
    if (index == m_selected) {
        return;
    }
    m_selected = index;
    if (m_menu) {
        m_menu->setCurrentIndex(index);
    } else if (auto* button = m_segments->button(index)) {
        button->setChecked(true);
    }
}

} // namespace Corvak
