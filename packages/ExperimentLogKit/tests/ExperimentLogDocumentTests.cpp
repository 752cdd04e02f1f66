/*
 * Checks how log entries are written into and read back from the data block of an HTML page. The
 * golden tests build a page from emptyTemplate, run it through Document::appending and compare the
 * result with text assembled from encodeEntryLine, so a change to any byte outside the touched
 * lines shows up. The error tests feed broken pages or entries and compare the exact description,
 * line number included. appending yields a result that holds an optional page: a failed result is
 * an error, an empty optional means nothing had to change.
 */
#include "ExperimentLogKit/ExperimentLogDocument.h"

#include <gtest/gtest.h>

namespace ExperimentLogKit {
namespace {

namespace Document = ExperimentLogDocument;
using Entry = ExperimentLogEntry;

// A template as the checkout ships it: a bootstrap script that renders the
// block, text around the marker and after the end tag, no final line feed.
const std::string emptyTemplate =
    "<!doctype html>\n"
    "<html><head><title>Experiment log</title></head>\n"
    "<body><main id=\"log\"></main>\n"
    "  <!-- data --><script type=\"application/json\" id=\"corvak-experiment-log-data\">\n"
    "{\"schemaVersion\":1,\"entries\":[\n"
    "]}\n"
    "\t</script>  <!-- end of data -->\n"
    "<script>const log = JSON.parse(document.getElementById('corvak-experiment-log-data').textContent);\n"
    "document.getElementById('log').textContent = log.entries.length + ' entries';</script>\n"
    "</body></html>";

// Fills in the required fields with values that pass validation, given a valid id and title. The
// time is fixed, so two calls with the same arguments make equal entries and equal lines.
Entry idea(std::string id, std::string title) {
    Entry entry;
    entry.id = std::move(id);
    entry.title = std::move(title);
    entry.recordedAt = "2025-03-14T18:05:09Z";
    entry.source = Entry::Source::notebook;
    entry.kind = Entry::Kind::paperTest;
    entry.hypothesis = "Opening gaps fill by 10:30.";
    entry.verdict = Entry::Verdict::idea;
    return entry;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. If `from` is missing, find returns npos and replace
    // throws std::out_of_range, so a mistyped pattern fails the test instead of leaving the text
    // unchanged.
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(ExperimentLogDocumentGolden, EncodesAnEntryLineByteForByte) {
    auto entry = idea("idea-20250314-fade-the-open", "Fade </script> & <b>gaps</b>");
    entry.tags = std::vector<std::string>{"gaps", "open"};
    entry.data = Entry::DataScope{.symbol = "SPY/QQQ", .train = 250};
    // The map orders its keys by byte value, so they are written as "B", "a", "z" whatever order
    // they are given in here. The three values also cover a fraction, an integer and a boolean.
    entry.parameters = std::map<std::string, ParameterValue>{
        {"z", ParameterValue::number(0.25)}, {"a", ParameterValue::integer(3)}, {"B", ParameterValue::boolean(true)}};
    entry.change = "line one\nline two";
    const auto line = Document::encodeEntryLine(entry);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line,
              R"({"change":"line one\nline two","data":{"symbol":"SPY/QQQ","train":250},"hypothesis":"Opening gaps )"
              R"(fill by 10:30.","id":"idea-20250314-fade-the-open","kind":"paperTest","parameters":{"B":true,"a":3,)"
              R"("z":0.25},"recordedAt":"2025-03-14T18:05:09Z","source":"notebook","tags":["gaps","open"],"title":)"
              R"("Fade \u003c/script\u003e \u0026 \u003cb\u003egaps\u003c/b\u003e","verdict":"idea"})");
    // A raw line feed would split the entry over two lines of the page; the one in `change` has to
    // appear as backslash and n.
    EXPECT_EQ(line->find('\n'), std::string::npos);

    // The escapes are JSON escapes, so the line reads back to the same entry.
    const auto page = replaced(emptyTemplate, "\n]}", "\n" + *line + "\n]}");
    const auto read = Document::entries(page);
    ASSERT_TRUE(read) << read.error().description();
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front(), entry);
}

TEST(ExperimentLogDocumentGolden, AppendsToAnEmptyBlockThenOpensLaterLinesWithAComma) {
    const auto first = Document::appending({idea("idea-a-one", "One")}, emptyTemplate);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->has_value());
    const std::string firstLine = *Document::encodeEntryLine(idea("idea-a-one", "One"));
    // Comparing whole pages also proves that the indentation, the comments around the tags and the
    // missing final line feed survive.
    EXPECT_EQ(**first, replaced(emptyTemplate, "[\n]}", "[\n" + firstLine + "\n]}"));

    // The second call starts from the page the first one made, so this covers appending after an
    // existing line. The comma opens the new line rather than ending the old one, which leaves the
    // line already there untouched.
    const auto second = Document::appending({idea("idea-b-two", "Two"), idea("idea-c-three", "Three")}, **first);
    ASSERT_TRUE(second && second->has_value());
    const std::string expected = replaced(emptyTemplate, "[\n]}",
                                          "[\n" + firstLine + "\n," + *Document::encodeEntryLine(idea("idea-b-two", "Two")) +
                                              "\n," + *Document::encodeEntryLine(idea("idea-c-three", "Three")) + "\n]}");
    EXPECT_EQ(**second, expected);
}

