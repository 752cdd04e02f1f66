// The glossary's navigation value: the id of a term (never its key, which
// differs for some terms). The term library's stack and each term popover's
// stack resolve it to the term's page (termRouteDestination).
#pragma once

#include <QHashFunctions>
#include <QString>

namespace Corvak {

struct TermLibraryRoute {
    QString termID;

    friend bool operator==(const TermLibraryRoute&, const TermLibraryRoute&) = default;
};

inline size_t qHash(const TermLibraryRoute& route, size_t seed = 0) {
    return qHash(route.termID, seed);
}

} // namespace Corvak
