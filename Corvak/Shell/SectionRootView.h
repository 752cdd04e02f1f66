// The section host: turns one section into its root view. Sections whose
// subsystem has not arrived show a plain placeholder with the section's title.
// The Account section starts with the Schwab connection's status (from the
// window's environment; "Schwab Isn't Set Up" without one) above the account
// dashboard. Trade Forensics dates its loads and exports by the app's clock,
// the one the window's Schwab connection carries (the wall clock without one).
// The dashboards and workspaces (Live Simulation, Price Action,
// Straddle/Strangle, Options Picker, Account, Trade Forensics, Algorithm
// Studio with its documents, AutoResearch) draw on the widget theme: the
// compact design theme derived from the user's kit theme and widget-surface
// preferences, installed on the section's content so every board, widget
// surface, chart block and results panel inside takes it.
// The two super-administrator sections stand behind a gate that shows a
// progress indicator while the access is `checking`, the content when
// `granted` and the notice "Super admins only" when `denied`, wherever the
// section is shown from (sidebar, link, restored selection, pushed route).
#pragma once

#include "Corvak/Navigation/AdminAccess.h"
#include "Corvak/Navigation/AppSection.h"

#include <QWidget>

namespace Corvak {

class SectionRootView : public QWidget {
    Q_OBJECT
public:
    SectionRootView(AppSection section, AdminAccess access, QWidget* parent = nullptr);

    AppSection section() const { return m_section; }
    // The navigation title the host shows above the content.
    QString navigationTitle() const;

    // The description of the "Super admins only" notice for `section`.
    static QString superAdminNoticeText(AppSection section);
    // Whether the section's content carries the widget theme.
    static bool usesWidgetTheme(AppSection section);

private:
    AppSection m_section;
};

} // namespace Corvak
