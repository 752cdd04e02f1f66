// The kit's backdrops and effects on one gallery page, in the current theme:
// the animated Lorenz attractor, the unified backgrounds (theme colours and
// gradient styles) with the picture backdrop's fallback, the brand
// gradients, the card style, the loading shimmer, the press effect and the
// theme picker. The developer pages show it (F12).
#pragma once

class QWidget;

namespace PeloxComponents::Showcase {

QWidget* makeBackdropGallery(QWidget* parent);

} // namespace PeloxComponents::Showcase
