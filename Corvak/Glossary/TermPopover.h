// The popover of a marked term: the category's symbol and name above the
// term's name, its long definition, "Why It Matters", its formula when it has
// one (selectable, monospaced, in the brand accent) and "Learn More", which
// pushes the term's full page onto the popover's own navigation stack (the
// main window's navigation is not touched). "Done" closes it. Its content is
// a copy of the term the mark found; the glossary is fixed, so it never goes
// stale. It is made only by term marks, as the content of their popover.
#pragma once

#include "GlossaryKit/TermDefinition.h"

#include <QFrame>

namespace Corvak {

class TermNavigationStack;

class TermPopover : public QFrame {
    Q_OBJECT
public:
    explicit TermPopover(GlossaryKit::TermDefinition term, QWidget* parent = nullptr);

    const GlossaryKit::TermDefinition& term() const { return m_term; }
    TermNavigationStack* navigationStack() const { return m_stack; }

private:
    QWidget* content();

    GlossaryKit::TermDefinition m_term;
    TermNavigationStack* m_stack = nullptr;
};

} // namespace Corvak
