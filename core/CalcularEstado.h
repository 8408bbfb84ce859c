#pragma once

#include "EstadoTermodinamico.h"

// State of water from two given properties. Reports through `estado`
// (-1 out of range or no convergence, 0 nothing determined, 1/2/3/5 region,
// 4 two-phase); never throws, never allocates.
EstadoTermodinamico CalcularEstado(DatoPropiedad dato1, DatoPropiedad dato2);
