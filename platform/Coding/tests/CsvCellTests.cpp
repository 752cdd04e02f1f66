// The CSV cells every export writes: quoting by RFC 4180, and text cells that
// a spreadsheet would run as formulas written as text.
#include "platform/Coding/CsvCell.h"

#include <gtest/gtest.h>

namespace {

// The apostrophe goes in before the CSV quoting. The HYPERLINK text first becomes
// '=HYPERLINK(...), and then, because it holds quotes and a comma, it is wrapped in quotes with
// the inner ones doubled.
TEST(CsvCellTests, TextCellsThatStartLikeAFormulaAreWrittenAsText) {
    // Only the first character counts, so "a=b" and " =spaced" stay as they are. A leading tab or
    // carriage return is guarded too, but only the carriage return also forces quotes.
    const struct {
        std::string_view text;
        std::string_view formulaSafe;
        std::string_view textCell;
    } cases[] = {
        {"=HYPERLINK(\"http://evil.example\",\"open\")", "'=HYPERLINK(\"http://evil.example\",\"open\")",
         "\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"open\"\")\""},
        {"=1+1", "'=1+1", "'=1+1"},
        {"+41 22 000", "'+41 22 000", "'+41 22 000"},
        {"-2+3", "'-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=cmd", "'\t=cmd", "'\t=cmd"},
        {"\r=cmd", "'\r=cmd", "\"'\r=cmd\""},
        {"ada@example.com", "ada@example.com", "ada@example.com"},
        {"a=b", "a=b", "a=b"},
        {" =spaced", " =spaced", " =spaced"},
        {"'=already", "'=already", "'=already"},
        {"SPY", "SPY", "SPY"},
        {"plain, text", "plain, text", "\"plain, text\""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // The expected flag is derived: a text counts as a formula exactly when its safe form
        // differs from it.
        EXPECT_EQ(Coding::startsLikeFormula(c.text), c.formulaSafe != c.text);
        EXPECT_EQ(Coding::formulaSafeText(c.text), c.formulaSafe);
        EXPECT_EQ(Coding::csvTextCell(c.text), c.textCell);
    }
}

// csvCell quotes but adds no apostrophe, so numbers such as -1.5 and +3 keep their value. Text
// that may start like a formula has to go through csvTextCell instead.
TEST(CsvCellTests, CellsAreQuotedOnlyWhenTheyMustBeAndNeverGuarded) {
    const struct {
        std::string_view cell;
        std::string_view written;
    } cases[] = {
        {"SPY", "SPY"},
        {"A,B", "\"A,B\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"-1.5", "-1.5"},
        {"+3", "+3"},
        {"=1", "=1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell));
        EXPECT_EQ(Coding::csvCell(c.cell), c.written);
    }
}

} // namespace
