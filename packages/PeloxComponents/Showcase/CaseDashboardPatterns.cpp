/*
 * Builds two sample pattern cards out of fixed data: a case dashboard, with a sidebar beside a
 * list of cases, and an evidence table. Small helpers turn each record into a row of one flexible
 * text block followed by columns of set width, and using the same widths in each row is what makes
 * the columns line up, as there is no shared grid. Each card's content is assembled first and then
 * handed to makePatternCard together with its entry from patternCardTexts. The sidebar items,
 * search line and rows are for display only; no action is connected to them here.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QObject>

namespace PeloxComponents::Showcase {

using namespace Symbols::Literals;

// The list is built on the first call and kept for the rest of the program, so the returned
// reference stays valid and callers need no copy. Within each entry the strings are title,
// subtitle, classification, docket and time of update, as caseRow uses them; the times are
// ready-made text and are not computed.
const QList<SampleCase>& sampleCases() {
    static const QList<SampleCase> cases{
        {QStringLiteral("Kelborn v. Brennet Logistics"), QStringLiteral("Round 3 prep · motion to suppress"),
         QStringLiteral("Civil"), QStringLiteral("24-CV-01847"), QStringLiteral("18:42")},
        {QStringLiteral("State v. Dravoe"), QStringLiteral("Voir dire · Round 1 ready"), QStringLiteral("Criminal"),
         QStringLiteral("24-CR-00921"), QStringLiteral("16:11")},
        {QStringLiteral("In re Halberd Holdings"), QStringLiteral("Schedule G · creditor list filed"),
         QStringLiteral("Bankr."), QStringLiteral("24-BK-00482"), QStringLiteral("Yest.")},
        {QStringLiteral("Quellan v. Department of Health"), QStringLiteral("Reply brief · drafted"),
         QStringLiteral("Admin."), QStringLiteral("24-AD-00337"), QStringLiteral("Mon")}};
    return cases;
}

// Returns a new list on each call, unlike sampleCases, so a caller must hold the result while it
// refers to its rows. The fourth value is a colour role and not a finished colour; the table
// passes it on as the ink of the class pill.
QList<EvidenceRow> evidenceRows() {
    return {{QStringLiteral("A_F-1192.pdf"), QStringLiteral("Bates 0001–0042"), QStringLiteral("EXHIBIT"),
             ColorRole::brandPrimary, QStringLiteral("4c7a…91d"), QStringLiteral("21 Apr")},
            {QStringLiteral("Corwe-deposition.docx"), QStringLiteral("Sworn 18 Apr · 87 pages"), QStringLiteral("DEPO"),
             ColorRole::info, QStringLiteral("bb40…7af"), QStringLiteral("18 Apr")},
            {QStringLiteral("surveillance-order.pdf"), QStringLiteral("S.D. Cal. · seal expired"),
             QStringLiteral("ORDER"), ColorRole::brandSecondary, QStringLiteral("91e6…240"), QStringLiteral("14 Apr")},
            {QStringLiteral("scene-photo-3.heic"), QStringLiteral("Geotagged · 4032×3024"), QStringLiteral("PHOTO"),
             ColorRole::warning, QStringLiteral("f018…6c2"), QStringLiteral("13 Apr")}};
}

namespace {

ShowcaseBox* dashboardSectionLabel(const QString& text, QWidget* parent) {
    return padded(parent, showcaseText(parent, text, monoStyle(FontRole::caption2, ColorRole::tertiaryText, 2, true)), 4,
                  0, 4, 4);
}

// The active and inactive forms differ only in object name, wash, symbol ink and text colour.
// Font, padding and spacing are the same, so changing which item is active does not change the
// layout.
ShowcaseBox* dashboardSidebarItem(const char* symbol, const QString& label, bool isActive, QWidget* parent) {
    auto* item = ShowcaseBox::horizontal(parent, spaceSmall, Qt::AlignVCenter);
    item->setObjectName(isActive ? QStringLiteral("showcase.sidebar.active") : QStringLiteral("showcase.sidebar.item"));
    item->setPadding(spaceSmall, 6);
    ShowcaseSurface wash;
    wash.radius = radiusSmall;
    // An inactive item still receives a surface, only with a clear fill, so both states follow the
    // same path.
    wash.fill = isActive ? ShowcaseInk::of(ColorRole::brandPrimary, 0.14) : ShowcaseInk::clear();
    item->setSurface(wash);
    // The symbol name is converted as Latin-1, which suits plain names such as "folder".
    item->add(new ShowcaseSymbol(QString::fromLatin1(symbol), 13,
                                 ShowcaseInk::of(isActive ? ColorRole::brandPrimary : ColorRole::tertiaryText),
                                 QSize(16, 16), item));
    // add returns the child it was given, which is why setWrap can be called on the result.
    item->add(showcaseText(item, label,
                           textStyle(FontRole::body, isActive ? ColorRole::primaryText : ColorRole::secondaryText)),
              {}, 1)
        ->setWrap(ShowcaseText::Wrap::oneLine);
    return item;
}

// Wraps a child in a column of exact width and free height. The wrapper takes the set width so
// that the pill inside can keep its own and sit at the given edge; pills of different lengths then
// leave the next column in place.
ShowcaseBox* dashboardFixedColumn(QWidget* parent, double width, QWidget* child, Qt::Alignment alignment) {
    auto* column = ShowcaseBox::vertical(parent, 0);
    column->setFixedLengths(width, std::nullopt);
    column->add(child, alignment);
    return column;
}

// Makes a text cell whose width does not depend on its content. Keeping it to one line stops a
// long value from making the row taller, and trailing moves the text to the right edge for the
// last column.
ShowcaseText* dashboardFixedText(ShowcaseBox* row, const QString& text, const ShowcaseTextStyle& style, int width,
                        bool trailing = false) {
    auto* label = row->add(showcaseText(row, text, style));
    label->setWrap(ShowcaseText::Wrap::oneLine);
    label->setFixedWidth(width);
    if (trailing) {
        label->setTextAlignment(Qt::AlignRight);
    }
    return label;
}

// Lays out one case: the title and subtitle take the spare width, then come columns of 100, 130
// and 80. Those 310 units are the same for each case, so the columns line up down the list
// provided the rows are equally wide.
ShowcaseBox* caseRow(const SampleCase& sample, QWidget* parent) {
    auto* row = ShowcaseBox::horizontal(parent, spaceMedium, Qt::AlignVCenter);
    row->setObjectName(QStringLiteral("showcase.case"));
    row->setPadding(spaceMedium, spaceSmall);
    auto* texts = row->add(ShowcaseBox::vertical(row, 4), {}, 1);
    texts->add(showcaseText(texts, sample.title, textStyle(FontRole::headline, ColorRole::primaryText)));
    texts->add(showcaseText(texts, sample.subtitle, textStyle(FontRole::footnote, ColorRole::tertiaryText)));
    row->add(dashboardFixedColumn(row, 100,
                         makePill(sample.classification, ShowcaseInk::of(ColorRole::brandPrimary), false,
                                  PillStyle::mono, row),
                         Qt::AlignLeft));
    dashboardFixedText(row, sample.docket, monoStyle(FontRole::caption, ColorRole::secondaryText), 130);
    dashboardFixedText(row, sample.updated, monoStyle(FontRole::caption2, ColorRole::tertiaryText), 80, true);
    return row;
}

} // namespace

ShowcaseBox* makeCaseDashboardPattern(QWidget* parent) {
    // Created without a parent because makePatternCard receives it at the end. Top alignment makes
    // the sidebar and the list start level although their heights differ.
    auto* content = ShowcaseBox::horizontal(nullptr, 0, Qt::AlignTop);
    content->setPadding(0, 0, 0, spaceMedium);

    auto* sidebar = content->add(ShowcaseBox::vertical(content, 6));
    sidebar->setObjectName(QStringLiteral("showcase.dashboard.sidebar"));
    sidebar->setPadding(spaceMedium);
    // Only the width is fixed; the empty optional leaves the height to the content.
    sidebar->setFixedLengths(240, std::nullopt);
    sidebar->add(dashboardSectionLabel(QStringLiteral("Cases"), sidebar));
    sidebar->add(dashboardSidebarItem("folder"_symbol, QStringLiteral("Active"), true, sidebar));
    sidebar->add(dashboardSidebarItem("archivebox"_symbol, QStringLiteral("Archived"), false, sidebar));
    sidebar->addGap(spaceMedium);
    sidebar->add(dashboardSectionLabel(QStringLiteral("Library"), sidebar));
    sidebar->add(dashboardSidebarItem("doc.text"_symbol, QStringLiteral("Evidence"), false, sidebar));
    sidebar->add(dashboardSidebarItem("person.crop.square"_symbol, QStringLiteral("Judge profiles"), false, sidebar));
    sidebar->add(dashboardSidebarItem("doc.richtext"_symbol, QStringLiteral("Reports archive"), false, sidebar));

    // The box is empty and has no height of its own, so fillCross is needed to stretch it along
    // the full height of the row in place of the row's top alignment.
    auto* divider = content->add(ShowcaseBox::plain(content), ShowcaseBox::fillCross);
    divider->setObjectName(QStringLiteral("showcase.dashboard.divider"));
    divider->setFixedLengths(1, std::nullopt);
    ShowcaseSurface line;
    line.shape = ShowcaseSurface::Shape::rect;
    line.fill = ShowcaseInk::of(ColorRole::separator, 0.5);
    divider->setSurface(line);

    // The list is the only part of the row with a stretch, so it takes the width left over by the
    // sidebar and divider.
    auto* list = content->add(ShowcaseBox::vertical(content, 0), {}, 1);
    list->setObjectName(QStringLiteral("showcase.dashboard.list"));
    auto* search = list->add(ShowcaseBox::horizontal(list, spaceSmall, Qt::AlignVCenter));
    search->setPadding(spaceMedium);
    search->add(new ShowcaseSymbol(QString::fromLatin1("magnifyingglass"_symbol), 13,
                                   ShowcaseInk::of(ColorRole::tertiaryText), {}, search));
    // This is a plain text in the look of a search prompt, not an input field.
    search->add(showcaseText(search, QObject::tr("Search cases…"), textStyle(FontRole::subheadline, ColorRole::tertiaryText)))
        ->setWrap(ShowcaseText::Wrap::oneLine);
    // The stretch pushes the pill to the far end of the search line.
    search->addStretch();
    // The number is fixed text and is not counted from sampleCases, so adding or removing a case
    // leaves it unchanged.
    search->add(makePill(QStringLiteral("8 active"), ShowcaseInk::of(ColorRole::brandPrimary), false, PillStyle::filled,
                         search));
    list->add(makeStrongHairline(list));
    const QList<SampleCase>& cases = sampleCases();
    for (qsizetype index = 0; index < cases.size(); ++index) {
        list->add(caseRow(cases[index], list));
        // Hairlines go between rows and not after the last: four cases get three. An empty list
        // never enters the loop, so only the line under the search remains.
        if (index + 1 < cases.size()) {
            list->add(makeStrongHairline(list));
        }
    }
    // Entry 0 belongs to this card and entry 1 to the evidence table, so the order of
    // patternCardTexts has to match.
    return makePatternCard(patternCardTexts()[0], content, parent);
}

namespace {

// Gives the four column headings one look and keeps each on a single line. The label is returned
// so that the caller can set its width and alignment.
ShowcaseText* evidenceColumnLabel(const QString& text, QWidget* parent) {
    auto* label = showcaseText(parent, text, monoStyle(FontRole::caption2, ColorRole::tertiaryText, 1.05, true));
    label->setWrap(ShowcaseText::Wrap::oneLine);
    return label;
}

} // namespace

ShowcaseBox* makeEvidenceTablePattern(QWidget* parent) {
    auto* content = ShowcaseBox::vertical(nullptr, 0);
    content->setPadding(0, 0, 0, spaceMedium);
    auto* header = content->add(ShowcaseBox::horizontal(content, spaceMedium, Qt::AlignVCenter));
    header->setObjectName(QStringLiteral("showcase.evidence.header"));
    // The padding and the spacing above must equal those of the rows below, or the headings would
    // shift away from their columns.
    header->setPadding(21, spaceSmall);
    // The first heading stretches as the rows' text block does. The widths after it, 90, 110 and
    // 80, are repeated in each row, so a change to one has to be made in both places.
    header->add(evidenceColumnLabel(QStringLiteral("Document"), header), {}, 1);
    header->add(evidenceColumnLabel(QStringLiteral("Class"), header))->setFixedWidth(90);
    header->add(evidenceColumnLabel(QStringLiteral("Hash"), header))->setFixedWidth(110);
    auto* filed = header->add(evidenceColumnLabel(QStringLiteral("Filed"), header));
    filed->setFixedWidth(80);
    // Matches the right-aligned dates, which are requested through the trailing argument in the
    // rows.
    filed->setTextAlignment(Qt::AlignRight);
    content->add(makeStrongHairline(content));
    // The local copy keeps the records alive for the references taken in the loop.
    const QList<EvidenceRow> rows = evidenceRows();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const EvidenceRow& evidence = rows[index];
        auto* row = content->add(ShowcaseBox::horizontal(content, spaceMedium, Qt::AlignVCenter));
        row->setObjectName(QStringLiteral("showcase.evidence.row"));
        row->setPadding(21, spaceSmall);
        // Title and subtitle share the stretching column, both held to one line so that a long
        // file name does not add height to its row.
        auto* texts = row->add(ShowcaseBox::vertical(row, 2), {}, 1);
        texts->add(showcaseText(texts, evidence.title, textStyle(FontRole::body, ColorRole::primaryText)))
            ->setWrap(ShowcaseText::Wrap::oneLine);
        texts->add(showcaseText(texts, evidence.subtitle, textStyle(FontRole::caption2, ColorRole::tertiaryText)))
            ->setWrap(ShowcaseText::Wrap::oneLine);
        // The pill sits at the left of a column 90 wide, the width of the "Class" heading,
        // whatever the length of its text.
        row->add(dashboardFixedColumn(row, 90,
                             makePill(evidence.classification, ShowcaseInk::of(evidence.color), false, PillStyle::filled,
                                      row),
                             Qt::AlignLeft));
        dashboardFixedText(row, evidence.hash, monoStyle(FontRole::caption, ColorRole::secondaryText), 110);
        dashboardFixedText(row, evidence.filed, monoStyle(FontRole::caption2, ColorRole::secondaryText), 80, true);
        // As in the case list, the last row gets no line: four rows give three, besides the one
        // under the header.
        if (index + 1 < rows.size()) {
            content->add(makeStrongHairline(content));
        }
    }
    return makePatternCard(patternCardTexts()[1], content, parent);
}

} // namespace PeloxComponents::Showcase
