/*
 * Sends messages to one sink, replaced by a writer to standard error when the caller passes an
 * empty function.
 */
#include "platform/prefs/OnceReporter.h"

#include <cstdio>

namespace s30 {

OnceReporter::OnceReporter(Sink messageSink) : sink(std::move(messageSink)) {
    if (!sink) {
        sink = [](const std::string& message) {
            std::string line = "strike30: " + message + "\n";
            std::fwrite(line.data(), 1, line.size(), stderr);
        };
    }
}

void OnceReporter::Always(const std::string& message) const {
    sink(message);
}

void OnceReporter::Once(const std::string& kind, const std::string& message) {
    // insert tells whether the kind was new; later messages of that kind are dropped even if their
    // text differs.
    if (reportedKinds.insert(kind).second) {
        sink(message);
    }
}

} // namespace s30
