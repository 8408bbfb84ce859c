#pragma once

#include <iosfwd>
#include <string_view>

inline constexpr int salidaCorrecta = 0;  // state or cycle computed
inline constexpr int salidaFallida = 1;   // computed, but the solver or the cycle failed
inline constexpr int salidaErrorUso = 2;  // the command line or an input line could not be read

// Writes `mensaje` as one line on `errores`; returns salidaErrorUso.
int errorDeUso(std::ostream& errores, std::string_view mensaje);
