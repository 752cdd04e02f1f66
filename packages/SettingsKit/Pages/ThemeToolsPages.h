// Two theme tools of the developer page.
//
// The desktop token inspector loads a stand-alone desktop token file (or the
// built-in "macOS System Default"), shows what its theme resolves to (name,
// brand colours light and dark, the body and headline fonts, sidebar, toolbar
// and table metrics, the smallest window, the corner radius) and lists the
// validator's messages for it, one a line, wrapped at the page's width; a file
// the loader refuses shows the refusal instead.
//
// The theme variations page derives the variants of the current theme's
// token file (dark, light, high contrast and one per season) and applies one
// on request: the variant joins the theme library and the marketplace under
// its own id and becomes the current theme.
//
// What the pages show is computed by inspectTokenFile(), inspectTokenFileAt()
// and themeVariations(); the widgets only present it. Main thread.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSDesignTokenFile.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace SettingsKit {

struct TokenFileInspection {
    // Where the file came from: its path, or "Built-in default".
    QString source;
    // False when the loader refused the file (the messages say why).
    bool loaded = false;
    // Label and value, in display order.
    QList<QPair<QString, QString>> values;
    // The validator's issues ("warning: colors… — …"), or the refusal.
    QStringList messages;
};

TokenFileInspection inspectTokenFile(const PeloxComponents::MacOSDesignTokenFile& file, const QString& source);
// Loads the file at `path` first; a refusal gives its description as the only message.
TokenFileInspection inspectTokenFileAt(const QString& path);

struct ThemeVariation {
    QString title;
    PeloxComponents::DesignTokenFile file;
};

// Dark, Light, High Contrast, Spring, Summer, Autumn and Winter, in this order.
std::vector<ThemeVariation> themeVariations(const PeloxComponents::DesignTokenFile& base);

class DesktopTokenInspector : public QWidget {
    Q_OBJECT
public:
    // Asks for the path of a token file; empty when the user chose none.
    using ChooseFile = std::function<QString(QWidget* parent)>;

    explicit DesktopTokenInspector(QWidget* parent = nullptr, ChooseFile chooseFile = {});

    void showInspection(const TokenFileInspection& inspection);
    const TokenFileInspection& inspection() const { return m_inspection; }

private:
    ChooseFile m_chooseFile;
    TokenFileInspection m_inspection;
    QLabel* m_source = nullptr;
    QFormLayout* m_values = nullptr;
    QPlainTextEdit* m_messages = nullptr;
};

class ThemeVariationsPage : public QWidget {
    Q_OBJECT
public:
    // The current theme's token file, when one is known.
    using CurrentTokenFile = std::function<std::optional<PeloxComponents::DesignTokenFile>()>;

    explicit ThemeVariationsPage(CurrentTokenFile current, QWidget* parent = nullptr);

    void rebuild();
    const std::vector<ThemeVariation>& variations() const { return m_variations; }
    // Registers the variant and makes it the current theme.
    void apply(const ThemeVariation& variation);

private:
    CurrentTokenFile m_current;
    std::vector<ThemeVariation> m_variations;
    QVBoxLayout* m_rows = nullptr;
    QLabel* m_base = nullptr;
};

} // namespace SettingsKit
