// The small pieces every Robinhood workspace view is built from: a text line
// in a theme font and colour, shown as plain text because most of it comes
// from the broker; a labelled row (title leading, value trailing); a titled
// group box; the monospaced variant of a theme font; and the environment
// value through which a window hands its Robinhood connection to the views.
//
// The views rebuild these pieces from the current theme whenever the theme or
// the service changes, so nothing keeps a colour or a font of its own.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Clock/TimeSource.h"

#include <QFont>
#include <QString>

#include <functional>
#include <memory>

#include <QCoro/QCoroTask>

class QLabel;
class QMessageBox;
class QVBoxLayout;
class QWidget;
class QBoxLayout;

namespace Corvak {

class FeatureStateStore;
class RobinhoodAuthService;
struct RobinhoodHistoryExporter;

// What a window hands to its Robinhood views: the connection service, the
// feature-state store that keeps the order-history export, the browser
// sign-in, and the settings of each new export.
struct RobinhoodWorkspaceEnvironment {
    RobinhoodAuthService* service = nullptr;
    FeatureStateStore* featureState = nullptr;
    // Runs one browser sign-in to its end; none: the sign-in buttons stay off.
    std::function<QCoro::Task<>(RobinhoodAuthService&)> signIn;
    std::function<RobinhoodHistoryExporter()> makeExporter;
    // The clock of search pauses and relative dates; the system clock when none.
    const Clock::TimeSource* clock = nullptr;
    // The window the views are in: each window keeps its own chosen area.
    QString windowID;
};

void setRobinhoodWorkspaceEnvironment(QWidget* widget, std::shared_ptr<RobinhoodWorkspaceEnvironment> environment);
// The environment of the widget or its nearest ancestor; null when none set one.
const RobinhoodWorkspaceEnvironment* robinhoodWorkspaceEnvironment(const QWidget* widget);

namespace RobinhoodViewParts {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

QFont monospaced(const PeloxComponents::ResolvedTheme& theme, FontRole role);

// A wrapping line of plain text.
QLabel* text(const QString& content, const PeloxComponents::ResolvedTheme& theme, QWidget* parent, FontRole font = FontRole::body,
             ColorRole color = ColorRole::primaryText);
QLabel* secondary(const QString& content, const PeloxComponents::ResolvedTheme& theme, QWidget* parent,
                  FontRole font = FontRole::footnote);

// A row of a title and a value widget, the value at the trailing edge.
QWidget* labelledRow(const QString& title, QWidget* value, const PeloxComponents::ResolvedTheme& theme, QWidget* parent);
QWidget* labelledRow(const QString& title, const QString& value, const PeloxComponents::ResolvedTheme& theme, QWidget* parent);

// A framed group with an optional header above and footer below its rows; the
// rows go into the returned widget's layout (a QVBoxLayout, spacing 8).
QWidget* group(const QString& header, const QString& footer, const PeloxComponents::ResolvedTheme& theme, QWidget* parent,
               QBoxLayout** rows);

// A frameless scroll area filling `owner`, with a padded column inside whose
// last item is a stretch; put the content first (insertContent).
QVBoxLayout* scrollingColumn(QWidget* owner);
// Replaces `old` with a fresh container at the top of a scrolling column.
QWidget* replaceScrolledContent(QWidget* old, QVBoxLayout* column, int spacing = 20);

// A confirmation before disconnecting Robinhood: the title "Disconnect
// Robinhood?", the message and one destructive "Disconnect" that runs
// `confirmed`; the standard Cancel closes it without effect.
QMessageBox* confirmDisconnect(QWidget* parent, const QString& objectName, const QString& message, std::function<void()> confirmed);

// A container of a fresh vertical layout that replaces `old` in `layout` (the
// old one is hidden and deleted later, since a button inside may still be in
// its click).
QWidget* replaceContent(QWidget* old, QBoxLayout* layout, QWidget* parent, int spacing = 12);

} // namespace RobinhoodViewParts

} // namespace Corvak
