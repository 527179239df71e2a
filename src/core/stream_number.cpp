/*
 * Writes a double in the classic locale's default stream notation.
 */
#include "core/stream_number.h"

namespace core {

std::string WriteFloating(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

}  // namespace core
