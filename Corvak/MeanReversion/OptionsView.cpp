#include "Corvak/MeanReversion/OptionsView.h"

#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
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
    layout->addWidget(section);
    layout->addStretch(1);
    connect(m_button, &QPushButton::clicked, this, &OptionsView::load);
}

void OptionsView::load() {
    m_load.start([self = QPointer(this), viewModel = QPointer(m_viewModel)](
                     Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!viewModel) {
            co_return;
        }
        auto recommendations = co_await viewModel->loadOptionRecommendations();
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->setRecommendations(std::move(recommendations));
    });
}

void OptionsView::setRecommendations(std::vector<MeanReversionCore::OptionRecommendation> recommendations) {
    m_recommendations = std::move(recommendations);
    while (m_rows->count() > 1) {
        auto* item = m_rows->takeAt(1);
        delete item->widget();
        delete item;
    }
    m_button->setVisible(m_recommendations.empty());
    for (const auto& recommendation : m_recommendations) {
        m_rows->addWidget(recommendationRow(recommendation, m_button->parentWidget()));
    }
    emit recommendationsChanged();
}

} // namespace Corvak

#include "moc_OptionsView.cpp"
