// The full page of one glossary term, in a grouped form: the category with the
// short definition, "Definition", "Why It Matters", "How Corvak Uses It", and
// "Formula", "Examples" and "Related Terms" when the term has them. Only the
// long definition, the formula and the example numbers can be selected. The
// formula and example numbers take the theme's brand accent, read whenever
// the theme changes.
//
// Related terms are keys: a key the glossary holds becomes a link that pushes
// the term's id onto the navigation stack showing this page; any other key
// stays as secondary text that does nothing.
#pragma once

#include "GlossaryKit/TermDefinition.h"

#include <QScrollArea>

namespace Corvak {

class TermDetailView : public QScrollArea {
    Q_OBJECT
public:
    explicit TermDetailView(GlossaryKit::TermDefinition term, QWidget* parent = nullptr);

    const GlossaryKit::TermDefinition& term() const { return m_term; }

private:
    QWidget* relatedTermRow(const std::string& key, QWidget* parent);

    GlossaryKit::TermDefinition m_term;
};

} // namespace Corvak