TEST(ExperimentLogDocumentGolden, ThreeEntriesIntoAnEmptyBlock) {
    const auto merged = Document::appending(
        {idea("idea-a-one", "One"), idea("idea-b-two", "Two"), idea("idea-c-three", "Three")}, emptyTemplate);
    ASSERT_TRUE(merged && merged->has_value());
    const auto lines = Document::splitLines(**merged);
    EXPECT_EQ(lines[5].substr(0, 1), "{");
    EXPECT_EQ(lines[6].substr(0, 2), ",{");
    EXPECT_EQ(lines[7].substr(0, 2), ",{");
    EXPECT_EQ(lines[8], "]}");
}

TEST(ExperimentLogDocumentGolden, ReplacesAChangedEntryInPlaceAndKeepsEveryOtherByte) {
    // Lines written by another program, with its own spacing and a CRLF line
    // outside the block, must survive byte for byte.
    const std::string page = "<p>before</p>\r\n"
                             "<script type=\"application/json\" id=\"corvak-experiment-log-data\">\n"
                             "{\"schemaVersion\":1,\"entries\":[\n"
                             "{\"id\": \"idea-a-one\", \"title\": \"One\", \"recordedAt\": \"2025-03-14T18:05:09Z\", "
                             "\"source\": \"script\", \"kind\": \"paperTest\", \"hypothesis\": \"h\", \"verdict\": \"idea\"}\n"
                             ",{\"id\":\"idea-b-two\",\"title\":\"Two\",\"recordedAt\":\"2025-03-14T18:05:09Z\","
                             "\"source\":\"script\",\"kind\":\"paperTest\",\"hypothesis\":\"h\",\"verdict\":\"idea\"}\n"
                             "]}\n"
                             "</script>\n";
    auto changedFirst = idea("idea-a-one", "One, retitled");
    auto changedSecond = idea("idea-b-two", "Two, retitled");
    const auto merged = Document::appending({changedFirst, changedSecond}, page);
    ASSERT_TRUE(merged && merged->has_value());
    const auto lines = Document::splitLines(page);
    const auto result = Document::splitLines(**merged);
    ASSERT_EQ(result.size(), lines.size());
    EXPECT_EQ(result[3], *Document::encodeEntryLine(changedFirst)) << "the first line keeps having no comma";
    EXPECT_EQ(result[4], "," + *Document::encodeEntryLine(changedSecond));
    // These are the lines outside the two entries. Index 0 still carries its carriage return, and
    // index 7 is the empty piece after the final line feed.
    for (const auto index : {0, 1, 2, 5, 6, 7}) {
        EXPECT_EQ(result[index], lines[index]) << index;
    }

    // An entry equal to the stored one changes nothing, however its line is spaced.
    auto same = idea("idea-a-one", "One");
    // The stored line says "script" and "h" where idea() says otherwise. With both set, the entry
    // equals what the line decodes to, although encoding it would give different spacing and key
    // order.
    same.source = Entry::Source::script;
    same.hypothesis = "h";
    const auto unchanged = Document::appending({same}, page);
    ASSERT_TRUE(unchanged);
    EXPECT_FALSE(unchanged->has_value());
}

// Ids are matched against entries added earlier in the same call too, so a repeated id in the list
// ends as one line holding the last version. A page that already contains a repeated id is an
// error instead, as the EntryLines test shows.
TEST(ExperimentLogDocumentGolden, LaterEntryWithTheSameIdReplacesTheLineJustWritten) {
    const auto merged =
        Document::appending({idea("idea-a-one", "First"), idea("idea-a-one", "Second")}, emptyTemplate);
    ASSERT_TRUE(merged && merged->has_value());
    const auto entries = Document::entries(**merged);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->front().title, "Second");
}

