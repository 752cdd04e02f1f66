// What a research night ran: the PARAMS of its best attempt as a two-column
// table and its strategy source as a block of code that scrolls both ways
// (lines never wrap). Where something is absent it shows the loading, failure
// or "missing" sentence it was given; it loads nothing itself.
//
// AutoResearchProse beside it draws research text written by the outside loop
// (a verdict reason): paragraphs and pipe tables, with only http(s) links live.
#pragma once

#include "AutoResearchKit/AutoResearchJSON.h"

#include <QWidget>

#include <map>
#include <optional>
#include <string>

namespace Corvak {

class AutoResearchStrategyView : public QWidget {
    Q_OBJECT
public:
    using Params = std::map<std::string, AutoResearchKit::AutoResearchJSON::Value>;

    AutoResearchStrategyView(const std::optional<Params>& params, const std::optional<std::string>& source, bool isLoading,
                             bool failed, const QString& missing, QWidget* parent = nullptr);
};

class AutoResearchProse : public QWidget {
    Q_OBJECT
public:
    explicit AutoResearchProse(const QString& text, QWidget* parent = nullptr);
};

} // namespace Corvak
