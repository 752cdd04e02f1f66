/*
 * Builds one example's row in a single pass: the constructor takes over the example, stacks its
 * texts as labels, and joins those same texts into one accessible name.
 */
#include "Corvak/Glossary/ExampleRow.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/Glossary/GlossaryText.h"

#include <QVBoxLayout>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Everything below reads m_example, because the parameter has already been moved from.
ExampleRow::ExampleRow(GlossaryKit::TermExample example, QWidget* parent)
    : QWidget(parent), m_example(std::move(example)) {
    setObjectName(QStringLiteral("example-") + glossaryText(m_example.id));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* title = studioLabel(glossaryText(m_example.title), FontRole::subheadline, ColorRole::primaryText, this);
    title->setObjectName(QStringLiteral("exampleTitle"));
    layout->addWidget(title);
    auto* description =
        studioLabel(glossaryText(m_example.description), FontRole::subheadline, ColorRole::secondaryText, this);
    description->setObjectName(QStringLiteral("exampleDescription"));
    layout->addWidget(description);
    // Grows with what is shown: title "Spread", description "Sell one call" and numbers "2 x 100"
    // give "Spread. Sell one call 2 x 100"; without numbers it ends after the description.
    QString spoken = title->text() + QStringLiteral(". ") + description->text();
    if (m_example.numbers) {
        auto* numbers = studioLabel(glossaryText(*m_example.numbers), FontRole::caption, ColorRole::brandAccent, this, true);
        numbers->setMonospaced(true);
        numbers->setObjectName(QStringLiteral("exampleNumbers"));
        layout->addWidget(numbers);
        spoken += QStringLiteral(" ") + numbers->text();
    }
    setAccessibleName(spoken);
}

} // namespace Corvak

#include "moc_ExampleRow.cpp"
