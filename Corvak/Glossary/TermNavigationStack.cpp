/*
 * Keeps a list of routes and a stack of widgets in step: page 0 is the root and page n shows the
 * nth route, so there is one page more than there are routes. push() and pop() change both sides,
 * then showCurrent() refreshes the bar, and pathChanged() goes out last, when listeners can
 * already read the new state.
 */
#include "Corvak/Glossary/TermNavigationStack.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/Glossary/GlossaryButton.h"
#include "Corvak/Glossary/TermRouteDestination.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

TermNavigationStack::TermNavigationStack(QWidget* root, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("termNavigationStack"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QHBoxLayout;
    m_bar->setContentsMargins(8, 6, 8, 6);
    m_back = new GlossaryButton(QStringLiteral("Back"), "chevron.left"_symbol, FontRole::body, ColorRole::brandAccent, this);
    m_back->setObjectName(QStringLiteral("termStackBack"));
    m_bar->addWidget(m_back);
    m_title = new StudioLabel({}, FontRole::headline, ColorRole::primaryText, this);
    m_title->setObjectName(QStringLiteral("termStackTitle"));
    m_title->setWordWrap(false);
    m_bar->addWidget(m_title, 1);
    layout->addLayout(m_bar);
    m_pages = new QStackedWidget(this);
    // The root must be in place before showCurrent() runs below, which reads the current page
    // without a null check; the first widget added becomes current.
    m_pages->addWidget(root);
    layout->addWidget(m_pages, 1);
    connect(m_back, &QToolButton::clicked, this, &TermNavigationStack::pop);
    showCurrent();
}

void TermNavigationStack::push(const TermLibraryRoute& route) {
    m_path.append(route);
    auto* page = termRouteDestination(route, m_pages);
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    showCurrent();
    emit pathChanged();
}

void TermNavigationStack::pop() {
    if (m_path.isEmpty()) return;
    m_path.removeLast();
    auto* page = m_pages->widget(m_pages->count() - 1);
    // removeWidget() does not delete the page. Deletion waits for the event loop, so a page whose
    // own handler led here is not destroyed while it runs.
    m_pages->removeWidget(page);
    page->deleteLater();
    m_pages->setCurrentIndex(m_pages->count() - 1);
    showCurrent();
    emit pathChanged();
}

QWidget* TermNavigationStack::root() const {
    return m_pages->widget(0);
}

QWidget* TermNavigationStack::currentPage() const {
    return m_pages->currentWidget();
}

void TermNavigationStack::addBarItem(QWidget* item) {
    item->setParent(this);
    m_bar->addWidget(item);
}

TermNavigationStack* TermNavigationStack::of(const QWidget* widget) {
    // The search starts at the parent, so a stack passed in finds an enclosing stack and not
    // itself; null gives null.
    for (auto* ancestor = widget ? widget->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* stack = qobject_cast<TermNavigationStack*>(ancestor)) return stack;
    }
    return nullptr;
}

void TermNavigationStack::setShowsRootTitle(bool shows) {
    m_showsRootTitle = shows;
    showCurrent();
}

void TermNavigationStack::showCurrent() {
    m_back->setVisible(!m_path.isEmpty());
    // Page titles are glossary data, shown verbatim.
    m_title->setText(currentPage()->windowTitle());
    // Pushed pages show their title whatever the flag says; it matters only at the root.
    m_title->setVisible(!m_path.isEmpty() || m_showsRootTitle);
}

} // namespace Corvak

#include "moc_TermNavigationStack.cpp"
