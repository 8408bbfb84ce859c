#pragma once

#include "PlantaTermica.h"

#include <filesystem>

inline constexpr const char* nombreReporte = "reporte.txt";

// Writes the report of a balanced plant (Windows-1252, CRLF). Returns false
// when the file could not be written; the GUI ignores that, as intended.
bool escribirReporte(const PlantaTermica& planta, const std::filesystem::path& ruta);
