#pragma once
// The surface materials that level geometry is drawn with. Each names a generated texture under
// "Textures/<name>"; a level file spells them exactly as SurfaceName returns them.
#include <optional>
#include <string>
#include <string_view>

namespace s30 {

enum class Surface { Concrete, Brick, Sand, Metal, Wood, Camo };

std::string_view SurfaceName(Surface surface);
// The resource path of the surface's texture, "Textures/<name>".
std::string SurfaceTexturePath(Surface surface);
// The surface spelled exactly as SurfaceName spells it, or nothing.
std::optional<Surface> ParseSurface(std::string_view name);

} // namespace s30
