// A preview page of a themed wrapper: a fixed set of sample views under a
// headline, built on demand. Each wrapper area lists its pages in one
// function (`themedContainerPreviews()` ...), and Previews/ThemedPreviews.h
// gathers them into the one table the component gallery and the registry read.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace PeloxComponents::Kit {

struct ThemedPreviewEntry {
    // Stable id, the wrapper's name in kebab case ("themed-button").
    QString id;
    // The headline the page shows ("Themed Button").
    QString title;
    // Builds the page; the caller owns the widget.
    std::function<QWidget*()> build;
};

using ThemedPreviewList = std::vector<ThemedPreviewEntry>;

} // namespace PeloxComponents::Kit
