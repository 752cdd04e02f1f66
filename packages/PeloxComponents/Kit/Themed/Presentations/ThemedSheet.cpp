/*
 * Presents content over a widget as a sheet or a full screen cover, both built on one host that
 * shows the presenting content and follows a binding. When the binding turns true, the host builds
 * a panel, fills it from the subclass's chrome() and panelLook(), and puts it in a dimmed layer;
 * when it turns false, the content returns to the host and the layer goes. Model changes refresh
 * an open panel in place. The subclasses supply only title, dismiss symbol and look, and must call
 * start() once their own members are set.
 */
#include "PeloxComponents/Kit/Themed/Presentations/ThemedSheet.h"

#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedSecureField.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

QString sheetDismissIcon() { return QString::fromLatin1("xmark.circle.fill"_symbol); }

// Gives every sheet preset the same dismiss icon. The icon is stored even when dismiss is false;
// themedSheetChrome then leaves it out.
ThemedSheetModel sheetModel(std::optional<QString> title, std::set<ThemedSheetDetent> detents,
                            ThemedVisibility indicator, bool dismiss) {
    return {std::move(title), std::move(detents), indicator, dismiss, sheetDismissIcon()};
}

} // namespace

ThemedSheetModel ThemedSheetModel::standard(std::optional<QString> title) {
    return sheetModel(std::move(title), {ThemedSheetDetent::large}, ThemedVisibility::automatic, true);
}

// The only preset with two detents; the others offer just the large one.
ThemedSheetModel ThemedSheetModel::medium(std::optional<QString> title) {
    return sheetModel(std::move(title), {ThemedSheetDetent::medium, ThemedSheetDetent::large},
                      ThemedVisibility::automatic, true);
}

// Differs from standard only in hiding the indicator.
ThemedSheetModel ThemedSheetModel::fullHeight(std::optional<QString> title) {
    return sheetModel(std::move(title), {ThemedSheetDetent::large}, ThemedVisibility::hidden, true);
}

ThemedSheetModel ThemedSheetModel::noDismiss(std::optional<QString> title) {
    return sheetModel(std::move(title), {ThemedSheetDetent::large}, ThemedVisibility::automatic, false);
}

ThemedSheetTheme ThemedSheetTheme::default_() { return {Variant::standard}; }
ThemedSheetTheme ThemedSheetTheme::standard() { return {Variant::standard}; }
ThemedSheetTheme ThemedSheetTheme::modal() { return {Variant::modal}; }
ThemedSheetTheme ThemedSheetTheme::form() { return {Variant::form}; }
ThemedSheetTheme ThemedSheetTheme::fullscreen() { return {Variant::fullscreen}; }

ThemedFullScreenCoverModel ThemedFullScreenCoverModel::standard(std::optional<QString> title) {
    return {std::move(title), true, sheetDismissIcon(), false};
}

// Differs from standard only in the last flag.
ThemedFullScreenCoverModel ThemedFullScreenCoverModel::swipeable(std::optional<QString> title) {
    return {std::move(title), true, sheetDismissIcon(), true};
}

ThemedFullScreenCoverModel ThemedFullScreenCoverModel::noDismiss(std::optional<QString> title) {
    return {std::move(title), false, sheetDismissIcon(), false};
}

ThemedFullScreenCoverTheme ThemedFullScreenCoverTheme::default_() { return {Variant::standard}; }
ThemedFullScreenCoverTheme ThemedFullScreenCoverTheme::standard() { return {Variant::standard}; }
ThemedFullScreenCoverTheme ThemedFullScreenCoverTheme::modal() { return {Variant::modal}; }
ThemedFullScreenCoverTheme ThemedFullScreenCoverTheme::onboarding() { return {Variant::onboarding}; }
ThemedFullScreenCoverTheme ThemedFullScreenCoverTheme::immersive() { return {Variant::immersive}; }

// Reduces a model to what the panel's header needs. A missing title becomes an empty string, and
// an empty symbol value stands for no dismiss button, whatever icon the model holds.
ThemedSheetChrome themedSheetChrome(const ThemedSheetModel& model) {
    return {model.title.value_or(QString()),
            model.showsDismissButton ? std::optional<QString>(model.dismissButtonIcon) : std::nullopt};
}

