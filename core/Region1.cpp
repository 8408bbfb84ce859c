#include "Region1.h"

#include "SerieEnergiaLibre.h"

#include <cmath>

namespace {

// IAPWS-IF97 Table 2, in the table's order.
constexpr SerieEnergiaLibre serie{std::array<Termino, 34>{{
    {0, -2, 0.14632971213167},
    {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},
    {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},
    {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},
    {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},
    {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},
    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},
    {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},
    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},
    {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},
    {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},
    {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},
    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},
    {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},
    {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18},
    {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},
    {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
}}};

constexpr double presionReduccion = 16.53;    // MPa
constexpr double temperaturaReduccion = 1386.0;  // K
constexpr double r = 0.461526;                  // kJ/(kg K)
constexpr double rPorTemperatura = 639.675036;         // R T*
constexpr double rPorTemperaturaCuadrado = 886589.599896;  // R T*^2
constexpr double rJulios = 461.526;             // J/(kg K)

// Bases of the power terms: d a / d pi = -1, hence the sign flips of the odd pi-derivatives.
double baseA(double presion) { return 7.1 - presion / presionReduccion; }
double baseB(double temperatura) { return temperaturaReduccion / temperatura - 1.222; }

TercerasSerie terceras(double presion, double temperatura)
{
    return tercerasSerie<serie>(baseA(presion), baseB(temperatura));
}

}  // namespace

DerivadasAdimensionales derivadasRegion1(double presion, double temperatura)
{
    DerivadasAdimensionales derivadas =
        comoDerivadas(derivadasSerie<serie>(baseA(presion), baseB(temperatura)), presion, temperatura);
    derivadas.gPi = -derivadas.gPi;
    derivadas.gPiTau = -derivadas.gPiTau;
    return derivadas;
}

EstadoTermodinamico propiedadesRegion1(DerivadasAdimensionales derivadas)
{
    const double presion = derivadas.primeraVariable;
    const double temperatura = derivadas.temperatura;
    const double tau = temperaturaReduccion / temperatura;
    EstadoTermodinamico estado{};
    estado.presion = presion;
    estado.temperatura = temperatura;
    estado.volumenEspecifico = r * temperatura * derivadas.gPi / presionReduccion / 1000.0;
    estado.entalpia = rPorTemperatura * derivadas.gTau;
    estado.energiaInterna = estado.entalpia - presion * estado.volumenEspecifico * 1000.0;
    estado.entropia = r * (tau * derivadas.gTau - derivadas.g);
    estado.cp = -rPorTemperaturaCuadrado / (temperatura * temperatura) * derivadas.gTauTau;
    const double x = derivadas.gPi - tau * derivadas.gPiTau;
    estado.cv = estado.cp + r * x * x / derivadas.gPiPi;
    estado.velocidadSonido = std::sqrt(rJulios * temperatura * derivadas.gPi * derivadas.gPi
                                       / (x * x / (tau * tau * derivadas.gTauTau) - derivadas.gPiPi));
    estado.calidad = -1.0;
    return estado;
}

TercerasAdimensionales tercerasRegion1(double presion, double temperatura)
{
    const TercerasSerie t = terceras(presion, temperatura);
    return {t.gYYY, -t.gXYY, t.gXXY, -t.gXXX};
}

double gTauTauTauRegion1(double presion, double temperatura)
{
    return tercerasRegion1(presion, temperatura).gTauTauTau;
}

double gPiTauTauRegion1(double presion, double temperatura)
{
    return tercerasRegion1(presion, temperatura).gPiTauTau;
}

double gPiPiTauRegion1(double presion, double temperatura)
{
    return tercerasRegion1(presion, temperatura).gPiPiTau;
}

double gPiPiPiRegion1(double presion, double temperatura)
{
    return tercerasRegion1(presion, temperatura).gPiPiPi;
}
