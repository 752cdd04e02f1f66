/*
 * Stacks a header row, the caller's content and a footer, and hides or shows each according to a
 * view model. User input does not touch the widgets directly: the event filter on the header row
 * calls toggle, the view model signals the change, and apply reads a fresh look and updates
 * everything from it. Theme changes go through the same apply. The look is computed by a free
 * function from the view model, section theme and resolved theme, so it can be worked out without
 * a widget.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedSection.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

using SectionStyle = ThemedSectionTheme::SectionStyle;
using HeaderStyle = ThemedSectionTheme::HeaderStyle;

ThemedSectionTheme sectionPreset(SectionStyle style, HeaderStyle header) { return {style, header}; }

} // namespace

ThemedSectionTheme ThemedSectionTheme::default_() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::standard, HeaderStyle::regular); });
}
ThemedSectionTheme ThemedSectionTheme::standard() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::standard, HeaderStyle::regular); });
}
ThemedSectionTheme ThemedSectionTheme::grouped() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::grouped, HeaderStyle::regular); });
}
ThemedSectionTheme ThemedSectionTheme::card() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::card, HeaderStyle::regular); });
}
ThemedSectionTheme ThemedSectionTheme::minimal() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::minimal, HeaderStyle::regular); });
}
ThemedSectionTheme ThemedSectionTheme::prominent() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::standard, HeaderStyle::prominent); });
}
ThemedSectionTheme ThemedSectionTheme::subtle() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::standard, HeaderStyle::subtle); });
}
ThemedSectionTheme ThemedSectionTheme::groupedProminent() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::grouped, HeaderStyle::prominent); });
}
ThemedSectionTheme ThemedSectionTheme::cardSubtle() {
    return preset<ThemedSectionTheme>([] { return sectionPreset(SectionStyle::card, HeaderStyle::subtle); });
}

// Builds a section with a header, no footer and the collapsible flag set. With a null parent the
// caller has to delete the result or give it a parent.
ThemedSectionViewModel* ThemedSectionViewModel::collapsible(QString header, QObject* parent) {
    return new ThemedSectionViewModel({std::move(header), std::nullopt, true}, parent);
}

void ThemedSectionViewModel::toggle() {
    // The guard covers toggle only; setExpanded changes the flag for any section.
    if (!m_model.isCollapsible) {
        return;
    }
    changeInPlace([this] { m_isExpanded = !m_isExpanded; });
}

ThemedSectionLook themedSectionLook(const ThemedSectionViewModel& viewModel, const ThemedSectionTheme& sectionTheme,
                                    const ResolvedTheme& theme) {
    const ThemedSectionModel& model = viewModel.model();
    ThemedSectionLook look;
    // Presence is what counts, not text: a header set to an empty string still shows its row,
    // while an absent one hides it. The footer works the same way.
    look.showsHeader = model.header.has_value();
    look.header = model.header.value_or(QString());
    switch (sectionTheme.headerStyle) {
    case HeaderStyle::regular:
        look.headerFont = wrapperWeighted(theme.font(FontRole::subheadline), QFont::DemiBold);
        look.headerColor = theme.color(ColorRole::primaryText);
        break;
    case HeaderStyle::prominent:
        look.headerFont = wrapperWeighted(theme.font(FontRole::headline), QFont::Bold);
        look.headerColor = theme.color(ColorRole::primaryText);
        break;
    case HeaderStyle::subtle:
        look.headerFont = wrapperWeighted(theme.font(FontRole::caption), QFont::Medium);
        look.headerColor = theme.color(ColorRole::secondaryText);
        break;
    }
    // Without a header there is no row to hold a chevron, so a collapsible section lacking one
    // gets none.
    if (look.showsHeader && model.isCollapsible) {
        look.chevron = QString::fromLatin1(viewModel.isExpanded() ? "chevron.down"_symbol : "chevron.right"_symbol);
    }
    look.chevronColor = theme.color(ColorRole::secondaryText);
    // Follows the flag whether or not the section is collapsible, so setExpanded(false) hides the
    // content of a fixed section too.
    look.showsContent = viewModel.isExpanded();
    look.showsFooter = model.footer.has_value();
    look.footer = model.footer.value_or(QString());
    look.footerFont = theme.font(FontRole::caption);
    look.footerColor = theme.color(ColorRole::tertiaryText);
    return look;
}

ThemedSection::ThemedSection(ThemedSectionViewModel* viewModel, ThemedSectionTheme sectionTheme, QWidget* content,
                             QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_sectionTheme(sectionTheme), m_content(content) {
    setObjectName(QStringLiteral("themedSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_headerRow = new QWidget(this);
    m_headerRow->setObjectName(QStringLiteral("themedSection.header"));
    auto* row = new QHBoxLayout(m_headerRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_header = makeWrapperLabel(QStringLiteral("themedSection.headerText"), m_headerRow);
    m_chevron = makeWrapperLabel(QStringLiteral("themedSection.chevron"), m_headerRow);
    row->addWidget(m_header);
    // The stretch takes up the spare width and pushes the chevron to the far end of the row.
    row->addStretch(1);
    row->addWidget(m_chevron);
    // The row is a plain QWidget with no handlers of its own, so its clicks and keys are caught in
    // eventFilter.
    m_headerRow->installEventFilter(this);
    column->addWidget(m_headerRow);
    // Content is optional; when null, the footer follows the header directly.
    if (m_content) {
        column->addWidget(m_content);
    }
    m_footer = makeWrapperLabel(QStringLiteral("themedSection.footer"), this, true);
    column->addWidget(m_footer);
    if (m_viewModel) {
        // Both a toggle and a new model arrive through this signal, so apply has to handle a
        // change to any part of the look. Naming this as receiver ends the connection when the
        // section is destroyed.
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedSection::apply);
    }
    // Runs once the header, chevron and footer exist, since it uses all of them without a null
    // check.
    apply();
}

ThemedSection::ThemedSection(std::optional<QString> header, std::optional<QString> footer,
                             ThemedSectionTheme sectionTheme, QWidget* content, QWidget* parent)
    : ThemedSection(new ThemedSectionViewModel({std::move(header), std::move(footer), false}), sectionTheme, content,
                    parent) {
    // The view model was created without a parent, so the section adopts it here and deletes it
    // with its other children.
    m_viewModel->setParent(this);
}

ThemedSectionLook ThemedSection::look() const {
    // The QPointer turns null if the view model is deleted first. The default look then applies:
    // no header, no footer, content visible.
    return m_viewModel ? themedSectionLook(*m_viewModel, m_sectionTheme, theme()) : ThemedSectionLook{};
}

void ThemedSection::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

bool ThemedSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_headerRow && m_viewModel) {
        // Toggles on release, and only inside the row, so a press can be cancelled by dragging
        // away. In a row 200 wide, a release at x = 210 does nothing here and goes on to the base
        // class.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            m_headerRow->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            m_viewModel->toggle();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return is the main key and Enter the one on the keypad; Qt reports them separately.
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_viewModel->toggle();
                // Marks the key as handled even when toggle declined to act on a section that is
                // not collapsible.
                return true;
            }
        }
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

void ThemedSection::apply() {
    const ThemedSectionLook shown = look();
    const bool collapsible = m_viewModel && m_viewModel->model().isCollapsible;
    m_headerRow->setVisible(shown.showsHeader);
    // Only a visible header that can collapse takes focus, so the keyboard does not stop on a row
    // where keys would have no effect.
    m_headerRow->setFocusPolicy(shown.showsHeader && collapsible ? Qt::StrongFocus : Qt::NoFocus);
    m_headerRow->setCursor(collapsible ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_header->setText(shown.header);
    styleWrapperLabel(m_header, shown.headerFont, shown.headerColor);
    m_chevron->setVisible(shown.chevron.has_value());
    // Tested because the optional is dereferenced here; when it is empty the label is already
    // hidden and keeps its old symbol unseen.
    if (shown.chevron) {
        setWrapperSymbol(m_chevron, *shown.chevron, 12, shown.chevronColor);
    }
    if (m_content) {
        m_content->setVisible(shown.showsContent);
    }
    m_footer->setVisible(shown.showsFooter);
    m_footer->setText(shown.footer);
    styleWrapperLabel(m_footer, shown.footerFont, shown.footerColor);
    // Showing or hiding parts changes the size the section asks for, so the enclosing layout is
    // told to query it again.
    updateGeometry();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedSection.cpp"
