#include "Corvak/Shell/FeatureSectionPicker.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace Corvak {

namespace {

// One segment of the row. The platform style draws a checked push button
// almost like an unchecked one, so the chosen segment is filled with the
// theme's primary button colour to show which sub-section is on screen.
class SegmentButton : public PeloxComponents::Themed<QPushButton> {
public:
    SegmentButton(const QString& text, QWidget* parent) : Themed<QPushButton>(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!isChecked()) {
            QPushButton::paintEvent(event);
            return;
        }
        using PeloxComponents::ColorRole;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::buttonPrimary));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
        painter.setPen(theme().color(ColorRole::onButtonPrimary));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (hasFocus()) {
            painter.setPen(QPen(theme().color(ColorRole::onButtonPrimary), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
        }
    }
};

} // namespace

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
        auto* button = new SegmentButton(sectionTitles[index], this);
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

#include "moc_FeatureSectionPicker.cpp"
