#pragma once
// The surface materials that level geometry is made of, and the finishes it may be dressed in. Each
// surface names a generated texture under "Textures/<name>", and so does each finish but Bare; a
// level file spells them exactly as SurfaceName and FinishName return them. The finish changes only
// the picture: a round striking plastered brick still strikes brick.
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

enum class Finish { Bare, Plaster, Blockwork, Corrugated };

std::string_view FinishName(Finish finish);
std::optional<Finish> ParseFinish(std::string_view name);
// The texture a solid is drawn with: its finish's, or its surface's own when Bare.
std::string DrawnTexturePath(Surface surface, Finish finish);

} // namespace s30
