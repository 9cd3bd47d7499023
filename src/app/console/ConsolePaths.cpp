/*
 * Finds game objects by a partial path and turns a failed or ambiguous lookup into a console
 * error. MatchPath looks up the last part by name and filters those objects by their ancestors;
 * ResolvePath accepts its result only when exactly one object is left.
 */
#include "app/console/ConsolePaths.h"

#include "app/console/Console.h"
#include "platform/engine/Engine.h"

namespace s30 {

std::vector<GameObject*> MatchPath(const Engine& engine, std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets an empty path through once, giving one empty part. That and a trailing slash, as
    // in "A/", leave an empty last part, which matches nothing.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.emplace_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    std::vector<GameObject*> matches;
    if (parts.empty() || parts.back().empty()) {
        return matches;
    }
    for (GameObject* candidate : engine.FindAll(parts.back())) {
        // Earlier parts must be ancestors, in order from the nearest up.
        const GameObject* at = candidate->parent();
        bool ok = true;
        // Runs from the second-last part down to the first: for "A/B/C" k is 1, then 0. A single
        // name skips the loop, so its ancestors do not matter.
        for (std::size_t k = parts.size() - 1; k-- > 0;) {
            // Taking the nearest ancestor with the right name is enough: it leaves the most
            // ancestors for the remaining parts, so no other choice could succeed where this one
            // fails.
            while (at && at->name() != parts[k]) {
                at = at->parent();
            }
            if (!at) {
                ok = false;
                break;
            }
            // Steps past the matched ancestor so it cannot serve two parts: "A/A/C" needs two
            // ancestors named A.
            at = at->parent();
        }
        if (ok) {
            matches.push_back(candidate);
        }
    }
    return matches;
}

GameObject& ResolvePath(const Engine& engine, std::string_view path) {
    auto matches = MatchPath(engine, path);
    if (matches.size() == 1) {
        return *matches.front();
    }
    if (matches.empty()) {
        throw ConsoleError{"no object matches '" + std::string(path) + "'"};
    }
    std::string list = std::to_string(matches.size()) + " objects match '" + std::string(path) + "':";
    for (const GameObject* m : matches) {
        list += ' ';
        list += m->Path();
    }
    throw ConsoleError{list};
}

std::string FormatVec3(const glm::vec3& v) {
    return FormatFloat(v.x) + " " + FormatFloat(v.y) + " " + FormatFloat(v.z);
}

} // namespace s30
