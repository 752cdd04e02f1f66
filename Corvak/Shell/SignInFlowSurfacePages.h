// The further tabs of the "Sign-in Flows" developer page, each over a preview
// session (or the preview user) of its own. Internal to the page's sources.
//
// - compactFlowPage: the compact sign-in flow at a phone's size, drawn from
//   the package's backdrop, card, header, fields and social row, with the
//   e-mail verification step.
// - profileHeaderPage: the package's profile header for the preview user,
//   its picture loaded from this process's loopback picture service through
//   the avatar cache.
// - launchPage: the launch view, with Replay.
// - googleAccountPage: the Google account views, driven by the link model
//   over a Google sign-in that has no client and reaches no host but this
//   computer's closed port.
// - onboardingAnswerPanel: what a host's check after sign-in would ask of the
//   preview user.
#pragma once

class QWidget;

namespace Corvak::SignInPreview {

QWidget* compactFlowPage(QWidget* parent);
QWidget* profileHeaderPage(QWidget* parent);
QWidget* launchPage(QWidget* parent);
QWidget* googleAccountPage(QWidget* parent);
QWidget* onboardingAnswerPanel(QWidget* parent);

} // namespace Corvak::SignInPreview
