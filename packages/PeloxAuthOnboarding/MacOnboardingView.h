// The paged onboarding card: a drawn laptop whose screen shows the page's
// picture (zoomed per page), the page's title and subtitle, a row of page
// dots, a wide Continue button, and two small round buttons at the top: close
// or back on the left, skip on the right. A 600-point card with its own
// rounded background, centred in whatever space it is given.
//
// What the card shows and what each press does comes from its
// OnboardingPager; the card draws it and runs the host's actions: onComplete
// for Continue on the last page, onSkip for the left button on the first page
// and the right button on every page. It never closes a window itself.
//
// A page change animates for half a second: the laptop's zoom, the dots and
// the texts move together on an eased curve; the picture cross-fades and
// blurs to 16 points and back, the texts to 15. Under reduced motion the page
// changes at once. A page whose picture is not among the application's
// resources (":/<macImageName>") shows MacOnboardingGradientPage. Without
// pages the card shows its finished state.
//
// A drag anywhere on the view moves its window. The buttons take keyboard
// focus; Return presses Continue. Main thread.
#pragma once

#include "PeloxAuthOnboarding/OnboardingPager.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace PeloxAuthOnboarding {

class MacOnboardingView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    static constexpr int cardWidth = 600;

    MacOnboardingView(PeloxAuth::OnboardingConfiguration config, std::function<void()> onComplete,
                      std::function<void()> onSkip, QWidget* parent = nullptr);

    const OnboardingPager& pager() const { return m_pager; }
    // The card within the view.
    QRect cardRect() const;
    bool isAnimating() const { return m_transition.state() == QAbstractAnimation::Running; }
    // Ends a running page change at its final frame.
    void finishTransition();

    QAbstractButton* continueButton() const { return m_continue; }
    QAbstractButton* leftButton() const { return m_left; }
    QAbstractButton* rightButton() const { return m_right; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void themeDidChange() override;

signals:
    void activeIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Geometry;

    Geometry geometry() const;
    void run(OnboardingPager::Action action);
    void refreshControls();
    void layoutControls();
    void paintLaptop(QPainter& painter, const Geometry& shape) const;
    void paintScreen(QPainter& painter, const QRectF& screen, int pageIndex) const;
    void paintTexts(QPainter& painter, const Geometry& shape) const;
    void paintPageText(QPainter& painter, const QRectF& area, int pageIndex) const;
    int subtitleLineHeight() const;

    OnboardingPager m_pager;
    std::function<void()> m_onComplete;
    std::function<void()> m_onSkip;
    QAbstractButton* m_left;
    QAbstractButton* m_right;
    QAbstractButton* m_continue;
    QVariantAnimation m_transition;
    int m_fromIndex = 0;
    double m_time = 1.0; // of the running page change, 0 to 1
    bool m_dragging = false;
    QPoint m_dragOrigin;
};

} // namespace PeloxAuthOnboarding
