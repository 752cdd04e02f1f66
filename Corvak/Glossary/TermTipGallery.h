// A preview of the glossary's term tips, as a tip presenter shows them: for
// each tip of the catalogue (GlossaryKit::TermTips::all()) a card with the
// term category's symbol, the tip's title and message, and one button per
// action. "Learn More" opens the term's page on the navigation stack that
// holds the preview, so the user can read the whole entry and come back.
#pragma once

#include "GlossaryKit/TermTip.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace Corvak {

class TermNavigationStack;

// What a tip's card shows: the tip as the glossary answers for it now.
struct TermTipPreview {
    struct Action {
        QString id;
        QString title;
        friend bool operator==(const Action&, const Action&) = default;
    };

    QString termKey;
    QString title;
    std::optional<QString> message;
    std::optional<QString> image;
    QList<Action> actions;
    // The term page "Learn More" opens; none for a key the glossary lacks.
    std::optional<QString> termID;

    friend bool operator==(const TermTipPreview&, const TermTipPreview&) = default;
};

std::vector<TermTipPreview> termTipPreviews(const std::vector<GlossaryKit::TermTip>& tips);

class TermTipGallery : public QWidget {
    Q_OBJECT
public:
    explicit TermTipGallery(QWidget* parent = nullptr);

    // The developer page: a navigation stack rooted at a new gallery.
    static TermNavigationStack* section(QWidget* parent = nullptr);
};

} // namespace Corvak
