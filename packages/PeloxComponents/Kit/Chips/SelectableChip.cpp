/*
 * Draws a capsule toggle and builds a scrolling row of such toggles from a host's set of
 * identifiers. A chip's view model flips its own flag first and then runs its action. In a group
 * that action writes the toggled set back through the binding and queues a rebuild, which replaces
 * the chips with new ones read from the set. The host's set therefore decides what a group shows,
 * and a chip's own flag lasts just until the next rebuild.
 */
#include "PeloxComponents/Kit/Chips/SelectableChip.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTimer>

namespace PeloxComponents::Kit {

SelectableChipTheme SelectableChipTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    // Filled by position, so the order must match the header. Here the glass flag comes before the
    // animation, the reverse of RatingControlTheme.
    return {colors->buttonPrimary(),   colors->onButtonPrimary(),       ThemeColor::clear(),
            colors->primaryText(),     colors->inputBorder(),           theme.typography()->subheadline(),
            50,                        36,                              theme.layout()->spacingMedium(),
            theme.usesGlassEffect(),   theme.animations()->fast()};
}

SelectableChipTheme SelectableChipTheme::standard() {
    return preset<SelectableChipTheme>([] {
        return SelectableChipTheme{SystemColors::blue(),
                                   ThemeColor::white(),
                                   ThemeColor::clear(),
                                   SystemColors::label(),
                                   SystemColors::gray().opacity(0.3),
                                   ThemeFont::preferred(TextStyle::subheadline),
                                   50,
                                   36,
                                   16,
                                   false,
                                   ThemeAnimation::easeInOut(0.15)};
    });
}

