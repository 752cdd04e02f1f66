// The developer page (F12) "Sign-in Flows": the auth package's welcome-style
// flow, its split-panel flow, its onboarding card (with what a host's check
// after sign-in would still ask), its email, password reset and permission
// templates, its compact flow at a phone's size, its profile header with the
// cached avatar, its launch view and its Google account views, each live and
// clickable. The flows run over a preview session of their own, never the
// app's: its client keeps its session in memory and talks only to a closed
// port on this computer, so pressing Sign In, Sign Up or Sign Out on the page
// can neither sign the user out nor reach a server. The Google views run over
// a Google sign-in of that session with no client, and the profile picture
// comes from this process's loopback picture service.
//
// installSignInFlowSurface() registers the page with the developer surfaces;
// registering again replaces it.
#pragma once

#include <QString>

namespace Corvak {

// The address the preview session's client is pointed at: nothing listens
// on it, so every request fails at once with a connection error.
QString signInPreviewBackendAddress();

void installSignInFlowSurface();

} // namespace Corvak
