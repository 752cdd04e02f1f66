/*
 * Turns the text of the symbol table into a lookup from symbol name to icon file and mirrored
 * flag. Each line is stripped and split into fields, then stored as one entry or reported with its
 * line number. The shared catalogue puts the compiled-in text through the same parser once and
 * logs what it reported.
 */
#include "platform/Symbols/SymbolCatalogue.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace Symbols {

Q_LOGGING_CATEGORY(lcSymbols, "corvak.symbols")

SymbolCatalogue SymbolCatalogue::parse(QStringView table) {
    SymbolCatalogue catalogue;
    int lineNumber = 0;
    for (const QStringView rawLine : table.split(QLatin1Char('\n'))) {
        ++lineNumber;
        // Without a '#' indexOf gives -1, and left(-1) keeps the whole line. Trimming also removes
        // the '\r' of a CRLF line end.
        const QStringView line = rawLine.left(rawLine.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        static const QRegularExpression whitespace(QStringLiteral("\\s+"));
        const auto fields = line.split(whitespace, Qt::SkipEmptyParts);
        const auto fail = [&](const QString& problem) {
            catalogue.m_errors << QStringLiteral("line %1: %2").arg(lineNumber).arg(problem);
        };
        if (fields.size() < 2) {
            fail(QStringLiteral("the symbol \"%1\" names no icon").arg(fields.first()));
            continue;
        }
        CatalogueEntry entry{fields[1].toString(), false};
        // Reading goes on after an unknown flag, so each one gets its own error before the line is
        // dropped.
        bool flagsRead = true;
        for (const QStringView flag : fields.mid(2)) {
            if (flag == QLatin1String("mirrored")) {
                entry.mirrored = true;
            } else {
                fail(QStringLiteral("unknown flag \"%1\"").arg(flag));
                flagsRead = false;
            }
        }
        if (!flagsRead) {
            continue;
        }
        const QString name = fields[0].toString();
        // QHash::insert would replace the stored entry, so this check keeps the first. A line
        // dropped earlier has not taken its name.
        if (catalogue.m_entries.contains(name)) {
            fail(QStringLiteral("the symbol \"%1\" is listed twice").arg(name));
            continue;
        }
        catalogue.m_entries.insert(name, entry);
    }
    return catalogue;
}

QString SymbolCatalogue::compiledTable() {
    QFile file(QStringLiteral(":/Symbols/SymbolTable.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

const SymbolCatalogue& SymbolCatalogue::shared() {
    static const SymbolCatalogue catalogue = [] {
        auto parsed = parse(compiledTable());
        for (const QString& error : parsed.errors()) {
            qCWarning(lcSymbols, "[Symbols] The symbol table has a bad %s", qUtf8Printable(error));
        }
        return parsed;
    }();
    return catalogue;
}

const CatalogueEntry* SymbolCatalogue::find(const QString& name) const {
    const auto found = m_entries.constFind(name);
    // The pointer leads into this catalogue's own hash and is good only while the catalogue lives.
    return found == m_entries.constEnd() ? nullptr : &found.value();
}

} // namespace Symbols
