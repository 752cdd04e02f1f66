// Makes the dashboard cards of this library the catalog's sample views: each
// card with its built-in sample data, fixed arguments and no actions. Call it
// once before showing the catalog (the application's developer pages, the
// screens program, tests); calling it again changes nothing.
#pragma once

#include <string>
#include <vector>

namespace CardGridCards {

void installCardSamples();
// The catalog ids whose samples this library draws.
std::vector<std::string> sampleCardIds();

} // namespace CardGridCards
