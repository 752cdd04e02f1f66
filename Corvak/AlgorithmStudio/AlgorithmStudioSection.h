// The Algorithm Studio as the shell's section: the studio over the window's
// one run coordinator, which the window's feature state keeps (made there on
// first use over the main store), so a run, its live console and its Cancel
// survive leaving the section and coming back.
#pragma once

class QWidget;

namespace Corvak {

QWidget* algorithmStudioSection(QWidget* parent);

} // namespace Corvak
