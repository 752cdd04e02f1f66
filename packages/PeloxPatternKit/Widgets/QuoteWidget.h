// The quote widget: one quotation with its source and an optional button that
// asks for another. The quotation takes the largest font role (of those its
// length allows) at which all of it fits the card's free height; at the last
// role it is cut after 4 lines (6 on a full row) once it has shrunk to three
// quarters. Medium and full-row cards set the button beside the quotation's
// foot; narrower ones put source and button on the bottom line. Without a
// quotation the card says "No quote yet.".
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <optional>

namespace PeloxPatternKit {

class QuoteWidget : public WidgetFrame {
    Q_OBJECT

public:
    QuoteWidget(std::optional<QString> text, std::optional<QString> source = std::nullopt,
                WidgetBrick brick = WidgetBrick::regular, std::function<void()> onNext = nullptr,
                QWidget* parent = nullptr);

    // The font role the quotation is drawn in now (none without a quotation).
    std::optional<PeloxDesignSystem::DesignTypographyRole> quoteRole() const;

private:
    class QuoteText;
    QuoteText* m_quote = nullptr;
};

} // namespace PeloxPatternKit
