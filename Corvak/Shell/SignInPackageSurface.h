// The developer page (F12) "Sign-in Package": the parts of the sign-in
// package that no screen of the app places, each used for real over stores
// the page owns. Its tabs show the package's version and providers; take an
// API key per service with the validator's live verdict, save it through the
// key manager into a secret store held in memory by the page, and show it
// masked only; edit the package's preferences model as a form saved into the
// page's own settings file (kept in a temporary folder for the rest of the
// run, so changes are there when the page opens again); show how the profile
// adapter reads a sample row and what the back-end helper builds for the
// preview's closed loopback address; and write the plain-language prompt for
// a library algorithm or glossary term with the generator's answer. Nothing
// here touches the user's keychain, settings or session.
//
// installSignInPackageSurface() registers the page with the developer
// surfaces; registering again replaces it.
#pragma once

namespace Corvak {

void installSignInPackageSurface();

} // namespace Corvak
