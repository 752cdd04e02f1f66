#pragma once

// A horizontal milestone line drawn as vectors: each event a node coloured by
// its status on a grey connector, its date above and its title and subtitle
// below. Never split.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct TimelineEvent {
    enum class EventStatus { completed, current, upcoming, overdue };

    QString date;
    QString title;
    std::optional<QString> subtitle;
    EventStatus status = EventStatus::upcoming;
    std::optional<QString> icon;  // carried along; the timeline does not draw it

    static QColor color(EventStatus status);
};

class VectorTimeline : public PDFSection {
public:
    VectorTimeline(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                   std::vector<TimelineEvent> events, double nodeSize = 16)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), false, 100),
          title_(std::move(title)), events_(std::move(events)), nodeSize_(nodeSize) {}

    double measureHeight(const HybridPDFRenderer&, double) const override { return title_ ? 120 : 90; }
    double render(HybridPDFRenderer& renderer, double width) const override;

    // The x of each node: spread from left + 20 to left + width − 20; a lone
    // node sits in the middle.
    static std::vector<double> nodePositions(int count, double left, double width);

private:
    std::optional<QString> title_;
    std::vector<TimelineEvent> events_;
    double nodeSize_;
};

} // namespace PDFLayoutEngine
