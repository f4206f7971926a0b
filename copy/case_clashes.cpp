/*
 * Groups names by their case-blind key, counting each group and keeping its byte-least name. After
 * KeepClashesOnly, Over gives that kept name for any other name of a group that clashes.
 */
#include "copy/case_clashes.h"

#include "text/case_fold.h"

namespace zarvik3 {

void CaseClashes::Add(const std::string& name) {
    Group& group = groups_[CaseBlindKey(name)];
    if (group.names++ == 0 || name < group.chosen) group.chosen = name;
}

void CaseClashes::KeepClashesOnly() {
    std::erase_if(groups_, [](const auto& entry) { return entry.second.names < 2; });
}

const std::string* CaseClashes::Over(const std::string& name) const {
    if (groups_.empty()) return nullptr;
    const auto found = groups_.find(CaseBlindKey(name));
    if (found == groups_.end() || found->second.chosen == name) return nullptr;
    return &found->second.chosen;
}

}  // namespace zarvik3
