// The inspector beside an outline: a state that says what the panel shows
// (nothing means closed) and how wide it is, the panel with its header
// (title, optional subtitle, close button), a divider and the owner's content,
// and the outline with the panel on its trailing side in a splitter.
//
// Nothing ties the panel to the selection: its owner opens it with show() or
// toggle(); the close button, dismiss() and toggle() close it.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Outline/Model/OutlineItem.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QSplitter>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace PeloxComponents::Outline {

class ThemedNativeOutlineView;

struct GenericInspectorContent {
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    AnyOutlineItem item;

    static GenericInspectorContent fromItem(const AnyOutlineItem& item);
    // Equal by id alone.
    bool operator==(const GenericInspectorContent& other) const { return id == other.id; }
};

class ThemedOutlineInspectorState final : public Kit::KitViewModel {
    Q_OBJECT

public:
    ThemedOutlineInspectorState(std::optional<GenericInspectorContent> content, double defaultWidth, double minWidth,
                                double maxWidth, QObject* parent = nullptr);

    const std::optional<GenericInspectorContent>& content() const { return m_content; }
    void setContent(std::optional<GenericInspectorContent> content) { assign(m_content, std::move(content)); }
    bool isPresented() const { return m_content.has_value(); }
    // False closes the panel; true alone opens nothing.
    void setPresented(bool presented);
    double width() const { return m_width; }
    void setWidth(double width) { assign(m_width, width); }
    double minWidth() const { return m_minWidth; }
    double maxWidth() const { return m_maxWidth; }
    double defaultWidth() const { return m_defaultWidth; }

    void show(GenericInspectorContent content) { setContent(std::move(content)); }
    void dismiss() { setContent(std::nullopt); }
    void toggle(const GenericInspectorContent& content);

private:
    std::optional<GenericInspectorContent> m_content;
    double m_width;
    double m_minWidth;
    double m_maxWidth;
    double m_defaultWidth;
};

using OutlineInspectorBody = std::function<QWidget*(const GenericInspectorContent&, QWidget* parent)>;

class ThemedOutlineInspector final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedOutlineInspector(ThemedOutlineInspectorState* state, OutlineInspectorBody body, QWidget* parent = nullptr);

    void rebuild();
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ThemedOutlineInspectorState> m_state;
    OutlineInspectorBody m_body;
    QWidget* m_header;
    QLabel* m_title;
    QLabel* m_subtitle;
    QToolButton* m_close;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    std::optional<GenericInspectorContent> m_shown;
};

class ThemedOutlineWithInspector final : public QSplitter {
    Q_OBJECT

public:
    ThemedOutlineWithInspector(ThemedNativeOutlineView* outline, ThemedOutlineInspectorState* state,
                               OutlineInspectorBody body, QWidget* parent = nullptr);

    ThemedOutlineInspector* inspector() const { return m_inspector; }

private:
    void apply();

    QPointer<ThemedOutlineInspectorState> m_state;
    ThemedOutlineInspector* m_inspector;
};

} // namespace PeloxComponents::Outline
