#include "SimbolosPropiedad.h"

#include <algorithm>
#include <cstdint>

std::optional<Propiedad> propiedadDeSimbolo(std::string_view simbolo, std::size_t cuantas)
{
    const std::size_t hasta = std::min(cuantas, simbolosPropiedad.size());
    for (std::size_t i = 0; i < hasta; ++i) {
        if (simbolo == simbolosPropiedad[i]) {
            return static_cast<Propiedad>(static_cast<std::int32_t>(i));
        }
    }
    return std::nullopt;
}
