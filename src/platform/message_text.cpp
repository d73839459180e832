/*
 * Greedy word wrap. The text is split at spaces and newlines. Each word joins the current line
 * after one space unless that would pass columns, in which case it starts a new line. Newlines
 * already in the text are copied through.
 */
#include "platform/message_text.h"

namespace quorbital {

std::string WrapMessage(std::string_view text, size_t columns) {
    std::string out;
    size_t lineLength = 0;
    size_t start = 0;
    // Runs of separators produce empty words, which are skipped.
    while (start <= text.size()) {
        const size_t end = text.find_first_of(" \n", start);
        const std::string_view word = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!word.empty()) {
            // With 10 columns, "hello" (5) followed by "world" needs 5 + 1 + 5 = 11 characters, so
            // "world" goes on a new line.
            if (lineLength > 0 && lineLength + 1 + word.size() > columns) {
                out += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                out += ' ';
                ++lineLength;
            }
            out += word;
            lineLength += word.size();
        }
        if (end == std::string_view::npos) break;
        if (text[end] == '\n') {
            out += '\n';
            lineLength = 0;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace quorbital
