#include "Region5.h"

#include "PropiedadesIdealResidual.h"
#include "SerieEnergiaLibre.h"

namespace {

// IAPWS-IF97 Table 37 (2007 revision), ideal-gas part, in the table's order, as terms in pi^0.
constexpr SerieEnergiaLibre serieIdeal{std::array<Termino, 6>{{
    {0, 0, -0.13179983674201e2},
    {0, 1, 0.68540841634434e1},
    {0, -3, -0.24805148933466e-1},
    {0, -2, 0.36901534980333},
    {0, -1, -0.31161318213925e1},
    {0, 2, -0.32961626538917},
}}};

// IAPWS-IF97 Table 38 (2007 revision), residual part, in the table's order.
constexpr SerieEnergiaLibre serieResidual{std::array<Termino, 6>{{
    {1, 1, 0.15736404855259e-2},
    {1, 2, 0.90153761673944e-3},
    {1, 3, -0.50270077677648e-2},
    {2, 3, 0.22440037409485e-5},
    {2, 9, -0.41163275453471e-5},
    {3, 7, 0.37919454822955e-7},
}}};

constexpr double temperaturaReduccion = 1000.0;  // K; p* = 1 MPa, so pi is the pressure in MPa
constexpr double rPorTemperatura = 461.526;     // R T*
constexpr double rPorTemperaturaCuadrado = 461526.0;  // R T*^2

double tauDe(double temperatura) { return temperaturaReduccion / temperatura; }

TercerasSerie tercerasResidual(double presion, double temperatura)
{
    return tercerasSerie<serieResidual>(presion, tauDe(temperatura));
}

}  // namespace

DerivadasAdimensionales derivadasIdealRegion5(double presion, double temperatura)
{
    return derivadasGasIdeal(derivadasSerie<serieIdeal>(1.0, tauDe(temperatura)), presion, temperatura);
}

DerivadasAdimensionales derivadasResidualRegion5(double presion, double temperatura)
{
    return comoDerivadas(derivadasSerie<serieResidual>(presion, tauDe(temperatura)), presion, temperatura);
}

EstadoTermodinamico propiedadesRegion5(DerivadasAdimensionales residual, DerivadasAdimensionales ideal)
{
    return propiedadesIdealResidual(residual, ideal, tauDe(ideal.temperatura), rPorTemperatura,
                                    rPorTemperaturaCuadrado);
}

double gIdealTauTauTauRegion5(double temperatura)
{
    // The ideal terms do not depend on pi, so any pi will do.
    return tercerasSerie<serieIdeal>(1.0, tauDe(temperatura)).gYYY;
}

TercerasAdimensionales tercerasResidualRegion5(double presion, double temperatura)
{
    const TercerasSerie t = tercerasResidual(presion, temperatura);
    return {t.gYYY, t.gXYY, t.gXXY, t.gXXX};
}

double gResTauTauTauRegion5(double presion, double temperatura)
{
    return tercerasResidualRegion5(presion, temperatura).gTauTauTau;
}

double gResPiTauTauRegion5(double presion, double temperatura)
{
    return tercerasResidualRegion5(presion, temperatura).gPiTauTau;
}

double gResPiPiTauRegion5(double presion, double temperatura)
{
    return tercerasResidualRegion5(presion, temperatura).gPiPiTau;
}

double gResPiPiPiRegion5(double presion, double temperatura)
{
    return tercerasResidualRegion5(presion, temperatura).gPiPiPi;
}
