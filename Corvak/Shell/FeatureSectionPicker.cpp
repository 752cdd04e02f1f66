/*
 * Offers a set of titles as one control and reports the user's choice as an index. The constructor
 * fixes the form by the number of titles, and either form starts at index 0. m_selected is the
 * shared state: the click and menu handlers store the new index before they emit selectionChanged,
 * and setSelectedIndex stores it before it moves the control, so a change made by the program
 * emits nothing.
 */
#include "Corvak/Shell/FeatureSectionPicker.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace Corvak {

namespace {

// One segment of the row, drawn by the theme in both states so the row reads
// as one control in light and dark: the chosen segment is filled with the
// primary button colour, the others are outlined in the separator colour over
// the window, with a faint tint under the pointer.
class SegmentButton : public PeloxComponents::Themed<QPushButton> {
public:
    SegmentButton(const QString& text, QWidget* parent) : Themed<QPushButton>(text, parent) {
        // paintEvent reads underMouse(), so the button has to repaint as the pointer enters and
        // leaves; this attribute makes Qt do that.
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        // The text is centred, so the 28 pixels leave 14 on each side. A font 12 pixels high gives
        // 24, which is raised to 26; one 16 pixels high gives 28.
        return {metrics.horizontalAdvance(text()) + 28, std::max(metrics.height() + 12, 26)};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        using PeloxComponents::ColorRole;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
        QColor ink;
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme().color(ColorRole::buttonPrimary));
            ink = theme().color(ColorRole::onButtonPrimary);
        } else {
            QColor fill = theme().color(ColorRole::primaryText);
            fill.setAlphaF(underMouse() && isEnabled() ? 0.08 : 0.0);
            painter.setPen(QPen(theme().color(ColorRole::separator), 1));
            painter.setBrush(fill);
            ink = theme().color(isEnabled() ? ColorRole::primaryText : ColorRole::tertiaryText);
        }
        // A one-pixel line straddles its path, so the further half pixel puts the outline on whole
        // pixels rather than across two.
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (hasFocus()) {
            painter.setPen(QPen(ink, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(frame.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
        }
    }
};

} // namespace

FeatureSectionPicker::FeatureSectionPicker(const QString& title, const QStringList& sectionTitles, QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(title);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Six titles still make a row; a seventh turns the control into a menu.
    if (sectionTitles.size() > maxSegments) {
        m_menu = new QComboBox(this);
        m_menu->addItems(sectionTitles);
        m_menu->setAccessibleName(title);
        layout->addWidget(m_menu);
        connect(m_menu, &QComboBox::currentIndexChanged, this, [this](int index) {
            // A menu without a current entry reports -1, which is no section. An index equal to
            // m_selected comes from setSelectedIndex and is not announced.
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
        // setChecked does not emit idClicked, and the exclusive group unchecks the previous
        // button.
        button->setChecked(true);
    }
}

} // namespace Corvak

#include "moc_FeatureSectionPicker.cpp"
