#include "Region3.h"

#include "SerieEnergiaLibre.h"

#include <cmath>

namespace {

// IAPWS-IF97 Table 30: n1 multiplies ln(delta); terms 2 to 40 follow in the table's order.
constexpr double n1 = 0.10658070028513e1;
constexpr SerieEnergiaLibre serie{std::array<Termino, 39>{{
    {0, 0, -0.15732845290239e2},
    {0, 1, 0.20944396974307e2},
    {0, 2, -0.76867707878716e1},
    {0, 7, 0.26185947787954e1},
    {0, 10, -0.28080781148620e1},
    {0, 12, 0.12053369696517e1},
    {0, 23, -0.84566812812502e-2},
    {1, 2, -0.12654315477714e1},
    {1, 6, -0.11524407806681e1},
    {1, 15, 0.88521043984318},
    {1, 17, -0.64207765181607},
    {2, 0, 0.38493460186671},
    {2, 2, -0.85214708824206},
    {2, 6, 0.48972281541877e1},
    {2, 7, -0.30502617256965e1},
    {2, 22, 0.39420536879154e-1},
    {2, 26, 0.12558408424308},
    {3, 0, -0.27999329698710},
    {3, 2, 0.13899799569460e1},
    {3, 4, -0.20189915023570e1},
    {3, 16, -0.82147637173963e-2},
    {3, 26, -0.47596035734923},
    {4, 0, 0.43984074473500e-1},
    {4, 2, -0.44476435428739},
    {4, 4, 0.90572070719733},
    {4, 26, 0.70522450087967},
    {5, 1, 0.10770512626332},
    {5, 3, -0.32913623258954},
    {5, 26, -0.50871062041158},
    {6, 0, -0.22175400873096e-1},
    {6, 2, 0.94260751665092e-1},
    {6, 26, 0.16436278447961},
    {7, 2, -0.13503372241348e-1},
    {8, 26, -0.14834345352472e-1},
    {9, 2, 0.57922953628084e-3},
    {9, 26, 0.32308904703711e-2},
    {10, 0, 0.80964802996215e-4},
    {10, 1, -0.16557679795037e-3},
    {11, 26, -0.44923899061815e-4},
}}};

constexpr double densidadReduccion = 322.0;      // kg/m^3
constexpr double temperaturaReduccion = 647.096;  // K
constexpr double r = 0.461526;                   // kJ/(kg K)
constexpr double rPorTemperatura = 298.651628496;             // R T*
constexpr double rPorTemperaturaCuadrado = 193256.2741932476;  // R T*^2
constexpr double dosN1 = 2.1316140057026;
constexpr double rJulios = 461.526;              // J/(kg K)

double deltaDe(double densidad) { return densidad / densidadReduccion; }
double tauDe(double temperatura) { return temperaturaReduccion / temperatura; }

}  // namespace

DerivadasAdimensionales derivadasRegion3(double densidad, double temperatura)
{
    const double delta = deltaDe(densidad);
    DerivadasAdimensionales derivadas =
        comoDerivadas(derivadasSerie<serie>(delta, tauDe(temperatura)), densidad, temperatura);
    derivadas.g = n1 * std::log(delta) + derivadas.g;
    derivadas.gPi = n1 / delta + derivadas.gPi;
    derivadas.gPiPi = -n1 / (delta * delta) + derivadas.gPiPi;
    return derivadas;
}

EstadoTermodinamico propiedadesRegion3(DerivadasAdimensionales derivadas)
{
    const double densidad = derivadas.primeraVariable;
    const double temperatura = derivadas.temperatura;
    const double delta = deltaDe(densidad);
    const double tau = tauDe(temperatura);
    EstadoTermodinamico estado{};
    estado.volumenEspecifico = 1.0 / densidad;
    estado.temperatura = temperatura;
    estado.presion = temperatura * densidad * densidad * r * derivadas.gPi / densidadReduccion / 1000.0;
    estado.energiaInterna = rPorTemperatura * derivadas.gTau;
    estado.entropia = r * (tau * derivadas.gTau - derivadas.g);
    estado.entalpia = estado.energiaInterna + derivadas.gPi * densidad * temperatura * r / densidadReduccion;
    estado.cv = -rPorTemperaturaCuadrado / (temperatura * temperatura) * derivadas.gTauTau;
    const double x = delta * derivadas.gPi - delta * tau * derivadas.gPiTau;
    const double d = 2.0 * delta * derivadas.gPi + delta * delta * derivadas.gPiPi;
    estado.cp = estado.cv + r * x * x / d;
    estado.velocidadSonido = std::sqrt((d - x * x / (tau * tau * derivadas.gTauTau)) * rJulios * temperatura);
    estado.calidad = -2.0;
    return estado;
}

TercerasAdimensionales tercerasRegion3(double densidad, double temperatura)
{
    const double delta = deltaDe(densidad);
    const TercerasSerie t = tercerasSerie<serie>(delta, tauDe(temperatura));
    return {t.gYYY, t.gXYY, t.gXXY, dosN1 / (delta * delta * delta) + t.gXXX};
}

double gTauTauTauRegion3(double densidad, double temperatura)
{
    return tercerasRegion3(densidad, temperatura).gTauTauTau;
}

double gPiTauTauRegion3(double densidad, double temperatura)
{
    return tercerasRegion3(densidad, temperatura).gPiTauTau;
}

double gPiPiTauRegion3(double densidad, double temperatura)
{
    return tercerasRegion3(densidad, temperatura).gPiPiTau;
}

double gPiPiPiRegion3(double densidad, double temperatura)
{
    return tercerasRegion3(densidad, temperatura).gPiPiPi;
}

static_assert(serie.iMinimo == 0 && serie.iMaximo == 11, "coeficientes_ de IsotermaRegion3");

IsotermaRegion3::IsotermaRegion3(double temperatura) : temperatura_(temperatura)
{
    coeficientesEnX<serie>(tauDe(temperatura), coeficientes_);
}

IsotermaRegion3::Presion IsotermaRegion3::presion(double densidad) const
{
    // phi_delta = n1 / delta + sum of i a_i delta^(i - 1), and its derivative in delta; the polynomial by Horner.
    const double delta = deltaDe(densidad);
    double gPi = 0.0;
    double gPiPi = 0.0;
    for (int i = serie.iMaximo; i >= 1; --i) {
        gPiPi = gPiPi * delta + gPi;
        gPi = gPi * delta + i * coeficientes_[i - serie.iMinimo];
    }
    gPi += n1 / delta;
    gPiPi -= n1 / (delta * delta);
    // p = rho R T delta phi_delta; dp/drho = R T (2 delta phi_delta + delta^2 phi_deltadelta).
    const double rt = r * temperatura_ / 1000.0;
    return {densidad * rt * delta * gPi, rt * delta * (2.0 * gPi + delta * gPiPi)};
}
