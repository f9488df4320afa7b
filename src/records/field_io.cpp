/*
 * Copies a text byte by byte, writing CR LF for each CR, each LF and each CR LF pair.
 */
#include "records/field_io.h"

namespace vellgard {

ByteText WithCrLfLineBreaks(std::string_view text)
{
    ByteText lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' || text[at] == '\n') {
            lines += "\r\n";
            // Skipping the LF keeps a CR LF pair as one break rather than two.
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
        } else {
            lines.push_back(text[at]);
        }
    }
    return lines;
}

} // namespace vellgard
