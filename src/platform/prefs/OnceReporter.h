#pragma once
// Passes one-line messages to a sink, standard error by default. Messages given a kind go out only
// the first time that kind is seen, so a failure repeated every frame is reported once per run.
#include <functional>
#include <set>
#include <string>

namespace s30 {

class OnceReporter {
public:
    using Sink = std::function<void(const std::string&)>;

    explicit OnceReporter(Sink sink);

    void Always(const std::string& message) const;
    void Once(const std::string& kind, const std::string& message);

private:
    Sink sink;
    std::set<std::string> reportedKinds;
};

} // namespace s30
