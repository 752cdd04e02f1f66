// The themed sheet and the themed full-screen cover: a widget that shows the
// presenting content unchanged and, while the caller's binding is true,
// presents the sheet content in a modal panel over the window: a toolbar
// with the model's title (empty when none; shown verbatim) and, when the
// model asks for it, the dismiss button (the model's symbol in the theme's
// secondary text colour at the title3 size; it sets the binding to false),
// then the content centred over the theme's primary background. The sheet's
// panel takes the theme's secondary background and extra-large corners; the
// cover keeps the platform's panel look. Escape dismisses either (the
// binding turns false). Detents, the drag indicator, swipe-to-dismiss and
// the component themes are carried but change nothing on the desktop.
// Secure fields inside are cleared when the panel closes.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>

namespace PeloxComponents::Kit {

class ThemedPresentationBinding;
class ThemedPresentationLayer;
class ThemedSheetPanel;
struct ThemedSheetPanelLook;

enum class ThemedSheetDetent { medium, large };
enum class ThemedVisibility { automatic, visible, hidden };

struct ThemedSheetModel {
    std::optional<QString> title;
    std::set<ThemedSheetDetent> detents;
    ThemedVisibility dragIndicatorVisibility = ThemedVisibility::automatic;
    bool showsDismissButton = true;
    QString dismissButtonIcon;

    static ThemedSheetModel standard(std::optional<QString> title);
    static ThemedSheetModel medium(std::optional<QString> title);
    static ThemedSheetModel fullHeight(std::optional<QString> title);
    static ThemedSheetModel noDismiss(std::optional<QString> title);
    bool operator==(const ThemedSheetModel&) const = default;
};

struct ThemedSheetTheme {
    enum class Variant { standard, modal, form, fullscreen };
    Variant variant = Variant::standard;
    static ThemedSheetTheme default_();
    static ThemedSheetTheme standard();
    static ThemedSheetTheme modal();
    static ThemedSheetTheme form();
    static ThemedSheetTheme fullscreen();
};

class ThemedSheetViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedSheetViewModel(ThemedSheetModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    const ThemedSheetModel& model() const { return m_model; }
    void setModel(ThemedSheetModel model) { assign(m_model, std::move(model)); }

private:
    ThemedSheetModel m_model;
};

struct ThemedFullScreenCoverModel {
    std::optional<QString> title;
    bool showsDismissButton = true;
    QString dismissButtonIcon;
    bool allowsSwipeToDismiss = false;

    static ThemedFullScreenCoverModel standard(std::optional<QString> title);
    static ThemedFullScreenCoverModel swipeable(std::optional<QString> title);
    static ThemedFullScreenCoverModel noDismiss(std::optional<QString> title);
    bool operator==(const ThemedFullScreenCoverModel&) const = default;
};

struct ThemedFullScreenCoverTheme {
    enum class Variant { standard, modal, onboarding, immersive };
    Variant variant = Variant::standard;
    static ThemedFullScreenCoverTheme default_();
    static ThemedFullScreenCoverTheme standard();
    static ThemedFullScreenCoverTheme modal();
    static ThemedFullScreenCoverTheme onboarding();
    static ThemedFullScreenCoverTheme immersive();
};

class ThemedFullScreenCoverViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedFullScreenCoverViewModel(ThemedFullScreenCoverModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    const ThemedFullScreenCoverModel& model() const { return m_model; }
    void setModel(ThemedFullScreenCoverModel model) { assign(m_model, std::move(model)); }

private:
    ThemedFullScreenCoverModel m_model;
};

// What a sheet-like panel shows now.
struct ThemedSheetChrome {
    QString title;
    std::optional<QString> dismissSymbol;
};
ThemedSheetChrome themedSheetChrome(const ThemedSheetModel& model);
ThemedSheetChrome themedSheetChrome(const ThemedFullScreenCoverModel& model);

// The shared presenter of sheets and covers.
class ThemedSheetHost : public QWidget {
    Q_OBJECT

public:
    ~ThemedSheetHost() override;

    QWidget* presentingContent() const { return m_presenting; }
    QWidget* sheetContent() const { return m_content; }
    // The panel while presented.
    ThemedSheetPanel* panel() const { return m_panel; }
    bool isShown() const { return m_layer != nullptr; }

protected:
    ThemedSheetHost(QString objectNamePrefix, ThemedPresentationBinding* isPresented, QObject* viewModel,
                    QWidget* presentingContent, QWidget* sheetContent, QWidget* parent);
    virtual ThemedSheetChrome chrome() const = 0;
    virtual ThemedSheetPanelLook panelLook() const = 0;
    // Call at the end of the subclass's constructor.
    void start();

private:
    void follow(bool presented);
    void refresh();

    QString m_prefix;
    QPointer<ThemedPresentationBinding> m_isPresented;
    QWidget* m_presenting;
    QPointer<QWidget> m_content;
    QPointer<ThemedPresentationLayer> m_layer;
    ThemedSheetPanel* m_panel = nullptr;
};

class ThemedSheet final : public ThemedSheetHost {
    Q_OBJECT

public:
    ThemedSheet(ThemedPresentationBinding* isPresented, ThemedSheetViewModel* viewModel, ThemedSheetTheme sheetTheme,
                QWidget* presentingContent, QWidget* sheetContent, QWidget* parent = nullptr);
    ThemedSheetViewModel* viewModel() const { return m_viewModel; }

protected:
    ThemedSheetChrome chrome() const override;
    ThemedSheetPanelLook panelLook() const override;

private:
    QPointer<ThemedSheetViewModel> m_viewModel;
    ThemedSheetTheme m_sheetTheme;
};

class ThemedFullScreenCover final : public ThemedSheetHost {
    Q_OBJECT

public:
    ThemedFullScreenCover(ThemedPresentationBinding* isPresented, ThemedFullScreenCoverViewModel* viewModel,
                          ThemedFullScreenCoverTheme coverTheme, QWidget* presentingContent, QWidget* coverContent,
                          QWidget* parent = nullptr);
    ThemedFullScreenCoverViewModel* viewModel() const { return m_viewModel; }

protected:
    ThemedSheetChrome chrome() const override;
    ThemedSheetPanelLook panelLook() const override;

private:
    QPointer<ThemedFullScreenCoverViewModel> m_viewModel;
    ThemedFullScreenCoverTheme m_coverTheme;
};

ThemedSheet* themedSheet(QWidget* presentingContent, ThemedPresentationBinding* isPresented,
                         ThemedSheetViewModel* viewModel, ThemedSheetTheme theme, QWidget* sheetContent);
// A new view model over ThemedSheetModel::standard(title).
ThemedSheet* themedSheet(QWidget* presentingContent, std::optional<QString> title,
                         ThemedPresentationBinding* isPresented, ThemedSheetTheme theme, QWidget* sheetContent);
ThemedFullScreenCover* themedFullScreenCover(QWidget* presentingContent, ThemedPresentationBinding* isPresented,
                                             ThemedFullScreenCoverViewModel* viewModel, ThemedFullScreenCoverTheme theme,
                                             QWidget* coverContent);
ThemedFullScreenCover* themedFullScreenCover(QWidget* presentingContent, std::optional<QString> title,
                                             ThemedPresentationBinding* isPresented, ThemedFullScreenCoverTheme theme,
                                             QWidget* coverContent);

} // namespace PeloxComponents::Kit
