/*
 * Builds the scrolling panes that lay out one order or one transaction as framed groups of
 * labelled values. The base class supplies the building steps and the two derived constructors run
 * them in order: a header, then beginGroup and its rows for each group, and finish at the end.
 * m_group carries the state between steps, since addRow appends to the form beginGroup made last.
 * The row is read during construction and no reference to it is kept.
 */
#include "Corvak/Account/AccountDetailForms.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountToneText.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvak {

using AccountFormat::placeholder;

namespace {

// The format is set because a QLabel otherwise guesses it, and text that looks like markup would
// be rendered instead of shown.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* secondaryLabel(const QString& text, QWidget* parent) {
    auto* label = plainLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A value that breaks where a reader expects it: a short last part after a
// comma ("3:00 PM ET" of a trade time) stays on one line.
QString keptTogetherAtTheEnd(const QString& value) {
    // The 2 skips the comma and its space, so the count is the length of the last part. In "Jun 3,
    // 2025, 3:00 PM ET" that part has 10 characters and is joined; a part longer than 12 is left
    // alone so that it can still wrap in a narrow pane.
    const auto comma = value.lastIndexOf(QStringLiteral(", "));
    if (comma < 0 || value.size() - comma - 2 > 12) {
        return value;
    }
    QString text = value;
    // Starting after the comma's own space leaves that one an ordinary space, the place where the
    // line may still break.
    for (auto i = comma + 2; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ')) {
            text[i] = QChar(0x00A0);
        }
    }
    return text;
}

} // namespace

// m_layout is built on m_body, so m_body has to stay declared before it in the class. The body has
// no parent until finish() hands it to the scroll area.
AccountDetailForm::AccountDetailForm(QWidget* parent) : QScrollArea(parent), m_body(new QWidget), m_layout(new QVBoxLayout(m_body)) {
    // The body takes the viewport's width, which is what gives wrapped labels and long rows a
    // width to wrap at.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The form fits its pane: it scrolls down, never sideways. Rows whose
    // value does not fit beside its label put it under the label instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_layout->setSpacing(14);
}

void AccountDetailForm::addHeader(const QString& symbol, const QString& description) {
    // The row's instrument as its table cell reads it: an option as its contract.
    const auto lines = AccountFormat::instrumentLines(symbol, description);
    auto* title = plainLabel(lines.text, m_body);
    title->setObjectName(QStringLiteral("detailSymbol"));
    QFont font;
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    title->setWordWrap(true);
    m_layout->addWidget(title);
    if (!lines.detail.isEmpty()) {
        auto* subtitle = secondaryLabel(lines.detail, m_body);
        subtitle->setObjectName(QStringLiteral("detailDescription"));
        subtitle->setWordWrap(true);
        m_layout->addWidget(subtitle);
    }
}

// Later addRow calls go into the form made here; the previous form stays with its own frame. The
// title is recorded even when empty, so groupTitles() has an entry for a group without a heading
// too.
void AccountDetailForm::beginGroup(const QString& title) {
    m_groupTitles << title;
    if (!title.isEmpty()) {
        auto* heading = secondaryLabel(title, m_body);
        QFont font;
        font.setWeight(QFont::DemiBold);
        heading->setFont(font);
        m_layout->addWidget(heading);
    }
    auto* frame = new QFrame(m_body);
    frame->setFrameShape(QFrame::StyledPanel);
    m_group = new QFormLayout(frame);
    m_group->setLabelAlignment(Qt::AlignLeft);
    m_group->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_group->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_layout->addWidget(frame);
}

// Needs a beginGroup() before it, because m_group is null until then. Adding the value to the form
// also gives it the group's frame as parent, so a widget without a parent may be passed.
void AccountDetailForm::addRow(const QString& label, QWidget* value) {
    m_rowLabels << label;
    m_group->addRow(plainLabel(label, m_body), value);
}

