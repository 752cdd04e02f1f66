// A themed sheet: the panel a host presents over its window. It draws an
// optional drag-handle capsule at the top, the caller's content below it
// filling the rest, and a background that is either the glass material or a
// solid colour in a rounded rectangle with a shadow. Disabled, the whole
// sheet (background included) draws at 0.6 opacity and still takes input.
//
// The sheet neither presents nor dismisses itself: `isPresented` on its view
// model is state for whoever owns the presentation, and the detents are the
// heights that presentation may give it (sheetDetentHeight). The model's
// accessibility identifier, when set, becomes the sheet's object name.
// See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <optional>
#include <set>

class QVBoxLayout;

namespace PeloxComponents::Kit {

enum class PresentationDetent { medium, large };

// The height a presentation of `available` height gives a detent: half of
// it for medium, all of it for large.
double sheetDetentHeight(PresentationDetent detent, double available);
// The tallest of `detents` (the whole height when the set is empty).
double sheetPresentedHeight(const std::set<PresentationDetent>& detents, double available);

struct SheetModel {
    bool showHandle = true;
    std::set<PresentationDetent> detents{PresentationDetent::medium, PresentationDetent::large};
    std::optional<QString> accessibilityIdentifier;

    static SheetModel default_();
    static SheetModel fullHeight();
    static SheetModel compact();
    static SheetModel withHandle(std::set<PresentationDetent> detents);
    static SheetModel withoutHandle(std::set<PresentationDetent> detents);
    bool operator==(const SheetModel&) const = default;
};

struct SheetTheme {
    double cornerRadius = 12;
    // Carried with the theme; the sheet's layout reads neither padding,
    // spacing nor animation.
    EdgeInsets padding;
    double spacing = 0;
    double handleWidth = 40;
    double handleHeight = 5;
    double handlePaddingTop = 8;
    double handlePaddingBottom = 16;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor handleColor;
    ThemeColor shadowColor;
    double shadowRadius = 0;
    QSizeF shadowOffset{0, 0};
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);
    bool usesGlassEffect = false;

    static SheetTheme fromTheme(const Theme& theme);
    static SheetTheme default_();
    static SheetTheme glass();
    static SheetTheme dark();
    bool operator==(const SheetTheme&) const = default;
};

class SheetViewModel final : public KitViewModel {
public:
    explicit SheetViewModel(SheetModel model = SheetModel::default_(), bool isPresented = false, bool isDisabled = false,
                            QObject* parent = nullptr);

    // One shared view model per preset for the whole process, made on first
    // use from the model preset of the same name, not presented, enabled.
    static SheetViewModel* default_();
    static SheetViewModel* fullHeight();
    static SheetViewModel* compact();

    const SheetModel& model() const { return m_model; }
    bool isPresented() const { return m_isPresented; }
    void setPresented(bool presented) { assign(m_isPresented, presented); }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool disabled) { assign(m_isDisabled, disabled); }
    bool isEnabled() const { return !m_isDisabled; }

    void present() { setPresented(true); }
    void dismiss() { setPresented(false); }
    void toggle() { setPresented(!m_isPresented); }

private:
    const SheetModel m_model;
    bool m_isPresented = false;
    bool m_isDisabled = false;
};

// What the sheet shows for a theme and its state.
struct SheetLook {
    bool showsHandle = true;
    QSizeF handleSize;
    double handleTop = 0;
    double handleBottom = 0;
    ThemeColor handleColor;
    ThemeColor foreground;
    KitBackground background;
    double opacity = 1;

    // Height of the band above the content: the handle and its paddings, or
    // nothing without a handle.
    double contentTop() const { return showsHandle ? handleTop + handleSize.height() + handleBottom : 0; }
    bool operator==(const SheetLook&) const = default;
};

SheetLook sheetLook(const SheetTheme& theme, const SheetModel& model, bool isDisabled);

class Sheet final : public Themed<QWidget> {
    Q_OBJECT

public:
    // The sheet takes `content` as its child (it may be null).
    Sheet(SheetViewModel* viewModel, QWidget* content, std::optional<SheetTheme> theme = std::nullopt,
          QWidget* parent = nullptr);

    SheetViewModel* viewModel() const { return m_viewModel; }
    QWidget* content() const { return m_content; }
    SheetTheme effective() const;
    SheetLook look() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    QPointer<SheetViewModel> m_viewModel;
    std::optional<SheetTheme> m_explicitTheme;
    QWidget* m_content;
    QVBoxLayout* m_column;
};

} // namespace PeloxComponents::Kit
