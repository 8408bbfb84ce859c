#pragma once

#include "DerivadasAdimensionales.h"
#include "EstadoTermodinamico.h"

// IAPWS-IF97 region 2 (superheated vapour), gamma = gamma0 + gammar, p* = 1 MPa, T* = 540 K.
DerivadasAdimensionales derivadasIdealRegion2(double presion, double temperatura);
DerivadasAdimensionales derivadasResidualRegion2(double presion, double temperatura);
EstadoTermodinamico propiedadesRegion2(DerivadasAdimensionales residual, DerivadasAdimensionales ideal);

// All four third derivatives of the residual part in one pass; the single ones below each take a whole pass.
TercerasAdimensionales tercerasResidualRegion2(double presion, double temperatura);
double gResTauTauTauRegion2(double presion, double temperatura);
double gIdealTauTauTauRegion2(double temperatura);
double gResPiTauTauRegion2(double presion, double temperatura);
double gResPiPiTauRegion2(double presion, double temperatura);
double gResPiPiPiRegion2(double presion, double temperatura);
