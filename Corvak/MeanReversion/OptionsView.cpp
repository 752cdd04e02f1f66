/*
 * Loads option suggestions in a coroutine and shows them as rows beneath a button and a note.
 * load() awaits the view model, then passes the list to setRecommendations(), which replaces the
 * rows and decides whether the button shows. The layout keeps a fixed order that this relies on:
 * the button at index 0, the note at 1 and the suggestions from 2 on.
 */
#include "Corvak/MeanReversion/OptionsView.h"

#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace MeanReversionDisplay;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

namespace {

QWidget* recommendationRow(const MeanReversionCore::OptionRecommendation& recommendation, QWidget* parent) {
    const auto texts = optionRowTexts(recommendation, QLocale());
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("recommendationRow"));
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 4, 0, 4);
    auto* top = new QHBoxLayout;
    top->addWidget(new ThemedText(texts.symbol, FontRole::headline, ColorRole::primaryText, row));
    top->addStretch(1);
    top->addWidget(new ThemedText(texts.score, FontRole::caption, ColorRole::secondaryText, row));
    lines->addLayout(top);
    lines->addWidget(new ThemedText(texts.reason, FontRole::caption, ColorRole::secondaryText, row));
    auto* details = new QHBoxLayout;
    // The number of details can vary; the stretch after them keeps them together on the left.
    for (const auto& detail : texts.details) {
        details->addWidget(new ThemedText(detail, FontRole::caption2, ColorRole::primaryText, row));
    }
    details->addStretch(1);
    lines->addLayout(details);
    return row;
}

} // namespace

OptionsView::OptionsView(MeanReversionCore::MeanReversionViewModel* viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("optionsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* section = new QGroupBox(QStringLiteral("Recommended Options"), this);
    m_rows = new QVBoxLayout(section);
    m_button = new QPushButton(QStringLiteral("Load Recommendations"), section);
    m_button->setObjectName(QStringLiteral("loadRecommendations"));
    m_rows->addWidget(m_button, 0, Qt::AlignLeft);
    m_note = new QLabel(section);
    m_note->setObjectName(QStringLiteral("recommendationsNote"));
    // The note can carry the text of a failed request, and plain text keeps QLabel from reading it
    // as markup.
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setForegroundRole(QPalette::PlaceholderText);
    m_note->hide();
    m_rows->addWidget(m_note);
    layout->addWidget(section);
    layout->addStretch(1);
    connect(m_button, &QPushButton::clicked, this, &OptionsView::load);
}

void OptionsView::load() {
    // The coroutine may still be waiting when the view or the view model is destroyed, so it holds
    // both through QPointers instead of capturing this.
    m_load.start([self = QPointer(this), viewModel = QPointer(m_viewModel)](
                     Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!viewModel) {
            co_return;
        }
        auto loaded = co_await viewModel->loadOptionRecommendations();
        // Everything is tested again after the wait: a newer load may have cancelled this one, and
        // either object may be gone. The answer is then dropped without touching the view.
        if (token.isCancelled() || !self || !viewModel) {
            co_return;
        }
        // This must come before the note is filled in, because setRecommendations() hides it. It
        // also means recommendationsChanged is emitted before the reason for an empty list
        // appears.
        self->setRecommendations(std::move(loaded.list));
        if (loaded.emptyBecause) {
            self->m_note->setText(noRecommendationsText(*loaded.emptyBecause, viewModel->currentSignal(),
                                                        viewModel->symbol(), loaded.failure, QLocale()));
            self->m_note->show();
        }
    });
}

void OptionsView::setRecommendations(std::vector<MeanReversionCore::OptionRecommendation> recommendations) {
    m_recommendations = std::move(recommendations);
    m_note->hide();
    // Removes the old rows and leaves the button and the note. With three rows the count is 5, and
    // index 2 is taken three times until the count is 2.
    while (m_rows->count() > 2) {
        auto* item = m_rows->takeAt(2);
        delete item->widget();
        delete item;
    }
    // The button returns whenever the list is empty, so the user can try again, and goes away once
    // there are rows.
    m_button->setVisible(m_recommendations.empty());
    for (const auto& recommendation : m_recommendations) {
        m_rows->addWidget(recommendationRow(recommendation, m_button->parentWidget()));
    }
    // Emitted for an empty list too, so a listener hears of each finished load that wasn't
    // dropped.
    emit recommendationsChanged();
}

} // namespace Corvak

#include "moc_OptionsView.cpp"
