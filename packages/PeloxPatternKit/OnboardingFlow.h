// A paged onboarding under the title "Welcome": the current page's content,
// then a progress bar labelled "Step <n> of <count>", and a bottom bar with
// Back and a prominent advance button. The advance button reads "Continue"
// before the last page and the caller's finish title on it; pressing it there
// (or Return) calls the caller's completion and leaves the page as it is;
// what happens next is the caller's choice. Back is disabled on the first
// page. The position is the flow's own and starts at the first page; when the
// page list changes it stays while still in range and otherwise moves to the
// new last page. The advance button has the focus when the flow is shown.
//
// Object names: "onboardingBack", "onboardingAdvance", "onboardingProgress",
// "onboardingStep", "onboardingPage".
#pragma once

#include "PeloxPatternKit/Data/OnboardingSteps.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace PeloxPatternKit {

class OnboardingFlow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // Builds the rows of a page, by page id; the flow owns the widget.
    using Content = std::function<QWidget*(const QString& pageId)>;

    // `tools` (may be null) is placed in the flow's top bar and owned by it.
    OnboardingFlow(QStringList pages, const QString& finishTitle, std::function<void()> complete, Content content,
                   QWidget* tools = nullptr, QWidget* parent = nullptr);

    const QStringList& pages() const { return m_pages; }
    void setPages(const QStringList& pages);
    int index() const { return m_steps.index; }
    // The current page's rows; null while there is no page to show.
    QWidget* currentPage() const { return m_page; }

    void back();
    void advance();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();

    QStringList m_pages;
    QString m_finishTitle;
    std::function<void()> m_complete;
    Content m_content;
    OnboardingSteps m_steps;
    QVBoxLayout* m_form = nullptr;
    QWidget* m_page = nullptr;
    QWidget* m_progressSection = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_step = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_advance = nullptr;
};

} // namespace PeloxPatternKit
