/*
 * Shows caller content in two ways, both driven by a binding: floating in a layer over the
 * presenting widget, or in a splitter column beside it. A popover builds its panel and layer when
 * the binding turns true and takes them down when it turns false, handing the content back to the
 * presenting widget in between. An inspector builds its widgets once and afterwards only shows,
 * hides and restyles the column. In both, a close by the user just sets the binding to false; the
 * binding's change signal then brings the view into line.
 */
#include "PeloxComponents/Kit/Themed/Presentations/ThemedPopover.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedSecureField.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// Empty border around the bubble that leaves room to paint the shadow. The panel's layout adds it
// and themedPopoverRect takes it off again, so both must use the same value.
constexpr int popoverShadowMargin = 12;
constexpr int popoverArrowLength = 9;

// The edge as drawn, leading and trailing turned into left and right.
Qt::Edge popoverVisualEdge(ThemedPopoverEdge edge, Qt::LayoutDirection direction) {
    // Only leading and trailing depend on the direction: leading is the left edge in a
    // left-to-right layout and the right edge in a right-to-left one.
    const bool rtl = direction == Qt::RightToLeft;
    switch (edge) {
    case ThemedPopoverEdge::top:
        return Qt::TopEdge;
    case ThemedPopoverEdge::bottom:
        return Qt::BottomEdge;
    case ThemedPopoverEdge::leading:
        return rtl ? Qt::RightEdge : Qt::LeftEdge;
    case ThemedPopoverEdge::trailing:
        return rtl ? Qt::LeftEdge : Qt::RightEdge;
    }
    // Reached only by a value outside the enumerators.
    return Qt::TopEdge;
}

// The popover's panel: shadow margins, the arrow on its edge, then the
// content on the theme's secondary background in medium corners.
class ThemedPopoverPanel final : public Themed<QWidget> {
public:
    ThemedPopoverPanel(QWidget* content, Qt::Edge edge) : m_content(content), m_edge(edge) {
        setObjectName(QStringLiteral("themedPopover"));
        auto* column = new QVBoxLayout(this);
        // The conditional below picks one of these four variables and adds the arrow's length to
        // it: with a top arrow the margins become 12, 21, 12, 12, since 12 + 9 = 21.
        int left = popoverShadowMargin, top = popoverShadowMargin, right = popoverShadowMargin,
            bottom = popoverShadowMargin;
        (edge == Qt::TopEdge ? top : edge == Qt::BottomEdge ? bottom : edge == Qt::LeftEdge ? left : right) +=
            popoverArrowLength;
        column->setContentsMargins(left, top, right, bottom);
        // The same margins as the layout's, kept so that bubble() is exactly the area the content
        // fills.
        m_margins = QMargins(left, top, right, bottom);
        // Without content the panel is still a valid, empty bubble. With content, the panel
        // becomes its parent and would delete it on its own destruction, so ThemedPopover::follow
        // moves the content out before the layer goes.
        if (m_content) {
            m_content->setParent(this);
            column->addWidget(m_content);
        }
    }

    QRectF bubble() const { return QRectF(rect().marginsRemoved(m_margins)); }

protected:
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& current = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = current.corners().medium();
        QPainterPath shape;
        shape.addRoundedRect(bubble(), radius, radius);
        const QRectF b = bubble();
        // Used both as half the arrow's base and as its length, so the arrow is 18 wide and 9
        // deep. Its tip ends where the 12 pixel shadow margin begins.
        const double half = popoverArrowLength;
        QPolygonF arrow;
        switch (m_edge) {
        case Qt::TopEdge:
            arrow << QPointF(b.center().x() - half, b.top()) << QPointF(b.center().x(), b.top() - half)
                  << QPointF(b.center().x() + half, b.top());
            break;
        case Qt::BottomEdge:
            arrow << QPointF(b.center().x() - half, b.bottom()) << QPointF(b.center().x(), b.bottom() + half)
                  << QPointF(b.center().x() + half, b.bottom());
            break;
        case Qt::LeftEdge:
            arrow << QPointF(b.left(), b.center().y() - half) << QPointF(b.left() - half, b.center().y())
                  << QPointF(b.left(), b.center().y() + half);
            break;
        case Qt::RightEdge:
            arrow << QPointF(b.right(), b.center().y() - half) << QPointF(b.right() + half, b.center().y())
                  << QPointF(b.right(), b.center().y() + half);
            break;
        }
        // The bubble and the arrow are merged into one outline, so the shadow follows the whole
        // shape with no seam where they meet. The shadow is painted first and the fill then covers
        // its inner part.
        QPainterPath withArrow = shape;
        withArrow.addPolygon(arrow);
        withArrow = withArrow.simplified();
        paintShadow(painter, withArrow, current.shadows().medium(), current.colorScheme());
        painter.fillPath(withArrow, current.color(ColorRole::secondaryBackground));
    }

