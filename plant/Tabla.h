#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A table of texts with a heading per column, as a window, a report or a
// spreadsheet shows it. Texts are UTF-8.
struct Tabla {
    std::vector<std::string> encabezados;
    std::vector<std::vector<std::string>> filas;
};

enum class PrecisionTabla {
    Pantalla,  // the digits a reader needs
    Completa,  // ten significant figures, more than any input carries: for a spreadsheet
};

inline constexpr int cifrasCompletas = 10;

// "p [MPa]", or the bare name when there is no unit.
std::string conUnidad(std::string_view nombre, std::string_view unidad);

// Characters a terminal shows: one per UTF-8 sequence.
std::size_t anchoVisible(std::string_view texto);

// Drops the blanks at the end of `linea`.
void quitarBlancosFinales(std::string& linea);

// Tab-separated, headings first, "\n" after every line: what a spreadsheet
// pastes into cells. A tab or line break inside a cell becomes a blank.
std::string textoTabulado(const Tabla& tabla);

// Comma-separated values (RFC 4180): headings first, "\r\n" after every
// line, a cell with a comma, quote or line break quoted.
std::string textoCsv(const Tabla& tabla);
