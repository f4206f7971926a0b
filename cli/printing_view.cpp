/*
 * Turns a run's events into printed lines. Outside Copy mode, a listed line waits as pending until
 * the next line or Finish arrives. A failure drops the newest pending line and goes to standard
 * error. Each print clears the progress line first.
 */
#include "cli/printing_view.h"

#include "cli/cancel_signal.h"
#include "text/one_line_text.h"

namespace zarvik3::cli {

std::size_t PrintingView::Listed(const std::string& line) {
    FlushPending();
    if (options_.mode != RunMode::Copy) {
        pending_ = line;
        hasPending_ = true;
    }
    // Numbers start at 0 and count every line, whether it is held or not.
    return numbered_++;
}

void PrintingView::Failed(std::size_t line, const std::string& text, const std::string& suffix) {
    if (hasPending_ && line + 1 == numbered_) hasPending_ = false;
    progress_.Clear();
    // Standard output first, so that a terminal shows both streams in the run's order.
    out_.flush();
    err_ << OnOneLine(text + suffix) << '\n';
}

void PrintingView::Named(std::size_t, const std::string& text) {
    if (!options_.list) return;
    progress_.Clear();
    out_ << OnOneLine(text) << '\n';
}

void PrintingView::FlushPending() {
    if (!hasPending_) return;
    // The flag is cleared before the list check, so a line that is not listed is never printed by
    // a later flush.
    hasPending_ = false;
    if (!options_.list) return;
    progress_.Clear();
    out_ << OnOneLine(pending_) << '\n';
}

bool PrintingView::Pump() {
    return CancelSignalled();
}

std::string PrintingView::ShownPath(const std::string& folderText) {
    if (drives_ == nullptr) return folderText;
    const std::optional<NativePath> native = drives_->ToNativePath(folderText);
    return native ? native->Text() : folderText;
}

void PrintingView::Finish(const std::string& summary) {
    FlushPending();
    progress_.Clear();
    if (!options_.quiet) out_ << summary << '\n';
    out_.flush();
}

}  // namespace zarvik3::cli
