// docs/Backend.md shows the back end's SQL as quotes of the files the policy
// test runs: a "<!-- FILE -->" or "<!-- FILE: SECTION -->" line before a sql
// block names what it quotes. Every sql block on the page is such a quote and
// equals its file or section, and every section of docs/backend/schema.sql is
// quoted, so the page says exactly what is checked.
#include "SourceFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace BackendPolicies {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        out.push_back(line);
    }
    return out;
}

// The lines joined, without the blank lines at either end.
std::string trimmed(std::vector<std::string> part) {
    while (!part.empty() && part.back().find_first_not_of(" \t") == std::string::npos) {
        part.pop_back();
    }
    std::size_t start = 0;
    while (start < part.size() && part[start].find_first_not_of(" \t") == std::string::npos) {
        ++start;
    }
    std::string text;
    for (std::size_t i = start; i < part.size(); ++i) {
        text += part[i] + "\n";
    }
    return text;
}

// A file's sections by name ("-- section: NAME" starts one); the text before
// the first is the file's heading and not a section.
std::map<std::string, std::string> sections(const std::string& text) {
    std::map<std::string, std::string> out;
    std::string name;
    std::vector<std::string> part;
    const std::string marker = "-- section: ";
    const auto flush = [&] {
        if (!name.empty()) {
            out[name] = trimmed(part);
        }
        part.clear();
    };
    for (const auto& line : lines(text)) {
        if (line.rfind(marker, 0) == 0) {
            flush();
            name = line.substr(marker.size());
        } else {
            part.push_back(line);
        }
    }
    flush();
    return out;
}

struct Quote {
    std::string source; // "FILE" or "FILE: SECTION"; empty when the block names none
    std::string text;
    int line = 0;
};

std::vector<Quote> sqlBlocks(const std::string& page) {
    std::vector<Quote> out;
    const auto all = lines(page);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != "```sql") {
            continue;
        }
        Quote quote;
        quote.line = static_cast<int>(i) + 1;
        if (i > 0 && all[i - 1].rfind("<!-- ", 0) == 0 && all[i - 1].size() > 9 &&
            all[i - 1].compare(all[i - 1].size() - 4, 4, " -->") == 0) {
            quote.source = all[i - 1].substr(5, all[i - 1].size() - 9);
        }
        std::vector<std::string> body;
        for (++i; i < all.size() && all[i] != "```"; ++i) {
            body.push_back(all[i]);
        }
        quote.text = trimmed(body);
        out.push_back(std::move(quote));
    }
    return out;
}

TEST(BackendDocument, ShowsTheCheckedSqlAndNoOther) {
    const auto page = readSourceFile("docs/Backend.md");
    const auto schema = sections(readSourceFile("docs/backend/schema.sql"));
    ASSERT_FALSE(schema.empty()) << "docs/backend/schema.sql has no sections";
    std::set<std::string> quoted;
    for (const auto& quote : sqlBlocks(page)) {
        SCOPED_TRACE("docs/Backend.md:" + std::to_string(quote.line));
        ASSERT_FALSE(quote.source.empty()) << "a sql block that quotes no checked file";
        const auto colon = quote.source.find(": ");
        const auto file = quote.source.substr(0, colon);
        if (colon == std::string::npos) {
            EXPECT_EQ(quote.text, trimmed(lines(readSourceFile(file)))) << "differs from " << file;
            continue;
        }
        ASSERT_EQ(file, "docs/backend/schema.sql");
        const auto name = quote.source.substr(colon + 2);
        const auto section = schema.find(name);
        ASSERT_NE(section, schema.end()) << "no section " << name;
        EXPECT_TRUE(quoted.insert(name).second) << "section " << name << " is quoted twice";
        EXPECT_EQ(quote.text, section->second) << "differs from section " << name;
    }
    for (const auto& [name, text] : schema) {
        EXPECT_TRUE(quoted.count(name)) << "section " << name << " of docs/backend/schema.sql is not on the page";
    }
}

} // namespace
} // namespace BackendPolicies