private:
    QWidget* m_content;
    Qt::Edge m_edge;
    QMargins m_margins;
};

} // namespace

// Works in the widget's own coordinates; the caller moves the result into the window. A unit point
// scales with the size and gives an empty rectangle: (0.5, 1) on 200 by 100 becomes the point
// (100, 100), the middle of the bottom side.
QRectF ThemedPopoverAnchor::resolved(const QSizeF& size) const {
    switch (kind) {
    case Kind::bounds:
        return QRectF(QPointF(0, 0), size);
    case Kind::rect:
        return rect;
    case Kind::point:
        return QRectF(QPointF(unitPoint.x() * size.width(), unitPoint.y() * size.height()), QSizeF(0, 0));
    }
    return QRectF(QPointF(0, 0), size);
}

// The presets attach to the widget's whole bounds and name the side of the popover that carries
// the arrow, so top() opens below the widget and bottom() above it.
ThemedPopoverModel ThemedPopoverModel::top() { return {ThemedPopoverAnchor::bounds(), ThemedPopoverEdge::top, true}; }
ThemedPopoverModel ThemedPopoverModel::bottom() {
    return {ThemedPopoverAnchor::bounds(), ThemedPopoverEdge::bottom, true};
}
ThemedPopoverModel ThemedPopoverModel::leading() {
    return {ThemedPopoverAnchor::bounds(), ThemedPopoverEdge::leading, true};
}
ThemedPopoverModel ThemedPopoverModel::trailing() {
    return {ThemedPopoverAnchor::bounds(), ThemedPopoverEdge::trailing, true};
}
ThemedPopoverModel ThemedPopoverModel::withoutArrow() {
    return {ThemedPopoverAnchor::bounds(), ThemedPopoverEdge::top, false};
}

ThemedPopoverTheme ThemedPopoverTheme::default_() { return {Variant::standard}; }
ThemedPopoverTheme ThemedPopoverTheme::standard() { return {Variant::standard}; }
ThemedPopoverTheme ThemedPopoverTheme::menu() { return {Variant::menu}; }
ThemedPopoverTheme ThemedPopoverTheme::tooltip() { return {Variant::tooltip}; }
ThemedPopoverTheme ThemedPopoverTheme::contextual() { return {Variant::contextual}; }

// Centres the panel along the anchor's side and overlaps the anchor by the shadow margin, so that
// the arrow's tip and not the panel's empty border touches it. For a top arrow, an anchor spanning
// x 100 to 140 and y 50 to 70 and a 200 by 100 panel give the origin (20, 58); the bubble starts
// at 58 + 21 = 79 and the tip lies at 79 - 9 = 70, the anchor's bottom.
QRect themedPopoverRect(const QRectF& anchor, const QSize& panel, ThemedPopoverEdge edge, const QRect& window,
                        Qt::LayoutDirection direction) {
    const double w = panel.width();
    const double h = panel.height();
    const double margin = popoverShadowMargin;
    QPointF origin;
    switch (popoverVisualEdge(edge, direction)) {
    case Qt::TopEdge:
        origin = {anchor.center().x() - w / 2, anchor.bottom() - margin};
        break;
    case Qt::BottomEdge:
        origin = {anchor.center().x() - w / 2, anchor.top() - h + margin};
        break;
    case Qt::LeftEdge:
        origin = {anchor.right() - margin, anchor.center().y() - h / 2};
        break;
    case Qt::RightEdge:
        origin = {anchor.left() - w + margin, anchor.center().y() - h / 2};
        break;
    }
    // Only the window's size is used, so the result is relative to its top left corner. The inner
    // max keeps the upper bound from falling below zero, which std::clamp does not allow; a panel
    // larger than the window is placed at 0.
    const double x = std::clamp(origin.x(), 0.0, std::max(0.0, window.width() - w));
    const double y = std::clamp(origin.y(), 0.0, std::max(0.0, window.height() - h));
    return QRectF(x, y, w, h).toRect();
}

