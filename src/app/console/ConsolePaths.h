#pragma once
// Object paths of the console: "A/B/C" names an object named C that has an ancestor B that has an
// ancestor A (not necessarily direct parents). The console searches inactive objects too. A path that
// matches no object, or more than one, is an error listing the full paths of the matches.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace s30 {

class Engine;
class GameObject;

std::vector<GameObject*> MatchPath(const Engine& engine, std::string_view path);
// The single object the path names; throws ConsoleError otherwise.
GameObject& ResolvePath(const Engine& engine, std::string_view path);

std::string FormatVec3(const glm::vec3& v);

} // namespace s30
