/*
 * Shows a quick test one step at a time, with a progress header on top, a step card or a
 * completion page in the middle and the action buttons below. The constructor builds all widgets
 * once, most of them with empty text. Each button changes m_run and then calls refresh(), which
 * sets texts, symbols and visibility anew from the run. The widgets hold no progress of their own,
 * so any new action has to follow the same order: change the run first, then refresh.
 */
#include "QATestingKit/Views/QAQuickTestView.h"

#include "QATestingKit/Views/QAProgressViews.h"
#include "QATestingKit/Views/QAThemedParts.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

namespace {

// The step number on a round badge filled with a gradient of the brand colour.
class QAStepBadge : public PeloxComponents::Themed<QWidget> {
public:
    // The fixed square makes the ellipse drawn over rect() a circle.
    explicit QAStepBadge(QWidget* parent) : Themed<QWidget>(parent) { setFixedSize(80, 80); }
    void setNumber(int number) {
        m_number = number;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor brand = theme().color(ColorRole::brandPrimary);
        const QColor ink = theme().color(ColorRole::onBrandPrimary);
        // Each end of the gradient moved as far as it must for the large number to read on it.
        QLinearGradient fill(0, 0, 0, height());
        // The lighter end is at the top and the darker one at the bottom. Both are checked against
        // the same ink, because the number is painted across the middle of the gradient.
        fill.setColorAt(0, PeloxComponents::readableFillUnder(brand.lighter(115), ink, 3.1));
        fill.setColorAt(1, PeloxComponents::readableFillUnder(brand.darker(110), ink, 3.1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
        QFont font = theme().font(PeloxComponents::FontRole::body);
        font.setPointSizeF(27);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
    }

private:
    int m_number = 1;
};

QASymbolButton* quickMarkButton(const QString& title, const char* symbol, ColorRole color, QWidget* parent) {
    // The tint at 15 % over the page, and the title in the tint moved as
    // little as it takes to read on it at 4.5 to 1.
    const QAColor ink = [color](const PeloxComponents::ResolvedTheme& theme) {
        return PeloxComponents::readableButtonFace(theme.color(color), theme.color(color),
                                                   theme.color(ColorRole::primaryBackground), 0.15)
            .title;
    };
    auto* button = new QASymbolButton(symbol, 18, ink, parent);
    button->setText(title);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // This 0.15 must equal the one given to readableButtonFace() above. The title colour is
    // computed for that tint and would no longer fit a stronger or weaker one.
    button->setBackground(roleColor(color, 0.15), false);
    button->setLabelFont(PeloxComponents::FontRole::headline);
    // Both mark buttons expand in the same row, so they share its width.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(44);
    return button;
}

} // namespace

QAQuickTestView::QAQuickTestView(QAQuickTest quickTest, QWidget* parent) : QWidget(parent), m_run(std::move(quickTest)) {
    setObjectName(QStringLiteral("qaQuickTest"));
    // The spacings are read once, here, and cut to whole pixels. refresh() does not set them
    // again.
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int medium = int(theme.layout().spacingMedium());
    const int large = int(theme.layout().spacingLarge());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QASurface(roleColor(ColorRole::secondaryBackground), QACorner::small, this);
    header->setRadius(0);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(large, medium, large, medium);
    headerColumn->setSpacing(int(theme.layout().spacingSmall()));
    // Built without its own label, since m_percent shows the percentage beside the step text.
    m_bar = new QAProgressBar(0, 6, false, 4, header);
    headerColumn->addWidget(m_bar);
    auto* line = new QHBoxLayout;
    m_header = new QAText(QString(), FontRole::caption, roleColor(ColorRole::secondaryText), header);
    m_header->setObjectName(QStringLiteral("qaQuickTestStepText"));
    line->addWidget(m_header, 1);
    m_percent = new QAText(QString(), FontRole::caption, roleColor(ColorRole::brandPrimary), header);
    m_percent->setObjectName(QStringLiteral("qaQuickTestPercent"));
    m_percent->setWeight(QFont::Medium);
    m_percent->setWordWrap(false);
    line->addWidget(m_percent);
    headerColumn->addLayout(line);
    column->addWidget(header);

    // The order in which pages are added matters: refresh() selects them by number, 0 for the step
    // card and 1 for the completion page.
    m_middle = new QStackedWidget(this);
    // The step card.
    auto* step = new QWidget(m_middle);
    step->setObjectName(QStringLiteral("qaQuickTestStep"));
    auto* stepColumn = new QVBoxLayout(step);
    stepColumn->setSpacing(int(theme.layout().spacingXL()));
    // Equal stretches above and below keep the card's content centred vertically.
    stepColumn->addStretch(1);
    auto* badge = new QAStepBadge(step);
    stepColumn->addWidget(badge, 0, Qt::AlignHCenter);
    // refresh() casts this pointer back to QAStepBadge without a check, so the field must not hold
    // any other kind of widget.
    m_stepBadge = badge;
    m_stepText = new QAText(QString(), FontRole::title2, roleColor(ColorRole::primaryText), step);
    m_stepText->setObjectName(QStringLiteral("qaQuickTestStepDescription"));
    m_stepText->setWeight(QFont::DemiBold);
    m_stepText->setAlignment(Qt::AlignHCenter);
    m_stepText->setContentsMargins(large, 0, large, 0);
    stepColumn->addWidget(m_stepText);
    auto* state = new QHBoxLayout;
    state->addStretch(1);
    m_stepMark = new QASymbol("arrow.right.circle"_symbol, 12, roleColor(ColorRole::secondaryText), step);
    state->addWidget(m_stepMark);
    m_stepState = new QAText(QString(), FontRole::caption, roleColor(ColorRole::secondaryText), step);
    m_stepState->setWordWrap(false);
    state->addWidget(m_stepState);
    state->addStretch(1);
    stepColumn->addLayout(state);
    stepColumn->addStretch(1);
    m_middle->addWidget(step);

    // The completion view.
    auto* done = new QWidget(m_middle);
    done->setObjectName(QStringLiteral("qaQuickTestDone"));
    auto* doneColumn = new QVBoxLayout(done);
    doneColumn->setSpacing(large);
    doneColumn->addStretch(1);
    m_doneMark = new QASymbol("checkmark.circle.fill"_symbol, 80, roleColor(ColorRole::success), done);
    doneColumn->addWidget(m_doneMark, 0, Qt::AlignHCenter);
    m_doneTitle = new QAText(QString(), FontRole::title1, roleColor(ColorRole::primaryText), done);
    m_doneTitle->setObjectName(QStringLiteral("qaQuickTestDoneTitle"));
    m_doneTitle->setWeight(QFont::Bold);
    m_doneTitle->setAlignment(Qt::AlignHCenter);
    doneColumn->addWidget(m_doneTitle);
    m_doneText = new QAText(QString(), FontRole::body, roleColor(ColorRole::secondaryText), done);
    m_doneText->setObjectName(QStringLiteral("qaQuickTestDoneText"));
    m_doneText->setAlignment(Qt::AlignHCenter);
    doneColumn->addWidget(m_doneText);
    doneColumn->addStretch(1);
    m_middle->addWidget(done);
    column->addWidget(m_middle, 1);

    // The actions.
    auto* actions = new QASurface(roleColor(ColorRole::primaryBackground), QACorner::small, this);
    actions->setRadius(0);
    // Kept so that refresh() can hide the whole area, all three buttons together, once no step is
    // left.
    m_actions = actions;
    auto* actionColumn = new QVBoxLayout(actions);
    actionColumn->setContentsMargins(large, medium, large, medium);
    actionColumn->setSpacing(medium);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(medium);
    auto* failed = quickMarkButton(tr("Failed"), "xmark.circle.fill"_symbol, ColorRole::error, actions);
    failed->setObjectName(QStringLiteral("qaQuickTestFailed"));
    // Has to come after the text is set, because setting a Qt button's text replaces its shortcut
    // with the one named in the text, or clears it if there is none. The same goes for the Passed
    // button.
    failed->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    failed->setToolTip(tr("Mark this step failed (Alt+F)"));
    connect(failed, &QToolButton::clicked, this, [this] { markStep(false); });
    auto* passed = quickMarkButton(tr("Passed"), "checkmark.circle.fill"_symbol, ColorRole::success, actions);
    passed->setObjectName(QStringLiteral("qaQuickTestPassed"));
    passed->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    passed->setToolTip(tr("Mark this step passed (Alt+P)"));
    connect(passed, &QToolButton::clicked, this, [this] { markStep(true); });
    buttons->addWidget(failed);
    buttons->addWidget(passed);
    actionColumn->addLayout(buttons);
    auto* skipButton = new QASymbolButton("arrow.right.circle"_symbol, 12, roleColor(ColorRole::secondaryText), actions);
    skipButton->setObjectName(QStringLiteral("qaQuickTestSkip"));
    skipButton->setText(tr("Skip this step"));
    // With this style only the text is drawn, so the symbol given to the constructor does not
    // show.
    skipButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    skipButton->setLabelFont(FontRole::caption);
    connect(skipButton, &QToolButton::clicked, this, &QAQuickTestView::skip);
    actionColumn->addWidget(skipButton, 0, Qt::AlignHCenter);
    column->addWidget(actions);
    // Must stay last: it touches widgets from all three areas and fills the texts that were
    // created empty.
    refresh();
}

// Failed is not stored anywhere. It moves on just as Skip does, and the step is simply missing
// from the passed ones.
void QAQuickTestView::markStep(bool passed) {
    m_run.markStep(passed);
    refresh();
}

void QAQuickTestView::skip() {
    m_run.skip();
    refresh();
}

void QAQuickTestView::refresh() {
    // The bar and the percentage count passed steps, while the header gives the position. After
    // one pass and one failure in a test of four, the header reads "Step 3 of 4" and the
    // percentage 25.
    m_bar->setProgress(std::min(m_run.fraction(), 1.0));
    m_header->setText(m_run.headerText());
    m_percent->setText(tr("%1% Complete").arg(m_run.percent()));
    const auto phase = m_run.phase();
    if (phase == QAQuickTestRun::Phase::step) {
        m_middle->setCurrentIndex(0);
        static_cast<QAStepBadge*>(m_stepBadge)->setNumber(m_run.currentStepIndex() + 1);
        // currentStep() can be used without a null check here, because the step phase is only
        // reported while the index is below the number of steps.
        m_stepText->setText(QString::fromStdString(m_run.currentStep()->description));
        const bool complete = m_run.isCurrentStepComplete();
        m_stepMark->setSymbol(complete ? "checkmark.circle.fill"_symbol : "arrow.right.circle"_symbol,
                              roleColor(complete ? ColorRole::success : ColorRole::secondaryText));
        m_stepState->setText(complete ? tr("Complete") : tr("Tap buttons below to mark result"));
        m_stepState->setColor(roleColor(complete ? ColorRole::success : ColorRole::secondaryText));
    } else {
        // Both ways of ending share this page. Only the symbol, its colour and the texts tell a
        // full pass from a run with failed or skipped steps.
        m_middle->setCurrentIndex(1);
        const bool allPassed = phase == QAQuickTestRun::Phase::complete;
        m_doneMark->setSymbol(allPassed ? "checkmark.circle.fill"_symbol : "exclamationmark.circle.fill"_symbol,
                              roleColor(allPassed ? ColorRole::success : ColorRole::warning));
        m_doneTitle->setText(allPassed ? tr("Quick Test Complete!") : tr("Quick Test Finished"));
        m_doneText->setText(m_run.completionText());
    }
    // Hiding the area also silences Alt+F and Alt+P, since Qt does not trigger the shortcuts of
    // hidden buttons.
    m_actions->setVisible(phase == QAQuickTestRun::Phase::step);
}

} // namespace QATestingKit

#include "moc_QAQuickTestView.cpp"
