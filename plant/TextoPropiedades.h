#pragma once

#include "EstadoTermodinamico.h"

#include <string>

// The property calculator's result text: UTF-8 with "\r\n" line ends.
std::string componerTextoPropiedades(const EstadoTermodinamico& estado);
