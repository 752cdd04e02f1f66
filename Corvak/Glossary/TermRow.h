// One row of the term library: the term's name in the headline font over its
// short definition in the caption font and secondary colour, cut at two
// lines. The whole row is one accessible item and one click target; clicking
// it (or pressing Return or Space on it) emits activated().
#pragma once

#include "GlossaryKit/TermDefinition.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QFrame>

namespace Corvak {

class StudioLabel;

class TermRow : public PeloxComponents::Themed<QFrame> {
    Q_OBJECT
public:
    explicit TermRow(GlossaryKit::TermDefinition term, QWidget* parent = nullptr);

    const GlossaryKit::TermDefinition& term() const { return m_term; }
    void themeDidChange() override;

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void limitDefinitionToTwoLines();

    GlossaryKit::TermDefinition m_term;
    StudioLabel* m_definition = nullptr;
};

} // namespace Corvak
