#pragma once

// The overview cards built here, handed to the card catalogue as its sample
// views, and a page that shows each at every size it allows (the developer
// page's overview card gallery).

#include <QScrollArea>
#include <QStringList>

namespace CardGridOverview {

// Registers the sample view of every overview card this library draws.
void registerOverviewCards();
// The catalogue ids whose cards this library draws.
QStringList overviewCardIds();

class OverviewCardGallery : public QScrollArea {
    Q_OBJECT

public:
    // The cards of `ids` (all of them by default); the sky sampler only with all.
    explicit OverviewCardGallery(QWidget* parent = nullptr, QStringList ids = overviewCardIds());
};

// The sky at a few hours and conditions, for the gallery and the screens.
QWidget* makeSkySampler(QWidget* parent);

} // namespace CardGridOverview
