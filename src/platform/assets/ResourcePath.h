#pragma once
// Checks resource paths before they reach the file system. A resource path is a relative name
// such as "Graphics/GamePlay/Tick"; anything that could leave the asset folder or confuse a file
// name (absolute paths, "..", backslashes, NUL and other control characters, empty parts) is
// refused, so every accepted path resolves to a file inside the asset root.
#include <string>
#include <string_view>

namespace s30 {

class ResourcePath {
public:
    // Empty when the path is acceptable, else the reason it is refused.
    static std::string Problem(std::string_view path);
    // The path with control characters written as \xNN, for messages.
    static std::string Printable(std::string_view path);
    // The last part of the path ("Tick" for "Graphics/GamePlay/Tick").
    static std::string Name(std::string_view path);
};

} // namespace s30
