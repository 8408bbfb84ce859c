#pragma once

#include "PlantaTermica.h"

#include <string>

// The "Mostrar Resultados" text: UTF-8 with "\r\n" line ends; empty for an empty plant.
std::string componerTextoResultados(const PlantaTermica& planta);