// Puts the text in a label and hands it to the widget overload, which records the row label;
// recording it here too would list it twice.
void AccountDetailForm::addRow(const QString& label, const QString& value, bool monospaced) {
    auto* field = plainLabel(keptTogetherAtTheEnd(value), m_body);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A value wider than the pane (a trade time with its zone, a long
    // description) breaks onto further lines rather than being cut.
    field->setWordWrap(true);
    if (monospaced) {
        field->setFont(PeloxComponents::monospacedFont());
    }
    addRow(label, field);
}

// Adds to m_group directly, so it records its own label: the first line only, or an empty string
// when the list is empty. labelExtra may be null; otherwise it goes below the lines and belongs to
// the stack.
void AccountDetailForm::addRow(const QStringList& labelLines, QWidget* labelExtra, QWidget* value) {
    m_rowLabels << labelLines.value(0);
    auto* stack = new QWidget(m_body);
    auto* layout = new QVBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < labelLines.size(); ++i) {
        auto* line = i == 0 ? plainLabel(labelLines[i], stack) : secondaryLabel(labelLines[i], stack);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    if (labelExtra) {
        labelExtra->setParent(stack);
        layout->addWidget(labelExtra);
    }
    // The value stands at the trailing edge, as on the one-line rows.
    if (auto* text = qobject_cast<QLabel*>(value)) {
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_group->addRow(stack, value);
}

// Has to come last: the stretch takes the spare height and keeps the groups at the top, and a
// group begun afterwards would land below it. setWidget() makes the scroll area the owner of the
// body.
void AccountDetailForm::finish() {
    m_layout->addStretch();
    setWidget(m_body);
}

AccountOrderDetailForm::AccountOrderDetailForm(const AccountOrderRow& row, QWidget* parent) : AccountDetailForm(parent) {
    setObjectName(QStringLiteral("accountOrderDetailForm"));
    addHeader(row.displaySymbol, row.displayDescription);
    beginGroup({});
    addRow(QStringLiteral("Status"), AccountToneText::status(row.status));
    addRow(QStringLiteral("Side"), AccountToneText::instruction(row.effect));
    addRow(QStringLiteral("Order Type"), AccountFormat::displayLabel(row.type));
    // The raw text is compared with the placeholder, before displayLabel() turns it into what is
    // shown.
    if (row.session != placeholder) {
        addRow(QStringLiteral("Session"), AccountFormat::displayLabel(row.session));
    }
    if (row.duration != placeholder) {
        addRow(QStringLiteral("Duration"), AccountFormat::displayLabel(row.duration));
    }
    beginGroup(QStringLiteral("Overview"));
    addRow(QStringLiteral("Account"), row.account);
    addRow(QStringLiteral("Order"), row.orderNumber);
    addRow(QStringLiteral("Entered"), row.enteredText);
    if (row.closedText) {
        addRow(QStringLiteral("Closed"), *row.closedText);
    }
    if (row.destination != placeholder) {
        addRow(QStringLiteral("Destination"), AccountFormat::displayLabel(row.destination));
    }
    if (row.tag) {
        addRow(QStringLiteral("Tag"), *row.tag);
    }
    beginGroup(QStringLiteral("Quantities"));
    addRow(QStringLiteral("Order Price"), row.priceText);
    addRow(QStringLiteral("Requested"), row.quantityText);
    if (row.filledQuantityText) {
        addRow(QStringLiteral("Filled"), *row.filledQuantityText);
    }
    if (row.remainingQuantityText) {
        addRow(QStringLiteral("Remaining"), *row.remainingQuantityText);
    }
    if (!row.legs.empty()) {
        beginGroup(QStringLiteral("Legs"));
        for (const auto& leg : row.legs) {
            const auto instrument = AccountFormat::instrumentLines(leg.symbol, leg.description);
            QStringList lines{instrument.text};
            if (!instrument.detail.isEmpty()) {
                lines << instrument.detail;
            }
            // Needs no parent here, since addRow() moves it under the leg's label lines. The
            // stretch at its end keeps the instruction and the tags after it packed to the left.
            auto* line = new QWidget;
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(6);
            layout->addWidget(AccountToneText::instruction(leg.instruction, line));
            if (leg.positionEffect) {
                layout->addWidget(secondaryLabel(AccountFormat::displayLabel(*leg.positionEffect), line));
            }
            if (leg.assetType != placeholder) {
                layout->addWidget(secondaryLabel(AccountFormat::displayLabel(leg.assetType), line));
            }
            layout->addStretch();
            // The form is only the label's first parent; adding the row moves it to the group's
            // frame.
            addRow(lines, line, plainLabel(AccountFormat::quantityText(leg.quantity), this));
        }
    }
    if (!row.fills.empty()) {
        beginGroup(QStringLiteral("Fills"));
        for (const auto& fill : row.fills) {
            // The quantity line is what rowLabels() reports for a fill. An undated fill has this
            // line alone.
            QStringList lines{QStringLiteral("%1 filled").arg(AccountFormat::quantityText(fill.quantity))};
            if (fill.date) {
                lines << AccountFormat::dateTimeText(*fill.date);
            }
            addRow(lines, nullptr, plainLabel(AccountFormat::currencyText(fill.price), this));
        }
    }
    if (!row.metadata.empty()) {
        beginGroup(QStringLiteral("More"));
        for (const auto& item : row.metadata) {
            addRow(item.label, item.value);
        }
    }
    finish();
}

AccountTransactionDetailForm::AccountTransactionDetailForm(const AccountTransactionRow& row, QWidget* parent)
    : AccountDetailForm(parent) {
    setObjectName(QStringLiteral("accountTransactionDetailForm"));
    addHeader(row.displaySymbol, row.displayDescription);
    beginGroup({});
    addRow(QStringLiteral("Net Amount"), AccountToneText::amount(row.netAmountText, row.netAmount));
    addRow(QStringLiteral("Type"), AccountFormat::displayLabel(row.type));
    addRow(QStringLiteral("Status"), AccountToneText::status(row.status));
    if (row.subAccount != placeholder) {
        addRow(QStringLiteral("Sub-account"), AccountFormat::displayLabel(row.subAccount));
    }
    if (row.assetType != placeholder) {
        addRow(QStringLiteral("Asset"), AccountFormat::displayLabel(row.assetType));
    }
    beginGroup(QStringLiteral("Overview"));
    addRow(QStringLiteral("Account"), row.account);
    addRow(QStringLiteral("Order"), row.orderNumber);
    addRow(QStringLiteral("Activity"), row.activityNumber);
    if (row.positionNumber) {
        addRow(QStringLiteral("Position"), *row.positionNumber);
    }
    addRow(QStringLiteral("Trade Time"), row.eventText);
    if (row.settlementText) {
        addRow(QStringLiteral("Settlement"), *row.settlementText);
    }
    // Either amount is enough to open the group, and each is checked again inside: with fees but
    // no execution value, the group holds just the "Fees" row.
    if (row.grossExecutionText || row.totalFeesText) {
        beginGroup(QStringLiteral("Amounts"));
        if (row.grossExecutionText) {
            addRow(QStringLiteral("Execution Value"), *row.grossExecutionText);
        }
        if (row.totalFeesText) {
            addRow(QStringLiteral("Fees"), *row.totalFeesText);
        }
    }
    if (!row.executions.empty()) {
        beginGroup(QStringLiteral("Executions"));
        for (const auto& execution : row.executions) {
            const auto instrument = AccountFormat::instrumentLines(execution.symbol, execution.description);
            QStringList lines{instrument.text};
            if (!instrument.detail.isEmpty()) {
                lines << instrument.detail;
            }
            QStringList parts;
            // An expired transaction shows the row's effect text on each execution in place of the
            // execution's own effect. Otherwise the check is made on the display label, after
            // conversion.
            if (row.expired) {
                parts << row.effectText;
            } else if (const auto effect = AccountFormat::displayLabel(execution.effect); effect != placeholder) {
                parts << effect;
            }
            parts << execution.summaryText();
            // Joining a list puts the dot only between parts, so an execution without an effect
            // shows its summary with no leading dot.
            lines << parts.join(QStringLiteral(" \u00B7 "));
            addRow(lines, nullptr,
                   AccountToneText::amount(AccountFormat::signedCurrencyText(execution.cost), execution.cost, this));
        }
    }
    // Tested apart from totalFeesText, so the itemised fees and the total under "Amounts" can each
    // appear without the other.
    if (!row.fees.empty()) {
        beginGroup(QStringLiteral("Fees"));
        for (const auto& fee : row.fees) {
            addRow(fee.label, AccountFormat::signedCurrencyText(fee.amount));
        }
    }
    if (!row.metadata.empty()) {
        beginGroup(QStringLiteral("More"));
        for (const auto& item : row.metadata) {
            addRow(item.label, item.value);
        }
    }
    finish();
}

} // namespace Corvak

#include "moc_AccountDetailForms.cpp"
