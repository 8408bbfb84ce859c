#pragma once

#include "DerivadasAdimensionales.h"
#include "EstadoTermodinamico.h"

// IAPWS-IF97 region 1 (compressed liquid), gamma(pi, tau) with p* = 16.53 MPa, T* = 1386 K.
DerivadasAdimensionales derivadasRegion1(double presion, double temperatura);
// Fills the ten property fields; `estado` is left 0.
EstadoTermodinamico propiedadesRegion1(DerivadasAdimensionales derivadas);

// All four third derivatives in one pass; the single ones below each take a whole pass.
TercerasAdimensionales tercerasRegion1(double presion, double temperatura);
double gTauTauTauRegion1(double presion, double temperatura);
double gPiTauTauRegion1(double presion, double temperatura);
double gPiPiTauRegion1(double presion, double temperatura);
double gPiPiPiRegion1(double presion, double temperatura);
