/*
 * Shows a sequence of pages one at a time, with progress, Back and an advance button. The position
 * lives in m_steps, a value that back(), advance() and setPages() replace or update before calling
 * render(). render() then drops the old page widget, asks the content callback for a new one and
 * brings the progress and buttons into line. Advancing past the last page calls the completion
 * instead and renders nothing.
 */
#include "PeloxPatternKit/OnboardingFlow.h"

#include "PeloxDesignSystem/DesignLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignLabel;
using PeloxDesignSystem::DesignTypographyRole;

// The page count is taken from m_pages, since the parameter has been moved from by then; m_pages
// must stay declared before m_steps.
OnboardingFlow::OnboardingFlow(QStringList pages, const QString& finishTitle, std::function<void()> complete,
                               Content content, QWidget* tools, QWidget* parent)
    : Themed<QWidget>(parent),
      m_pages(std::move(pages)),
      m_finishTitle(finishTitle),
      m_complete(std::move(complete)),
      m_content(std::move(content)),
      m_steps{0, static_cast<int>(m_pages.size())} {
    setObjectName(QStringLiteral("onboardingFlow"));
    setWindowTitle(tr("Welcome"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* title = new DesignLabel(tr("Welcome"), DesignTypographyRole::pageTitle, DesignLabel::Tone::text, this);
    title->setObjectName(QStringLiteral("onboardingTitle"));
    top->addWidget(title, 1);
    if (tools != nullptr) {
        tools->setParent(this);
        top->addWidget(tools);
    }
    layout->addLayout(top);
    m_form = new QVBoxLayout;
    m_form->setSpacing(16);
    layout->addLayout(m_form);
    // Not placed in a layout here: render() puts it below the current page each time.
    m_progressSection = new QWidget(this);
    auto* progressLayout = new QVBoxLayout(m_progressSection);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_step = new QLabel(m_progressSection);
    m_step->setObjectName(QStringLiteral("onboardingStep"));
    m_step->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(m_progressSection);
    m_progress->setObjectName(QStringLiteral("onboardingProgress"));
    m_progress->setTextVisible(false);
    progressLayout->addWidget(m_step);
    progressLayout->addWidget(m_progress);
    layout->addStretch(1);
    auto* bar = new QHBoxLayout;
    m_back = new QPushButton(tr("Back"), this);
    m_back->setObjectName(QStringLiteral("onboardingBack"));
    // In a dialog, an auto-default Back button would take over Return while it has the focus.
    m_back->setAutoDefault(false);
    m_advance = new QPushButton(this);
    m_advance->setObjectName(QStringLiteral("onboardingAdvance"));
    // Return presses the advance button wherever the focus is in the flow.
    m_advance->setDefault(true);
    // The default button works only inside a dialog; the shortcut makes Return work in any window.
    m_advance->setShortcut(QKeySequence(Qt::Key_Return));
    bar->addWidget(m_back);
    bar->addStretch(1);
    bar->addWidget(m_advance);
    layout->addLayout(bar);
    connect(m_back, &QPushButton::clicked, this, &OnboardingFlow::back);
    connect(m_advance, &QPushButton::clicked, this, &OnboardingFlow::advance);
    render();
}

// A changed list rebuilds the page widget even if the same page id stays current, so input held
// only in that widget is lost. Going from three pages to two while on the third moves to index 1.
void OnboardingFlow::setPages(const QStringList& pages) {
    if (pages == m_pages) {
        return;
    }
    m_pages = pages;
    m_steps = m_steps.withPageCount(static_cast<int>(m_pages.size()));
    render();
}

void OnboardingFlow::back() {
    m_steps = m_steps.back();
    render();
}

void OnboardingFlow::advance() {
    const auto step = m_steps.advance();
    if (step.complete) {
        if (m_complete) {
            m_complete();
        }
        // The position is left alone, so pressing the button again on the last page calls the
        // completion again.
        return;
    }
    m_steps.index = step.index;
    render();
}

void OnboardingFlow::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    // Applies on each showing, not just the first, so the focus returns to the advance button
    // whenever the flow reappears.
    m_advance->setFocus(Qt::OtherFocusReason);
}

void OnboardingFlow::render() {
    if (m_page != nullptr) {
        m_form->removeWidget(m_page);
        // Deferred because this may run from a signal of a widget inside the old page, which must
        // survive until its handler returns.
        m_page->deleteLater();
        m_page = nullptr;
    }
    // Taken out and added again after the new page, since adding the page alone would put it below
    // the progress bar.
    m_form->removeWidget(m_progressSection);
    const bool showsPage = m_steps.showsPage();
    if (showsPage) {
        // Indexing relies on showsPage() having ruled out an empty list. The callback must be set
        // and return a widget, as the result is used unchecked.
        m_page = m_content(m_pages[m_steps.index]);
        m_page->setObjectName(QStringLiteral("onboardingPage"));
        m_page->setParent(this);
        m_form->addWidget(m_page);
        m_form->addWidget(m_progressSection);
        m_progress->setRange(0, m_steps.pageCount);
        // The bar counts the current page as reached: the first of three pages shows 1 of 3, and
        // the last fills the bar.
        m_progress->setValue(m_steps.index + 1);
        m_step->setText(tr("Step %1 of %2").arg(m_steps.index + 1).arg(m_steps.pageCount));
    }
    m_progressSection->setVisible(showsPage);
    m_back->setEnabled(m_steps.canGoBack());
    m_advance->setText(QString::fromStdString(m_steps.advanceTitle(m_finishTitle.toStdString())));
}

} // namespace PeloxPatternKit

#include "moc_OnboardingFlow.cpp"
