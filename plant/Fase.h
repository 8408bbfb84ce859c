#pragma once

#include "EstadoTermodinamico.h"

// Whether the solver found the state: a region of IAPWS-IF97 or the
// saturation line, not a failure or no answer.
bool estadoResuelto(const EstadoTermodinamico& estado);

// What a solved state is, for tables and labels: "mezcla" for a wet state,
// "líquido comprimido", "vapor sobrecalentado" or, above the critical
// pressure and temperature, "fluido supercrítico".
const char* textoFase(const EstadoTermodinamico& estado);

// True for a mixture on the saturation line, whose quality is meaningful.
bool esMezcla(const EstadoTermodinamico& estado);