// The presenter is a child of the presenting widget and is deleted with it.
ThemedPopover::ThemedPopover(QWidget* presenting, ThemedPresentationBinding* isPresented,
                             ThemedPopoverViewModel* viewModel, ThemedPopoverTheme popoverTheme, QWidget* content)
    : QObject(presenting), m_presenting(presenting), m_isPresented(isPresented), m_viewModel(viewModel),
      m_popoverTheme(popoverTheme), m_content(content) {
    setObjectName(QStringLiteral("themedPopoverPresenter"));
    if (m_content && presenting) {
        // Kept with the presenting widget, hidden, between presentations.
        m_content->setParent(presenting);
        m_content->hide();
    }
    // The signal reports only later changes, so a binding that is already true has to be followed
    // by hand here.
    if (m_isPresented) {
        connect(m_isPresented, &ThemedPresentationBinding::presentedChanged, this, &ThemedPopover::follow);
        if (m_isPresented->isPresented()) {
            follow(true);
        }
    }
}

// A popover still open is taken down at once with its presenter. The guarded pointer reads null
// when the layer has already been destroyed elsewhere.
ThemedPopover::~ThemedPopover() {
    if (m_layer) {
        delete m_layer.data();
    }
}

// Asks the layer first, because m_panel is a plain pointer that is not reset when the layer is
// destroyed from outside.
QWidget* ThemedPopover::panel() const { return m_layer ? m_panel : nullptr; }

// Opens or closes to match the binding. Both branches also test the layer, so a repeated value
// changes nothing and a second layer is never built over the first.
void ThemedPopover::follow(bool presented) {
    if (presented && !m_layer && m_presenting) {
        // A copy taken at opening, which the placement function keeps. Changes to the view model
        // while the popover is open therefore show at its next opening; the same holds for the
        // layout direction. Without a view model the top preset is used.
        const ThemedPopoverModel model = m_viewModel ? m_viewModel->model() : ThemedPopoverModel::top();
        const Qt::LayoutDirection direction = m_presenting->layoutDirection();
        auto* panel = new ThemedPopoverPanel(m_content, popoverVisualEdge(model.arrowEdge, direction));
        m_panel = panel;
        // The content was hidden between presentations and changing its parent hides a widget too,
        // so it needs an explicit show to appear with the panel.
        if (m_content) {
            m_content->show();
        }
        m_layer = new ThemedPresentationLayer(m_presenting, panel, ThemedPresentationLayer::Scrim::clear, true);
        // The anchor is worked out anew on each call from the widget's current size and position.
        // The presenting widget is captured as a guarded pointer: once it is gone, the panel goes
        // to the window's corner at its preferred size.
        m_layer->setCardPlacement([presenting = m_presenting, panel, model, direction](const QRect& window) {
            if (!presenting) {
                return QRect(QPoint(0, 0), panel->sizeHint());
            }
            const QRectF local = model.attachmentAnchor.resolved(QSizeF(presenting->size()));
            const QPointF offset = presenting->mapTo(presenting->window(), QPoint(0, 0));
            return themedPopoverRect(local.translated(offset), panel->sizeHint(), model.arrowEdge, window, direction);
        });
        // Does not close anything itself. Setting the binding to false leads back to
        // follow(false), so a close by the user and one by the caller take the same path.
        connect(m_layer, &ThemedPresentationLayer::closeRequested, this, [this] {
            if (m_isPresented) {
                m_isPresented->setPresented(false);
            }
        });
    } else if (!presented && m_layer) {
        // The content must leave the panel before the layer is deleted, or it would be destroyed
        // with its parent and could not be shown again. Text in its secure fields is cleared
        // first, so it does not survive until the next opening.
        if (m_content && m_presenting) {
            clearSecureTexts(m_content);
            m_content->hide();
            m_content->setParent(m_presenting);
        }
        // Hidden now but deleted later, because this call may come from the layer's own
        // closeRequested signal and the sender must outlive it. Resetting m_layer at once lets the
        // popover open again before the old layer is gone.
        m_layer->hide();
        m_layer->deleteLater();
        m_layer = nullptr;
        m_panel = nullptr;
    }
}

ThemedPopover* themedPopover(QWidget* presenting, ThemedPresentationBinding* isPresented,
                             ThemedPopoverViewModel* viewModel, ThemedPopoverTheme theme, QWidget* content) {
    return new ThemedPopover(presenting, isPresented, viewModel, theme, content);
}

ThemedPopover* themedPopover(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedPopoverEdge arrowEdge,
                             ThemedPopoverTheme theme, QWidget* content) {
    // The view model is needed to construct the popover, so it starts without a parent and is
    // given to the popover afterwards, which then deletes it.
    auto* viewModel = new ThemedPopoverViewModel({ThemedPopoverAnchor::bounds(), arrowEdge, true});
    auto* popover = new ThemedPopover(presenting, isPresented, viewModel, theme, content);
    viewModel->setParent(popover);
    return popover;
}

