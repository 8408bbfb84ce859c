#pragma once

#include "DerivadasAdimensionales.h"
#include "EstadoTermodinamico.h"

// IAPWS-IF97 region 3, phi(delta, tau) with rho* = 322 kg/m^3, T* = 647.096 K.
DerivadasAdimensionales derivadasRegion3(double densidad, double temperatura);
EstadoTermodinamico propiedadesRegion3(DerivadasAdimensionales derivadas);

double gTauTauTauRegion3(double densidad, double temperatura);
double gPiTauTauRegion3(double densidad, double temperatura);
double gPiPiTauRegion3(double densidad, double temperatura);
double gPiPiPiRegion3(double densidad, double temperatura);
