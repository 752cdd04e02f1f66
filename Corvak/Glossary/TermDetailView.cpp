/*
 * Builds a glossary term's page once, in the constructor, inside a resizable scroll area. Text
 * sections go through one local helper; the formula, examples and related terms are added only
 * when the term has them. Each related key is looked up while the page is built, but the
 * navigation stack is looked up only on a click, which pushes the related term's route.
 */
#include "Corvak/Glossary/TermDetailView.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/Glossary/ExampleRow.h"
#include "Corvak/Glossary/GlossaryButton.h"
#include "Corvak/Glossary/GlossaryText.h"
#include "Corvak/Glossary/TermNavigationStack.h"
#include "GlossaryKit/TermLibrary.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QPointer>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

TermDetailView::TermDetailView(GlossaryKit::TermDefinition term, QWidget* parent)
    : QScrollArea(parent), m_term(std::move(term)) {
    setObjectName(QStringLiteral("termDetail"));
    // The term's name is glossary data and is shown verbatim as the title.
    setWindowTitle(glossaryText(m_term.displayName));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(14);

    // Returns the label so that a caller can restyle it, as the formula does. It captures content
    // and layout by reference, so it must not outlive the constructor.
    const auto textSection = [&](const QString& title, const QString& symbol, const std::string& text,
                                 const QString& name, bool selectable) {
        QVBoxLayout* rows = nullptr;
        auto* section = studioSection(title, symbol, content, rows, termSectionStyle);
        auto* label = studioLabel(glossaryText(text), FontRole::body, ColorRole::primaryText, section, selectable);
        label->setObjectName(name);
        rows->addWidget(label);
        layout->addWidget(section);
        return label;
    };
    textSection(glossaryText(rawValue(m_term.category)), glossaryText(icon(m_term.category)), m_term.definitionShort,
                QStringLiteral("definitionShort"), false);
    textSection(QStringLiteral("Definition"), "text.quote"_symbol, m_term.definitionLong,
                QStringLiteral("definitionLong"), true);
    textSection(QStringLiteral("Why It Matters"), "lightbulb"_symbol, m_term.whyItMatters,
                QStringLiteral("whyItMatters"), false);
    textSection(QStringLiteral("How Corvak Uses It"), "gearshape.2"_symbol, m_term.howCorvakUsesIt,
                QStringLiteral("howCorvakUsesIt"), false);
    if (m_term.formula) {
        auto* formula = textSection(QStringLiteral("Formula"), "function"_symbol, *m_term.formula,
                                    QStringLiteral("formula"), true);
        // Replaces the primary text colour the helper gave the label; the font role stays body.
        formula->setRoles(FontRole::body, ColorRole::brandAccent);
        formula->setMonospaced(true);
    }
    if (!m_term.examples.empty()) {
        QVBoxLayout* rows = nullptr;
        auto* section =
            studioSection(QStringLiteral("Examples"), "text.badge.checkmark"_symbol, content, rows, termSectionStyle);
        for (const auto& example : m_term.examples) rows->addWidget(new ExampleRow(example, section));
        layout->addWidget(section);
    }
    if (!m_term.relatedTerms.empty()) {
        QVBoxLayout* rows = nullptr;
        auto* section = studioSection(QStringLiteral("Related Terms"), "link"_symbol, content, rows, termSectionStyle);
        // Left alignment keeps a row at its own width, so a link's clickable area does not span
        // the page.
        for (const auto& key : m_term.relatedTerms) rows->addWidget(relatedTermRow(key, section), 0, Qt::AlignLeft);
        layout->addWidget(section);
    }
    // Takes up spare height, so a short term's sections stay together at the top.
    layout->addStretch(1);
    // Comes after the layout is set: QScrollArea needs the widget's layout in place before
    // setWidget, which also takes ownership of the widget.
    setWidget(content);
}

QWidget* TermDetailView::relatedTermRow(const std::string& key, QWidget* parent) {
    const auto related = GlossaryKit::TermLibrary::termForKey(key);
    if (!related) {
        // Shows the raw key, since without a term there is no display name and no id to route to.
        auto* label = studioLabel(glossaryText(key), FontRole::body, ColorRole::secondaryText, parent);
        label->setObjectName(QStringLiteral("relatedKey-") + glossaryText(key));
        return label;
    }
    auto* link = new GlossaryButton(glossaryText(related->displayName), glossaryText(icon(related->category)),
                                    FontRole::body, ColorRole::brandAccent, parent);
    link->setObjectName(QStringLiteral("relatedTerm-") + glossaryText(key));
    // The route carries the related term's id, which differs from its key for some terms.
    const TermLibraryRoute route{glossaryText(related->id)};
    // The page may not sit in a stack yet while its constructor runs, so the stack is looked up on
    // the click; with none found, the click does nothing. The route is captured by value because
    // the local one is gone by then.
    connect(link, &QToolButton::clicked, this, [self = QPointer<TermDetailView>(this), route] {
        if (!self) return;
        if (auto* stack = TermNavigationStack::of(self)) stack->push(route);
    });
    return link;
}

} // namespace Corvak

#include "moc_TermDetailView.cpp"
