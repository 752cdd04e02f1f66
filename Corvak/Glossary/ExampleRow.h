// One worked example on a term's page: its title, its description and, when
// it has them, its worked numbers in the monospaced caption font and the
// theme's brand accent, which the user can select. Assistive technologies read
// the row as one item.
#pragma once

#include "GlossaryKit/TermExample.h"

#include <QWidget>

namespace Corvak {

class ExampleRow : public QWidget {
    Q_OBJECT
public:
    explicit ExampleRow(GlossaryKit::TermExample example, QWidget* parent = nullptr);

    const GlossaryKit::TermExample& example() const { return m_example; }

private:
    GlossaryKit::TermExample m_example;
};

} // namespace Corvak
