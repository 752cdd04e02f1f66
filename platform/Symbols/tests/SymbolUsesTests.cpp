// Every symbol name the code uses has an icon. Names in the source are marked
// with the _symbol literal (SymbolLiteral.h); this test reads the C++ files of
// the source tree, finds every marked name and checks it against the
// compiled-in table. It also refuses a bare string handed straight to Symbols::icon or
// Symbols::pixmap, which would slip past the check.
#include "platform/Symbols/SymbolCatalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Use {
    QString name;
    QString place; // "folder/File.cpp:12"
};

struct Scan {
    QList<Use> marked;
    QList<Use> unmarked;
};

// The folders that hold the program's code, its tests and its benchmarks.
const QStringList scannedFolders = {QStringLiteral("Corvak"), QStringLiteral("packages"), QStringLiteral("platform"),
                                    QStringLiteral("testing"), QStringLiteral("bench")};

int lineOf(const QString& text, qsizetype offset) {
    return static_cast<int>(QStringView(text).left(offset).count(QLatin1Char('\n'))) + 1;
}

Scan scanSources(const QString& root) {
    // The mark is spelled apart from the quote so this file does not match itself.
    static const QString mark = QStringLiteral("_symbol");
    static const QRegularExpression marked(QStringLiteral(R"re("((?:[^"\\\n]|\\.)+)")re") + mark +
                                           QStringLiteral(R"re(\b)re"));
    static const QRegularExpression unmarked(QStringLiteral(
        R"re(\bSymbols::(?:icon|pixmap)\(\s*(?:QStringLiteral\(|QString::fromLatin1\(|QString::fromUtf8\(|QLatin1String\(|u)?"((?:[^"\\\n]|\\.)*)"(?!_symbol))re"));
    Scan scan;
    for (const QString& folder : scannedFolders) {
        QDirIterator files(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "cannot read " << path.toStdString();
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            const QString relative = path.mid(root.size() + 1);
            for (auto [pattern, uses] : {std::pair{&marked, &scan.marked}, std::pair{&unmarked, &scan.unmarked}}) {
                auto matches = pattern->globalMatch(text);
                while (matches.hasNext()) {
                    const auto match = matches.next();
                    uses->append({match.captured(1),
                                  QStringLiteral("%1:%2").arg(relative).arg(lineOf(text, match.capturedStart()))});
                }
            }
        }
    }
    return scan;
}

const Scan& sourceScan() {
    static const Scan scan = scanSources(QStringLiteral(CORVAK_SOURCE_DIR));
    return scan;
}

TEST(SymbolUses, EveryMarkedNameInTheSourceHasAnIcon) {
    const auto& catalogue = Symbols::SymbolCatalogue::shared();
    QStringList missing;
    QStringList seen;
    for (const Use& use : sourceScan().marked) {
        seen << use.name;
        if (!catalogue.find(use.name)) {
            missing << QStringLiteral("%1: \"%2\"").arg(use.place, use.name);
        }
    }
    // The scan reaches the application's own tables, so a silent miss of the
    // whole tree cannot pass as "no unknown names".
    for (const char* expected : {"target", "waveform.path.ecg", "gearshape"}) {
        EXPECT_TRUE(seen.contains(QString::fromLatin1(expected)))
            << "the scan of " << CORVAK_SOURCE_DIR << " did not find the marked name " << expected;
    }
    EXPECT_TRUE(missing.isEmpty()) << "symbol names without an entry in platform/Symbols/SymbolTable.txt:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

TEST(SymbolUses, NamesHandedToTheIconFunctionsAreMarked) {
    QStringList bare;
    for (const Use& use : sourceScan().unmarked) {
        bare << QStringLiteral("%1: \"%2\" (mark it with the _symbol literal)").arg(use.place, use.name);
    }
    EXPECT_TRUE(bare.isEmpty()) << bare.join(QLatin1Char('\n')).toStdString();
}

} // namespace
