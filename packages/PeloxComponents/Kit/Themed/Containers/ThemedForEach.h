// The themed for-each: one view per element of the caller's collection,
// identified by the element's `id`, laid out along one axis with a spacing
// step between them. Each element's view can stand on its own themed
// surface: inset by a spacing step, over a rounded fill of the theme's
// secondary background (or square and clear, which still shows the glass
// material when the theme uses it). Assigning a new model rebuilds the views.
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QBoxLayout>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace PeloxComponents::Kit {

template <typename Element>
struct ThemedForEachModel {
    std::vector<Element> data;
};

struct ThemedForEachTheme {
    enum class ContainerPadding { none, small, medium, large };

    bool wrapInContainer = false;
    ContainerPadding containerPadding = ContainerPadding::medium;
    bool containerBackground = false;

    static ThemedForEachTheme default_();
    static ThemedForEachTheme plain();
    static ThemedForEachTheme card();
    static ThemedForEachTheme padded();
    static ThemedForEachTheme contained();
    bool operator==(const ThemedForEachTheme&) const = default;
};

template <typename Element>
using ThemedForEachViewModel = ThemedModelViewModel<ThemedForEachModel<Element>>;

// The surface behind one element; absent when elements are not wrapped.
struct ThemedForEachContainerLook {
    bool wrapped = false;
    double inset = 0;
    GlassBackground background;
};

ThemedForEachContainerLook themedForEachContainerLook(const ThemedForEachTheme& forEachTheme, const ResolvedTheme& theme);

// One element's surface.
class ThemedForEachCell final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedForEachCell(const ThemedForEachTheme* forEachTheme, QWidget* content, QWidget* parent = nullptr);
    ThemedForEachContainerLook look() const { return themedForEachContainerLook(*m_forEachTheme, theme()); }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ThemedForEachTheme* m_forEachTheme;
};

// The widget part: the run of element views.
class ThemedForEachRun : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedForEachRun(ThemedForEachTheme forEachTheme, Qt::Orientation orientation, SpacingStep gap, QWidget* parent);

    const ThemedForEachTheme& forEachTheme() const { return m_forEachTheme; }
    int elementCount() const { return static_cast<int>(m_views.size()); }
    void themeDidChange() override;

protected:
    void replaceViews(const std::vector<QWidget*>& views);

private:
    void applyGap();

    ThemedForEachTheme m_forEachTheme;
    SpacingStep m_gap;
    QBoxLayout* m_run;
    std::vector<QPointer<QWidget>> m_views;
};

template <typename Element>
class ThemedForEach final : public ThemedForEachRun {
public:
    using Content = std::function<QWidget*(const Element&)>;

    ThemedForEach(ThemedForEachViewModel<Element>* viewModel, ThemedForEachTheme forEachTheme, Content content,
                  Qt::Orientation orientation = Qt::Vertical, SpacingStep gap = SpacingStep::none,
                  QWidget* parent = nullptr)
        : ThemedForEachRun(forEachTheme, orientation, gap, parent), m_viewModel(viewModel), m_content(std::move(content)) {
        if (m_viewModel) {
            connect(m_viewModel, &KitViewModel::changed, this, [this] { rebuild(); });
        }
        rebuild();
    }
    ThemedForEach(std::vector<Element> data, ThemedForEachTheme forEachTheme, Content content,
                  Qt::Orientation orientation = Qt::Vertical, SpacingStep gap = SpacingStep::none,
                  QWidget* parent = nullptr)
        : ThemedForEach(new ThemedForEachViewModel<Element>({std::move(data)}), forEachTheme, std::move(content),
                        orientation, gap, parent) {
        m_viewModel->setParent(this);
    }

    ThemedForEachViewModel<Element>* viewModel() const { return m_viewModel; }

private:
    void rebuild() {
        std::vector<QWidget*> views;
        if (m_viewModel && m_content) {
            for (const Element& element : m_viewModel->model().data) {
                QWidget* view = m_content(element);
                view->setProperty("themedElementId", QVariant::fromValue(element.id));
                views.push_back(view);
            }
        }
        replaceViews(views);
    }

    QPointer<ThemedForEachViewModel<Element>> m_viewModel;
    Content m_content;
};

} // namespace PeloxComponents::Kit
