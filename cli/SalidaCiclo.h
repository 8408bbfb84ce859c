#pragma once

#include "PlantaTermica.h"

#include <nlohmann/json.hpp>

#include <string>

// The "Mostrar Resultados" text with "\n" line ends.
std::string textoCiclo(const PlantaTermica& planta);

// {"tipoCiclo","eficiencia","equipos":[{"nombre","tipo","fraccionMasa","trabajo",
// "calor","entrada","salida","derivaciones":[{"fraccion","punto"}]}]}, each point
// with its seven state fields and its solver status; non-finite doubles as null.
nlohmann::ordered_json jsonPlanta(const PlantaTermica& planta);
