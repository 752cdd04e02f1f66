/*
 * Shows one algorithm in a widget: a header, a tab bar whose content is rebuilt on each switch,
 * and a disclosure that asks a language model for a simple explanation. The helpers in detail turn
 * definition entries into row widgets, and listSection() strings them together for showTab(). The
 * explanation runs as a coroutine owned by m_explanationTask, with m_expanded, m_generating and
 * m_explanation as its state. showExplanation() draws from the last two, so it has to be called
 * after either changes. Once an explanation is stored, the view keeps it and asks no more.
 */
#include "Corvak/AlgorithmStudio/AlgorithmDetailView.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSection.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

using OnDeviceModel::FoundationModelsService;

// Separates a model that cannot be used from an attempt that went wrong, so the caption under the
// fallback text can tell the reader which it was. Any kind other than notAvailable counts as a
// failed generation.
SimpleExplanation::Source explanationFallbackReason(const FoundationModelsService::ServiceError& error) {
    return error.kind == FoundationModelsService::ServiceError::Kind::notAvailable
               ? SimpleExplanation::Source::unavailable
               : SimpleExplanation::Source::generationFailed;
}

namespace detail {

QString text(const std::string& value) { return QString::fromStdString(value); }
// A string_view need not end in a null byte, so the length is passed along. Both overloads read
// the bytes as UTF-8.
QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

// Adds the default for selectable, so only the text a reader may want to copy, such as formulas,
// code and configuration paths, has to ask for it.
StudioLabel* label(const QString& value, FontRole font, ColorRole color, QWidget* parent, bool selectable = false) {
    return studioLabel(value, font, color, parent, selectable);
}

// A section of the grouped form: a header of symbol and title, then its rows.
QWidget* section(const QString& title, const QString& symbol, QWidget* parent, QVBoxLayout*& rows) {
    return studioSection(title, symbol, parent, rows);
}

// The layout of a row whose first line is a name, a flexible gap of at least
// 8 points and a value; callers add the lines below it.
QVBoxLayout* nameValueRow(QWidget* row, const QString& name, StudioLabel* value) {
    // Installs the layout on the row, so the row must not have one yet. The value label is made by
    // the caller, who can style it first.
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* line = new QHBoxLayout;
    line->addWidget(label(name, FontRole::subheadline, ColorRole::primaryText, row));
    line->addSpacing(8);
    line->addStretch(1);
    line->addWidget(value);
    layout->addLayout(line);
    return layout;
}

// The type stands where other rows show a value. The example line is left out altogether when the
// parameter has none, so no empty label takes up space.
QWidget* parameterRow(const AlgorithmParameter& parameter, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* type = label(text(parameter.type), FontRole::caption, ColorRole::secondaryText, row);
    type->setMonospaced(true);
    auto* layout = nameValueRow(row, text(parameter.name), type);
    layout->addWidget(label(text(parameter.description), FontRole::caption, ColorRole::secondaryText, row));
    if (parameter.example)
        layout->addWidget(label(QStringLiteral("Example: ") + text(*parameter.example), FontRole::caption,
                                ColorRole::tertiaryText, row));
    return row;
}

// A disclosure: a flat toggle button that shows and hides its content, closed at first.
QToolButton* disclosure(const QString& title, const QString& symbol, QWidget* content, QWidget* parent) {
    auto* toggle = new QToolButton(parent);
    toggle->setText(title);
    toggle->setCheckable(true);
    toggle->setAutoRaise(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(Qt::RightArrow);
    // The symbol's name is only stored as a property here; the icon the button draws is the arrow
    // that shows whether it is open.
    toggle->setProperty("symbol", symbol);
    // Matches the unchecked button. toggled fires on changes only, so the closed state has to be
    // set by hand.
    content->setVisible(false);
    // The content is the connection's context, so if it is deleted first the handler no longer
    // runs and cannot reach a dead widget. Placing the content in a layout is left to the caller.
    QObject::connect(toggle, &QToolButton::toggled, content, [toggle, content](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        content->setVisible(open);
    });
    return toggle;
}

// The formula stays visible while the row is closed; the toggle hides only the explanation and the
// variables.
QWidget* equationRow(const AlgorithmEquation& equation, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("equationRow"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Made before the toggle because disclosure() needs the content it controls, yet added to the
    // layout last so that it opens below the formula.
    auto* body = new QWidget(row);
    auto* toggle = disclosure(text(equation.name), QString(), body, row);
    toggle->setObjectName(QStringLiteral("equationToggle"));
    layout->addWidget(toggle);
    auto* formula = label(text(equation.formula), FontRole::body, ColorRole::brandAccent, row, true);
    formula->setMonospaced(true);
    layout->addWidget(formula);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(12);
    bodyLayout->addWidget(label(text(equation.explanation), FontRole::subheadline, ColorRole::secondaryText, body));
    if (!equation.variables.empty()) {
        bodyLayout->addWidget(label(QStringLiteral("VARIABLES"), FontRole::caption, ColorRole::secondaryText, body));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(6);
        // Counts grid rows: the first variable goes to row 0, with its symbol in column 0 and its
        // meaning in column 1.
        int line = 0;
        for (const auto& variable : equation.variables) {
            grid->addWidget(label(text(variable.symbol), FontRole::subheadline, ColorRole::primaryText, body), line, 0);
            grid->addWidget(label(text(variable.meaning), FontRole::caption, ColorRole::secondaryText, body), line, 1);
            ++line;
        }
        // Gives the spare width to the meanings, so the symbols column stays as narrow as its
        // widest entry.
        grid->setColumnStretch(1, 1);
        bodyLayout->addLayout(grid);
    }
    layout->addWidget(body);
    return row;
}

// Puts the numbered badge beside the title and description, with the code, if there is any, across
// the full width below them.
QWidget* stepRow(const AlgorithmStep& step, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("stepRow"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* top = new QHBoxLayout;
    auto* number = StudioSymbol::numbered(step.stepNumber, ColorRole::brandAccent, 22, row);
    // Gives screen readers words for the drawn badge: the third step is read as "Step 3".
    number->setAccessibleName(QStringLiteral("Step %1").arg(step.stepNumber));
    top->addWidget(number, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(label(text(step.title), FontRole::headline, ColorRole::primaryText, row));
    titles->addWidget(label(text(step.description), FontRole::subheadline, ColorRole::secondaryText, row));
    top->addLayout(titles, 1);
    layout->addLayout(top);
    // Steps without pseudocode get no toggle, so there is never a button that opens nothing.
    if (step.pseudocode) {
        auto* code = label(text(*step.pseudocode), FontRole::caption, ColorRole::primaryText, row, true);
        code->setMonospaced(true);
        auto* toggle = disclosure(QStringLiteral("Code"), "chevron.left.forwardslash.chevron.right"_symbol, code, row);
        toggle->setObjectName(QStringLiteral("codeToggle"));
        layout->addWidget(toggle);
        layout->addWidget(code);
    }
    return row;
}

QWidget* configFieldRow(const ConfigFieldReference& field, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* value = label(text(field.defaultValue), FontRole::caption, ColorRole::brandAccent, row);
    value->setMonospaced(true);
    // On screen the value's place in the row explains it; a screen reader gets the word as well,
    // so 0.5 is read as "Default 0.5".
    value->setAccessibleName(QStringLiteral("Default ") + text(field.defaultValue));
    auto* layout = nameValueRow(row, text(field.fieldName), value);
    layout->addWidget(label(text(field.description), FontRole::caption, ColorRole::secondaryText, row));
    layout->addWidget(label(text(field.configPath), FontRole::caption2, ColorRole::tertiaryText, row, true));
    return row;
}

// Works for any item type as long as row can be called with an item and a parent and returns a
// widget. The empty text is used only when there are no items, so callers that check beforehand
// can pass an empty string.
template <typename Item, typename Row>
QWidget* listSection(const QString& title, const QString& symbol, const std::vector<Item>& items, const QString& empty,
                     Row row, QWidget* parent) {
    // section() sets this through its reference parameter; it must have run before a row is added.
    QVBoxLayout* rows = nullptr;
    auto* box = section(title, symbol, parent, rows);
    if (items.empty()) rows->addWidget(label(empty, FontRole::body, ColorRole::secondaryText, box));
    for (const auto& item : items) rows->addWidget(row(item, box));
    return box;
}

} // namespace detail

// Builds the fixed frame once; after this only the tab content is replaced, and the explanation
// widgets are shown, hidden or given new text. The algorithm is kept by value, so the view does
// not depend on the caller's copy.
AlgorithmDetailView::AlgorithmDetailView(AlgorithmDefinition algorithm, std::shared_ptr<OnDeviceModel::LanguageModel> languageModel,
                                         QWidget* parent)
    : QWidget(parent), m_algorithm(std::move(algorithm)), m_languageModel(std::move(languageModel)) {
    setObjectName(QStringLiteral("algorithmDetail"));
    setWindowTitle(detail::text(m_algorithm.name));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(14);

    auto* header = new QGroupBox(this);
    auto* headerLayout = new QVBoxLayout(header);
    auto* category = new QHBoxLayout;
    category->addWidget(new StudioSymbol(detail::text(categorySymbol(m_algorithm.category)), ColorRole::secondaryText, 16, header));
    auto* categoryTitle = detail::label(detail::text(AlgorithmStudioKit::categoryTitle(m_algorithm.category)),
                                        FontRole::footnote, ColorRole::secondaryText, header);
    categoryTitle->setObjectName(QStringLiteral("categoryTitle"));
    category->addWidget(categoryTitle);
    category->addStretch(1);
    headerLayout->addLayout(category);
    headerLayout->addWidget(detail::label(detail::text(m_algorithm.shortDescription), FontRole::body, ColorRole::primaryText, header));
    layout->addWidget(header);

    m_tabs = new PeloxDesignSystem::SegmentedTabBar(this);
    m_tabs->setObjectName(QStringLiteral("detailTabs"));
    m_tabs->setAccessibleName(tr("Section"));
    m_tabs->setExpanding(true);
    // The order matters: the connection below casts a tab's index straight to DetailTab, so the
    // second tab, index 1, must be the enumerator with value 1. A new tab has to take the same
    // place in both.
    for (auto tab : {DetailTab::overview, DetailTab::equations, DetailTab::steps, DetailTab::config})
        m_tabs->addTab(detail::text(detailTabTitle(tab)));
    layout->addWidget(m_tabs);
    // Reserves the place between the tab bar and the explanation, so replaced content returns to
    // the same spot instead of the end of the page.
    m_tabHolder = new QVBoxLayout;
    layout->addLayout(m_tabHolder);

    auto* explanationBox = new QGroupBox(this);
    explanationBox->setObjectName(QStringLiteral("explanationSection"));
    auto* explanationLayout = new QVBoxLayout(explanationBox);
    m_explanationBody = new QWidget(explanationBox);
    // The toggle has two listeners: the one in disclosure() shows or hides the body, and
    // setExplainSimplyExpanded(), connected below, decides whether a request is needed.
    m_disclosure = detail::disclosure(tr("Explain in Simple Terms"), "brain.head.profile"_symbol, m_explanationBody, explanationBox);
    m_disclosure->setObjectName(QStringLiteral("explainSimply"));
    explanationLayout->addWidget(m_disclosure);
    auto* bodyLayout = new QVBoxLayout(m_explanationBody);
    bodyLayout->setSpacing(12);
    m_progressRow = new QWidget(m_explanationBody);
    m_progressRow->setObjectName(QStringLiteral("explanationProgress"));
    auto* progressLayout = new QHBoxLayout(m_progressRow);
    auto* busy = new QProgressBar(m_progressRow);
    // A range from 0 to 0 makes Qt show a moving busy bar, as the length of the answer is not
    // known in advance.
    busy->setRange(0, 0);
    busy->setMaximumWidth(80);
    progressLayout->addWidget(busy);
    progressLayout->addWidget(detail::label(QStringLiteral("Writing a simple explanation\u2026"), FontRole::body,
                                            ColorRole::secondaryText, m_progressRow));
    bodyLayout->addWidget(m_progressRow);
    m_explanationText = detail::label({}, FontRole::body, ColorRole::primaryText, m_explanationBody, true);
    m_explanationText->setObjectName(QStringLiteral("explanationText"));
    bodyLayout->addWidget(m_explanationText);
    m_captionRow = new QWidget(m_explanationBody);
    auto* captionLayout = new QHBoxLayout(m_captionRow);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    m_captionIcon = new StudioSymbol(QString(), ColorRole::secondaryText, 14, m_captionRow);
    captionLayout->addWidget(m_captionIcon);
    m_caption = detail::label({}, FontRole::caption, ColorRole::secondaryText, m_captionRow);
    m_caption->setObjectName(QStringLiteral("explanationCaption"));
    captionLayout->addWidget(m_caption, 1);
    bodyLayout->addWidget(m_captionRow);
    explanationLayout->addWidget(m_explanationBody);
    layout->addWidget(explanationBox);
    layout->addStretch(1);

    // Connected after the tabs are added, because the first tab added becomes current and would
    // already trigger a switch during construction.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { setSelectedTab(static_cast<DetailTab>(index)); });
    connect(m_disclosure, &QToolButton::toggled, this, &AlgorithmDetailView::setExplainSimplyExpanded);
    // Nothing has been signalled yet, so the first tab's content and the hidden explanation rows
    // are set up directly.
    showTab();
    showExplanation();
}

AlgorithmDetailView::~AlgorithmDetailView() = default;

// Serves both clicks and calls from code. A call from code stores the tab and then moves the bar,
// whose signal comes back here and returns at the first line because m_tab already matches. The
// content is therefore built once, by the outer call.
void AlgorithmDetailView::setSelectedTab(DetailTab tab) {
    if (tab == m_tab && m_tabContent) return;
    m_tab = tab;
    if (m_tabs->currentIndex() != static_cast<int>(tab)) m_tabs->setCurrentIndex(static_cast<int>(tab));
    showTab();
}

void AlgorithmDetailView::showTab() {
    // Rows are rebuilt on every switch, so equations and code start collapsed again.
    delete m_tabContent;
    // The old content was deleted at once rather than later, so it has already left m_tabHolder
    // and the two never appear together.
    m_tabContent = new QWidget(this);
    m_tabContent->setObjectName(QStringLiteral("tabContent"));
    auto* layout = new QVBoxLayout(m_tabContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    const auto& a = m_algorithm;
    switch (m_tab) {
    // Inputs and outputs get a section only when there are some, while the other tabs show their
    // section with a sentence saying that it is empty.
    case DetailTab::overview: {
        QVBoxLayout* rows = nullptr;
        layout->addWidget(detail::section(tr("Overview"), "doc.text"_symbol, m_tabContent, rows));
        rows->addWidget(detail::label(detail::text(a.overview), FontRole::body, ColorRole::primaryText, m_tabContent));
        if (!a.inputs.empty())
            layout->addWidget(detail::listSection(tr("Inputs"), "arrow.right.circle"_symbol, a.inputs, QString(),
                                                  detail::parameterRow, m_tabContent));
        if (!a.outputs.empty())
            layout->addWidget(detail::listSection(tr("Outputs"), "arrow.left.circle"_symbol, a.outputs, QString(),
                                                  detail::parameterRow, m_tabContent));
        break;
    }
    case DetailTab::equations:
        layout->addWidget(detail::listSection(tr("Equations"), "function"_symbol, a.equations,
                                              QStringLiteral("No equations are defined for this algorithm."),
                                              detail::equationRow, m_tabContent));
        break;
    case DetailTab::steps:
        layout->addWidget(detail::listSection(tr("Steps"), "list.number"_symbol, a.steps,
                                              QStringLiteral("No steps are defined for this algorithm."), detail::stepRow,
                                              m_tabContent));
        break;
    case DetailTab::config:
        layout->addWidget(detail::listSection(tr("Configuration Fields"), "slider.horizontal.3"_symbol, a.configFields,
                                              QStringLiteral("This algorithm has no configurable parameters."),
                                              detail::configFieldRow, m_tabContent));
        break;
    }
    m_tabHolder->addWidget(m_tabContent);
}

// Opening starts a request unless an explanation is stored, and closing cancels it. Reached from
// the toggle button and from code.
void AlgorithmDetailView::setExplainSimplyExpanded(bool expanded) {
    // Ends the round trip with the button: setChecked() below emits toggled, which calls this
    // again with the value already stored.
    if (expanded == m_expanded) return;
    m_expanded = expanded;
    if (m_disclosure->isChecked() != expanded) m_disclosure->setChecked(expanded);
    // A stored explanation is shown again without asking the model. Fallback texts are stored in
    // the same way, so they count too.
    if (!expanded || m_explanation) {
        // Closing cancels a request in flight; it then stores nothing.
        m_explanationTask.cancel();
        m_generating = false;
        showExplanation();
        return;
    }
    // Set and drawn before the task starts, so a request that ends at once can clear the progress
    // row again; the other way round the row would stay.
    m_generating = true;
    showExplanation();
    // The view can be deleted while the answer is awaited. The coroutine therefore reaches it only
    // through this pointer, which turns null, and works on its own copies of the algorithm and the
    // model.
    QPointer<AlgorithmDetailView> self(this);
    const auto algorithm = m_algorithm;
    const auto model = m_languageModel;
    m_explanationTask.start([self, algorithm, model](Concurrency::CancellationToken token) -> QCoro::Task<> {
        // The common ending for answers and fallbacks: it stops the progress, stores the text
        // unless the request was cancelled, redraws and only then tells listeners, who thus find
        // the view up to date.
        const auto finish = [&](std::optional<SimpleExplanation> explanation) {
            if (!self) return;
            self->m_generating = false;
            if (explanation && !token.isCancelled()) self->m_explanation = std::move(explanation);
            self->showExplanation();
            emit self->explanationChanged();
        };
        // A service of its own for this request, so no answer sees another's conversation.
        auto service = FoundationModelsService::make(model);
        // Without a service there is nothing to wait for, so the reader gets the text built from
        // the definition, marked with the reason.
        if (!service) {
            finish(fallbackExplanation(algorithm, explanationFallbackReason(service.error())));
            co_return;
        }
        auto request = (*service)->respond(QString::fromStdString(explanationPrompt(algorithm)));
        auto answer = co_await std::move(request);
        // Leaves without calling finish(). Closing has already reset m_generating, and if the user
        // has opened the section again the flag belongs to the newer request, whose progress row
        // must stay.
        if (token.isCancelled() || !self) co_return;
        // A failed answer still ends in a readable explanation, so the section is not left blank
        // after an error.
        if (!answer) {
            finish(fallbackExplanation(algorithm, explanationFallbackReason(answer.error())));
            co_return;
        }
        finish(explanationFromAnswer(algorithm, answer->toStdString()));
    });
}

// Has three outcomes: the progress row alone while generating, the text with its caption once an
// explanation is stored, and neither before the first request or after a cancelled one.
void AlgorithmDetailView::showExplanation() {
    m_progressRow->setVisible(m_generating);
    const bool shown = !m_generating && m_explanation.has_value();
    m_explanationText->setVisible(shown);
    m_captionRow->setVisible(shown);
    // m_explanation is read only in here, where it is known to hold a value. Otherwise the labels
    // keep their old text, which does not show because they are hidden.
    if (shown) {
        m_explanationText->setText(QString::fromStdString(m_explanation->text));
        m_caption->setText(detail::text(explanationCaption(m_explanation->source)));
        m_captionIcon->setSymbol(detail::text(explanationSymbol(m_explanation->source)));
    }
}

} // namespace Corvak

#include "moc_AlgorithmDetailView.cpp"