// The presets fill width, title, showsToolbar and isDismissible in that order. They differ only in
// width, except nonDismissible, which has the standard width but no close button.
ThemedInspectorModel ThemedInspectorModel::standard(std::optional<QString> title) {
    return {300, std::move(title), true, true};
}
ThemedInspectorModel ThemedInspectorModel::wide(std::optional<QString> title) {
    return {400, std::move(title), true, true};
}
ThemedInspectorModel ThemedInspectorModel::compact(std::optional<QString> title) {
    return {250, std::move(title), true, true};
}
ThemedInspectorModel ThemedInspectorModel::nonDismissible(std::optional<QString> title) {
    return {300, std::move(title), true, false};
}

ThemedInspectorTheme ThemedInspectorTheme::default_() { return {Variant::standard}; }
ThemedInspectorTheme ThemedInspectorTheme::standard() { return {Variant::standard}; }
ThemedInspectorTheme ThemedInspectorTheme::properties() { return {Variant::properties}; }
ThemedInspectorTheme ThemedInspectorTheme::details() { return {Variant::details}; }
ThemedInspectorTheme ThemedInspectorTheme::settings() { return {Variant::settings}; }

// Derives what the inspector shows from the model alone: a width of 250 gives a range of 200 to
// 300. A title that is present but empty still counts and shows the header. The close button sits
// in the header, so it never appears without one.
ThemedInspectorLook themedInspectorLook(const ThemedInspectorModel& model) {
    ThemedInspectorLook look;
    look.minimumWidth = model.width * 0.8;
    look.idealWidth = model.width;
    look.maximumWidth = model.width * 1.2;
    look.showsHeader = model.title.has_value() && model.showsToolbar;
    look.showsCloseButton = look.showsHeader && model.isDismissible;
    return look;
}

namespace {

// A widget that paints one theme colour behind its children.
class InspectorFill final : public Themed<QWidget> {
public:
    InspectorFill(ColorRole role, QWidget* parent) : Themed<QWidget>(parent), m_role(role) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour is looked up at each paint, so a repaint after a theme change is enough.
        painter.fillRect(rect(), theme().color(m_role));
    }

private:
    ColorRole m_role;
};

} // namespace

// Members are initialised in the order the class declares them, and several take m_panel or
// m_header as parent, so those two must stay declared before the widgets they hold. Both content
// widgets are optional and are taken over by the inspector's layout.
ThemedInspector::ThemedInspector(ThemedPresentationBinding* isPresented, ThemedInspectorViewModel* viewModel,
                                 ThemedInspectorTheme inspectorTheme, QWidget* presentingContent,
                                 QWidget* inspectorContent, QWidget* parent)
    : Themed<QWidget>(parent), m_isPresented(isPresented), m_viewModel(viewModel), m_inspectorTheme(inspectorTheme),
      m_splitter(new QSplitter(Qt::Horizontal, this)), m_panel(new InspectorFill(ColorRole::primaryBackground, nullptr)),
      m_header(new InspectorFill(ColorRole::secondaryBackground, m_panel)), m_title(new QLabel(m_header)),
      m_close(new FormSymbolButton(m_header)), m_divider(new InspectorFill(ColorRole::separator, m_panel)),
      m_scroll(new QScrollArea(m_panel)) {
    setObjectName(QStringLiteral("themedInspectorHost"));
    m_splitter->setObjectName(QStringLiteral("themedInspector.splitter"));
    m_panel->setObjectName(QStringLiteral("themedInspector"));
    m_header->setObjectName(QStringLiteral("themedInspector.header"));
    m_title->setObjectName(QStringLiteral("themedInspector.title"));
    m_close->setObjectName(QStringLiteral("themedInspector.close"));
    m_close->setFocusPolicy(Qt::StrongFocus);
    m_close->setAccessibleName(tr("Close"));
    // Keeps markup in a caller's title from being interpreted; it is shown as written.
    m_title->setTextFormat(Qt::PlainText);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_splitter);
    if (presentingContent) {
        m_splitter->addWidget(presentingContent);
    }
    m_splitter->addWidget(m_panel);
    // The index is looked up because it is 0 when there is no presenting content and 1 otherwise.
    // Dragging the handle stops at the minimum width and cannot fold the panel away, so only the
    // binding hides it.
    m_splitter->setCollapsible(m_splitter->indexOf(m_panel), false);
    // With presenting content in place, it takes the extra width when the window grows while the
    // inspector keeps its own.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(16, 12, 12, 12);
    row->addWidget(m_title, 1);
    row->addWidget(m_close);
    column->addWidget(m_header);
    m_divider->setFixedHeight(1);
    column->addWidget(m_divider);
    column->addWidget(m_scroll, 1);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* padded = new QWidget;
    padded->setObjectName(QStringLiteral("themedInspector.body"));
    auto* inside = new QVBoxLayout(padded);
    inside->setContentsMargins(16, 16, 16, 16);
    if (inspectorContent) {
        inside->addWidget(inspectorContent);
    }
    // Takes up the spare height, so short content stays at the top.
    inside->addStretch(1);
    m_scroll->setWidget(padded);
    // Lets the panel's own colour show through. QScrollArea turns the background fill on for the
    // widget it is given, so this has to come after setWidget.
    m_scroll->viewport()->setAutoFillBackground(false);
    padded->setAutoFillBackground(false);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_isPresented) {
            m_isPresented->setPresented(false);
        }
    });
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedInspector::refresh);
    }
    if (m_isPresented) {
        connect(m_isPresented, &ThemedPresentationBinding::presentedChanged, this, &ThemedInspector::follow);
    }
    // The width limits are set before the panel is first shown. The call to follow also runs for
    // false or a missing binding, which hides the panel from the start.
    refresh();
    follow(m_isPresented && m_isPresented->isPresented());
}

