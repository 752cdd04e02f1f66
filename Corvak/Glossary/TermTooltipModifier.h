// Makes any widget the clickable mark of a glossary term: termTooltip(view,
// key) attaches a TermTooltipModifier, which opens the term's popover when the
// view is clicked and gives the view the hint that names the term. With a key
// the glossary does not hold, the view is left exactly as it was. It returns
// the view, so a caller can write layout->addWidget(termTooltip(label, "delta")).
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace Corvak {

class TermMark;

class TermTooltipModifier : public QObject {
    Q_OBJECT
public:
    TermTooltipModifier(TermMark* mark, QWidget* view);

    TermMark* mark() const { return m_mark; }
    // The modifier attached to `view`, or null.
    static TermTooltipModifier* of(const QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TermMark* m_mark;
};

QWidget* termTooltip(QWidget* view, const QString& termKey);

} // namespace Corvak
