// The themed popover: a floating panel with an arrow, attached to a region
// of the presenting widget, showing the caller's content while the caller's
// binding is true. The content (no padding added) sits on the theme's
// secondary background, clipped to the medium corner radius, with the
// medium shadow. The arrow points from the given edge of the popover at the
// anchor (so a top arrow puts the popover under it); a click outside or
// Escape closes it (the binding turns false). The anchor takes no part in
// the model's equality; `showsArrow` and the component theme change nothing.
//
// The themed inspector: a trailing column beside the presenting content,
// shown while the binding is true, in a resizable splitter: between 0.8 and
// 1.2 times the model's width, the model's width to begin with. A header
// (when the model has a title and shows its toolbar) holds the title in the
// headline font and, when dismissible, a close button that sets the binding
// to false; a divider; then the content, padded, in a vertical scroll area,
// over the theme's primary background.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QSplitter;

namespace PeloxComponents::Kit {

class FormSymbolButton;
class ThemedPresentationBinding;
class ThemedPresentationLayer;

enum class ThemedPopoverEdge { top = 0, leading = 1, bottom = 2, trailing = 3 };

// Where on the presenting widget the popover attaches: its bounds, a
// rectangle in its coordinates, or a point in unit coordinates of its bounds.
struct ThemedPopoverAnchor {
    enum class Kind { bounds, rect, point };
    Kind kind = Kind::bounds;
    QRectF rect;
    QPointF unitPoint;

    static ThemedPopoverAnchor bounds() { return {}; }
    static ThemedPopoverAnchor inRect(QRectF rect) { return {Kind::rect, rect, {}}; }
    static ThemedPopoverAnchor point(QPointF unit) { return {Kind::point, {}, unit}; }
    // The anchor's rectangle on a widget of `size`.
    QRectF resolved(const QSizeF& size) const;
};

struct ThemedPopoverModel {
    ThemedPopoverAnchor attachmentAnchor;
    ThemedPopoverEdge arrowEdge = ThemedPopoverEdge::top;
    bool showsArrow = true;

    static ThemedPopoverModel top();
    static ThemedPopoverModel bottom();
    static ThemedPopoverModel leading();
    static ThemedPopoverModel trailing();
    static ThemedPopoverModel withoutArrow();
    // The anchor takes no part.
    bool operator==(const ThemedPopoverModel& other) const {
        return arrowEdge == other.arrowEdge && showsArrow == other.showsArrow;
    }
};

struct ThemedPopoverTheme {
    enum class Variant { standard, menu, tooltip, contextual };
    Variant variant = Variant::standard;
    static ThemedPopoverTheme default_();
    static ThemedPopoverTheme standard();
    static ThemedPopoverTheme menu();
    static ThemedPopoverTheme tooltip();
    static ThemedPopoverTheme contextual();
};

class ThemedPopoverViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedPopoverViewModel(ThemedPopoverModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    const ThemedPopoverModel& model() const { return m_model; }
    // Stores silently when only the anchor differs (equal models).
    void setModel(ThemedPopoverModel model) { assign(m_model, std::move(model)); }

private:
    ThemedPopoverModel m_model;
};

// Where the popover's panel goes in the window for an anchor rectangle
// (window coordinates), the panel's size and the arrow's edge, kept inside
// the window; the arrow's tip lies on the anchor's facing side.
QRect themedPopoverRect(const QRectF& anchor, const QSize& panel, ThemedPopoverEdge edge, const QRect& window,
                        Qt::LayoutDirection direction = Qt::LeftToRight);

class ThemedPopover final : public QObject {
    Q_OBJECT

public:
    ThemedPopover(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedPopoverViewModel* viewModel,
                  ThemedPopoverTheme popoverTheme, QWidget* content);
    ~ThemedPopover() override;

    ThemedPopoverViewModel* viewModel() const { return m_viewModel; }
    // The panel while shown.
    QWidget* panel() const;
    bool isShown() const { return m_layer != nullptr; }

private:
    void follow(bool presented);