// Applies the model and the theme to the existing widgets; it runs at construction, on model
// changes and on theme changes. It leaves the splitter's sizes alone, apart from what the new
// width limits force.
void ThemedInspector::refresh() {
    const ThemedInspectorModel model = m_viewModel ? m_viewModel->model() : ThemedInspectorModel::standard({});
    const ThemedInspectorLook look = themedInspectorLook(model);
    const ResolvedTheme& current = theme();
    m_panel->setMinimumWidth(static_cast<int>(look.minimumWidth));
    m_panel->setMaximumWidth(static_cast<int>(look.maximumWidth));
    m_header->setVisible(look.showsHeader);
    m_divider->setVisible(look.showsHeader);
    m_title->setText(model.title.value_or(QString()));
    m_title->setFont(current.font(FontRole::headline));
    // The label holds fixed copies of the theme's colour and font, unlike the filled backgrounds,
    // so they must be set again when the theme changes.
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, current.color(ColorRole::primaryText));
    m_title->setPalette(palette);
    m_close->setVisible(look.showsCloseButton);
    m_close->setSymbol(QString::fromLatin1("xmark.circle.fill"_symbol), ThemeColor(current.color(ColorRole::secondaryText)),
                       QFontMetricsF(current.font(FontRole::body)).height(), 1);
}

// Shows or hides the column. The ideal width is applied only on the step from hidden to shown, so
// a repeated true does not undo a width the user has dragged.
void ThemedInspector::follow(bool presented) {
    // Asks whether the panel would be visible if the inspector were, which also gives the right
    // answer before the inspector itself is on screen.
    const bool wasShown = m_panel->isVisibleTo(this);
    m_panel->setVisible(presented);
    if (presented && !wasShown && m_viewModel) {
        const int ideal = static_cast<int>(themedInspectorLook(m_viewModel->model()).idealWidth);
        // A splitter not yet laid out may be narrower than the panel, so at least twice the ideal
        // width is assumed and the first size cannot turn negative. With an ideal of 300, a width
        // of 1000 gives 700 and 300, and a width of 100 gives 300 and 300.
        const int total = std::max(m_splitter->width(), ideal * 2);
        m_splitter->setSizes({total - ideal, ideal});
    }
    if (!presented) {
        clearSecureTexts(m_panel);
    }
}

void ThemedInspector::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

ThemedInspector* themedInspector(QWidget* presentingContent, ThemedPresentationBinding* isPresented,
                                 ThemedInspectorViewModel* viewModel, ThemedInspectorTheme theme,
                                 QWidget* inspectorContent) {
    // The inspector is returned without a parent, so the caller has to place it in a layout or own
    // it.
    return new ThemedInspector(isPresented, viewModel, theme, presentingContent, inspectorContent);
}

ThemedInspector* themedInspector(QWidget* presentingContent, std::optional<QString> title,
                                 ThemedPresentationBinding* isPresented, ThemedInspectorTheme theme,
                                 QWidget* inspectorContent) {
    auto* viewModel = new ThemedInspectorViewModel(ThemedInspectorModel::standard(std::move(title)));
    auto* inspector = new ThemedInspector(isPresented, viewModel, theme, presentingContent, inspectorContent);
    viewModel->setParent(inspector);
    return inspector;
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedPopover.cpp"
