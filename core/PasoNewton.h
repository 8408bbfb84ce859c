#pragma once

#include "EstadoTermodinamico.h"
#include "FuncionesPropiedad.h"

// One step of the state solver's iteration. The first variable is the pressure [MPa] in
// regions 1, 2 and 5 and the density [kg/m^3] in region 3.
struct PuntoIteracion {
    double primeraVariable;
    double temperatura;
    DatoPropiedad dato1;
    DatoPropiedad dato2;
    double error; // larger deviation of the two data, in their own units, before the step
};

// The routines of one region seen alike in all four: the derivative records at a point
// (regions 1 and 3 repeat their one record as the ideal one) and the property set from them.
struct RutinasRegion {
    int numero;
    ArgumentosResiduo (*derivadas)(double primeraVariable, double temperatura);
    EstadoTermodinamico (*propiedades)(const ArgumentosResiduo& derivadas);
};

// Region code 1, 2 or 3; any other code gives region 5, as for the property functions.
RutinasRegion rutinasRegion(int region);

// One Newton correction of (primeraVariable, temperatura) towards the two data; no damping, no
// clamping, no test of the determinant. `error` is measured at the point before the move.
PuntoIteracion pasoNewton(const RutinasRegion& region, const FuncionesPropiedad& funciones1,
                          const FuncionesPropiedad& funciones2, PuntoIteracion punto);

// Slope dF/dT [unit of the kind per K], along the saturation line, of the quality path's
// F(T) = (1 - calidad) k(L) + calidad k(V) - t: the partial derivatives at constant pressure plus
// those in pressure times dps/dT. `liquido` holds the region-1 record at (ps(T), T) twice and
// `vapor` the region-2 residual and ideal records there; the states are the property sets of both.
double derivadaLineaSaturacion(Propiedad tipo, double calidad, const ArgumentosResiduo& liquido,
                               const EstadoTermodinamico& estadoLiquido, const ArgumentosResiduo& vapor,
                               const EstadoTermodinamico& estadoVapor);
