#pragma once

#include "DerivadasAdimensionales.h"
#include "EstadoTermodinamico.h"

// IAPWS-IF97 region 5 (2007 revision), p* = 1 MPa, T* = 1000 K.
DerivadasAdimensionales derivadasIdealRegion5(double presion, double temperatura);
DerivadasAdimensionales derivadasResidualRegion5(double presion, double temperatura);
EstadoTermodinamico propiedadesRegion5(DerivadasAdimensionales residual, DerivadasAdimensionales ideal);

// All four third derivatives of the residual part in one pass; the single ones below each take a whole pass.
TercerasAdimensionales tercerasResidualRegion5(double presion, double temperatura);
double gResTauTauTauRegion5(double presion, double temperatura);
double gIdealTauTauTauRegion5(double temperatura);
double gResPiTauTauRegion5(double presion, double temperatura);
double gResPiPiTauRegion5(double presion, double temperatura);
double gResPiPiPiRegion5(double presion, double temperatura);
