#pragma once

#include "AnalisisExergia.h"
#include "DescripcionCiclo.h"
#include "PlantaTermica.h"
#include "ResumenCiclo.h"

#include <nlohmann/json.hpp>

#include <string>

// The "Mostrar Resultados" text with "\n" line ends, then the numbered points
// as a table, the summary and the exergy analysis against `muerto`.
std::string textoCiclo(const DescripcionCiclo& descripcion, const PlantaTermica& planta,
                       const EstadoMuerto& muerto = {});

// {"tipoCiclo","eficiencia","equipos":[{"nombre","tipo","fraccionMasa","trabajo",
// "calor","entrada","salida","derivaciones":[{"fraccion","punto"}]}]}, each point
// with its seven state fields and its solver status, then "puntos" (number order,
// each with its "exergia"), "resumen" and "exergia"; non-finite doubles as null.
nlohmann::ordered_json jsonCiclo(const DescripcionCiclo& descripcion, const PlantaTermica& planta,
                                 const EstadoMuerto& muerto = {});
nlohmann::ordered_json jsonResumen(const ResumenCiclo& resumen);
