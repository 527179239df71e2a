/*
 * Reads a Vector2 from an XML element's attributes and interpolates between two vectors per
 * component.
 */
#include "math/vector2.h"

#include <tinyxml.h>

#include <cstdlib>

namespace math {

Vector2::Vector2(const TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    if (const char* value = element->Attribute("x")) {
        x = static_cast<float>(std::atof(value));
    }
    if (const char* value = element->Attribute("y")) {
        y = static_cast<float>(std::atof(value));
    }
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // Example: a=(0,0), b=(10,20), t=0.5 gives (5,10); t=1.5 gives (15,30).
    return Vector2(a.x + t * dx, a.y + t * dy);
}

}  // namespace math
