#include "Region5.h"

#include <cmath>

namespace {

struct TerminoIdeal {
    double j;
    double n;
};

struct Termino {
    double i;
    double j;
    double n;
};

// IAPWS-IF97 Table 37 (2007 revision), ideal-gas part, in the table's order.
constexpr TerminoIdeal terminosIdeales[] = {
    {0.0, -0.13179983674201e2},
    {1.0, 0.68540841634434e1},
    {-3.0, -0.24805148933466e-1},
    {-2.0, 0.36901534980333},
    {-1.0, -0.31161318213925e1},
    {2.0, -0.32961626538917},
};

// IAPWS-IF97 Table 38 (2007 revision), residual part, in the table's order.
constexpr Termino terminosResiduales[] = {
    {1.0, 1.0, 0.15736404855259e-2},
    {1.0, 2.0, 0.90153761673944e-3},
    {1.0, 3.0, -0.50270077677648e-2},
    {2.0, 3.0, 0.22440037409485e-5},
    {2.0, 9.0, -0.41163275453471e-5},
    {3.0, 7.0, 0.37919454822955e-7},
};

constexpr double temperaturaReduccion = 1000.0;  // K; p* = 1 MPa, so pi is the pressure in MPa
constexpr double r = 0.461526;                  // kJ/(kg K)
constexpr double rPorTemperatura = 461.526;     // R T*
constexpr double rPorTemperaturaCuadrado = 461526.0;  // R T*^2
constexpr double rJulios = 461.526;             // J/(kg K); equal to R T* here

double tauDe(double temperatura) { return temperaturaReduccion / temperatura; }

}  // namespace

DerivadasAdimensionales derivadasIdealRegion5(double presion, double temperatura)
{
    const double tau = tauDe(temperatura);
    double g = 0.0;
    double gTau = 0.0;
    double gTauTau = 0.0;
    for (const auto& [j, n] : terminosIdeales) {
        g += n * std::pow(tau, j);
        gTau += n * j * std::pow(tau, j - 1.0);
        gTauTau += n * j * (j - 1.0) * std::pow(tau, j - 2.0);
    }
    DerivadasAdimensionales derivadas{};
    derivadas.primeraVariable = presion;
    derivadas.temperatura = temperatura;
    derivadas.g = std::log(presion) + g;
    derivadas.gTau = gTau;
    derivadas.gTauTau = gTauTau;
    derivadas.gPi = 1.0 / presion;
    derivadas.gPiPi = -1.0 / (presion * presion);
    derivadas.gPiTau = 0.0;
    return derivadas;
}

DerivadasAdimensionales derivadasResidualRegion5(double presion, double temperatura)
{
    const double tau = tauDe(temperatura);
    DerivadasAdimensionales derivadas{};
    derivadas.primeraVariable = presion;
    derivadas.temperatura = temperatura;
    for (const auto& [i, j, n] : terminosResiduales) {
        derivadas.g += n * std::pow(presion, i) * std::pow(tau, j);
        derivadas.gTau += n * j * std::pow(presion, i) * std::pow(tau, j - 1.0);
        derivadas.gTauTau += n * j * (j - 1.0) * std::pow(presion, i) * std::pow(tau, j - 2.0);
        derivadas.gPi += n * i * std::pow(presion, i - 1.0) * std::pow(tau, j);
        derivadas.gPiPi += n * i * (i - 1.0) * std::pow(presion, i - 2.0) * std::pow(tau, j);
        derivadas.gPiTau += n * i * j * std::pow(presion, i - 1.0) * std::pow(tau, j - 1.0);
    }
    return derivadas;
}

EstadoTermodinamico propiedadesRegion5(DerivadasAdimensionales residual, DerivadasAdimensionales ideal)
{
    const double presion = ideal.primeraVariable;
    const double temperatura = ideal.temperatura;
    const double pi = presion;
    const double tau = tauDe(temperatura);
    EstadoTermodinamico estado{};
    estado.presion = presion;
    estado.temperatura = temperatura;
    estado.volumenEspecifico = (residual.gPi + ideal.gPi) * r * temperatura / 1000.0;
    estado.entalpia = rPorTemperatura * (ideal.gTau + residual.gTau);
    estado.energiaInterna = estado.entalpia - presion * estado.volumenEspecifico * 1000.0;
    estado.entropia = r * (tau * (ideal.gTau + residual.gTau) - (ideal.g + residual.g));
    const double gTauTau = ideal.gTauTau + residual.gTauTau;
    estado.cp = -rPorTemperaturaCuadrado / (temperatura * temperatura) * gTauTau;
    // The ones stand for the ideal part's pi-derivatives (pi gamma0_pi = 1).
    const double a = 1.0 + pi * residual.gPi - tau * pi * residual.gPiTau;
    const double b = 1.0 - pi * pi * residual.gPiPi;
    estado.cv = estado.cp - r * a * a / b;
    estado.velocidadSonido =
        std::sqrt(rJulios * temperatura * (1.0 + 2.0 * pi * residual.gPi + pi * pi * residual.gPi * residual.gPi)
                  / (b + a * a / (tau * tau * gTauTau)));
    estado.calidad = -2.0;
    return estado;
}

double gResTauTauTauRegion5(double presion, double temperatura)
{
    const double tau = tauDe(temperatura);
    double suma = 0.0;
    for (const auto& [i, j, n] : terminosResiduales) {
        suma += n * j * (j - 1.0) * (j - 2.0) * std::pow(presion, i) * std::pow(tau, j - 3.0);
    }
    return suma;
}

double gIdealTauTauTauRegion5(double temperatura)
{
    const double tau = tauDe(temperatura);
    double suma = 0.0;
    for (const auto& [j, n] : terminosIdeales) {
        suma += n * j * (j - 1.0) * (j - 2.0) * std::pow(tau, j - 3.0);
    }
    return suma;
}

double gResPiTauTauRegion5(double presion, double temperatura)
{
    const double tau = tauDe(temperatura);
    double suma = 0.0;
    for (const auto& [i, j, n] : terminosResiduales) {
        suma += n * i * j * (j - 1.0) * std::pow(presion, i - 1.0) * std::pow(tau, j - 2.0);
    }
    return suma;
}

double gResPiPiTauRegion5(double presion, double temperatura)
{
    const double tau = tauDe(temperatura);
    double suma = 0.0;
    for (const auto& [i, j, n] : terminosResiduales) {
        suma += n * i * (i - 1.0) * j * std::pow(presion, i - 2.0) * std::pow(tau, j - 1.0);
    }
    return suma;
}

double gResPiPiPiRegion5(double presion, double temperatura)
{
    const double tau = tauDe(temperatura);
    double suma = 0.0;
    for (const auto& [i, j, n] : terminosResiduales) {
        suma += n * i * (i - 1.0) * (i - 2.0) * std::pow(presion, i - 3.0) * std::pow(tau, j);
    }
    return suma;
}
