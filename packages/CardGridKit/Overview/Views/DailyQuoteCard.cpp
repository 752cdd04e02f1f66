/*
 * Lays out a quotation in one of two forms chosen by the card size, then styles it from the theme.
 * The constructor builds the widgets once and records each plain label with a look number in
 * m_looks. themeDidChange walks that list and turns each look into a font and colour, or into a
 * tinted symbol for the quotation mark, so a theme change needs no rebuilding. The quotation
 * itself is a CardText that is given its font role and tint when it is made, and is therefore
 * absent from the list.
 */
#include "CardGridKit/Overview/Views/DailyQuoteCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using namespace Symbols::Literals;

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The looks a label of the card takes from the theme.
enum QuoteLook { quoteStripAuthor, quoteHeader, quoteCount, quoteAttributionLook, quoteSource,
                 quoteFooterLook, quoteMark };

} // namespace

DailyQuoteCard::DailyQuoteCard(CardGridKit::CardSize size, DailyQuoteData data, std::function<void()> onOpenLibrary,
                               QWidget* parent)
    : CardGridSurface(parent), m_size(size), m_data(std::move(data)), m_onOpenLibrary(std::move(onOpenLibrary)) {
    setObjectName(QStringLiteral("dailyQuoteCard"));
    const double padding = CardGridViews::CardChromeMetrics::contentPadding();
    // Labels that should follow the theme must pass through here; one left out of m_looks would
    // keep the default font and colour. The label is returned so that creation and placement fit
    // in one expression.
    const auto add = [this](QLabel* label, int look) {
        m_looks.append({label, look});
        return label;
    };
    if (m_size == CardGridKit::CardSize::fullWidth) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(padding, padding, padding, padding);
        // Two lines at most, shrinking to 85 % before the second line is cut.
        auto* quote = new CardGridCards::CardText(QString::fromStdString(m_data.text),
                                                  {FontRole::callout, QFont::Medium},
                                                  CardGridCards::CardTint(ColorRole::primaryText), 2, this);
        quote->setObjectName(QStringLiteral("quoteText"));
        quote->setMinimumScale(0.85);
        quote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        quote->setMinimumHeight(36);
        row->addWidget(quote, 1);
        // Without an author no label is made, so the quotation gets the whole strip rather than
        // sharing it with an empty label and the layout's spacing.
        if (!m_data.author.empty()) {
            auto* author = add(new QLabel(QString::fromStdString(m_data.author), this), quoteStripAuthor);
            author->setObjectName(QStringLiteral("quoteAuthor"));
            // The author keeps its whole width; the quotation gives way.
            author->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            row->addWidget(author, 0);
        }
        // The strip is complete here, so it is styled and the constructor returns before the
        // larger layout. A second layout on the same widget would be refused by Qt.
        themeDidChange();
        return;
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    auto* header = new QHBoxLayout;
    header->addWidget(add(new QLabel(tr("Quote").toUpper(), this), quoteHeader));
    header->addStretch(1);
    if (const auto count = quoteLibraryCount(m_data)) {
        auto* label = add(new QLabel(QString::fromStdString(*count), this), quoteCount);
        label->setObjectName(QStringLiteral("quoteLibraryCount"));
        label->setToolTip(tr("Quotes in your library"));
        header->addWidget(label);
    }
    column->addLayout(header);
    // This stretch and the equal one before the footer split the spare height, which centres the
    // quotation block between header and footer.
    column->addStretch(1);
    auto* mark = add(new QLabel(this), quoteMark);
    mark->setObjectName(QStringLiteral("quoteMark"));
    column->addWidget(mark);
    // Five lines at most, shrinking to 70 % before the fifth line is cut.
    auto* body = new CardGridCards::CardText(QString::fromStdString(m_data.text), {FontRole::title2},
                                             CardGridCards::CardTint(ColorRole::primaryText), 5, this);
    body->setObjectName(QStringLiteral("quoteText"));
    body->setMinimumScale(0.7);
    column->addWidget(body);
    auto* attribution = add(new QLabel(QString::fromStdString(quoteAttribution(m_data)), this), quoteAttributionLook);
    attribution->setObjectName(QStringLiteral("quoteAttribution"));
    column->addWidget(attribution);
    if (const auto source = quoteSourceLine(m_data)) {
        auto* line = add(new QLabel(QString::fromStdString(*source), this), quoteSource);
        line->setObjectName(QStringLiteral("quoteSource"));
        column->addWidget(line);
    }
    column->addStretch(1);
    auto* footer = new QHBoxLayout;
    const QuoteFooter footing = quoteFooter(m_data);
    auto* today = add(new QLabel(QString::fromStdString(footing.text), this), quoteFooterLook);
    today->setObjectName(QStringLiteral("quoteFooter"));
    footer->addWidget(today);
    footer->addStretch(1);
    // The button exists only when the host gave a callback. That is why the lambda can call it
    // unchecked: calling an empty std::function would throw.
    if (m_onOpenLibrary) {
        m_library = new QPushButton(tr("Library"), this);
        m_library->setObjectName(QStringLiteral("quoteLibraryButton"));
        m_library->setToolTip(tr("Open your quote library"));
        connect(m_library, &QPushButton::clicked, this, [this] { m_onOpenLibrary(); });
        footer->addWidget(m_library);
    }
    column->addLayout(footer);
    themeDidChange();
}

// Sets font and text colour label by label from the recorded looks. It starts from the theme's
// font on each pass, so repeated calls do not accumulate changes.
void DailyQuoteCard::themeDidChange() {
    const auto& current = theme();
    const auto font = [&](FontRole role, QFont::Weight weight = QFont::Normal) {
        QFont f = current.font(role);
        // Normal stands for "leave the weight alone": a role whose theme font is already heavier
        // keeps its own weight.
        if (weight != QFont::Normal) f.setWeight(weight);
        return f;
    };
    for (const auto& [label, look] : m_looks) {
        QFont f;
        ColorRole colour = ColorRole::primaryText;
        switch (look) {
        case quoteStripAuthor: f = font(FontRole::caption2, QFont::DemiBold); colour = ColorRole::tertiaryText; break;
        case quoteHeader:
            f = font(FontRole::caption, QFont::Bold);
            f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
            colour = ColorRole::tertiaryText;
            break;
        case quoteCount: f = font(FontRole::caption2, QFont::DemiBold); colour = ColorRole::secondaryText; break;
        case quoteAttributionLook: f = font(FontRole::callout, QFont::DemiBold); colour = ColorRole::secondaryText; break;
        case quoteSource: f = font(FontRole::caption); colour = ColorRole::tertiaryText; break;
        case quoteFooterLook: f = font(FontRole::caption); colour = ColorRole::tertiaryText; break;
        // The mark is an image whose colour is baked into its pixels, so it has to be rendered
        // again for a new theme. The continue leaves the loop step early, since a font and text
        // colour would have no effect on it.
        case quoteMark: {
            QColor tint = current.color(ColorRole::brandPrimary);
            tint.setAlphaF(0.72f);
            label->setPixmap(Symbols::pixmap(QString::fromLatin1("quote.opening"_symbol), 26, tint, devicePixelRatioF()));
            continue;
        }
        }
        label->setFont(f);
        // The palette is copied and one role replaced, which leaves the label's other colours as
        // they were.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, current.color(colour));
        label->setPalette(palette);
    }
    CardGridSurface::themeDidChange();
}

} // namespace CardGridOverview

#include "moc_DailyQuoteCard.cpp"
