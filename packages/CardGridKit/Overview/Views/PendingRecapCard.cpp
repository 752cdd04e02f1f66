/*
 * Shows a short recap as a column of labels under a heading. The constructor chooses the labels
 * from the data and the card size, and notes the font, colour, weight and opacity of each in
 * m_looks. themeDidChange turns those notes into real fonts and palettes, so a theme change
 * restyles the existing labels without rebuilding them.
 */
#include "CardGridKit/Overview/Views/PendingRecapCard.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "CardGridKit/Views/CardChromeMetrics.h"

namespace CardGridOverview {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// The size is used only here to choose the content and is not kept, so another size needs a new
// card.
PendingRecapCard::PendingRecapCard(CardGridKit::CardSize size, PendingRecapData data, QWidget* parent)
    : CardGridSurface(parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("pendingRecapCard"));
    // Creates a label owned by the card and records its look. It does not place the label, so the
    // caller still has to add it to the layout.
    const auto add = [this](const QString& text, FontRole font, ColorRole colour, QFont::Weight weight = QFont::Normal,
                            double opacity = 1) {
        auto* label = new QLabel(text, this);
        m_looks.append({label, static_cast<int>(font), static_cast<int>(colour), static_cast<int>(weight), opacity});
        return label;
    };
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(add(tr("Pending Recap").toUpper(), FontRole::caption, ColorRole::warning, QFont::Bold, 0.9));
    if (m_data.isEmpty()) {
        auto* empty = add(tr("Nothing pending from yesterday"), FontRole::caption, ColorRole::tertiaryText);
        empty->setObjectName(QStringLiteral("pendingEmpty"));
        m_layout->addWidget(empty);
    } else {
        auto* summary = add(QString::fromStdString(pendingSummaryText(m_data)), FontRole::subheadline,
                            ColorRole::primaryText, QFont::DemiBold);
        summary->setObjectName(QStringLiteral("pendingSummary"));
        summary->setWordWrap(true);
        m_layout->addWidget(summary);
        if (size == CardGridKit::CardSize::small) {
            // With nothing hidden the line is left out, so it never reads as zero more.
            if (const auto hidden = pendingHiddenCount(m_data); hidden >= 1) {
                auto* more = add(tr("%1 more to review").arg(QLocale().toString(static_cast<qlonglong>(hidden))),
                                 FontRole::caption2, ColorRole::secondaryText);
                more->setObjectName(QStringLiteral("pendingMore"));
                m_layout->addWidget(more);
            }
        } else {
            int row = 0;
            for (const PendingRecapItem& item : pendingRows(m_data)) {
                auto* title = add(QString::fromStdString(item.title), FontRole::caption, ColorRole::primaryText, QFont::Medium);
                title->setObjectName(QStringLiteral("pendingRowTitle%1").arg(row));
                auto* subtitle = add(QString::fromStdString(item.subtitle), FontRole::caption2, ColorRole::tertiaryText);
                // An ignored width keeps a long title or subtitle from forcing the card wider than
                // its box.
                title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                m_layout->addWidget(title);
                m_layout->addWidget(subtitle);
                ++row;
            }
        }
    }
    m_layout->addStretch(1);
    // Margins, fonts and colours are set nowhere else, so this has to follow the creation of the
    // layout and the last label.
    themeDidChange();
}

void PendingRecapCard::themeDidChange() {
    const auto& current = theme();
    const int padding = static_cast<int>(CardGridViews::CardChromeMetrics::contentPadding());
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(CardGridViews::CardChromeMetrics::stackTight()));
    for (const Look& look : m_looks) {
        QFont font = current.font(static_cast<FontRole>(look.font));
        // Normal means no override here: the label keeps whatever weight the theme's font role
        // brings.
        if (look.weight != QFont::Normal) font.setWeight(static_cast<QFont::Weight>(look.weight));
        // Only the heading is bold, so the weight also selects its wider letter spacing.
        if (look.weight == QFont::Bold) font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        look.label->setFont(font);
        QColor colour = current.color(static_cast<ColorRole>(look.colour));
        // Scales the alpha of the theme colour instead of replacing it: 0.8 with an opacity of 0.9
        // gives 0.72. The colour is read afresh each time, so repeated calls do not fade it
        // further.
        colour.setAlphaF(static_cast<float>(colour.alphaF() * look.opacity));
        QPalette palette = look.label->palette();
        palette.setColor(QPalette::WindowText, colour);
        look.label->setPalette(palette);
    }
    CardGridSurface::themeDidChange();
}

} // namespace CardGridOverview

#include "moc_PendingRecapCard.cpp"
