// The themed outline group: a caller's tree of identifiable elements as an
// expandable outline in a tree view. The wrapper walks the tree itself, as
// deep as the children closure goes; an element whose children are absent
// or empty is a leaf without a disclosure control, and groups start
// collapsed, their expansion kept by the view. The component theme picks
// the list style and the rows' vertical padding (4, 8 or 12 points).
#pragma once

#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QStandardItem;
class QTreeView;

namespace PeloxComponents::Kit {

template <typename Element>
struct ThemedOutlineGroupModel {
    std::vector<Element> data;
    std::function<std::optional<std::vector<Element>>(const Element&)> children;
};

struct ThemedOutlineGroupTheme {
    enum class Style { automatic, sidebar, plain };
    enum class Density { compact, comfortable, spacious };

    Style style = Style::automatic;
    Density density = Density::comfortable;
    // Carried by the presets; groups always show the disclosure control.
    bool showDisclosureIndicator = true;

    static ThemedOutlineGroupTheme default_();
    static ThemedOutlineGroupTheme sidebar();
    static ThemedOutlineGroupTheme plain();
    static ThemedOutlineGroupTheme compact();
    static ThemedOutlineGroupTheme spacious();
    static ThemedOutlineGroupTheme noDisclosureIndicator();
    bool operator==(const ThemedOutlineGroupTheme&) const = default;
};

template <typename Element>
using ThemedOutlineGroupViewModel = ThemedModelViewModel<ThemedOutlineGroupModel<Element>>;

struct ThemedOutlineLook {
    double rowPadding = 8;
    double spacing = 8;
    QColor text;
    QColor symbol;
    QColor background;
    // A selected row's fill (a tint of the symbol colour), opaque.
    QColor selection;
    // A row's detail beside its title.
    QColor detail;
    QFont font;
};

double themedOutlineRowPadding(ThemedOutlineGroupTheme::Density density);
ThemedOutlineLook themedOutlineLook(const ThemedOutlineGroupTheme& outlineTheme, const ResolvedTheme& theme);

// One node of the walked tree.
struct ThemedOutlineNode {
    ThemedListRow row;
    QVariant id;
    std::vector<ThemedOutlineNode> children;
};

class ThemedOutlineGroupView : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedOutlineGroupView(ThemedOutlineGroupTheme outlineTheme, QWidget* parent);

    ThemedOutlineLook look() const { return themedOutlineLook(m_outlineTheme, theme()); }
    QTreeView* treeView() const { return m_view; }
    void themeDidChange() override;

protected:
    void setNodes(const std::vector<ThemedOutlineNode>& nodes);

private:
    void apply();

    ThemedOutlineGroupTheme m_outlineTheme;
    QTreeView* m_view;
};

template <typename Element>
class ThemedOutlineGroup final : public ThemedOutlineGroupView {
public:
    using Content = std::function<ThemedListRow(const Element&)>;

    ThemedOutlineGroup(ThemedOutlineGroupViewModel<Element>* viewModel, ThemedOutlineGroupTheme outlineTheme,
                       Content content, QWidget* parent = nullptr)
        : ThemedOutlineGroupView(outlineTheme, parent), m_viewModel(viewModel), m_content(std::move(content)) {
        if (m_viewModel) {
            connect(m_viewModel, &KitViewModel::changed, this, [this] { rebuild(); });
        }
        rebuild();
    }
    ThemedOutlineGroup(std::vector<Element> data,
                       std::function<std::optional<std::vector<Element>>(const Element&)> children,
                       ThemedOutlineGroupTheme outlineTheme, Content content, QWidget* parent = nullptr)
        : ThemedOutlineGroup(new ThemedOutlineGroupViewModel<Element>({std::move(data), std::move(children)}),
                             outlineTheme, std::move(content), parent) {
        m_viewModel->setParent(this);
    }

    ThemedOutlineGroupViewModel<Element>* viewModel() const { return m_viewModel; }

private:
    ThemedOutlineNode node(const Element& element) const {
        ThemedOutlineNode shown{m_content(element), QVariant::fromValue(element.id), {}};
        const auto& model = m_viewModel->model();
        if (model.children) {
            if (const std::optional<std::vector<Element>> children = model.children(element)) {
                for (const Element& child : *children) {
                    shown.children.push_back(node(child));
                }
            }
        }
        return shown;
    }

    void rebuild() {
        std::vector<ThemedOutlineNode> nodes;
        if (m_viewModel && m_content) {
            for (const Element& element : m_viewModel->model().data) {
                nodes.push_back(node(element));
            }
        }
        setNodes(nodes);
    }

    QPointer<ThemedOutlineGroupViewModel<Element>> m_viewModel;
    Content m_content;
};

} // namespace PeloxComponents::Kit
