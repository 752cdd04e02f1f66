// What every term mark shares: the term its key found and the popover it
// opens. press() opens the popover beside the anchor widget; a press while it
// is open leaves it open (it does not toggle). When the popover closes, by
// "Done" or by a click outside it, showingDetail() reads false again. A mark
// starts closed, and a mark its parent makes afresh starts closed too.
#pragma once

#include "GlossaryKit/TermDefinition.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Corvak {

class TermPopover;

class TermMark : public QObject {
    Q_OBJECT
public:
    TermMark(GlossaryKit::TermDefinition term, QWidget* anchor);

    const GlossaryKit::TermDefinition& term() const { return m_term; }
    bool showingDetail() const;
    TermPopover* popover() const;
    void press();

    // "Shows the definition of " and the term's name, whatever text the mark shows.
    static QString accessibilityHint(const GlossaryKit::TermDefinition& term);

signals:
    void showingDetailChanged(bool showing);

private:
    GlossaryKit::TermDefinition m_term;
    QWidget* m_anchor;
    QPointer<TermPopover> m_popover;
};

} // namespace Corvak
