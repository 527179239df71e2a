#include "math/plane.h"

namespace math {

Plane::Plane(const Vector3& p1, const Vector3& p2, const Vector3& p3)
    : a((p2.z - p3.z) * p1.y + (p3.z - p1.z) * p2.y + (p1.z - p2.z) * p3.y),
      b((p2.x - p3.x) * p1.z + (p3.x - p1.x) * p2.z + (p1.x - p2.x) * p3.z),
      c((p2.y - p3.y) * p1.x + (p3.y - p1.y) * p2.x + (p1.y - p2.y) * p3.x),
      d(-((p2.y * p3.z - p3.y * p2.z) * p1.x + (p3.y * p1.z - p3.z * p1.y) * p2.x +
          (p2.z * p1.y - p2.y * p1.z) * p3.x)) {}

// The third point lies behind the first along the viewing direction.
Plane::Plane(const Vector2& p1, const Vector2& p2)
    : Plane(Vector3(p1.x, p1.y, 0.0f), Vector3(p2.x, p2.y, 0.0f), Vector3(p1.x, p1.y, -10.0f)) {}

}  // namespace math
