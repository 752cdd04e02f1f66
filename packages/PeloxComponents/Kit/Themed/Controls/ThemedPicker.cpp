#include "PeloxComponents/Kit/Themed/Controls/ThemedPicker.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace PeloxComponents::Kit {

namespace {

using PickerStyle = ThemedPickerTheme::Style;

ThemedPickerTheme pickerPreset(PickerStyle style, ControlSize size) { return {style, size}; }

} // namespace

ThemedPickerTheme ThemedPickerTheme::defaultTheme() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::menu, Size::medium); });
}
ThemedPickerTheme ThemedPickerTheme::menu() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::menu, Size::medium); });
}
ThemedPickerTheme ThemedPickerTheme::segmented() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::segmented, Size::medium); });
}
ThemedPickerTheme ThemedPickerTheme::wheel() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::wheel, Size::medium); });
}
ThemedPickerTheme ThemedPickerTheme::inline_() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::inline_, Size::medium); });
}
ThemedPickerTheme ThemedPickerTheme::small() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::menu, Size::small); });
}
ThemedPickerTheme ThemedPickerTheme::large() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::menu, Size::large); });
}
ThemedPickerTheme ThemedPickerTheme::prominent() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::segmented, Size::large); });
}
ThemedPickerTheme ThemedPickerTheme::subtle() {
    return preset<ThemedPickerTheme>([] { return pickerPreset(PickerStyle::menu, Size::small); });
}

PickerPresentation pickerPresentation(ThemedPickerTheme::Style style) {
    switch (style) {
    case PickerStyle::menu:
    case PickerStyle::wheel:
        return PickerPresentation::popUpMenu;
    case PickerStyle::segmented:
        return PickerPresentation::segmentedRow;
    case PickerStyle::inline_:
        return PickerPresentation::inlineList;
    }
    return PickerPresentation::popUpMenu;
}

ThemedPicker::ThemedPicker(ThemedPickerViewModelBase* viewModel, ThemedPickerTheme pickerTheme, QStringList titles,
                           std::function<int()> chosenIndex, std::function<void(int)> choose, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_pickerTheme(pickerTheme), m_titles(std::move(titles)),
      m_chosenIndex(std::move(chosenIndex)), m_choose(std::move(choose)), m_label(new QLabel(this)) {
    const PickerPresentation presentation = pickerPresentation(pickerTheme.style);
    auto* box = new QBoxLayout(presentation == PickerPresentation::inlineList ? QBoxLayout::TopToBottom
                                                                                : QBoxLayout::LeftToRight,
                               this);
    box->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName(QStringLiteral("picker-label"));
    m_label->setTextFormat(Qt::PlainText);
    box->addWidget(m_label);
    switch (presentation) {
    case PickerPresentation::popUpMenu:
        m_menu = new QComboBox(this);
        m_menu->setObjectName(QStringLiteral("picker-menu"));
        m_menu->addItems(m_titles);
        box->addWidget(m_menu, 1);
        // A choice from the menu, the current one included.
        connect(m_menu, &QComboBox::activated, this, [this](int index) { m_choose(index); });
        break;
    case PickerPresentation::segmentedRow: {
        m_segments = new QButtonGroup(this);
        m_segments->setExclusive(true);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        for (int index = 0; index < m_titles.size(); ++index) {
            auto* segment = new QPushButton(m_titles.at(index), this);
            segment->setObjectName(QStringLiteral("picker-segment-%1").arg(index));
            segment->setCheckable(true);
            m_segments->addButton(segment, index);
            row->addWidget(segment);
        }
        box->addLayout(row, 1);
        connect(m_segments, &QButtonGroup::idClicked, this, [this](int index) { m_choose(index); });
        break;
    }
    case PickerPresentation::inlineList:
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("picker-list"));
        m_list->addItems(m_titles);
        m_list->setMaximumHeight(m_list->sizeHintForRow(0) * std::max<qsizetype>(1, m_titles.size()) +
                                 2 * m_list->frameWidth() + 4);
        box->addWidget(m_list);
        connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            if (!m_syncing) {
                m_choose(m_list->row(item));
            }
        });
        break;
    }
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

void ThemedPicker::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

void ThemedPicker::refresh() {
    if (!m_viewModel) {
        return;
    }
    m_label->setText(m_viewModel->label());
    m_label->setFont(sizeFont(m_pickerTheme.size, theme()));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, theme().color(ColorRole::primaryText));
    m_label->setPalette(palette);
    setAccessibleName(m_viewModel->label());
    // The disabled state reaches the control; the label keeps its colour.
    const bool enabled = !m_viewModel->isDisabled();
    const int chosen = m_chosenIndex();
    m_syncing = true;
    if (m_menu) {
        m_menu->setEnabled(enabled);
        m_menu->setCurrentIndex(chosen);
    }
    if (m_segments) {
        for (QAbstractButton* segment : m_segments->buttons()) {
            segment->setEnabled(enabled);
        }
        // The chosen segment draws as the emphasised button.
        for (QAbstractButton* segment : m_segments->buttons()) {
            if (auto* push = qobject_cast<QPushButton*>(segment)) {
                push->setAutoDefault(false);
                push->setDefault(m_segments->id(segment) == chosen);
            }
        }
        if (QAbstractButton* segment = m_segments->button(chosen)) {
            segment->setChecked(true);
        } else if (QAbstractButton* checked = m_segments->checkedButton()) {
            m_segments->setExclusive(false);
            checked->setChecked(false);
            m_segments->setExclusive(true);
        }
    }
    if (m_list) {
        m_list->setEnabled(enabled);
        m_list->setCurrentRow(chosen);
    }
    m_syncing = false;
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedPicker.cpp"
