#pragma once

#include "DerivadasAdimensionales.h"
#include "EstadoTermodinamico.h"

// Per-kind residuals of the Newton iteration and their exact partial derivatives.
// Each residual is a scaled difference between a property of the region's equations
// and its given value; it vanishes when the property has that value.

struct ArgumentosResiduo {
    DerivadasAdimensionales derivadas;        // regions 1 and 3: the region's record; 2 and 5: the residual part
    DerivadasAdimensionales derivadasIdeales; // regions 2 and 5: the ideal-gas part; not read in 1 and 3
    double objetivo;                          // given value of the property; read only by residuals
};

using FuncionResiduo = double(ArgumentosResiduo);

// References to the three functions: not assignable, so a triple is built where it is used.
struct FuncionesPropiedad {
    FuncionResiduo& residuo;
    FuncionResiduo& derivadaTemperatura; // by T [K] at fixed first variable
    FuncionResiduo& derivadaPrimera;     // by p [MPa] (regions 1, 2, 5) or rho [kg/m^3] (region 3) at fixed T
};

double cero(ArgumentosResiduo argumentos);
double uno(ArgumentosResiduo argumentos);

// Region code 1, 2 or 3 selects that region, any other code region 5. Kinds 6, 7 and any
// kind outside 0..9 select the cp triple.
FuncionesPropiedad seleccionarFuncionesPropiedad(Propiedad tipo, int region);

// Slope of the residual of `tipo` in its property at the property value `valor` (minus its slope
// in `objetivo` there), in the region as above: a residual derivative divided by it is the
// property's own derivative. 0 for the kinds whose triple is constant in the region and for kind 6.
double pendienteResiduo(Propiedad tipo, int region, double valor);

// Region 1: x = p, pi = p / 16.53, tau = 1386 / T.
double residuoVolumenEspecificoRegion1(ArgumentosResiduo a);
double derivadaTemperaturaVolumenEspecificoRegion1(ArgumentosResiduo a);
double derivadaPrimeraVolumenEspecificoRegion1(ArgumentosResiduo a);
double residuoEnergiaInternaRegion1(ArgumentosResiduo a);
double derivadaTemperaturaEnergiaInternaRegion1(ArgumentosResiduo a);
double derivadaPrimeraEnergiaInternaRegion1(ArgumentosResiduo a);
double residuoEntalpiaRegion1(ArgumentosResiduo a);
double derivadaTemperaturaEntalpiaRegion1(ArgumentosResiduo a);
double derivadaPrimeraEntalpiaRegion1(ArgumentosResiduo a);
double residuoEntropiaRegion1(ArgumentosResiduo a);
double derivadaTemperaturaEntropiaRegion1(ArgumentosResiduo a);
double derivadaPrimeraEntropiaRegion1(ArgumentosResiduo a);
double residuoCpRegion1(ArgumentosResiduo a);
double derivadaTemperaturaCpRegion1(ArgumentosResiduo a);
double derivadaPrimeraCpRegion1(ArgumentosResiduo a);
double residuoCvRegion1(ArgumentosResiduo a);
double derivadaTemperaturaCvRegion1(ArgumentosResiduo a);
double derivadaPrimeraCvRegion1(ArgumentosResiduo a);
double residuoVelocidadSonidoRegion1(ArgumentosResiduo a);
double derivadaTemperaturaVelocidadSonidoRegion1(ArgumentosResiduo a);
double derivadaPrimeraVelocidadSonidoRegion1(ArgumentosResiduo a);

// Regions 2 and 5 share their formulas; these three contain no tau and serve both.
double residuoVolumenEspecificoRegiones2y5(ArgumentosResiduo a);
double derivadaPrimeraVolumenEspecificoRegiones2y5(ArgumentosResiduo a);
double derivadaPrimeraEntalpiaRegiones2y5(ArgumentosResiduo a);

