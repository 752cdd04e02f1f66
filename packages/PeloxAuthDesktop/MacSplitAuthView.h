// The ready-made desktop form of the split sign-in view for a host
// application: the default side panel with the "AuthBackground" picture on the
// left and the form on the right, starting at sign-in. It hands the session
// owner and the profile service (which may be absent) through unchanged and
// adds nothing around the view. Main thread.
#pragma once

#include "PeloxAuthDesktop/SplitAuthView.h"

#include <QWidget>

namespace PeloxAuthDesktop {

class MacSplitAuthView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* backgroundImageName = "AuthBackground";

    MacSplitAuthView(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile,
                     SplitAuthOptions options = {}, QWidget* parent = nullptr);

    SplitAuthView& splitView() const { return *m_view; }

private:
    SplitAuthView* m_view;
};

} // namespace PeloxAuthDesktop
