/*
 * Builds a collapsible section whose visible state is derived in one place. The look function
 * turns view model, style and theme into plain values; apply() copies them into the labels,
 * margins and visibility, while the header paints its surface from a look it asks for itself.
 * Input on the header goes the other way: the event filter changes the expansion in the view
 * model, whose changed signal leads back to apply(). A theme change enters at apply() too, so
 * neither path updates widgets by itself.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedDisclosureGroup.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

using DisclosureStyle = ThemedDisclosureGroupTheme::DisclosureStyle;
using ChevronPosition = ThemedDisclosureGroupTheme::ChevronPosition;

ThemedDisclosureGroupTheme disclosurePreset(DisclosureStyle style, ChevronPosition position) { return {style, position}; }

// Side lengths handed to setWrapperSymbol() for the chevron and the optional symbol; they are
// constants and do not follow the theme's spacing.
constexpr int disclosureChevronSide = 12;
constexpr int disclosureIconSide = 16;

// The header row, drawn over its themed surface.
class DisclosureHeader final : public Themed<QWidget> {
public:
    // The group is both the source of the look and, as constructed below, the parent widget. The
    // pointer is not owned.
    DisclosureHeader(const ThemedDisclosureGroup* group, QWidget* parent) : Themed<QWidget>(parent), m_group(group) {
        setObjectName(QStringLiteral("themedDisclosure.header"));
        // The key handling in the group's event filter depends on this row being able to take
        // focus, by Tab as well as by click.
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Fetches a new look on every paint instead of caching one, so apply() has to do no more than
    // request a repaint for a new fill, outline or accent to show.
    void paintEvent(QPaintEvent*) override {
        const ThemedDisclosureGroupLook look = m_group->look();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect());
        look.background.paintBehind(painter, frame, theme().colorScheme());
        look.background.paintOver(painter, frame);
        if (hasFocus()) {
            painter.setPen(QPen(look.accent, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // A one pixel pen is centred on its path, so the path moves in by half a pixel to keep
            // the stroke inside the widget. For a 200 by 30 header it runs from 0.5 to 199.5
            // across and from 0.5 to 29.5 down.
            painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
    }

private:
    const ThemedDisclosureGroup* m_group;
};

} // namespace

// Holds the same values as standard(); a change to one has to be repeated in the other if they are
// to stay equal.
ThemedDisclosureGroupTheme ThemedDisclosureGroupTheme::default_() {
    return preset<ThemedDisclosureGroupTheme>([] { return disclosurePreset(DisclosureStyle::standard, ChevronPosition::leading); });
}
ThemedDisclosureGroupTheme ThemedDisclosureGroupTheme::standard() {
    return preset<ThemedDisclosureGroupTheme>([] { return disclosurePreset(DisclosureStyle::standard, ChevronPosition::leading); });
}
ThemedDisclosureGroupTheme ThemedDisclosureGroupTheme::prominent() {
    return preset<ThemedDisclosureGroupTheme>([] { return disclosurePreset(DisclosureStyle::prominent, ChevronPosition::leading); });
}
ThemedDisclosureGroupTheme ThemedDisclosureGroupTheme::subtle() {
    return preset<ThemedDisclosureGroupTheme>([] { return disclosurePreset(DisclosureStyle::subtle, ChevronPosition::leading); });
}
ThemedDisclosureGroupTheme ThemedDisclosureGroupTheme::bordered() {
    return preset<ThemedDisclosureGroupTheme>([] { return disclosurePreset(DisclosureStyle::bordered, ChevronPosition::leading); });
}
ThemedDisclosureGroupTheme ThemedDisclosureGroupTheme::standardTrailing() {
    return preset<ThemedDisclosureGroupTheme>([] { return disclosurePreset(DisclosureStyle::standard, ChevronPosition::trailing); });
}
ThemedDisclosureGroupTheme ThemedDisclosureGroupTheme::prominentTrailing() {
    return preset<ThemedDisclosureGroupTheme>([] { return disclosurePreset(DisclosureStyle::prominent, ChevronPosition::trailing); });
}

// Flips the flag through changeInPlace() rather than assign(), which setExpanded() uses.
void ThemedDisclosureGroupViewModel::toggle() {
    changeInPlace([this] { m_isExpanded = !m_isExpanded; });
}

// Depends on its three arguments alone and touches no widget, so apply() and the header's painting
// reach the same result from the same state.
ThemedDisclosureGroupLook themedDisclosureGroupLook(const ThemedDisclosureGroupViewModel& viewModel,
                                                    const ThemedDisclosureGroupTheme& disclosureTheme,
                                                    const ResolvedTheme& theme) {
    ThemedDisclosureGroupLook look;
    const bool expanded = viewModel.isExpanded();
    look.chevron = QString::fromLatin1(expanded ? "chevron.down"_symbol : "chevron.right"_symbol);
    look.chevronLeads = disclosureTheme.chevronPosition == ChevronPosition::leading;
    look.icon = viewModel.model().icon;
    look.label = viewModel.model().label;
    const bool bordered = disclosureTheme.style == DisclosureStyle::bordered;
    switch (disclosureTheme.style) {
    // Bordered shares its text and accent with standard; what sets it apart is the padding, fill
    // and outline chosen further down.
    case DisclosureStyle::standard:
    case DisclosureStyle::bordered:
        look.labelFont = wrapperWeighted(theme.font(FontRole::body), QFont::Medium);
        look.labelColor = theme.color(ColorRole::primaryText);
        look.accent = theme.color(ColorRole::secondaryText);
        break;
    case DisclosureStyle::prominent:
        look.labelFont = wrapperWeighted(theme.font(FontRole::headline), QFont::DemiBold);
        look.labelColor = theme.color(ColorRole::brandPrimary);
        look.accent = theme.color(ColorRole::brandPrimary);
        break;
    case DisclosureStyle::subtle:
        look.labelFont = wrapperWeighted(theme.font(FontRole::subheadline), QFont::Normal);
        look.labelColor = theme.color(ColorRole::secondaryText);
        look.accent = theme.color(ColorRole::secondaryText);
        break;
    }
    look.headerSpacing = theme.layout().spacingSmall();
    look.headerPadding = bordered ? theme.layout().spacingSmall() : 0;
    // Follows the chevron's side, not the style: with a medium spacing of 16, a leading chevron
    // gives 16 and a trailing one 0.
    look.contentIndent = look.chevronLeads ? theme.layout().spacingMedium() : 0;
    look.showsContent = expanded;
    look.background.usesGlassEffect = theme.theme().usesGlassEffect();
    look.background.isInteractive = true;
    look.background.shape = GlassShape::rect(theme.corners().small());
    look.background.backgroundColor = bordered ? theme.color(ColorRole::secondaryBackground) : QColor(Qt::transparent);
    // For the other styles the border colour is left as GlassBackground initialises it.
    if (bordered) {
        look.background.borderColor = theme.color(ColorRole::separator);
    }
    look.background.shadowColor = Qt::transparent;
    look.background.shadowRadius = 0;
    look.background.shadowOffset = QSizeF();
    return look;
}

// Neither pointer has to be set: without content the body stays empty, and without a view model
// the default look applies. The content is reparented into the body by its layout, but the view
// model's ownership stays with the caller.
ThemedDisclosureGroup::ThemedDisclosureGroup(ThemedDisclosureGroupViewModel* viewModel,
                                             ThemedDisclosureGroupTheme disclosureTheme, QWidget* content, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_disclosureTheme(disclosureTheme), m_content(content) {
    setObjectName(QStringLiteral("themedDisclosure"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_header = new DisclosureHeader(this, this);
    // apply() casts the header's layout back to QHBoxLayout, so the type used here and the cast
    // there must change together.
    auto* row = new QHBoxLayout(m_header);
    m_leadingChevron = makeWrapperLabel(QStringLiteral("themedDisclosure.chevron"), m_header);
    m_icon = makeWrapperLabel(QStringLiteral("themedDisclosure.icon"), m_header);
    m_label = makeWrapperLabel(QStringLiteral("themedDisclosure.label"), m_header);
    m_trailingChevron = makeWrapperLabel(QStringLiteral("themedDisclosure.trailingChevron"), m_header);
    row->addWidget(m_leadingChevron);
    row->addWidget(m_icon);
    // The stretch gives the label the spare width, which pushes a trailing chevron to the far
    // edge.
    row->addWidget(m_label, 1);
    row->addWidget(m_trailingChevron);
    m_header->installEventFilter(this);
    column->addWidget(m_header);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("themedDisclosure.body"));
    auto* body = new QVBoxLayout(m_body);
    if (m_content) {
        body->addWidget(m_content);
    }
    column->addWidget(m_body);
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedDisclosureGroup::apply);
    }
    // Connecting does not replay the current state, so the first fill is done by hand, once every
    // label and the body exist.
    apply();
}

// The view model is created without a parent because the group is not yet constructed when the
// argument is evaluated. It is adopted afterwards, so that it is deleted along with the group.
ThemedDisclosureGroup::ThemedDisclosureGroup(QString label, std::optional<QString> icon,
                                             ThemedDisclosureGroupTheme disclosureTheme, QWidget* content, QWidget* parent)
    : ThemedDisclosureGroup(new ThemedDisclosureGroupViewModel({std::move(label), std::move(icon), false}),
                            disclosureTheme, content, parent) {
    m_viewModel->setParent(this);
}

// Goes through the model's one-string factory, so there is no symbol and the view model starts
// expanded. Ownership is handed to the group as in the constructor above.
ThemedDisclosureGroup* ThemedDisclosureGroup::expanded(QString label, ThemedDisclosureGroupTheme disclosureTheme,
                                                       QWidget* content, QWidget* parent) {
    auto* group = new ThemedDisclosureGroup(
        new ThemedDisclosureGroupViewModel(ThemedDisclosureGroupModel::expanded(std::move(label))), disclosureTheme,
        content, parent);
    group->viewModel()->setParent(group);
    return group;
}

// The guarded pointer turns null once the view model is deleted. The result is then a default look
// with an empty label and hidden content, not one coloured by the theme.
ThemedDisclosureGroupLook ThemedDisclosureGroup::look() const {
    return m_viewModel ? themedDisclosureGroupLook(*m_viewModel, m_disclosureTheme, theme()) : ThemedDisclosureGroupLook{};
}

void ThemedDisclosureGroup::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

// Acts on the release, so a press can be abandoned by dragging off the row: on a 200 by 30 header
// a release at (210, 10) changes nothing. Returning true ends the event's delivery here.
bool ThemedDisclosureGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_header && m_viewModel) {
        // The header writes the expansion as the platform control would.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            m_header->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            m_viewModel->setExpanded(!m_viewModel->isExpanded());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, hence
            // both.
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_viewModel->setExpanded(!m_viewModel->isExpanded());
                return true;
            }
        }
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

// Safe to repeat, since it sets absolute values from the current look and never adjusts earlier
// ones. The signal, the theme change and the constructor all rely on that.
void ThemedDisclosureGroup::apply() {
    const ThemedDisclosureGroupLook shown = look();
    // Layout margins are whole pixels while the theme's spacing is fractional, so values are
    // rounded: 7.5 becomes 8.
    const int padding = static_cast<int>(std::lround(shown.headerPadding));
    auto* row = static_cast<QHBoxLayout*>(m_header->layout());
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(static_cast<int>(std::lround(shown.headerSpacing)));
    m_leadingChevron->setVisible(shown.chevronLeads);
    m_trailingChevron->setVisible(!shown.chevronLeads);
    // Updates just the visible chevron. The hidden one may go stale, which does no harm while the
    // chevron's side is fixed at construction.
    setWrapperSymbol(shown.chevronLeads ? m_leadingChevron : m_trailingChevron, shown.chevron, disclosureChevronSide,
                     shown.accent);
    m_icon->setVisible(shown.icon.has_value());
    if (shown.icon) {
        setWrapperSymbol(m_icon, *shown.icon, disclosureIconSide, shown.accent);
    }
    m_label->setText(shown.label);
    styleWrapperLabel(m_label, shown.labelFont, shown.labelColor);
    m_body->layout()->setContentsMargins(static_cast<int>(std::lround(shown.contentIndent)), 0, 0, 0);
    // Hides the wrapper and not the caller's widget, whose own visibility setting is left alone. A
    // hidden body takes no room in the column, so the group shrinks to its header.
    m_body->setVisible(shown.showsContent);
    // The surface is painted from the look, so a change that leaves the labels as they are still
    // needs this repaint.
    m_header->update();
    updateGeometry();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedDisclosureGroup.cpp"
