// The symbol table: which Bootstrap Icons file draws each symbol name the
// screens use, and whether the icon flips in right-to-left layouts. The table
// is the text file SymbolTable.txt, compiled into the resource
// ":/Symbols/SymbolTable.txt" beside the icon files it names; its format is
// described at the top of that file.
//
// A catalogue is immutable once parsed. shared() parses the compiled-in table
// on first use (thread-safe) and keeps it for the life of the process.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Symbols {

struct CatalogueEntry {
    // The icon's file name without ".svg", as the bootstrap-icons package names it.
    QString iconFile;
    bool mirrored = false;

    bool operator==(const CatalogueEntry&) const = default;
};

class SymbolCatalogue {
public:
    // Reads a table. A line it cannot use (a missing icon, an unknown flag, a
    // name given twice) is left out and described in errors(), so one bad line
    // never hides the rest.
    static SymbolCatalogue parse(QStringView table);
    // The table compiled into the program.
    static const SymbolCatalogue& shared();
    // The compiled-in table's text.
    static QString compiledTable();

    // The entry for a symbol name, or null when the table has none.
    const CatalogueEntry* find(const QString& name) const;
    QStringList names() const { return m_entries.keys(); }
    qsizetype size() const { return m_entries.size(); }
    const QStringList& errors() const { return m_errors; }

private:
    QHash<QString, CatalogueEntry> m_entries;
    QStringList m_errors;
};

} // namespace Symbols
