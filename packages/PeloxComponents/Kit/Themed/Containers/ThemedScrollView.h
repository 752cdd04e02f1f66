// The themed scroll view: the caller's content scrolling along the chosen
// axes, inset on all four edges by a spacing step of the theme (the inset
// scrolls with the content), with or without scroll bars, over the theme's
// primary background. `bounceEnabled` sets the vertical overshoot of
// kinetic scrolling: always (true) or only for content larger than the view.
#pragma once

#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollerProperties>

namespace PeloxComponents::Kit {

struct ThemedScrollViewModel {};

struct ThemedScrollViewTheme {
    enum class Axis { vertical, horizontal, both };
    enum class ContentPadding { none, small, medium, large };

    Axis axis = Axis::vertical;
    bool showIndicators = true;
    ContentPadding contentPadding = ContentPadding::medium;
    bool bounceEnabled = true;

    static ThemedScrollViewTheme default_();
    static ThemedScrollViewTheme vertical();
    static ThemedScrollViewTheme horizontal();
    static ThemedScrollViewTheme bothAxes();
    static ThemedScrollViewTheme noPadding();
    static ThemedScrollViewTheme hiddenIndicators();
    bool operator==(const ThemedScrollViewTheme&) const = default;
};

using ThemedScrollViewViewModel = ThemedModelViewModel<ThemedScrollViewModel>;

struct ThemedScrollViewLook {
    Qt::ScrollBarPolicy horizontalBar = Qt::ScrollBarAlwaysOff;
    Qt::ScrollBarPolicy verticalBar = Qt::ScrollBarAsNeeded;
    // Whether the content is held to the view's width (or height) on the axis
    // that does not scroll.
    bool fitsWidth = true;
    bool fitsHeight = false;
    double inset = 0;
    QColor background;
    QScrollerProperties::OvershootPolicy verticalOvershoot = QScrollerProperties::OvershootAlwaysOn;
};

ThemedScrollViewLook themedScrollViewLook(const ThemedScrollViewTheme& scrollTheme, const ResolvedTheme& theme);

class ThemedScrollView final : public Themed<QScrollArea> {
    Q_OBJECT

public:
    ThemedScrollView(ThemedScrollViewViewModel* viewModel, ThemedScrollViewTheme scrollTheme, QWidget* content,
                     QWidget* parent = nullptr);
    explicit ThemedScrollView(QWidget* content, ThemedScrollViewTheme scrollTheme = ThemedScrollViewTheme::default_(),
                              QWidget* parent = nullptr);

    ThemedScrollViewLook look() const { return themedScrollViewLook(m_scrollTheme, theme()); }
    QWidget* content() const { return m_content; }
    void themeDidChange() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();
    void fitContent();

    QPointer<ThemedScrollViewViewModel> m_viewModel;
    ThemedScrollViewTheme m_scrollTheme;
    QWidget* m_frame;
    QWidget* m_content;
};

} // namespace PeloxComponents::Kit
