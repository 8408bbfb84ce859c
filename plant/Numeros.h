#pragma once

#include <string>
#include <string_view>

// Reads a dialog text as the C library does in the "C" locale: leading blanks
// skipped, longest decimal prefix with "." as point, 0 when there is none.
// Independent of the process locale.
double leerValor(std::string_view texto);

// printf "%lf" (fixed, six decimals) with "." whatever the process locale.
std::string formatoLf(double valor);

// A text stream's default double output (six significant digits, "%g").
std::string formatoGeneral(double valor);
