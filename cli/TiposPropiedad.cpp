#include "TiposPropiedad.h"

#include "SimbolosPropiedad.h"

std::optional<Propiedad> leerTipoPropiedad(std::string_view texto)
{
    if (texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9') {
        return static_cast<Propiedad>(texto[0] - '0');
    }
    return propiedadDeSimbolo(texto);
}
