#include "PeloxComponents/Kit/Themed/Controls/ThemedRadioGroup.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents::Kit {

ThemedRadioGroupTheme ThemedRadioGroupTheme::fromTheme(const Theme& theme, Size size, RadioGroupLayout layout) {
    const auto colors = theme.colors();
    const auto states = theme.states();
    return {size,
            layout,
            colors->brandPrimary(),
            ThemeColor::white(),
            colors->inputBorder(),
            colors->inputBackground(),
            states->disabledOpacity(),
            colors->primaryText(),
            colors->secondaryText(),
            colors->brandPrimary(),
            states->focusRingColor(),
            states->focusRingWidth()};
}

ThemedRadioGroupTheme ThemedRadioGroupTheme::standard() {
    return preset<ThemedRadioGroupTheme>([] {
        return ThemedRadioGroupTheme{Size::regular,
                                     RadioGroupLayout::vertical,
                                     SystemColors::accent(),
                                     ThemeColor::white(),
                                     SystemColors::secondaryLabel(),
                                     ThemeColor::clear(),
                                     0.5,
                                     SystemColors::label(),
                                     SystemColors::secondaryLabel(),
                                     SystemColors::accent(),
                                     SystemColors::accent(),
                                     2};
    });
}

double radioCircleDiameter(ThemedRadioGroupTheme::Size size) { return 18 + 4 * static_cast<int>(size); }

double radioDotDiameter(ThemedRadioGroupTheme::Size size) { return 8 + 2 * static_cast<int>(size); }

RadioCircleLook radioCircleLook(const ThemedRadioGroupTheme& theme, bool isChosen, bool isDisabled) {
    RadioCircleLook look;
    if (isChosen) {
        look.fill = theme.selectedFillColor;
        look.border = theme.selectedFillColor;
        look.dot = theme.selectedDotColor;
    } else {
        look.fill = theme.unselectedBackground;
        look.border = theme.unselectedBorderColor;
    }
    look.opacity = isDisabled ? theme.disabledOpacity : 1.0;
    return look;
}

void ThemedRadioGroupViewModelBase::selectNext() { moveSelection(1); }

void ThemedRadioGroupViewModelBase::selectPrevious() { moveSelection(-1); }

void ThemedRadioGroupViewModelBase::moveSelection(int direction) {
    const int count = optionCount();
    const std::optional<int> current = selectedIndex();
    if (!current) {
        for (int index = 0; index < count; ++index) {
            if (!optionAt(index).isDisabled) {
                selectAt(index);
                return;
            }
        }
        return;
    }
    const int target = (*current + direction + count) % count;
    if (optionAt(target).isDisabled) {
        return;
    }
    selectAt(target);
}

