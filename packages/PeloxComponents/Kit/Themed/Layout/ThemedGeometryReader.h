// A themed geometry reader: takes the space offered to it and builds the
// caller's content from the measured geometry (size and safe-area insets)
// and the current theme, anew whenever the size or the theme changes. The
// geometry's usable-space members never go below 0 (nor are not-a-number).
//
// The two shared view models (`withThemeContext()`, `withoutThemeContext()`)
// are process-wide; `resetShared()` gives them their first models again.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QMarginsF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>

namespace PeloxComponents::Kit {

struct ThemedGeometry {
    QSizeF size;
    // top, leading, bottom, trailing as the margins' top, left, bottom, right.
    QMarginsF safeAreaInsets;

    double usableWidth() const;
    double usableHeight() const;
    const QMarginsF& safeInsets() const { return safeAreaInsets; }
    double availableWidth(double minus) const;
    double availableHeight(double minus) const;
};

struct ThemedGeometryReaderModel {
    bool providesThemeContext = true;

    static const ThemedGeometryReaderModel& default_();
    static const ThemedGeometryReaderModel& withThemeContext();
    static const ThemedGeometryReaderModel& withoutThemeContext();
    bool operator==(const ThemedGeometryReaderModel&) const = default;
};

// Carried for callers; the reader reads nothing of it.
struct ThemedGeometryReaderTheme {
    bool providesThemeContext = true;

    static const ThemedGeometryReaderTheme& default_();
    static const ThemedGeometryReaderTheme& withThemeContext();
    static const ThemedGeometryReaderTheme& withoutThemeContext();
};

class ThemedGeometryReaderViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedGeometryReaderViewModel(ThemedGeometryReaderModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(model) {}
    static ThemedGeometryReaderViewModel& withThemeContext();
    static ThemedGeometryReaderViewModel& withoutThemeContext();
    static void resetShared();

    const ThemedGeometryReaderModel& model() const { return m_model; }
    void setModel(ThemedGeometryReaderModel model) { assign(m_model, model); }

private:
    ThemedGeometryReaderModel m_model;
};

// Builds the content for one geometry; the reader owns what it returns.
using ThemedGeometryContent = std::function<QWidget*(const ThemedGeometry& geometry, const ResolvedTheme& theme)>;

class ThemedGeometryReader final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedGeometryReader(ThemedGeometryReaderViewModel* viewModel, ThemedGeometryContent content,
                         QWidget* parent = nullptr);
    explicit ThemedGeometryReader(ThemedGeometryContent content, QWidget* parent = nullptr);

    ThemedGeometryReaderViewModel* viewModel() const { return m_viewModel; }
    QWidget* content() const { return m_content; }
    // The geometry the content was last built from.
    const ThemedGeometry& geometry() const { return m_geometry; }
    // How many times the content has been built.
    int builds() const { return m_builds; }

    void themeDidChange() override;
    QSize sizeHint() const override { return {200, 120}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();

    QPointer<ThemedGeometryReaderViewModel> m_viewModel;
    ThemedGeometryContent m_builder;
    QPointer<QWidget> m_content;
    ThemedGeometry m_geometry;
    int m_builds = 0;
};

} // namespace PeloxComponents::Kit
