/*
 * Builds the popover's widgets in the constructor: a scrolling summary of the term becomes the
 * root page of a private navigation stack, and a "Done" button joins that stack's bar, so it stays
 * in reach on pushed pages too. "Learn More" pushes the term's route onto the same stack. The
 * summary is read from m_term while it is built, so a later change to m_term would not show in it.
 */
#include "Corvak/Glossary/TermPopover.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "Corvak/Glossary/GlossaryButton.h"
#include "Corvak/Glossary/GlossaryText.h"
#include "Corvak/Glossary/TermNavigationStack.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// A heading shown in capitals over its text; the caption itself keeps its case.
QWidget* headedBlock(const QString& heading, StudioLabel* text, QWidget* parent) {
    // Takes over the text label, which callers create with another parent, and returns the block
    // so that they can name it and place it.
    auto* block = new QWidget(parent);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* title = studioLabel(heading.toUpper(), FontRole::caption, ColorRole::secondaryText, block);
    title->setObjectName(QStringLiteral("heading"));
    layout->addWidget(title);
    text->setParent(block);
    layout->addWidget(text);
    return block;
}

} // namespace

TermPopover::TermPopover(GlossaryKit::TermDefinition term, QWidget* parent) : QFrame(parent), m_term(std::move(term)) {
    setObjectName(QStringLiteral("termPopover"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // content() runs before m_stack is assigned, so it may read m_term, already set in the
    // initializer list, but must not use the stack while building.
    m_stack = new TermNavigationStack(content(), this);
    auto* done = new GlossaryButton(QStringLiteral("Done"), {}, FontRole::bodyEmphasized, ColorRole::brandAccent);
    done->setObjectName(QStringLiteral("termPopoverDone"));
    m_stack->addBarItem(done);
    connect(done, &QToolButton::clicked, this, &QWidget::close);
    layout->addWidget(m_stack);
}

QWidget* TermPopover::content() {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("termPopoverContent"));
    // The content is sized to the viewport, and the scroll bar that is always on keeps the
    // viewport's width the same whether or not the text needs scrolling.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new StudioSymbol(glossaryText(icon(m_term.category)), ColorRole::brandAccent, 26, content),
                      0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* category = studioLabel(glossaryText(rawValue(m_term.category)), FontRole::caption, ColorRole::secondaryText, content);
    category->setObjectName(QStringLiteral("popoverCategory"));
    titles->addWidget(category);
    auto* name = studioLabel(glossaryText(m_term.displayName), FontRole::headline, ColorRole::primaryText, content);
    name->setObjectName(QStringLiteral("popoverName"));
    titles->addWidget(name);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    auto* definition = studioLabel(glossaryText(m_term.definitionLong), FontRole::subheadline, ColorRole::primaryText, content);
    definition->setObjectName(QStringLiteral("popoverDefinition"));
    layout->addWidget(definition);
    auto* why = studioLabel(glossaryText(m_term.whyItMatters), FontRole::subheadline, ColorRole::primaryText, content);
    auto* whyBlock = headedBlock(QStringLiteral("Why It Matters"), why, content);
    whyBlock->setObjectName(QStringLiteral("popoverWhyItMatters"));
    layout->addWidget(whyBlock);
    // The formula is optional, and a term without one gets no heading either.
    if (m_term.formula) {
        auto* formula = studioLabel(glossaryText(*m_term.formula), FontRole::caption, ColorRole::brandAccent, content, true);
        formula->setMonospaced(true);
        formula->setObjectName(QStringLiteral("popoverFormulaText"));
        auto* formulaBlock = headedBlock(QStringLiteral("Formula"), formula, content);
        formulaBlock->setObjectName(QStringLiteral("popoverFormula"));
        layout->addWidget(formulaBlock);
    }
    auto* learnMore = new GlossaryButton(QStringLiteral("Learn More"), "arrow.right"_symbol, FontRole::subheadline,
                                         ColorRole::brandAccent, content);
    learnMore->setObjectName(QStringLiteral("learnMore"));
    // The title comes first and the arrow after it.
    learnMore->setLayoutDirection(Qt::RightToLeft);
    // The route names the term's id, not its key.
    const TermLibraryRoute route{glossaryText(m_term.id)};
    // The lambda reads m_stack at the click, by which time the constructor has set it. It holds
    // its own copy of the route, as the local one is gone by then.
    connect(learnMore, &QToolButton::clicked, this, [self = QPointer<TermPopover>(this), route] {
        if (self) self->m_stack->push(route);
    });
    // The button's right-to-left direction would mirror a plain AlignLeft to the right edge;
    // AlignAbsolute keeps it on the left.
    layout->addWidget(learnMore, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    layout->addStretch(1);
    // QScrollArea needs the content's layout in place before setWidget(), or the content may not
    // show.
    scroll->setWidget(content);
    return scroll;
}

} // namespace Corvak

#include "moc_TermPopover.cpp"