ThemedSheetChrome themedSheetChrome(const ThemedFullScreenCoverModel& model) {
    return {model.title.value_or(QString()),
            model.showsDismissButton ? std::optional<QString>(model.dismissButtonIcon) : std::nullopt};
}

// Lays out the presenting content and connects the signals, but does not open a sheet even if the
// binding is already true. Opening calls chrome() and panelLook(), and a call made from this
// constructor would not reach the subclass's versions.
ThemedSheetHost::ThemedSheetHost(QString objectNamePrefix, ThemedPresentationBinding* isPresented, QObject* viewModel,
                                 QWidget* presentingContent, QWidget* sheetContent, QWidget* parent)
    : QWidget(parent), m_prefix(std::move(objectNamePrefix)), m_isPresented(isPresented),
      m_presenting(presentingContent), m_content(sheetContent) {
    setObjectName(m_prefix + QStringLiteral("Host"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_presenting) {
        column->addWidget(m_presenting);
    }
    // The host owns the content and keeps it hidden and outside the layout until it is presented.
    if (m_content) {
        m_content->setParent(this);
        m_content->hide();
    }
    if (m_isPresented) {
        connect(m_isPresented, &ThemedPresentationBinding::presentedChanged, this, &ThemedSheetHost::follow);
    }
    // The view model arrives as a plain QObject because each subclass has its own type. A null
    // pointer or an object of another type gives no connection, and the chrome is then read only
    // at opening.
    if (auto* model = qobject_cast<KitViewModel*>(viewModel)) {
        connect(model, &KitViewModel::changed, this, &ThemedSheetHost::refresh);
    }
}

// Deletes a layer that is still open together with the host, without waiting for the event loop.
ThemedSheetHost::~ThemedSheetHost() {
    if (m_layer) {
        delete m_layer.data();
    }
}

// Catches up with a binding that was true before the host connected to it. Called at the end of
// each subclass constructor, when the overrides and the members they read are ready.
void ThemedSheetHost::start() {
    if (m_isPresented && m_isPresented->isPresented()) {
        follow(true);
    }
}

// Opens or closes to match the binding. The tests on m_layer make a repeated value harmless, so
// there is at most one open layer.
void ThemedSheetHost::follow(bool presented) {
    if (presented && !m_layer) {
        m_panel = new ThemedSheetPanel(m_prefix, m_content);
        // The dismiss button and the layer's close request both only set the binding to false; the
        // closing is done in the branch below when the binding reports the change.
        connect(m_panel, &ThemedSheetPanel::dismissClicked, this, [this] {
            if (m_isPresented) {
                m_isPresented->setPresented(false);
            }
        });
        // Has to follow the creation of the panel, since refresh() returns early without one, and
        // comes before the layer so that the panel's preferred size already includes its title and
        // button.
        refresh();
        if (m_content) {
            m_content->show();
        }
        m_layer = new ThemedPresentationLayer(this, m_panel, ThemedPresentationLayer::Scrim::dimmed, false);
        // Asks for the preferred size on each call, so a changed title or content counts at the
        // next placement.
        m_layer->setCardPlacement([panel = m_panel](const QRect& window) {
            return themedSheetRect(window, panel->sizeHint());
        });
        connect(m_layer, &ThemedPresentationLayer::closeRequested, this, [this] {
            if (m_isPresented) {
                m_isPresented->setPresented(false);
            }
        });
    } else if (!presented && m_layer) {
        // The content stays this widget's, hidden, for the next presentation;
        // what was typed into its secure fields goes.
        if (m_content) {
            // The content is moved back before the layer is deleted; left inside the panel, it
            // would be destroyed with it.
            clearSecureTexts(m_content);
            m_content->hide();
            m_content->setParent(this);
        }
        // The layer may be the sender of the signal that led here, so it is hidden now and deleted
        // from the event loop. The pointers are cleared at once, so a new presentation can start
        // before that.
        m_layer->hide();
        m_layer->deleteLater();
        m_layer = nullptr;
        m_panel = nullptr;
    }
}

// Also runs when the view model changes while nothing is shown. There is nothing to update then,
// and the next opening reads the model afresh.
void ThemedSheetHost::refresh() {
    if (!m_panel) {
        return;
    }
    const ThemedSheetChrome shown = chrome();
    m_panel->setTitle(shown.title);
    m_panel->setDismissSymbol(shown.dismissSymbol);
    m_panel->setLook(panelLook());
}

ThemedSheet::ThemedSheet(ThemedPresentationBinding* isPresented, ThemedSheetViewModel* viewModel,
                         ThemedSheetTheme sheetTheme, QWidget* presentingContent, QWidget* sheetContent,
                         QWidget* parent)
    : ThemedSheetHost(QStringLiteral("themedSheet"), isPresented, viewModel, presentingContent, sheetContent, parent),
      m_viewModel(viewModel), m_sheetTheme(sheetTheme) {
    // Stays in this constructor's body, after m_viewModel is set, because opening at once calls
    // chrome(), which reads it.
    start();
}

ThemedSheetChrome ThemedSheet::chrome() const {
    // Without a view model the sheet still opens, with the default chrome.
    return m_viewModel ? themedSheetChrome(m_viewModel->model()) : ThemedSheetChrome{};
}

ThemedSheetPanelLook ThemedSheet::panelLook() const {
    ThemedSheetPanelLook look;
    look.panelBackground = ColorRole::secondaryBackground;
    // The radius comes from the theme in force for this widget when refresh() runs, while the
    // background is passed on as a role and not as a fixed colour.
    const ResolvedTheme& current = resolvedTheme(this);
    look.cornerRadius = current.corners().extraLarge();
    return look;
}

ThemedFullScreenCover::ThemedFullScreenCover(ThemedPresentationBinding* isPresented,
                                             ThemedFullScreenCoverViewModel* viewModel,
                                             ThemedFullScreenCoverTheme coverTheme, QWidget* presentingContent,
                                             QWidget* coverContent, QWidget* parent)
    : ThemedSheetHost(QStringLiteral("themedFullScreenCover"), isPresented, viewModel, presentingContent, coverContent,
                      parent),
      m_viewModel(viewModel), m_coverTheme(coverTheme) {
    start();
}

ThemedSheetChrome ThemedFullScreenCover::chrome() const {
    return m_viewModel ? themedSheetChrome(m_viewModel->model()) : ThemedSheetChrome{};
}

ThemedSheetPanelLook ThemedFullScreenCover::panelLook() const {
    // No presentation background and no corner radius: the platform's own.
    return ThemedSheetPanelLook{};
}

ThemedSheet* themedSheet(QWidget* presentingContent, ThemedPresentationBinding* isPresented,
                         ThemedSheetViewModel* viewModel, ThemedSheetTheme theme, QWidget* sheetContent) {
    return new ThemedSheet(isPresented, viewModel, theme, presentingContent, sheetContent);
}

ThemedSheet* themedSheet(QWidget* presentingContent, std::optional<QString> title,
                         ThemedPresentationBinding* isPresented, ThemedSheetTheme theme, QWidget* sheetContent) {
    // The sheet needs the view model at construction, as it may open right there, so ownership
    // passes to the sheet only afterwards.
    auto* viewModel = new ThemedSheetViewModel(ThemedSheetModel::standard(std::move(title)));
    auto* sheet = new ThemedSheet(isPresented, viewModel, theme, presentingContent, sheetContent);
    viewModel->setParent(sheet);
    return sheet;
}

ThemedFullScreenCover* themedFullScreenCover(QWidget* presentingContent, ThemedPresentationBinding* isPresented,
                                             ThemedFullScreenCoverViewModel* viewModel,
                                             ThemedFullScreenCoverTheme theme, QWidget* coverContent) {
    // Returned without a parent, so the caller has to place it in a layout or own it; the view
    // model stays the caller's.
    return new ThemedFullScreenCover(isPresented, viewModel, theme, presentingContent, coverContent);
}

ThemedFullScreenCover* themedFullScreenCover(QWidget* presentingContent, std::optional<QString> title,
                                             ThemedPresentationBinding* isPresented, ThemedFullScreenCoverTheme theme,
                                             QWidget* coverContent) {
    auto* viewModel = new ThemedFullScreenCoverViewModel(ThemedFullScreenCoverModel::standard(std::move(title)));
    auto* cover = new ThemedFullScreenCover(isPresented, viewModel, theme, presentingContent, coverContent);
    // From here on the cover deletes the view model it was built with.
    viewModel->setParent(cover);
    return cover;
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedSheet.cpp"
