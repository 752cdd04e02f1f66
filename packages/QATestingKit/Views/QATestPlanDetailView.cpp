/*
 * Lays out one plan as a scrolling page, with a header card, a card for the quick test if there is
 * one, and a card per section, and keeps its figures current. The widgets are made once in the
 * constructor; refresh then changes only the complete mark, the progress bar and each section's
 * count and symbol. It pairs m_rows with m_plan.sections by index, so the two must keep the same
 * length and order. Cards only emit signals, which leaves opening the next screen to the listener.
 */
#include "QATestingKit/Views/QATestPlanDetailView.h"

#include "QATestingKit/Views/QAClickableCard.h"
#include "QATestingKit/Views/QAProgressViews.h"
#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "QATestingKit/services/QATestingViewModel.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

// The environment's view model may be null. The page then shows the plan's texts and cards without
// the progress bar, the counts or the section marks.
QATestPlanDetailView::QATestPlanDetailView(QATestingEnvironment environment, QATestPlan plan, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)), m_plan(std::move(plan)) {
    setObjectName(QStringLiteral("qaPlanDetail"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int large = int(theme.layout().spacingLarge());
    const int medium = int(theme.layout().spacingMedium());
    const int small = int(theme.layout().spacingSmall());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Makes the content follow the width of the viewport, so that long texts wrap. This matters
    // because the horizontal scroll bar is turned off and wider content could not be reached with
    // it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(large, medium, large, large);
    column->setSpacing(large);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // The header card.
    auto* header = new QASurface(roleColor(ColorRole::secondaryBackground), QACorner::medium, content);
    header->setObjectName(QStringLiteral("qaPlanHeader"));
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(medium, medium, medium, medium);
    headerColumn->setSpacing(medium);
    auto* top = new QHBoxLayout;
    auto* badge = new QASurface(roleColor(ColorRole::brandPrimary, 0.15), QACorner::small, header);
    badge->setCapsule(true);
    auto* badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(small, int(theme.layout().spacingXS()), small, int(theme.layout().spacingXS()));
    auto* version = new QAText(tr("v%1").arg(QString::fromStdString(m_plan.version)), FontRole::caption,
                               roleColor(ColorRole::brandPrimary), badge);
    version->setWeight(QFont::Medium);
    version->setWordWrap(false);
    badgeLayout->addWidget(version);
    top->addWidget(badge);
    top->addStretch(1);
    // Holds the symbol and the word so that both are shown or hidden together. It is created even
    // without a view model, because refresh and showsCompleteMark use it without a null check.
    m_complete = new QWidget(header);
    m_complete->setObjectName(QStringLiteral("qaPlanComplete"));
    auto* completeRow = new QHBoxLayout(m_complete);
    completeRow->setContentsMargins(0, 0, 0, 0);
    completeRow->setSpacing(4);
    completeRow->addWidget(new QASymbol("checkmark.circle.fill"_symbol, 12, roleColor(ColorRole::success), m_complete));
    auto* completeText = new QAText(tr("Complete"), FontRole::caption, roleColor(ColorRole::success), m_complete);
    completeText->setWordWrap(false);
    completeRow->addWidget(completeText);
    top->addWidget(m_complete);
    headerColumn->addLayout(top);
    headerColumn->addWidget(new QAText(QString::fromStdString(m_plan.description), FontRole::body,
                                       roleColor(ColorRole::secondaryText), header));
    if (m_environment.viewModel) {
        // Starts at 0 of the plan's total; the refresh at the end of the constructor puts in the
        // real count. Without a view model the pointer stays null, and refresh returns before
        // reaching it.
        m_progress = new QADetailedProgressBar(0, m_plan.totalItemCount(), 8, 4, header);
        m_progress->setObjectName(QStringLiteral("qaPlanProgress"));
        headerColumn->addWidget(m_progress);
    }
    column->addWidget(header);

    // The quick test's entry.
    if (m_plan.quickTest) {
        auto* entry = new QAClickableCard(roleColor(ColorRole::warning, 0.1), QACorner::medium, content);
        entry->setObjectName(QStringLiteral("qaQuickTestEntry"));
        entry->setAccessibleName(QString::fromStdString(m_plan.quickTest->title));
        auto* row = new QHBoxLayout(entry);
        row->setContentsMargins(medium, medium, medium, medium);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        texts->addWidget(new QAText(QString::fromStdString(m_plan.quickTest->title), FontRole::headline,
                                    roleColor(ColorRole::primaryText), entry));
        texts->addWidget(new QAText(QString::fromStdString(m_plan.quickTest->description), FontRole::caption,
                                    roleColor(ColorRole::secondaryText), entry));
        row->addLayout(texts, 1);
        row->addWidget(new QASymbol("bolt.fill"_symbol, 22, roleColor(ColorRole::warning), entry));
        // The lambda reads the quick test from m_plan when the card is pressed, not from a copy
        // made here. It relies on the plan still having one, as it did when the card was built.
        connect(entry, &QAClickableCard::activated, this, [this] { emit quickTestOpened(*m_plan.quickTest); });
        column->addWidget(entry);
    }

    // The sections.
    auto* sections = new QVBoxLayout;
    sections->setSpacing(medium);
    sections->addWidget(new QAText(tr("Test Sections"), FontRole::headline, roleColor(ColorRole::primaryText), content));
    for (const auto& section : m_plan.sections) {
        auto* card = new QAClickableCard(roleColor(ColorRole::secondaryBackground), QACorner::small, content);
        card->setObjectName(QStringLiteral("qaSectionRow:") + QString::fromStdString(section.id));
        card->setAccessibleName(QString::fromStdString(section.title));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(medium, medium, medium, medium);
        row->setSpacing(small);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto* title = new QAText(QString::fromStdString(section.title), FontRole::body, roleColor(ColorRole::primaryText), card);
        title->setWeight(QFont::Medium);
        title->setMaximumLines(2);
        texts->addWidget(title);
        // Collects the two widgets of this card that change later. They are created only when
        // there is a view model to supply figures for them.
        SectionRow parts;
        if (m_environment.viewModel) {
            parts.count = new QAText(QString(), FontRole::caption, roleColor(ColorRole::secondaryText), card);
            parts.count->setObjectName(QStringLiteral("qaSectionCount"));
            texts->addWidget(parts.count);
        }
        row->addLayout(texts, 1);
        if (m_environment.viewModel) {
            // The circle is a placeholder until the first refresh picks the symbol and colour from
            // the section's figures.
            parts.mark = new QASymbol("circle"_symbol, 18, roleColor(ColorRole::tertiaryText), card);
            parts.mark->setObjectName(QStringLiteral("qaSectionMark"));
            row->addWidget(parts.mark);
        }
        row->addWidget(new QASymbol("chevron.right"_symbol, 12, roleColor(ColorRole::tertiaryText), card));
        // Captures the section by value, since the loop's reference is gone by the time the card
        // is pressed. The signal therefore carries the section as it was when the page was built.
        connect(card, &QAClickableCard::activated, this, [this, section] { emit sectionOpened(section); });
        sections->addWidget(card);
        // Added for every section, even when there are no widgets to keep, so that entry i always
        // belongs to section i.
        m_rows.push_back(parts);
    }
    column->addLayout(sections);
    column->addStretch(1);

    // Each of these signals can make the figures out of date, and all lead to the same full
    // refresh, which does not need to know what changed.
    if (m_environment.viewModel) {
        connect(m_environment.viewModel, &QATestingViewModel::itemResultsChanged, this, &QATestPlanDetailView::refresh);
        connect(m_environment.viewModel, &QATestingViewModel::selectedPlanChanged, this, &QATestPlanDetailView::refresh);
        connect(m_environment.viewModel, &QATestingViewModel::resultsChanged, this, &QATestPlanDetailView::refresh);
    }
    // The signals report only later changes, so the first figures are fetched here, once all the
    // widgets exist. Without a view model this call still hides the complete mark.
    refresh();
}

// Reads the mark's own hidden flag. isVisible would be false for as long as the page itself is not
// on screen, even with the plan complete.
bool QATestPlanDetailView::showsCompleteMark() const { return !m_complete->isHidden(); }

void QATestPlanDetailView::refresh() {
    auto* viewModel = m_environment.viewModel;
    // The pointer is tested first, so progress is not asked of a null view model and the mark is
    // hidden in that case. A progress of 0.99 hides it too; it takes 1.0 or more to show it.
    m_complete->setVisible(viewModel && viewModel->progress() >= 1.0);
    // Has to come before the lines below, which use the progress bar, the counts and the marks,
    // none of which were created without a view model.
    if (!viewModel) {
        return;
    }
    // The figures of the view model's selected plan, against this plan's total.
    m_progress->setCounts(viewModel->completedCount(), m_plan.totalItemCount());
    // The index serves both lists: entry 2 of m_rows holds the widgets for section 2 of the plan.
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const auto figures = viewModel->sectionProgress(m_plan.sections[index]);
        // The text and the mark come from the same pair of figures, so they agree with each other.
        // For a section with 2 of 5 items completed, both the text and the choice of symbol are
        // made from 2 and 5.
        m_rows[index].count->setText(itemCountText(figures.completed, figures.total));
        const auto mark = sectionRowMark(figures.completed, figures.total);
        // Sets the colour along with the symbol, because both depend on how far the section has
        // got.
        m_rows[index].mark->setSymbol(mark.symbol, roleColor(mark.color));
    }
}

} // namespace QATestingKit

#include "moc_QATestPlanDetailView.cpp"
