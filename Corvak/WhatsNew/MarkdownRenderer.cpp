/*
 * Turns Markdown into HTML with cmark-gfm: UTF-8 bytes are parsed into a node tree, which is then
 * rendered.
 */
#include "Corvak/WhatsNew/MarkdownRenderer.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstdlib>
#include <mutex>

namespace Corvak::MarkdownRenderer {

QString toHtml(const QString& markdown) {
    static std::once_flag registered;
    // Must come before the lookups by name below; call_once keeps simultaneous first calls from
    // registering twice.
    std::call_once(registered, [] { cmark_gfm_core_extensions_ensure_registered(); });

    const int options = CMARK_OPT_DEFAULT;
    cmark_parser* parser = cmark_parser_new(options);
    for (const char* name : {"table", "strikethrough", "autolink", "tasklist"}) {
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name)) {
            cmark_parser_attach_syntax_extension(parser, extension);
        }
    }
    const auto bytes = markdown.toUtf8();
    cmark_parser_feed(parser, bytes.constData(), static_cast<size_t>(bytes.size()));
    cmark_node* document = cmark_parser_finish(parser);
    // Uses the parser's list of extensions, so the parser is freed after rendering.
    char* html = cmark_render_html(document, options, cmark_parser_get_syntax_extensions(parser));
    // Copies the text, so the C buffer can be freed next.
    const auto result = QString::fromUtf8(html);
    std::free(html);
    cmark_node_free(document);
    cmark_parser_free(parser);
    return result;
}

} // namespace Corvak::MarkdownRenderer
