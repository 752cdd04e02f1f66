// How a card shows one number: as a currency amount, a plain number, a
// percentage (the value is already in percent: 12.3 shows as "12%"), a compact
// figure ("1.2K", "-2.5M", "3.0B") or a number with a unit label ("12 kg").
// Every text follows the locale it is given; format() never fails.
#pragma once

#include "CardGridKit/NumberLocale.h"

#include <string>

namespace CardGridKit {

class CardValueFormat {
public:
    enum class Kind { currency, number, percent, compact, unit };

    static CardValueFormat currency(std::string code) { return {Kind::currency, std::move(code)}; }
    static CardValueFormat number() { return {Kind::number, {}}; }
    static CardValueFormat percent() { return {Kind::percent, {}}; }
    static CardValueFormat compact() { return {Kind::compact, {}}; }
    static CardValueFormat unit(std::string name) { return {Kind::unit, std::move(name)}; }
    // currency("USD").
    static CardValueFormat usd() { return currency("USD"); }

    Kind kind() const { return m_kind; }
    // The currency code or the unit label; empty for the other kinds.
    const std::string& text() const { return m_text; }

    std::string format(double value, const NumberLocale& locale) const;

    bool operator==(const CardValueFormat&) const = default;

private:
    CardValueFormat(Kind kind, std::string text) : m_kind(kind), m_text(std::move(text)) {}

    Kind m_kind;
    std::string m_text;
};

} // namespace CardGridKit
