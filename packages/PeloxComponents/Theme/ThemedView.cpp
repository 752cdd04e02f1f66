/*
 * Runs theme callbacks when a widget is shown, through an event filter that is a QObject child of
 * that widget and so goes when the widget goes. Each show callback looks up the theme manager at
 * the moment of the show, not when the callback is set.
 */
#include "PeloxComponents/Theme/ThemedView.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"

#include <QEvent>
#include <QWidget>

namespace PeloxComponents {

namespace {

class ShowWatcher final : public QObject {
public:
    ShowWatcher(QWidget* widget, std::function<void()> onShow) : QObject(widget), m_onShow(std::move(onShow)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            m_onShow();
        }
        return false;
    }

private:
    std::function<void()> m_onShow;
};

} // namespace

void themed(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    new ShowWatcher(widget, [widget] {
        ThemeManager& manager = themeManager(widget);
        manager.updateColorScheme(manager.systemColorScheme().current());
    });
}

void colorSchemeDetector(QWidget* widget, std::function<void(ColorScheme)> onChange) {
    if (widget == nullptr || !onChange) {
        return;
    }
    // Both callbacks share this flag, so scheme changes before the first show are dropped; the
    // first show then reports the scheme current at that time.
    auto shown = std::make_shared<bool>(false);
    auto* watcher = new ShowWatcher(widget, [widget, onChange, shown] {
        if (!*shown) {
            *shown = true;
            onChange(themeManager(widget).systemColorScheme().current());
        }
    });
    // The watcher is the context object, so the connection ends with the widget.
    QObject::connect(&themeManager(widget).systemColorScheme(), &SystemColorScheme::changed, watcher,
                     [onChange, shown](ColorScheme scheme) {
                         if (*shown) {
                             onChange(scheme);
                         }
                     });
}

} // namespace PeloxComponents
