#pragma once

#include <vector>

namespace qor {

/// Appends x, y and z of a point or a vector.
template <class Triple>
void AppendCoordinates(std::vector<float>& floats, const Triple& triple) {
    floats.insert(floats.end(), {triple.x, triple.y, triple.z});
}

template <class Triples>
std::vector<float> ToCoordinates(const Triples& triples) {
    std::vector<float> floats;
    floats.reserve(3 * std::size(triples));
    for (const auto& triple : triples)
        AppendCoordinates(floats, triple);
    return floats;
}

}  // namespace qor
