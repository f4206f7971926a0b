/*
 * Holds listed copies by destination until the file system reports them named. Settle then fails
 * and uncounts each one whose naming failed. It passes each one named to the read-back checks when
 * there are any; otherwise it tells the log the copy is named.
 */
#include "copy/staged_lines.h"

#include <utility>

namespace zarvik3 {

void StagedLines::Add(ListedCopy copy) {
    std::string destination = copy.destination;
    // A second copy to the same destination replaces the first one staged.
    staged_[std::move(destination)] = std::move(copy);
}

void StagedLines::Settle() {
    for (const NamedCopy& named : fs_.TakeNamed()) {
        const auto found = staged_.find(named.destination);
        // A reported destination that was not staged here is skipped; a staged copy not yet
        // reported stays for a later Settle.
        if (found == staged_.end()) continue;
        ListedCopy& copy = found->second;
        if (!named.outcome.ok) {
            const std::string& reason =
                named.outcome.reason.empty() ? std::string("copy failed") : named.outcome.reason;
            log_.Fail(copy.line, copy.text, "   FAILED: " + reason);
            log_.Uncount(copy.size);
        } else {
            log_.NoteUnkept(named.outcome.unkept);
            // A copy to be read back counts as named once it has been.
            if (checks_ != nullptr) {
                checks_->Add(std::move(copy));
            } else {
                log_.Named(copy.line, copy.text);
            }
        }
        staged_.erase(found);
    }
}

}  // namespace zarvik3