SelectableChipViewModel::SelectableChipViewModel(SelectableChipModel model, bool isSelected, KitAction action,
                                                 QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isSelected(isSelected), m_action(std::move(action)) {}

// A QCoro task runs at once up to its first suspension, so the selection has already flipped when
// this returns, even if the action is still under way.
void SelectableChipViewModel::toggle() { startDetached(performAction()); }

QCoro::Task<> SelectableChipViewModel::performAction() {
    // The flip comes first, so an action that reads isSelected() sees the new value.
    setSelected(!m_isSelected);
    // The local copy keeps the callable and its captures alive while the action is suspended, even
    // if setAction() replaces the member meanwhile. An action that is itself a lambda coroutine
    // reads its captures from that callable.
    if (KitAction action = m_action) {
        co_await action();
    }
}

KitLabelLook selectableChipLook(const SelectableChipTheme& theme, const SelectableChipViewModel& viewModel) {
    const bool selected = viewModel.isSelected();
    KitLabelLook look;
    look.symbol = viewModel.model().icon;
    look.symbolFont = theme.font;
    look.title = viewModel.model().title;
    look.titleFont = theme.font;
    look.foreground = selected ? theme.selectedForegroundColor : theme.unselectedForegroundColor;
    look.spacing = 6;
    look.padding = {0, theme.horizontalPadding, 0, theme.horizontalPadding};
    look.height = theme.height;
    std::optional<ThemeColor> border;
    // Border and glass exclude each other: a selected chip has no border and may use glass, an
    // unselected one has the border and no glass.
    if (!selected) {
        border = theme.borderColor;
    }
    look.background = {theme.usesGlassEffect && selected,
                       true,
                       GlassShape::capsule(),
                       selected ? theme.selectedBackgroundColor : theme.unselectedBackgroundColor,
                       border,
                       ThemeColor::clear(),
                       0,
                       QSizeF()};
    return look;
}

SelectableChip::SelectableChip(SelectableChipViewModel* viewModel, std::optional<SelectableChipTheme> theme,
                               QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    wire(viewModel);
    refresh();
}

// The view model is created first because the chip's constructor needs it, then handed to the
// chip, which deletes it.
SelectableChip* SelectableChip::create(QString title, bool isSelected, KitAction action, QWidget* parent) {
    auto* viewModel = new SelectableChipViewModel({std::move(title)}, isSelected, std::move(action));
    auto* chip = new SelectableChip(viewModel, std::nullopt, parent);
    viewModel->setParent(chip);
    return chip;
}

KitLabelLook SelectableChip::look() const {
    // An empty look stands in once the view model has been deleted.
    return m_viewModel ? selectableChipLook(effectiveTheme(m_explicitTheme, theme().theme()), *m_viewModel)
                       : KitLabelLook{};
}

// QSet::remove tells whether the id was there, so one lookup decides the case: {a, b} with b gives
// {a}, and {a, b} with c gives {a, b, c}. The set is taken by value, so the caller's own is left
// as it was.
QSet<QString> toggledSelection(QSet<QString> selection, const QString& id) {
    if (!selection.remove(id)) {
        selection.insert(id);
    }
    return selection;
}

SelectableChipGroup::SelectableChipGroup(QList<ChipItem> items, SelectionBinding selection, QWidget* parent)
    : Themed<QScrollArea>(parent), m_items(std::move(items)), m_selection(std::move(selection)),
      m_row(new QWidget), m_layout(new QHBoxLayout(m_row)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_row->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // The scroll area takes ownership of the row here. The row already has its layout, which
    // QScrollArea needs before setWidget().
    setWidget(m_row);
    rebuild();
}

QList<SelectableChip*> SelectableChipGroup::chips() const {
    return m_row->findChildren<SelectableChip*>(Qt::FindDirectChildrenOnly);
}

void SelectableChipGroup::themeDidChange() {
    // The layout takes whole pixels, so a fractional spacing is cut down: 8.5 becomes 8.
    m_layout->setSpacing(static_cast<int>(theme().layout().spacingSmall()));
    Themed<QScrollArea>::themeDidChange();
}

void SelectableChipGroup::rebuild() {
    for (SelectableChip* chip : chips()) {
        // deleteLater() keeps the old chips as children of the row until the event loop runs, so
        // they are hidden to keep them from showing beside the new ones.
        chip->hide();
        chip->deleteLater();
    }
    // takeAt() hands over the layout item, and deleting it does not delete the chip. This also
    // removes the old stretch, which would otherwise sit in front of the new chips.
    while (m_layout->count() > 0) {
        delete m_layout->takeAt(0);
    }
    m_layout->setSpacing(static_cast<int>(theme().layout().spacingSmall()));
    // Read once, so all chips of this pass show the same state; without a getter none is selected.
    const QSet<QString> selected = m_selection.get ? m_selection.get() : QSet<QString>();
    int height = 0;
    for (const ChipItem& item : m_items) {
        // The action may outlive the group, so it holds a guarded pointer and does nothing once
        // the group is gone.
        QPointer<SelectableChipGroup> group(this);
        const QString id = item.id;
        auto* viewModel = new SelectableChipViewModel({item.label, item.icon}, selected.contains(id), {}, m_row);
        viewModel->setAction([group, id]() -> QCoro::Task<> {
            if (group && group->m_selection.get && group->m_selection.set) {
                // The set is read again at click time, so changes made by the host since the last
                // rebuild are kept: built from {a}, with c added by the host, a click on b writes
                // {a, b, c}.
                group->m_selection.set(toggledSelection(group->m_selection.get(), id));
                // The chips are rebuilt once this click has returned.
                QTimer::singleShot(0, group, [group] {
                    if (group) {
                        group->rebuild();
                    }
                });
            }
            // Nothing is awaited here; this statement is what makes the lambda a coroutine that
            // returns a task.
            co_return;
        });
        auto* chip = new SelectableChip(viewModel, std::nullopt, m_row);
        chip->setObjectName(QStringLiteral("chip.") + id);
        // Moved from the row to the chip so that it goes when the chip does; left on the row, old
        // view models would pile up with each rebuild.
        viewModel->setParent(chip);
        m_layout->addWidget(chip);
        height = std::max(height, chip->sizeHint().height());
    }
    // The stretch takes the spare width, so a few chips stay together at the start of the row.
    m_layout->addStretch(1);
    // The tallest chip sets the height; with no items it is 1 rather than 0.
    setFixedHeight(std::max(height, 1));
}

std::optional<ThemeAnimation> SelectableChip::changeAnimation() const { return effectiveTheme(m_explicitTheme, theme().theme()).animation; }

} // namespace PeloxComponents::Kit

#include "moc_SelectableChip.cpp"
