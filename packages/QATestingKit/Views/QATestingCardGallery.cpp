/*
 * Lays out one sample of each testing card, with progress rings and bars, in a two-column grid
 * inside a scroll area. All the work happens in the constructor, which fills the grid by fixed row
 * and column numbers, so moving one card means checking the rows beside it. The figures are
 * literals chosen to bring out different looks, and the callbacks handed to the cards are empty,
 * so clicks change nothing here.
 */
#include "QATestingKit/Views/QATestingCardGallery.h"

#include "QATestingKit/Views/QAProgressViews.h"
#include "QATestingKit/Views/QATestingCards.h"
#include "QATestingKit/Views/QAThemedParts.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace QATestingKit {

using PeloxComponents::ColorRole;

// The outer layout has no margins and holds only the scroll area, while the spacing around the
// cards belongs to the grid inside it. The theme's spacings are read once here, so the gaps keep
// the values they had when the gallery was built.
QATestingCardGallery::QATestingCardGallery(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("qaCardGallery"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int large = int(theme.layout().spacingLarge());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Lets the content widget follow the viewport's width, so the two columns stretch with the
    // window instead of staying at their size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(large, large, large, large);
    grid->setHorizontalSpacing(large);
    grid->setVerticalSpacing(int(theme.layout().spacingMedium()));
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // Captures by reference, which holds because it is called only while this constructor runs.
    const auto heading = [&](const QString& text, int row, int column) {
        grid->addWidget(new QAText(text, FontRole::headline, roleColor(ColorRole::primaryText), content), row, column);
    };
    heading(tr("Plans"), 0, 0);
    // 9 of 15 leaves the plan under way, while 4 of 4 in the next card meets the completion test
    // and brings the seal and the green border.
    grid->addWidget(new QATestPlanCard(QStringLiteral("Research Workstation Walkthrough"), QStringLiteral("0.1.0"),
                                       QStringLiteral("The research sections with a connected account."), 9, 15, content),
                    1, 0);
    grid->addWidget(new QATestPlanCard(QStringLiteral("Settings and Account"), QStringLiteral("0.1.0"),
                                       QStringLiteral("The Settings window's pages."), 4, 4, content),
                    2, 0);
    heading(tr("Sections"), 3, 0);
    // The three counts, 0 of 0, 2 of 4 and 6 of 6, each go through the progress mark, since no
    // icon of the caller's own is passed.
    grid->addWidget(new QATestSectionCard(QStringLiteral("Term Library"), 0, 0, std::nullopt, content), 4, 0);
    grid->addWidget(new QATestSectionCard(QStringLiteral("Live Simulation"), 2, 4, std::nullopt, content), 5, 0);
    grid->addWidget(new QATestSectionCard(QStringLiteral("Options Picker"), 6, 6, std::nullopt, content), 6, 0);

    heading(tr("Items"), 0, 1);
    auto* items = new QWidget(content);
    auto* itemColumn = new QVBoxLayout(items);
    itemColumn->setContentsMargins(0, 0, 0, 0);
    itemColumn->setSpacing(0);
    const struct {
        const char* text;
        QATestStatus status;
        bool notes;
        bool screenshots;
        bool voice;
    } samples[] = {{"The chain loads within a few seconds", QATestStatus::passed, false, false, false},
                   {"Simulated fills appear at the quoted price", QATestStatus::failed, true, true, false},
                   {"Past earnings moves list with their dates", QATestStatus::skipped, false, false, true},
                   {"Signing out returns to the sign-in screen", QATestStatus::blocked, true, false, false},
                   {"Rate how clear the session summary is", QATestStatus::pending, false, false, false}};
    for (const auto& sample : samples) {
        // The two empty callbacks are allowed because the item card tests each one before calling
        // it.
        itemColumn->addWidget(new QATestItemCard(QString::fromLatin1(sample.text), sample.status, sample.notes,
                                                 sample.screenshots, sample.voice, {}, {}, items));
    }
    // Spans rows 1 and 2, beside both plan cards, so that the next heading lands on row 3 level
    // with the Sections heading.
    grid->addWidget(items, 1, 1, 2, 1);
    heading(tr("Quick tests and banners"), 3, 1);
    grid->addWidget(new QAQuickTestCard(QStringLiteral("Five-Minute Smoke Test"),
                                        QStringLiteral("A quick pass over the sections every release must keep working"), 4, 1,
                                        content),
                    4, 1);
    // An empty lambda still makes a non-empty std::function, so the banner builds its button.
    // Passing a null function instead would leave the button out.
    grid->addWidget(new QAHowToAccessBanner(QStringLiteral("Choose Term Library in the sidebar's Reference group."),
                                            QStringLiteral("termLibrary"), [] {}, content),
                    5, 1, 2, 1);

    heading(tr("Progress"), 7, 0);
    auto* rings = new QHBoxLayout;
    rings->addWidget(new QAProgressRing(1, 5, 64, 6, true, content));
    rings->addWidget(new QAProgressRing(2, 5, 64, 6, true, content));
    rings->addWidget(new QAProgressRing(4, 5, 64, 6, true, content));
    rings->addWidget(new QAProgressRing(5, 5, 64, 6, true, content));
    rings->addStretch(1);
    grid->addLayout(rings, 8, 0);
    auto* bars = new QVBoxLayout;
    bars->addWidget(new QAAnimatedProgressBar(3, 8, 12, true, content));
    bars->addWidget(new QAAnimatedProgressBar(8, 8, 12, true, content));
    grid->addLayout(bars, 8, 1);
    // Row 9 holds nothing and takes the spare height, which keeps the cards together at the top
    // when the window is taller than they are.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

} // namespace QATestingKit

#include "moc_QATestingCardGallery.cpp"