    QPointer<QWidget> m_presenting;
    QPointer<ThemedPresentationBinding> m_isPresented;
    QPointer<ThemedPopoverViewModel> m_viewModel;
    ThemedPopoverTheme m_popoverTheme;
    QPointer<QWidget> m_content;
    QPointer<ThemedPresentationLayer> m_layer;
    QWidget* m_panel = nullptr;
};

ThemedPopover* themedPopover(QWidget* presenting, ThemedPresentationBinding* isPresented,
                             ThemedPopoverViewModel* viewModel, ThemedPopoverTheme theme, QWidget* content);
// A new view model over the bounds anchor, the edge and an arrow.
ThemedPopover* themedPopover(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedPopoverEdge arrowEdge,
                             ThemedPopoverTheme theme, QWidget* content);

struct ThemedInspectorModel {
    double width = 300;
    std::optional<QString> title;
    bool showsToolbar = true;
    bool isDismissible = true;

    static ThemedInspectorModel standard(std::optional<QString> title);
    static ThemedInspectorModel wide(std::optional<QString> title);
    static ThemedInspectorModel compact(std::optional<QString> title);
    static ThemedInspectorModel nonDismissible(std::optional<QString> title);
    bool operator==(const ThemedInspectorModel&) const = default;
};

struct ThemedInspectorTheme {
    enum class Variant { standard, properties, details, settings };
    Variant variant = Variant::standard;
    static ThemedInspectorTheme default_();
    static ThemedInspectorTheme standard();
    static ThemedInspectorTheme properties();
    static ThemedInspectorTheme details();
    static ThemedInspectorTheme settings();
};

class ThemedInspectorViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedInspectorViewModel(ThemedInspectorModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    const ThemedInspectorModel& model() const { return m_model; }
    void setModel(ThemedInspectorModel model) { assign(m_model, std::move(model)); }

private:
    ThemedInspectorModel m_model;
};

struct ThemedInspectorLook {
    double minimumWidth = 240;
    double idealWidth = 300;
    double maximumWidth = 360;
    bool showsHeader = true;
    bool showsCloseButton = true;
    bool operator==(const ThemedInspectorLook&) const = default;
};

ThemedInspectorLook themedInspectorLook(const ThemedInspectorModel& model);

class ThemedInspector final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedInspector(ThemedPresentationBinding* isPresented, ThemedInspectorViewModel* viewModel,
                    ThemedInspectorTheme inspectorTheme, QWidget* presentingContent, QWidget* inspectorContent,
                    QWidget* parent = nullptr);

    ThemedInspectorViewModel* viewModel() const { return m_viewModel; }
    QWidget* panel() const { return m_panel; }
    QSplitter* splitter() const { return m_splitter; }
    void themeDidChange() override;

private:
    void refresh();
    void follow(bool presented);

    QPointer<ThemedPresentationBinding> m_isPresented;
    QPointer<ThemedInspectorViewModel> m_viewModel;
    ThemedInspectorTheme m_inspectorTheme;
    QSplitter* m_splitter;
    QWidget* m_panel;
    QWidget* m_header;
    QLabel* m_title;
    FormSymbolButton* m_close;
    QWidget* m_divider;
    QScrollArea* m_scroll;
};

ThemedInspector* themedInspector(QWidget* presentingContent, ThemedPresentationBinding* isPresented,
                                 ThemedInspectorViewModel* viewModel, ThemedInspectorTheme theme,
                                 QWidget* inspectorContent);
// A new view model over ThemedInspectorModel::standard(title).
ThemedInspector* themedInspector(QWidget* presentingContent, std::optional<QString> title,
                                 ThemedPresentationBinding* isPresented, ThemedInspectorTheme theme,
                                 QWidget* inspectorContent);

} // namespace PeloxComponents::Kit
