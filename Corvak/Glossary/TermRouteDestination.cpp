/*
 * Looks the route's id up on each call and makes a new page under the given parent, so the caller
 * gets a widget to show whether or not the id is found.
 */
#include "Corvak/Glossary/TermRouteDestination.h"

#include "Corvak/Glossary/TermDetailView.h"
#include "GlossaryKit/TermLibrary.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Symbols/SymbolLiteral.h"

namespace Corvak {

using namespace Symbols::Literals;

QWidget* termRouteDestination(const TermLibraryRoute& route, QWidget* parent) {
    // An unknown id gives an empty optional and falls through to the placeholder.
    if (auto term = GlossaryKit::TermLibrary::termForId(route.termID.toStdString()))
        return new TermDetailView(std::move(*term), parent);
    auto* unavailable = new PeloxPatternKit::EmptyStateView(
        QStringLiteral("Term Unavailable"), "questionmark.circle"_symbol,
        QStringLiteral("This term is no longer in the library."), nullptr, parent);
    unavailable->setObjectName(QStringLiteral("termUnavailable"));
    return unavailable;
}

} // namespace Corvak
