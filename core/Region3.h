#pragma once

#include "DerivadasAdimensionales.h"
#include "EstadoTermodinamico.h"

// IAPWS-IF97 region 3, phi(delta, tau) with rho* = 322 kg/m^3, T* = 647.096 K.
DerivadasAdimensionales derivadasRegion3(double densidad, double temperatura);
EstadoTermodinamico propiedadesRegion3(DerivadasAdimensionales derivadas);

// All four third derivatives in one pass; the single ones below each take a whole pass.
TercerasAdimensionales tercerasRegion3(double densidad, double temperatura);
double gTauTauTauRegion3(double densidad, double temperatura);
double gPiTauTauRegion3(double densidad, double temperatura);
double gPiPiTauRegion3(double densidad, double temperatura);
double gPiPiPiRegion3(double densidad, double temperatura);

// Region 3 along one isotherm: the pressure [MPa] and its slope in density [MPa m^3/kg], for the density searches.
// The series is summed once for the temperature, leaving a polynomial in delta.
class IsotermaRegion3 {
public:
    struct Presion {
        double presion;
        double pendiente;
    };

    explicit IsotermaRegion3(double temperatura);
    Presion presion(double densidad) const;
    double temperatura() const { return temperatura_; }

private:
    double temperatura_;
    double coeficientes_[12]; // by the exponent of delta, 0 to 11
};
