#pragma once

#include "EstadoTermodinamico.h"

#include <optional>
#include <string_view>

// A property kind as typed on the command line: its number 0 to 9 or its
// symbol (T p v u h s x cp cv w, in the same order). Nothing else is a kind.
std::optional<Propiedad> leerTipoPropiedad(std::string_view texto);
