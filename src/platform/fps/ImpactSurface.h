#pragma once
// What a piece of level geometry is made of, on its collider's object (or a parent of it), so a
// round striking it raises the right puff: dust off concrete, brick and sand, sparks off metal,
// splinters off wood. Geometry without one counts as concrete.
#include "platform/engine/Component.h"
#include "platform/level/Surface.h"

namespace s30 {

class ImpactSurface : public CloneableComponent<ImpactSurface> {
public:
    ImpactSurface() = default;
    explicit ImpactSurface(Surface s) : surface(s) {}
    Surface surface = Surface::Concrete;
};

} // namespace s30
