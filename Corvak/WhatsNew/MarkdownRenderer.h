// Renders GitHub-flavoured Markdown (tables, strike-through, autolinks, task
// lists) to HTML with cmark-gfm. Raw HTML inside the text is not passed through
// (cmark's safe mode), so a changelog can only ever produce markup cmark itself
// writes. Thread-safe.
#pragma once

#include <QString>

namespace Corvak::MarkdownRenderer {

QString toHtml(const QString& markdown);

} // namespace Corvak::MarkdownRenderer
