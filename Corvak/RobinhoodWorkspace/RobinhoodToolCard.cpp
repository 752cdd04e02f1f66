#include "Corvak/RobinhoodWorkspace/RobinhoodToolCard.h"

#include "Corvak/AccountHistory/AccountNumberMask.h"

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodResultBody.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodShownText.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
namespace Rules = RobinhoodKit::RobinhoodToolCardRules;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using Kind = RobinhoodKit::RobinhoodArgumentField::Kind;
using RobinhoodKit::RobinhoodArgumentField;
using RobinhoodKit::RobinhoodReadRecord;

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

QString joined(const std::vector<std::string>& names) {
    QStringList list;
    for (const auto& name : names) list << qt(name);
    return list.join(QStringLiteral(", "));
}

} // namespace

RobinhoodToolCard::RobinhoodToolCard(RobinhoodAuthService& service, RobinhoodKit::RobinhoodTool tool, std::optional<std::string> focusSymbol,
                                     const Clock::TimeSource& clock, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_tool(std::move(tool)), m_focusSymbol(std::move(focusSymbol)), m_clock(clock) {
    setObjectName(QStringLiteral("robinhoodToolCard-") + qt(m_tool.name));
    m_fields = RobinhoodArgumentField::fields(m_tool.inputSchema);
    m_unsupported = RobinhoodArgumentField::requiredNamesWithoutField(m_tool.inputSchema);
    m_pagination = RobinhoodArgumentField::paginationArgument(m_tool.inputSchema);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    prefill();
    rebuildForm();
    connect(&service, &RobinhoodAuthService::readsChanged, this, &RobinhoodToolCard::rebuildRecords);
    connect(&service, &RobinhoodAuthService::readFactsChanged, this, [this] {
        if (m_service && Rules::factsSignature(m_service->readFacts()) != m_factsSignature) {
            prefill();
            rebuildForm();
        }
    });
}

void RobinhoodToolCard::setFocusSymbol(std::optional<std::string> symbol) {
    if (symbol == m_focusSymbol) return;
    m_focusSymbol = std::move(symbol);
    Rules::applyFocusSymbol(m_texts, m_tool.name, m_fields, m_focusSymbol);
    rebuildForm();
}

std::vector<RobinhoodReadRecord> RobinhoodToolCard::records() const {
    if (!m_service) return {};
    return Rules::focusedRecords(m_service->readRecords(m_tool.name), m_focusSymbol);
}

bool RobinhoodToolCard::hasValue() const {
    const auto shown = records();
    return std::any_of(shown.begin(), shown.end(), [](const auto& record) { return record.value.has_value(); });
}

std::optional<RobinhoodKit::RobinhoodArguments> RobinhoodToolCard::arguments() const {
    return Rules::buildArguments(m_fields, m_texts, m_flags);
}

void RobinhoodToolCard::setText(const std::string& name, const std::string& text) {
    m_texts[name] = text;
    updateRunButton();
}

void RobinhoodToolCard::setFlag(const std::string& name, bool on) {
    m_flags[name] = on;
    updateRunButton();
}

void RobinhoodToolCard::load() {
    if (!m_service || !m_unsupported.empty()) return;
    RobinhoodKit::RobinhoodArguments arguments;
    if (!m_fields.empty()) {
        auto built = this->arguments();
        if (!built) return;
        arguments = std::move(*built);
    }
    // Not tied to the card: the read runs to its end and shows through the service's records.
    auto running = m_service->startRead(m_tool.name, std::move(arguments));
}

void RobinhoodToolCard::loadMore(const RobinhoodReadRecord& record) {
    if (!m_service || !m_pagination || !record.nextCursor) return;
    auto arguments = record.arguments;
    arguments.erase(*m_pagination);
    auto running = m_service->startRead(m_tool.name, std::move(arguments), record.nextCursor);
}

void RobinhoodToolCard::themeDidChange() {
    rebuildForm();
}

void RobinhoodToolCard::prefill() {
    if (!m_service) return;
    m_factsSignature = Rules::factsSignature(m_service->readFacts());
    const auto suggestions = Rules::suggestedArgumentTexts(m_tool.name, m_tool.inputSchema, m_service->readFacts(), m_focusSymbol, m_clock.now());
    Rules::prefill(m_texts, m_flags, suggestions, m_fields);
}

void RobinhoodToolCard::rebuildForm() {
    // The whole card is laid out again; the form's entries come back from the maps.
    while (auto* item = m_column->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_records = nullptr;
    m_run = nullptr;
    const auto& theme = this->theme();
    // What the tool reads, as a trader names it; the tool's own name stays at hand in the tooltip.
    m_name = Parts::text(robinhoodToolTitle(m_tool.name), theme, this);
    m_name->setObjectName(QStringLiteral("robinhoodToolName"));
    m_name->setToolTip(qt(m_tool.name));
    m_name->setFont(theme.font(FontRole::headline));
    m_column->addWidget(m_name);
    m_records = new QWidget(this);
    m_records->setObjectName(QStringLiteral("robinhoodToolRecords"));
    auto* recordColumn = new QVBoxLayout(m_records);
    recordColumn->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_records);
    m_summary = Parts::secondary(qt(m_tool.summary), theme, this);
    m_summary->setObjectName(QStringLiteral("robinhoodToolSummary"));
    m_column->addWidget(m_summary);

    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("robinhoodToolForm"));
    auto* form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(8);
    m_column->addWidget(m_form);
    if (!m_unsupported.empty()) {
        auto* refusal = Parts::secondary(QStringLiteral("Robinhood requires ") + joined(m_unsupported) +
                                             QStringLiteral(". Those aren't simple fields, so Corvak doesn't send this read."),
                                         theme, m_form);
        refusal->setObjectName(QStringLiteral("robinhoodToolRefusal"));
        form->addWidget(refusal);
    } else {
        for (const auto& field : m_fields) {
            const auto label = qt(Rules::titleCased(field.name));
            if (field.kind == Kind::boolean) {
                auto* toggle = new QCheckBox(label, m_form);
                toggle->setObjectName(QStringLiteral("robinhoodField-") + qt(field.name));
                toggle->setChecked(m_flags.count(field.name) && m_flags.at(field.name));
                connect(toggle, &QCheckBox::toggled, this, [this, name = field.name](bool on) { setFlag(name, on); });
                form->addWidget(toggle);
                continue;
            }
            auto* edit = new QLineEdit(m_form);
            edit->setObjectName(QStringLiteral("robinhoodField-") + qt(field.name));
            const QString given = m_texts.count(field.name) ? qt(m_texts.at(field.name)) : QString();
            // An account number filled in for the user shows masked ("•••5678"),
            // as account numbers do everywhere; what the user types replaces it.
            const QString shown = isAccountNumberKey(field.name) && !given.isEmpty() ? displayMaskedAccountNumber(given) : given;
            edit->setText(shown);
            edit->setPlaceholderText(field.kind == Kind::stringList ? label + QStringLiteral(", separated by commas") : label);
            edit->setAccessibleName(label);
            connect(edit, &QLineEdit::textEdited, this, [this, name = field.name, shown, given](const QString& text) {
                QString typed = text;
                if (shown != given) {
                    typed.remove(shown);
                    typed.remove(QChar(0x2022));
                    if (typed.isEmpty() && !text.isEmpty()) {
                        return; // the mask itself, partly edited: the number stands
                    }
                }
                setText(name, typed.toStdString());
            });
            form->addWidget(Parts::labelledRow(label, edit, theme, m_form));
        }
        m_run = new QPushButton(m_form);
        m_run->setObjectName(QStringLiteral("robinhoodToolRun"));
        m_run->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        connect(m_run, &QPushButton::clicked, this, &RobinhoodToolCard::load);
        form->addWidget(m_run);
    }
    rebuildRecords();
}

