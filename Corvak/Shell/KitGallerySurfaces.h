// The developer pages (F12) of the kits whose galleries no other page shows:
// the pattern kit's components, widgets and templates, and its screens and
// app shells; the design system's styles; the kit's backdrops and effects;
// the report charts and a sample report's pages. Each surface is a page of
// tabs, one per gallery page.
//
// installKitGallerySurfaces() registers them with the developer surfaces;
// registering again replaces them.
#pragma once

namespace Corvak {

void installKitGallerySurfaces();

} // namespace Corvak