TEST(ExperimentLogDocumentErrors, BlockShapes) {
    struct Case {
        std::string name;
        std::string page;
        std::string description;
    };
    const std::string marker = std::string(Document::markerText);
    const std::string header = std::string(Document::headerText);
    std::string tenLines;
    for (int i = 0; i < 9; ++i) {
        tenLines += "<p>" + std::to_string(i) + "</p>\n";
    }
    const std::vector<Case> cases{
        {"no marker", "<html></html>", "The log has no corvak-experiment-log-data block."},
        {"schema 2 on line 11", tenLines + marker + "\n{\"schemaVersion\":2,\"entries\":[\n]}\n</script>",
         "Line 11: expected {\"schemaVersion\":1,\"entries\":["},
        {"marker on the last line", "<p></p>\n" + marker, "Line 3: expected {\"schemaVersion\":1,\"entries\":["},
        {"CRLF page", marker + "\r\n" + header + "\r\n]}\r\n</script>\r\n",
         "Line 2: expected {\"schemaVersion\":1,\"entries\":["},
        {"no closing line", marker + "\n" + header + "\n</script>", "The data block is not closed by ]} and </script>."},
        {"closing line last", marker + "\n" + header + "\n]}", "The data block is not closed by ]} and </script>."},
        {"indented closing line", marker + "\n" + header + "\n ]}\n</script>",
         "The data block is not closed by ]} and </script>."},
        {"no end tag after closing", marker + "\n" + header + "\n]}\n<p></p>",
         "The data block is not closed by ]} and </script>."},
        {"blank line between entries",
         marker + "\n" + header + "\n" + *Document::encodeEntryLine(idea("idea-a-one", "One")) + "\n\n,{}\n]}\n</script>",
         "Line 4: must start with ,{"},
        {"first entry with a comma", marker + "\n" + header + "\n,{}\n]}\n</script>", "Line 3: must start with {"},
    };
    for (const auto& [name, page, description] : cases) {
        const auto result = Document::entries(page);
        ASSERT_FALSE(result) << name;
        EXPECT_EQ(result.error().description(), description) << name;
    }

    // Two spaces before the end tag and a comment after it are accepted.
    EXPECT_TRUE(Document::entries(marker + "\n" + header + "\n]}\n  </script><!-- c -->"));
    // Only the first marker line counts, and text before it on that line is allowed.
    EXPECT_TRUE(Document::entries("<body>" + marker + "\n" + header + "\n]}\n</script>"));
}

TEST(ExperimentLogDocumentErrors, EntryLines) {
    const std::string start = std::string(Document::markerText) + "\n" + std::string(Document::headerText) + "\n";
    const auto line = *Document::encodeEntryLine(idea("idea-a-one", "One"));

    const auto missingKey = Document::entries(start + R"({"id":"idea-a-one","title":"x"})" + "\n]}\n</script>");
    ASSERT_FALSE(missingKey);
    const auto text = missingKey.error().description();
    // Only the frame of the message is compared; the part in brackets describes the decoding
    // failure and may be worded differently.
    EXPECT_TRUE(text.starts_with("Line 3: not a valid entry (")) << text;
    EXPECT_TRUE(text.ends_with(")")) << text;

    const auto duplicate = Document::entries(start + line + "\n," + line + "\n]}\n</script>");
    ASSERT_FALSE(duplicate);
    EXPECT_EQ(duplicate.error().description(), "The log contains the id idea-a-one more than once.");
}

TEST(ExperimentLogDocumentErrors, AppendingChecksTheEntryFirstThenThePage) {
    auto invalid = idea("Bad", "");
    // Both the entry and the page are bad here. Getting the entry's message shows that entries are
    // checked before the page, and that all their messages are joined with "; ".
    const auto rejected = Document::appending({invalid}, "no block at all");
    ASSERT_FALSE(rejected);
    EXPECT_EQ(rejected.error().description(),
              "Entry rejected: Bad: id: must match ^[a-z0-9][a-z0-9._-]{2,119}$; Bad: title: must not be empty");

    const std::string broken = replaced(emptyTemplate, "[\n]}", "[\n,{}\n]}");
    const auto fromPage = Document::appending({idea("idea-a-one", "One")}, broken);
    ASSERT_FALSE(fromPage);
    EXPECT_EQ(fromPage.error().description(), "Line 6: must start with {");
    // The page is read even when there is nothing to add.
    EXPECT_FALSE(Document::appending({}, broken));
    // With a sound page and no entries the call succeeds but returns no page, so a caller has
    // nothing to write.
    const auto nothing = Document::appending({}, emptyTemplate);
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(nothing->has_value());
}

TEST(ExperimentLogDocument, EscapeForScriptUsesFourLowercaseHexDigits) {
    // The digits are the character's code padded with zeros to four places: "<" is hex 3c, so it
    // becomes 003c.
    EXPECT_EQ(Document::escapeForScript('<'), "\\u003c");
    EXPECT_EQ(Document::escapeForScript('>'), "\\u003e");
    EXPECT_EQ(Document::escapeForScript('&'), "\\u0026");
}

TEST(ExperimentLogDocument, SplittingAndJoiningLoseNothing) {
    // The cases are chosen for the edges: an empty page, a lone line feed that must split into two
    // empty lines, a carriage return that must stay with its line, and "a\n\nb\n", which needs
    // four pieces because the blank line and the empty end both count.
    for (const std::string page : {"", "\n", "a\r\nb", "a\n\nb\n"}) {
        const auto lines = Document::splitLines(page);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                joined += '\n';
            }
            joined += lines[i];
        }
        EXPECT_EQ(joined, page);
    }
}

} // namespace
} // namespace ExperimentLogKit