void RobinhoodToolCard::updateRunButton() {
    if (!m_run) return;
    const auto shown = records();
    const bool value = std::any_of(shown.begin(), shown.end(), [](const auto& record) { return record.value.has_value(); });
    m_run->setText(value || m_fields.empty() ? QStringLiteral("Reload") : QStringLiteral("Load"));
    if (m_fields.empty()) {
        // A tool without arguments reloads only while none of its reads is loading.
        const bool loading = std::any_of(shown.begin(), shown.end(), [](const auto& record) { return record.isLoading; });
        m_run->setVisible(!loading);
        m_run->setEnabled(true);
    } else {
        m_run->setEnabled(arguments().has_value());
    }
}

void RobinhoodToolCard::rebuildRecords() {
    if (!m_records) return;
    auto* column = static_cast<QVBoxLayout*>(m_records->layout());
    while (auto* item = column->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const auto& theme = this->theme();
    const auto shown = records();
    for (const auto& record : shown) {
        auto* block = new QWidget(m_records);
        block->setObjectName(QStringLiteral("robinhoodRead"));
        auto* items = new QVBoxLayout(block);
        items->setContentsMargins(0, 0, 0, 0);
        items->setSpacing(8);
        if (auto summary = robinhoodShownArgumentSummary(record.arguments)) {
            items->addWidget(Parts::secondary(*summary, theme, block));
        }
        if (record.savedAt) {
            // The read archive lives on this computer.
            items->addWidget(Parts::secondary(QStringLiteral("Saved ") + relativeDatePhrase(*record.savedAt, m_clock.now()) +
                                                  QStringLiteral(", kept on this computer"),
                                              theme, block));
        }
        if (record.isLoading) {
            auto* progress = new QProgressBar(block);
            progress->setObjectName(QStringLiteral("robinhoodReadLoading"));
            progress->setRange(0, 0);
            progress->setFormat(QStringLiteral("Loading"));
            progress->setAccessibleName(QStringLiteral("Loading"));
            progress->setMaximumWidth(200);
            items->addWidget(progress);
        }
        if (record.error) {
            auto* error = Parts::secondary(qt(*record.error), theme, block);
            error->setObjectName(QStringLiteral("robinhoodReadError"));
            items->addWidget(error);
        }
        if (record.value) {
            items->addWidget(new RobinhoodResultBody(m_tool.name, *record.value, block));
        }
        if (record.nextCursor && m_pagination && !record.isLoading) {
            auto* more = new QPushButton(QStringLiteral("Load more"), block);
            more->setObjectName(QStringLiteral("robinhoodReadMore"));
            more->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
            connect(more, &QPushButton::clicked, this, [this, record] { loadMore(record); });
            items->addWidget(more);
        }
        column->addWidget(block);
    }
    const bool value = std::any_of(shown.begin(), shown.end(), [](const auto& record) { return record.value.has_value(); });
    m_summary->setVisible(!value && !m_tool.summary.empty());
    updateRunButton();
}

} // namespace Corvak

#include "moc_RobinhoodToolCard.cpp"