// Region 2: x = p = pi, tau = 540 / T.
double derivadaTemperaturaVolumenEspecificoRegion2(ArgumentosResiduo a);
double residuoEnergiaInternaRegion2(ArgumentosResiduo a);
double derivadaTemperaturaEnergiaInternaRegion2(ArgumentosResiduo a);
double derivadaPrimeraEnergiaInternaRegion2(ArgumentosResiduo a);
double residuoEntalpiaRegion2(ArgumentosResiduo a);
double derivadaTemperaturaEntalpiaRegion2(ArgumentosResiduo a);
double residuoEntropiaRegion2(ArgumentosResiduo a);
double derivadaTemperaturaEntropiaRegion2(ArgumentosResiduo a);
double derivadaPrimeraEntropiaRegion2(ArgumentosResiduo a);
double residuoCpRegion2(ArgumentosResiduo a);
double derivadaTemperaturaCpRegion2(ArgumentosResiduo a);
double derivadaPrimeraCpRegion2(ArgumentosResiduo a);
double residuoCvRegion2(ArgumentosResiduo a);
double derivadaTemperaturaCvRegion2(ArgumentosResiduo a);
double derivadaPrimeraCvRegion2(ArgumentosResiduo a);
double residuoVelocidadSonidoRegion2(ArgumentosResiduo a);
double derivadaTemperaturaVelocidadSonidoRegion2(ArgumentosResiduo a);
double derivadaPrimeraVelocidadSonidoRegion2(ArgumentosResiduo a);

// Region 5: x = p = pi, tau = 1000 / T.
double derivadaTemperaturaVolumenEspecificoRegion5(ArgumentosResiduo a);
double residuoEnergiaInternaRegion5(ArgumentosResiduo a);
double derivadaTemperaturaEnergiaInternaRegion5(ArgumentosResiduo a);
double derivadaPrimeraEnergiaInternaRegion5(ArgumentosResiduo a);
double residuoEntalpiaRegion5(ArgumentosResiduo a);
double derivadaTemperaturaEntalpiaRegion5(ArgumentosResiduo a);
double residuoEntropiaRegion5(ArgumentosResiduo a);
double derivadaTemperaturaEntropiaRegion5(ArgumentosResiduo a);
double derivadaPrimeraEntropiaRegion5(ArgumentosResiduo a);
double residuoCpRegion5(ArgumentosResiduo a);
double derivadaTemperaturaCpRegion5(ArgumentosResiduo a);
double derivadaPrimeraCpRegion5(ArgumentosResiduo a);
double residuoCvRegion5(ArgumentosResiduo a);
double derivadaTemperaturaCvRegion5(ArgumentosResiduo a);
double derivadaPrimeraCvRegion5(ArgumentosResiduo a);
double residuoVelocidadSonidoRegion5(ArgumentosResiduo a);
double derivadaTemperaturaVelocidadSonidoRegion5(ArgumentosResiduo a);
double derivadaPrimeraVelocidadSonidoRegion5(ArgumentosResiduo a);

// Region 3: x = rho, delta = rho / 322, tau = 647.096 / T; the "Pi" fields hold delta derivatives.
double residuoPresionRegion3(ArgumentosResiduo a);
double derivadaTemperaturaPresionRegion3(ArgumentosResiduo a);
double derivadaPrimeraPresionRegion3(ArgumentosResiduo a);
double residuoEnergiaInternaRegion3(ArgumentosResiduo a);
double derivadaTemperaturaEnergiaInternaRegion3(ArgumentosResiduo a);
double derivadaPrimeraEnergiaInternaRegion3(ArgumentosResiduo a);
double residuoEntalpiaRegion3(ArgumentosResiduo a);
double derivadaTemperaturaEntalpiaRegion3(ArgumentosResiduo a);
double derivadaPrimeraEntalpiaRegion3(ArgumentosResiduo a);
double residuoEntropiaRegion3(ArgumentosResiduo a);
double derivadaTemperaturaEntropiaRegion3(ArgumentosResiduo a);
double derivadaPrimeraEntropiaRegion3(ArgumentosResiduo a);
double residuoCpRegion3(ArgumentosResiduo a);
double derivadaTemperaturaCpRegion3(ArgumentosResiduo a);
double derivadaPrimeraCpRegion3(ArgumentosResiduo a);
double residuoCvRegion3(ArgumentosResiduo a);
double derivadaTemperaturaCvRegion3(ArgumentosResiduo a);
double derivadaPrimeraCvRegion3(ArgumentosResiduo a);
double residuoVelocidadSonidoRegion3(ArgumentosResiduo a);
double derivadaTemperaturaVelocidadSonidoRegion3(ArgumentosResiduo a);
double derivadaPrimeraVelocidadSonidoRegion3(ArgumentosResiduo a);