// One option of the group: a circle and the option's texts; a click chooses it.
class ThemedRadioOptionRow final : public Themed<QAbstractButton> {
public:
    ThemedRadioOptionRow(ThemedRadioGroup* group, int index)
        : Themed<QAbstractButton>(group), m_group(group), m_index(index), m_fade(this) {
        if (auto* viewModel = group->viewModel()) {
            m_shownChosen = viewModel->selectedIndex() == index;
        }
        setObjectName(QStringLiteral("radio-option-%1").arg(index));
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (auto* viewModel = m_group->viewModel()) {
                viewModel->selectAt(m_index);
            }
        });
    }

    int index() const { return m_index; }

    void refresh() {
        auto* viewModel = m_group->viewModel();
        if (!viewModel || m_index >= viewModel->optionCount()) {
            return;
        }
        const RadioOptionDisplay option = viewModel->optionAt(m_index);
        setEnabled(!option.isDisabled && !viewModel->isDisabled());
        setAccessibleName(option.label);
        const bool chosen = viewModel->selectedIndex() == m_index;
        setAccessibleDescription(chosen ? QCoreApplication::translate("ThemedRadioGroup", "Selected") : QString());
        // A change of whether this option is chosen fades the circle and
        // grows or shrinks the dot.
        if (chosen != m_shownChosen) {
            m_shownChosen = chosen;
            m_fade.start(theme().animations().fast());
        }
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        const QSizeF texts = textBlock().size();
        const double diameter = radioCircleDiameter(m_group->size());
        return {static_cast<int>(std::ceil(diameter + theme().layout().spacingSmall() + texts.width())),
                static_cast<int>(std::ceil(std::max(diameter, texts.height())))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

    void paintEvent(QPaintEvent*) override {
        auto* viewModel = m_group->viewModel();
        if (!viewModel || m_index >= viewModel->optionCount()) {
            return;
        }
        const RadioOptionDisplay option = viewModel->optionAt(m_index);
        const ThemedRadioGroupTheme current = m_group->effective();
        const ColorScheme scheme = theme().colorScheme();
        const bool chosen = viewModel->selectedIndex() == m_index;
        const bool disabled = option.isDisabled || viewModel->isDisabled();
        const RadioCircleLook look = radioCircleLook(current, chosen, disabled);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double diameter = radioCircleDiameter(m_group->size());
        const double progress = m_fade.progress();
        if (progress < 1) {
            paintCircle(painter, radioCircleLook(current, !chosen, disabled), look.opacity * (1 - progress), 1 - progress,
                        scheme);
        }
        paintCircle(painter, look, look.opacity * progress, progress, scheme);
        painter.setOpacity(look.opacity);
        textBlock().paint(painter, QPointF(diameter + theme().layout().spacingSmall(), 0), devicePixelRatioF());
    }

private:
    void paintCircle(QPainter& painter, const RadioCircleLook& look, double opacity, double dotScale,
                     ColorScheme scheme) const {
        const double diameter = radioCircleDiameter(m_group->size());
        const QRectF circle(0, 0, diameter, diameter);
        painter.save();
        painter.setOpacity(opacity);
        QPainterPath path;
        path.addEllipse(circle);
        painter.fillPath(path, look.fill.resolved(scheme));
        const double borderWidth = 1.5;
        painter.setPen(QPen(look.border.resolved(scheme), borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2));
        if (look.dot && dotScale > 0) {
            const double dot = radioDotDiameter(m_group->size()) * std::max(dotScale, 0.00001);
            painter.setPen(Qt::NoPen);
            painter.setBrush(look.dot->resolved(scheme));
            painter.drawEllipse(QRectF(circle.center().x() - dot / 2, circle.center().y() - dot / 2, dot, dot));
        }
        painter.restore();
    }

    ControlTextBlock textBlock() const {
        ControlTextBlock block;
        auto* viewModel = m_group->viewModel();
        if (viewModel && m_index < viewModel->optionCount()) {
            const RadioOptionDisplay option = viewModel->optionAt(m_index);
            block.icon = option.icon;
            block.label = option.label;
            block.subtitle = option.subtitle;
        }
        const ThemedRadioGroupTheme current = m_group->effective();
        const ColorScheme scheme = theme().colorScheme();
        block.labelFont = theme().font(FontRole::body);
        block.subtitleFont = theme().font(FontRole::caption);
        block.iconColor = current.iconColor.resolved(scheme);
        block.labelColor = current.labelColor.resolved(scheme);
        block.subtitleColor = current.subtitleColor.resolved(scheme);
        block.iconGap = theme().layout().spacingXS();
        block.iconBesideBlock = false;
        return block;
    }

    ThemedRadioGroup* m_group;
    int m_index;
    ControlLookFade m_fade;
    bool m_shownChosen = false;
};

ThemedRadioGroup::ThemedRadioGroup(ThemedRadioGroupViewModelBase* viewModel, ThemedRadioGroupTheme::Size size,
                                   RadioGroupLayout layout, std::optional<QString> groupLabel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_size(size), m_layout(layout) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(groupLabel.value_or(QStringLiteral("Radio group")));
    m_stack = new QBoxLayout(layout == RadioGroupLayout::vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    if (viewModel) {
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

ThemedRadioGroup::ThemedRadioGroup(ThemedRadioGroupViewModelBase* viewModel, ThemedRadioGroupTheme explicitTheme,
                                   std::optional<QString> groupLabel, QWidget* parent)
    : ThemedRadioGroup(viewModel, explicitTheme.size, explicitTheme.layout, std::move(groupLabel), parent) {
    m_explicitTheme = std::move(explicitTheme);
    refresh();
}

ThemedRadioGroupTheme ThemedRadioGroup::effective() const {
    return m_explicitTheme ? *m_explicitTheme : ThemedRadioGroupTheme::fromTheme(theme().theme(), m_size, m_layout);
}

void ThemedRadioGroup::rebuild() {
    for (ThemedRadioOptionRow* row : m_rows) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    while (m_stack->count() > 0) {
        delete m_stack->takeAt(0);
    }
    const int count = m_viewModel ? m_viewModel->optionCount() : 0;
    const Qt::Alignment alignment = m_layout == RadioGroupLayout::vertical ? Qt::AlignLeft : Qt::AlignTop;
    for (int index = 0; index < count; ++index) {
        auto* row = new ThemedRadioOptionRow(this, index);
        m_rows.push_back(row);
        m_stack->addWidget(row, 0, alignment);
    }
    m_stack->addStretch(1);
}

void ThemedRadioGroup::refresh() {
    const int count = m_viewModel ? m_viewModel->optionCount() : 0;
    if (static_cast<int>(m_rows.size()) != count) {
        rebuild();
    }
    m_stack->setSpacing(static_cast<int>(std::lround(m_layout == RadioGroupLayout::vertical
                                                         ? theme().layout().spacingSmall()
                                                         : theme().layout().spacingMedium())));
    for (ThemedRadioOptionRow* row : m_rows) {
        row->refresh();
    }
    update();
}

void ThemedRadioGroup::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

void ThemedRadioGroup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (m_viewModel) {
            m_viewModel->selectPrevious();
        }
        event->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (m_viewModel) {
            m_viewModel->selectNext();
        }
        event->accept();
        return;
    default:
        Themed<QWidget>::keyPressEvent(event);
    }
}

void ThemedRadioGroup::focusInEvent(QFocusEvent* event) {
    Themed<QWidget>::focusInEvent(event);
    update();
}

void ThemedRadioGroup::focusOutEvent(QFocusEvent* event) {
    Themed<QWidget>::focusOutEvent(event);
    update();
}

void ThemedRadioGroup::paintEvent(QPaintEvent*) {
    // The platform's focus effect: a ring round the group while it has focus.
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = theme().states().focusRingWidth();
    painter.setPen(QPen(theme().states().focusRingColor().resolved(theme().colorScheme()), width));
    painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 4, 4);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedRadioGroup.cpp"
