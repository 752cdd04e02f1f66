// The page for a glossary route: the term's full page when the library holds
// the route's id (exact, case-sensitive), otherwise the "Term Unavailable"
// placeholder. Nothing is logged for an unknown id.
#pragma once

#include "Corvak/Glossary/TermLibraryRoute.h"

class QWidget;

namespace Corvak {

QWidget* termRouteDestination(const TermLibraryRoute& route, QWidget* parent = nullptr);

} // namespace Corvak
