/*
 * Builds the ranked card in one constructor pass: a header with the total, then a body, then a
 * footer. The narrowest brick puts a single text in the body and has no footer; the others draw
 * rows into a clipping block, or a message when there are none. The block later reports how many
 * rows fit whole, and the footer text is worked out again from that number. The limits for the
 * brick cap both the rows drawn and the titles spoken.
 */
#include "PeloxPatternKit/Templates/RankedListWidget.h"

#include "PeloxPatternKit/Data/WidgetListText.h"
#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetTemplateParts.h"

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

// `drawn` caps the rows built and `named` the titles given to the spoken label. The narrowest
// brick draws no rows yet still names one. The last return covers a value outside the enumerators.
WidgetRankedLimits WidgetRankedLimits::of(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth:
        return {0, 1};
    case WidgetBrick::regular:
    case WidgetBrick::medium:
        return {3, 3};
    case WidgetBrick::fullRow:
        return {8, 8};
    }
    return {3, 3};
}

RankedListWidget::RankedListWidget(std::optional<int> total, QString unit, std::optional<QString> alert,
                                   std::vector<WidgetRankedRow> rows, QString emptyMessage, QString nothingYetMessage,
                                   std::optional<QString> footnote, WidgetBrick brick, std::function<void()> onOpen,
                                   QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("rankedListWidget"));
    const auto limits = WidgetRankedLimits::of(brick);
    const bool sixth = brick == WidgetBrick::sixth;
    auto* stack = column(0, body());

    auto* header = row(8);
    // A missing total is passed on as no value, which keeps "not measured" apart from a measured
    // 0.
    header->addWidget(headline(total ? std::optional(QString::number(*total)) : std::nullopt, unit), 0, Qt::AlignBottom);
    addFlexibleSpace(header, 8);
    // In the narrowest brick the alert goes into the body text instead, so it is kept out of the
    // header.
    if (alert && !sixth) {
        auto* line = textLine(*alert, Role::caption, &DesignTheme::danger);
        line->setObjectName(QStringLiteral("rankedAlert"));
        header->addWidget(line, 0, Qt::AlignBottom);
    }
    stack->addLayout(header);
    addFlexibleSpace(stack, 8);

    // No total means nothing has been measured yet; a total, even 0, with no rows means the list
    // is really empty.
    const auto emptyText = total ? emptyMessage : nothingYetMessage;
    detail::ClippedRows* rowStack = nullptr;
    if (sixth) {
        const auto firstTitle = rows.empty() ? std::nullopt : std::optional(rows.front().title.toStdString());
        auto* body = textLine(fromUtf8(WidgetRankedText::compactBody(toUtf8(alert), firstTitle, total,
                                                            nothingYetMessage.toStdString(), emptyMessage.toStdString())),
                          Role::caption, alert ? &DesignTheme::danger : &DesignTheme::secondaryText, 2);
        body->setObjectName(QStringLiteral("rankedBody"));
        stack->addWidget(body);
    } else if (rows.empty()) {
        auto* body = textLine(emptyText, Role::body, &DesignTheme::secondaryText);
        body->setObjectName(QStringLiteral("rankedBody"));
        stack->addWidget(body);
        // Holds the message at the top and the footer at the bottom.
        stack->addStretch(1);
    } else {
        const bool wide = brick == WidgetBrick::medium || brick == WidgetBrick::fullRow;
        // Kept in `rowStack` so that the footer can be tied to it further down; the pointer stays
        // null when no rows are built.
        rowStack = rowsBlock();
        stack->addWidget(rowStack, 1);
        const auto count = std::min(limits.drawn, rows.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) {
                // The parent argument alone hands the divider to the block, as it does for the row
                // below; neither is added to a layout here.
                new WidgetDivider(rowStack);
            }
            const auto& ranked = rows[i];
            auto* line = new QWidget(rowStack);
            line->setObjectName(QStringLiteral("rankedRow"));
            auto* layout = row(10, line);
            layout->setContentsMargins(0, 5, 0, 5);
            // A row with neither symbol nor marker gets no placeholder, so its title starts at the
            // left edge.
            if (ranked.symbol || ranked.marker) {
                layout->addWidget(new WidgetMarker(ranked.symbol, ranked.marker), 0, Qt::AlignVCenter);
            }
            layout->addWidget(textLine(ranked.title, Role::body, &DesignTheme::text), 0, Qt::AlignVCenter);
            if (wide && ranked.detail) {
                layout->addWidget(textLine(*ranked.detail, Role::caption, &DesignTheme::secondaryText), 0, Qt::AlignVCenter);
            }
            addFlexibleSpace(layout, 8);
            if (ranked.trailing) {
                layout->addWidget(textLine(*ranked.trailing, Role::caption, &DesignTheme::secondaryText), 0,
                                  Qt::AlignVCenter);
            }
        }
    }

    if (!sixth) {
        // The rows the card's height shows whole are the rows drawn: one the
        // edge would cut is hidden and counted in the footer with the rest.
        const auto footerText = [rowCount = rows.size(), total, footnote = toUtf8(footnote)](std::size_t drawn) {
            // The captures are copies because the block calls this after the constructor has
            // returned and `rows` and `footnote` are gone.
            return WidgetRankedText::footer(rowCount, total, drawn, footnote);
        };
        // First assumes that all the rows built will fit. With 12 rows in a regular brick the
        // footer starts from 3 drawn; if the height then shows only 2 whole, the callback below
        // works it out again from 2.
        const std::size_t drawn = std::min(limits.drawn, rows.size());
        const auto footer = footerText(drawn);
        auto* line = textLine(fromUtf8(footer.value_or(std::string())), Role::caption, &DesignTheme::secondaryText);
        line->setObjectName(QStringLiteral("rankedFooter"));
        // The label is made even when there is no text and only hidden, so that the callback can
        // show it once a row is cut off.
        line->setVisible(footer.has_value());
        stack->addWidget(line);
        if (rowStack != nullptr) {
            // Holds a plain pointer to the footer label, so the label must live as long as the
            // block can call back. Both sit in this card's body.
            rowStack->setWholeRowsOnly([line, footerText](std::size_t shown) {
                const auto text = footerText(shown);
                line->setText(fromUtf8(text.value_or(std::string())));
                line->setVisible(text.has_value());
            });
        }
    }

    // All titles are collected, including those of undrawn rows; `limits.named` tells the label
    // how many to name.
    std::vector<std::string> titles;
    for (const auto& ranked : rows) {
        titles.push_back(ranked.title.toStdString());
    }
    setSpokenLabel(fromUtf8(WidgetRankedText::accessibilityLabel(total, unit.toStdString(), toUtf8(alert), titles,
                                                            limits.named, nothingYetMessage.toStdString())));
}

} // namespace PeloxPatternKit

#include "moc_RankedListWidget.cpp"
