// The wisdom card's state: whether the card has been revealed. It starts
// hidden (laid out, drawn transparent) and is revealed once, 0.3 s after it
// first shows; nothing hides it again.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"

#include <QString>

#include <optional>

namespace PeloxComponents::Kit {

struct WisdomCardModel {
    QString quote;
    std::optional<QString> author;
    std::optional<QString> icon;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const WisdomCardModel&) const = default;
};

inline constexpr int wisdomRevealDelayMilliseconds = 300;

class WisdomCardViewModel final : public KitViewModel {
public:
    explicit WisdomCardViewModel(WisdomCardModel model, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}

    const WisdomCardModel& model() const { return m_model; }
    bool isVisible() const { return m_isVisible; }
    void setVisible(bool value) { assign(m_isVisible, value); }
    void show() { setVisible(true); }

private:
    WisdomCardModel m_model;
    bool m_isVisible = false;
};

// "— Author" (translated); none without an author.
std::optional<QString> wisdomAuthorLine(const WisdomCardModel& model);
// The symbol shown: the model's own, else "quote.opening".
QString wisdomSymbol(const WisdomCardModel& model);
// The symbol's opacity: 0.6 for the default symbol, 1 for the model's own.
double wisdomSymbolOpacity(const WisdomCardModel& model);

} // namespace PeloxComponents::Kit
