#pragma once

// The extent of IAPWS-IF97 and the boundaries between its regions.

// Temperature [K] and pressure [MPa] limits of the formulation.
inline constexpr double temperaturaMinima = 273.15;
inline constexpr double temperaturaMaxima = 2273.15;
inline constexpr double presionMaxima = 100.0;
inline constexpr double presionMaximaRegion5 = 50.0; // above 1073.15 K
inline constexpr double temperaturaRegion5 = 1073.15; // regions 2 / 5
inline constexpr double temperaturaRegion3 = 623.15;  // regions 1 / 3, and where B23 leaves the saturation line
inline constexpr double temperaturaB23Maxima = 863.15; // B23 at 100 MPa

// The ends of the saturation line: the triple point and the critical point.
inline constexpr double temperaturaTriple = 273.16;
inline constexpr double presionTriple = 0.000611657;
inline constexpr double temperaturaCritica = 647.096;
inline constexpr double presionCritica = 22.064;
inline constexpr double densidadCritica = 322.0; // kg/m^3

// 0 °C in kelvin.
inline constexpr double ceroCelsius = 273.15;

// The B23 boundary between regions 2 and 3 (IAPWS-IF97 equations 5 and 6).
double presionB23(double temperatura);
double temperaturaB23(double presion);

// The region (1, 2, 3 or 5) of a pressure and temperature inside the formulation, 0 outside it. On the saturation
// line below 623.15 K the liquid is region 1; on B23 and at 623.15 K and at 1073.15 K the lower-numbered side holds
// the point.
int regionDe(double presion, double temperatura);
