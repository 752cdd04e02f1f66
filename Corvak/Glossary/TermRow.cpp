/*
 * Builds a row from its own copy of a term and turns a left click, Return, Enter or Space into the
 * one signal activated(), leaving what happens next to whoever listens. The definition's height
 * limit depends on the theme's caption font, so it is set at construction and again on each theme
 * change.
 */
#include "Corvak/Glossary/TermRow.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/Glossary/GlossaryText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

TermRow::TermRow(GlossaryKit::TermDefinition term, QWidget* parent) : Themed<QFrame>(parent), m_term(std::move(term)) {
    setObjectName(QStringLiteral("termRow-") + glossaryText(m_term.id));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(2);
    layout->addWidget(studioLabel(glossaryText(m_term.displayName), FontRole::headline, ColorRole::primaryText, this));
    m_definition = studioLabel(glossaryText(m_term.definitionShort), FontRole::caption, ColorRole::secondaryText, this);
    // Top alignment keeps the first lines in view when the height limit cuts the rest.
    m_definition->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_definition);
    setAccessibleName(glossaryText(m_term.displayName) + QStringLiteral(", ") + glossaryText(m_term.definitionShort));
    limitDefinitionToTwoLines();
}

void TermRow::themeDidChange() {
    limitDefinitionToTwoLines();
    Themed<QFrame>::themeDidChange();
}

// The short definition shows at most two lines; the full text is on the term's page.
void TermRow::limitDefinitionToTwoLines() {
    // The limit is in pixels: a line spacing of 15 allows 30. A definition of one line may still
    // take less.
    const QFontMetrics metrics(theme().font(FontRole::caption));
    m_definition->setMaximumHeight(2 * metrics.lineSpacing());
}

void TermRow::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the row does not activate it, so a press can be called off by dragging
    // away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    Themed<QFrame>::mouseReleaseEvent(event);
}

void TermRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit activated();
        return;
    }
    Themed<QFrame>::keyPressEvent(event);
}

} // namespace Corvak

#include "moc_TermRow.cpp"
