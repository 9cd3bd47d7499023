#pragma once
// Every UI animation clip played in the run, as "<object path> <clip>", in order; kept until
// cleared. Provided as an engine service by whoever owns it (the UI system).
#include <string>
#include <vector>

namespace s30 {

class AnimationLog {
public:
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

private:
    std::vector<std::string> entries;
};

} // namespace s30
