// Small pieces the container wrappers share: the view model of a wrapper
// whose model has no `==` (every assignment signals), and the label and
// symbol styling their widgets apply when the theme changes.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <utility>

class QLabel;
class QWidget;

namespace PeloxComponents::Kit {

// The view model of a wrapper whose model is not comparable: the model is
// its only state and every assignment signals.
template <typename Model>
class ThemedModelViewModel : public ThemedViewModel {
public:
    explicit ThemedModelViewModel(Model model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}

    const Model& model() const { return m_model; }
    void setModel(Model model) {
        this->changeInPlace([&] { m_model = std::move(model); });
    }

private:
    Model m_model;
};

QColor wrapperOpacity(QColor color, double opacity);
QFont wrapperWeighted(QFont font, QFont::Weight weight);
// A plain-text label with the object name, shown verbatim.
QLabel* makeWrapperLabel(const QString& objectName, QWidget* parent, bool wraps = false);
void styleWrapperLabel(QLabel* label, const QFont& font, const QColor& color);
// Shows the symbol in the label at `side` points in `color`.
void setWrapperSymbol(QLabel* label, const QString& symbol, int side, const QColor& color);

} // namespace PeloxComponents::Kit
