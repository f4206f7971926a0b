#pragma once

#include <string>
#include <unordered_map>

namespace zarvik3 {

// Names of one folder that a volume ignoring case would hold as one. Of each such group the
// name first in byte order is the one copied, whatever order the folder lists them in, so
// every run makes the same choice.
class CaseClashes {
  public:
    // A name the walk would bring to the destination.
    void Add(const std::string& name);
    // Forgets the names that meet no other, once all are added.
    void KeepClashesOnly();
    // The name that holds the place of name on the volume, when it is another; else null.
    const std::string* Over(const std::string& name) const;

  private:
    struct Group {
        std::string chosen;
        int names = 0;
    };
    std::unordered_map<std::string, Group> groups_;
};

}  // namespace zarvik3
