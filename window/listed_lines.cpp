/*
 * Line numbers keep growing across clears, so a number handed out before a clear never lands on a
 * newer line.
 */
#include "window/listed_lines.h"

#include "text/one_line_text.h"

namespace zarvik3 {

void ListedLines::Clear() {
    view_.ClearList();
    first_ = next_;
    failed_ = 0;
}

std::size_t ListedLines::Append(const std::string& line) {
    view_.AppendLine(OnOneLine(line));
    return next_++;
}

void ListedLines::AppendNote(const std::string& note) {
    view_.AppendLine(note);
}

void ListedLines::MarkFailed(std::size_t line, const std::string& suffix) {
    if (line < first_ || line >= next_) return;
    view_.AppendToLine(line - first_, OnOneLine(suffix));
    ++failed_;
}

}  // namespace zarvik3
