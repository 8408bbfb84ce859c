#include "TiposPropiedad.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<std::string_view, 10> simbolos{"T", "p", "v", "u", "h", "s", "x", "cp", "cv", "w"};

}  // namespace

std::optional<Propiedad> leerTipoPropiedad(std::string_view texto)
{
    if (texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9') {
        return static_cast<Propiedad>(texto[0] - '0');
    }
    for (std::size_t i = 0; i < simbolos.size(); ++i) {
        if (texto == simbolos[i]) {
            return static_cast<Propiedad>(static_cast<std::int32_t>(i));
        }
    }
    return std::nullopt;
}
