#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CalcularEstado.h"
#include "DensidadRegion3.h"
#include "Dominio.h"
#include "LineaSaturacion.h"
#include "NueveCifras.h"
#include "Region1.h"
#include "Region2.h"
#include "Region3.h"
#include "Region5.h"
#include "Saturacion.h"

namespace {

EstadoTermodinamico conEstado(EstadoTermodinamico e, int estado)
{
    e.estado = estado;
    return e;
}

EstadoTermodinamico region1(double p, double T) { return conEstado(propiedadesRegion1(derivadasRegion1(p, T)), 1); }
EstadoTermodinamico region2(double p, double T)
{
    return conEstado(propiedadesRegion2(derivadasResidualRegion2(p, T), derivadasIdealRegion2(p, T)), 2);
}
EstadoTermodinamico region3(double rho, double T) { return conEstado(propiedadesRegion3(derivadasRegion3(rho, T)), 3); }
EstadoTermodinamico region5(double p, double T)
{
    return conEstado(propiedadesRegion5(derivadasResidualRegion5(p, T), derivadasIdealRegion5(p, T)), 5);
}
// Region 3 at a pressure and temperature, on the stable branch.
EstadoTermodinamico region3pT(double p, double T)
{
    const IsotermaRegion3 isoterma(T);
    return region3(densidadRegion3(isoterma, p, ramaEstable(isoterma, p), NAN), T);
}
EstadoTermodinamico mezclaSaturada(double T, double x)
{
    const EstadosSaturados s = *saturadosEnTemperatura(T);
    return mezcla(s.liquido, s.vapor, x);
}

// The state every failed call returns.
EstadoTermodinamico inicial(int estado)
{
    EstadoTermodinamico e{};
    e.volumenEspecifico = 0.01;
    e.estado = estado;
    return e;
}

const Propiedad campos[] = {Presion, Temperatura, EnergiaInterna, VolumenEspecifico, Entalpia, Entropia, Cv, Cp,
                            VelocidadSonido, Calidad};

// Relative agreement of one field; energies, entropies and the quality pass through zero and are compared against a
// floor (1 kJ/kg, 0.001 kJ/(kg K), 1).
double diferencia(Propiedad tipo, double a, double b)
{
    double escala = std::abs(b);
    if (tipo == EnergiaInterna || tipo == Entalpia) {
        escala = std::max(escala, 1.0);
    } else if (tipo == Entropia) {
        escala = std::max(escala, 1e-3);
    } else if (tipo == Calidad) {
        escala = 1.0;
    }
    return std::abs(a - b) / escala;
}

::testing::AssertionResult igual(const EstadoTermodinamico& e, const EstadoTermodinamico& ref, double tolerancia)
{
    if (e.estado != ref.estado) {
        return ::testing::AssertionFailure() << "estado " << e.estado << " instead of " << ref.estado;
    }
    for (Propiedad tipo : campos) {
        const double d = diferencia(tipo, valorPropiedad(e, tipo), valorPropiedad(ref, tipo));
        if (!(d <= tolerancia)) {
            return ::testing::AssertionFailure() << "kind " << tipo << ": " << valorPropiedad(e, tipo) << " instead of "
                                                 << valorPropiedad(ref, tipo) << " (relative " << d << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult esInicial(const EstadoTermodinamico& e, int estado)
{
    const EstadoTermodinamico ref = inicial(estado);
    for (Propiedad tipo : campos) {
        if (valorPropiedad(e, tipo) != valorPropiedad(ref, tipo)) {
            return ::testing::AssertionFailure() << "kind " << tipo << " holds " << valorPropiedad(e, tipo);
        }
    }
    if (e.estado != estado) {
        return ::testing::AssertionFailure() << "estado " << e.estado;
    }
    return ::testing::AssertionSuccess();
}

std::string nombreTipo(Propiedad tipo)
{
    static const char* const nombres[] = {"T", "p", "v", "u", "h", "s", "x", "cp", "cv", "w"};
    return tipo >= 0 && tipo <= 9 ? nombres[tipo] : "?";
}

// ---- check values -------------------------------------------------------------------------------------------

struct ValorComprobacion {
    const char* fuente;
    DatoPropiedad dato1, dato2;
    int estado;
    double v, h, u, s, cp, w;
};

// The published check values through the solver: regions 1, 2 and 5 from their pressure and temperature, region 3
// from its temperature and specific volume (its table is given by density).
TEST(CalcularEstado, ValoresDeComprobacion)
{
    const ValorComprobacion casos[] = {
        // IAPWS-IF97 (2007), Table 5: region 1.
        {"Table 5", {Presion, 3.0}, {Temperatura, 300.0}, 1, 0.00100215168, 115.331273, 112.324818, 0.392294792,
         4.17301218, 1507.73921},
        {"Table 5", {Presion, 80.0}, {Temperatura, 300.0}, 1, 0.000971180894, 184.142828, 106.448356, 0.368563852,
         4.01008987, 1634.69054},
        {"Table 5", {Presion, 3.0}, {Temperatura, 500.0}, 1, 0.00120241800, 975.542239, 971.934985, 2.58041912,
         4.65580682, 1240.71337},
        // IAPWS-IF97 (2007), Table 15: region 2.
        {"Table 15", {Presion, 0.0035}, {Temperatura, 300.0}, 2, 39.4913866, 2549.91145, 2411.69160, 8.52238967,
         1.91300162, 427.920172},
        {"Table 15", {Presion, 0.0035}, {Temperatura, 700.0}, 2, 92.3015898, 3335.68375, 3012.62819, 10.1749996,
         2.08141274, 644.289068},
        {"Table 15", {Presion, 30.0}, {Temperatura, 700.0}, 2, 0.00542946619, 2631.49474, 2468.61076, 5.17540298,
         10.3505092, 480.386523},
        // IAPWS-IF97 (2007), Table 33: region 3, at 650 K and 500 and 200 kg/m3, at 750 K and 500 kg/m3.
        {"Table 33", {Temperatura, 650.0}, {VolumenEspecifico, 1.0 / 500.0}, 3, 0.002, 1863.43019, 1812.26279,
         4.05427273, 13.8935717, 502.005554},
        {"Table 33", {Temperatura, 650.0}, {VolumenEspecifico, 1.0 / 200.0}, 3, 0.005, 2375.12401, 2263.65868,
         4.85438792, 44.6579342, 383.444594},
        {"Table 33", {Temperatura, 750.0}, {VolumenEspecifico, 1.0 / 500.0}, 3, 0.002, 2258.68845, 2102.06932,
         4.46971906, 6.34165359, 760.696041},
        // IAPWS-IF97 (2007), Table 42: region 5.
        {"Table 42", {Presion, 0.5}, {Temperatura, 1500.0}, 5, 1.38455090, 5219.76855, 4527.49310, 9.65408875,
         2.61609445, 917.068690},
        {"Table 42", {Presion, 30.0}, {Temperatura, 1500.0}, 5, 0.0230761299, 5167.23514, 4474.95124, 7.72970133,
         2.72724317, 928.548002},
        {"Table 42", {Presion, 30.0}, {Temperatura, 2000.0}, 5, 0.0311385219, 6571.22604, 5637.07038, 8.53640523,
         2.88569882, 1067.36948},
    };
    for (const ValorComprobacion& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.fuente << ", " << nombreTipo(c.dato1.tipo) << " " << c.dato1.valor
                                          << ", " << nombreTipo(c.dato2.tipo) << " " << c.dato2.valor);
        const EstadoTermodinamico e = CalcularEstado(c.dato1, c.dato2);
        EXPECT_EQ(e.estado, c.estado);
        EXPECT_TRUE(nueveCifras(e.volumenEspecifico, c.v)) << "v";
        EXPECT_TRUE(nueveCifras(e.entalpia, c.h)) << "h";
        EXPECT_TRUE(nueveCifras(e.energiaInterna, c.u)) << "u";
        EXPECT_TRUE(nueveCifras(e.entropia, c.s)) << "s";
        EXPECT_TRUE(nueveCifras(e.cp, c.cp)) << "cp";
        EXPECT_TRUE(nueveCifras(e.velocidadSonido, c.w)) << "w";
    }
}

// IAPWS-IF97 (2007), Table 33: the pressures of region 3, 25.5837018, 22.2930643 and 78.3095639 MPa; the same
// states come back from those pressures and their temperatures.
TEST(CalcularEstado, PresionesDeLaRegion3)
{
    struct Caso {
        double T, densidad, p;
    };
    for (const Caso& c : {Caso{650.0, 500.0, 25.5837018}, Caso{650.0, 200.0, 22.2930643}, Caso{750.0, 500.0, 78.3095639}}) {
        const EstadoTermodinamico e = CalcularEstado({Temperatura, c.T}, {VolumenEspecifico, 1.0 / c.densidad});
        EXPECT_TRUE(nueveCifras(e.presion, c.p)) << c.T << " K, " << c.densidad;
        const EstadoTermodinamico desdePresion = CalcularEstado({Presion, e.presion}, {Temperatura, c.T});
        EXPECT_TRUE(igual(desdePresion, e, 1e-9)) << c.T << " K, " << c.densidad;
    }
}

// IAPWS-IF97 (2007), Tables 35 and 36: the saturation line through the quality pairs, at both of its phases.
TEST(CalcularEstado, LineaDeSaturacionComprobacion)
{
    struct Caso {
        double T, p;
    };
    for (double x : {0.0, 1.0}) {
        for (const Caso& c : {Caso{300.0, 0.00353658941}, Caso{500.0, 2.63889776}, Caso{600.0, 12.3443146}}) {
            const EstadoTermodinamico e = CalcularEstado({Temperatura, c.T}, {Calidad, x});
            EXPECT_EQ(e.estado, 4);
            EXPECT_TRUE(nueveCifras(e.presion, c.p)) << c.T << " K, x " << x;
        }
        for (const Caso& c : {Caso{372.755919, 0.1}, Caso{453.035632, 1.0}, Caso{584.149488, 10.0}}) {
            const EstadoTermodinamico e = CalcularEstado({Calidad, x}, {Presion, c.p});
            EXPECT_EQ(e.estado, 4);
            EXPECT_TRUE(nueveCifras(e.temperatura, c.T)) << c.p << " MPa, x " << x;
            EXPECT_EQ(e.presion, c.p);
        }
    }
}

// ---- round trips --------------------------------------------------------------------------------------------

struct EstadoReferencia {
    const char* nombre;
    EstadoTermodinamico estado;
};

// States across the formulation, each made by the forward equations of its region (region 3 from density and
// temperature on its stable branch; mixtures from the saturated states), chosen where every pair below fixes the
// state well enough to give all ten fields to 1e-9.
std::vector<EstadoReferencia> estadosReferencia()
{
    return {
        {"liquido 3 MPa 300 K", region1(3.0, 300.0)},
        {"liquido 80 MPa 300 K", region1(80.0, 300.0)},
        {"liquido 3 MPa 500 K", region1(3.0, 500.0)},
        {"liquido 100 MPa 280 K", region1(100.0, 280.0)},
        {"liquido 0.05 MPa 320 K", region1(0.05, 320.0)},
        {"liquido 20 MPa 450 K", region1(20.0, 450.0)},
        {"liquido 50 MPa 600 K", region1(50.0, 600.0)},
        {"liquido 100 MPa 620 K", region1(100.0, 620.0)},
        {"liquido 18 MPa 623 K", region1(18.0, 623.0)},
        {"vapor 0.0035 MPa 300 K", region2(0.0035, 300.0)},
        {"vapor 0.0035 MPa 700 K", region2(0.0035, 700.0)},
        {"vapor 30 MPa 700 K", region2(30.0, 700.0)},
        {"vapor 0.0003 MPa 300 K", region2(0.0003, 300.0)},
        {"vapor 1 MPa 500 K", region2(1.0, 500.0)},
        {"vapor 10 MPa 600 K", region2(10.0, 600.0)},
        {"vapor 16 MPa 640 K", region2(16.0, 640.0)},
        {"vapor 60 MPa 840 K", region2(60.0, 840.0)},
        {"vapor 75 MPa 974.37 K", region2(75.0, 974.3707873)},
        {"vapor 100 MPa 1073 K", region2(100.0, 1073.0)},
        {"region 3 650 K 500 kg/m3", region3(500.0, 650.0)},
        {"region 3 650 K 200 kg/m3", region3(200.0, 650.0)},
        {"region 3 750 K 500 kg/m3", region3(500.0, 750.0)},
        {"region 3 18.0206 MPa 628.061 K", region3pT(18.0206, 628.061)},
        {"region 3 30.4356 MPa 642.199 K", region3pT(30.4356, 642.199)},
        {"region 3 20 MPa 645 K", region3pT(20.0, 645.0)},
        {"region 3 21 MPa 642 K", region3pT(21.0, 642.0)},
        {"region 3 99.9 MPa 700 K", region3pT(99.9, 700.0)},
        {"region 3 70 MPa 800 K", region3pT(70.0, 800.0)},
        {"region 3 25 MPa 660 K", region3pT(25.0, 660.0)},
        {"region 5 0.5 MPa 1500 K", region5(0.5, 1500.0)},
        {"region 5 30 MPa 1500 K", region5(30.0, 1500.0)},
        {"region 5 30 MPa 2000 K", region5(30.0, 2000.0)},
        {"region 5 50 MPa 1100 K", region5(50.0, 1100.0)},
        {"region 5 0.01 MPa 2273 K", region5(0.01, 2273.0)},
        {"mezcla 273.16 K x 0.5", mezclaSaturada(273.16, 0.5)},
        {"mezcla 300 K x 0.2", mezclaSaturada(300.0, 0.2)},
        {"mezcla 373.15 K x 0.9", mezclaSaturada(373.15, 0.9)},
        {"mezcla 450 K x 0.5", mezclaSaturada(450.0, 0.5)},
        {"mezcla 550 K x 0.3", mezclaSaturada(550.0, 0.3)},
        {"mezcla 623.15 K x 0.6", mezclaSaturada(623.15, 0.6)},
        {"mezcla 630 K x 0.4", mezclaSaturada(630.0, 0.4)},
        {"mezcla 640 K x 0.5", mezclaSaturada(640.0, 0.5)},
        {"mezcla 645 K x 0.7", mezclaSaturada(645.0, 0.7)},
        {"liquido saturado 640.5 K", mezclaSaturada(640.5, 0.0)},
        {"vapor saturado 600 K", mezclaSaturada(600.0, 1.0)},
        {"vapor saturado 643 K", mezclaSaturada(643.0, 1.0)},
    };
}

struct Par {
    Propiedad tipo1, tipo2;
};

// Every pair of the solver's domain; each is also tried in the other order.
const Par pares[] = {{Presion, Temperatura},        {Presion, Entalpia},       {Presion, Entropia},
                     {Presion, VolumenEspecifico},  {Presion, EnergiaInterna}, {Temperatura, VolumenEspecifico},
                     {Temperatura, Entropia},       {Temperatura, EnergiaInterna}, {Temperatura, Entalpia},
                     {Entalpia, Entropia},          {EnergiaInterna, VolumenEspecifico}, {Temperatura, Calidad},
                     {Presion, Calidad}};

TEST(CalcularEstado, IdaYVueltaPorCadaPar)
{
    for (const EstadoReferencia& r : estadosReferencia()) {
        const bool mezcla = r.estado.estado == 4;
        for (const Par& par : pares) {
            // A mixture's pressure and temperature name the whole wet line; a quality names no single-phase state.
            if ((mezcla && par.tipo1 == Presion && par.tipo2 == Temperatura) ||
                (!mezcla && par.tipo2 == Calidad)) {
                continue;
            }
            for (bool invertido : {false, true}) {
                const Propiedad a = invertido ? par.tipo2 : par.tipo1;
                const Propiedad b = invertido ? par.tipo1 : par.tipo2;
                const EstadoTermodinamico e =
                    CalcularEstado({a, valorPropiedad(r.estado, a)}, {b, valorPropiedad(r.estado, b)});
                EXPECT_TRUE(igual(e, r.estado, 1e-9)) << r.nombre << " from (" << nombreTipo(a) << ", "
                                                      << nombreTipo(b) << ")";
            }
        }
    }
}

// The states the solver used to get wrong (a wrong branch or region, a clamped or invented answer) or refused
// although they lie inside the formulation; each against the forward state it belongs to.
TEST(CalcularEstado, CasosQueFallaban)
{
    const double u480 = region1(3.0, 480.0).energiaInterna;
    const EstadosSaturados s20 = *saturadosEnPresion(20.0);
    struct Caso {
        const char* nombre;
        DatoPropiedad dato1, dato2;
        EstadoTermodinamico esperado;
    };
    const Caso casos[] = {
        // Liquid-like region 3, not the unstable branch (v = 0.0068) nor out of range.
        {"18.0206 MPa 628.061 K", {Presion, 18.0206}, {Temperatura, 628.061}, region3pT(18.0206, 628.061)},
        {"30.4356 MPa 642.199 K", {Presion, 30.4356}, {Temperatura, 642.199}, region3pT(30.4356, 642.199)},
        // Region 2 between 50 and 100 MPa, and below the triple-point pressure.
        {"75 MPa 3465.8687 kJ/kg", {Presion, 75.0}, {Entalpia, 3465.8687}, region2(75.0, 974.3707873)},
        {"0.0003 MPa 300 K", {Presion, 0.0003}, {Temperatura, 300.0}, region2(0.0003, 300.0)},
        {"1e-5 MPa 300 K", {Temperatura, 300.0}, {Presion, 1e-5}, region2(1e-5, 300.0)},
        {"0.0006 MPa 3000 kJ/kg", {Presion, 0.0006}, {Entalpia, region2(0.0006, 600.0).entalpia}, region2(0.0006, 600.0)},
        // The saturation line above 623.15 K: region 3's saturated states and their mixtures.
        {"640.5 K x 0", {Temperatura, 640.5}, {Calidad, 0.0}, mezclaSaturada(640.5, 0.0)},
        {"20 MPa x 0.5", {Presion, 20.0}, {Calidad, 0.5}, mezcla(s20.liquido, s20.vapor, 0.5)},
        // Compressed liquid from temperature and internal energy.
        {"3 MPa 480 K from (T,u)", {Temperatura, 480.0}, {EnergiaInterna, u480}, region1(3.0, 480.0)},
        // A single-phase region-3 state from (T,u), not a mixture.
        {"640 K 1799.405 kJ/kg", {Temperatura, 640.0}, {EnergiaInterna, 1799.405},
         region3pT(CalcularEstado({Temperatura, 640.0}, {EnergiaInterna, 1799.405}).presion, 640.0)},
        // A wet state from (h,s), not a metastable density of region 3.
        {"(h,s) 2121.1664 4.48232", {Entalpia, mezclaSaturada(634.5, 0.5).entalpia},
         {Entropia, mezclaSaturada(634.5, 0.5).entropia}, mezclaSaturada(634.5, 0.5)},
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(igual(CalcularEstado(c.dato1, c.dato2), c.esperado, 1e-9)) << c.nombre;
        EXPECT_TRUE(igual(CalcularEstado(c.dato2, c.dato1), c.esperado, 1e-9)) << c.nombre << " in the other order";
    }

    // The two cases given by rounded values: the nearest state.
    const EstadoTermodinamico hs = CalcularEstado({Entalpia, 2121.1664}, {Entropia, 4.48232});
    EXPECT_EQ(hs.estado, 4);
    EXPECT_NEAR(hs.calidad, 0.5, 1e-6);
    EXPECT_NEAR(hs.temperatura, 634.5, 1e-3);
    // At 20.632588 MPa, 2368.2825 kJ/kg is the saturated vapour's enthalpy to its eight digits.
    const EstadoTermodinamico vapor = CalcularEstado({Presion, 20.632588}, {Entalpia, 2368.2825});
    EXPECT_EQ(vapor.estado, 4);
    EXPECT_NEAR(vapor.calidad, 1.0, 1e-6);
    EXPECT_EQ(vapor.presion, 20.632588);
    // A liquid's pressure from (T,v) to 1e-9, where an absolute 1e-8 in v had left it 1e-5 off.
    const EstadoTermodinamico liquido = region1(0.008764575485, 273.98);
    const EstadoTermodinamico desdeVolumen =
        CalcularEstado({Temperatura, 273.98}, {VolumenEspecifico, liquido.volumenEspecifico});
    EXPECT_TRUE(igual(desdeVolumen, liquido, 1e-9));
}

// What has no state in the formulation is refused, with the start record: -1 for values out of range and pairs
// with no state, 0 for a quality that cannot be placed on the saturation line.
TEST(CalcularEstado, Rechazos)
{
    struct Caso {
        const char* nombre;
        DatoPropiedad dato1, dato2;
        int estado;
    };
    const Caso casos[] = {
        {"p > 100 MPa", {Presion, 100.000001}, {Temperatura, 400.0}, -1},
        {"p > 100 MPa con h", {Presion, 150.0}, {Entalpia, 1000.0}, -1},
        {"p negativa", {Presion, -1e-9}, {Temperatura, 400.0}, -1},
        {"p nula", {Presion, 0.0}, {Temperatura, 400.0}, -1},
        {"p nula con h", {Entalpia, 3000.0}, {Presion, 0.0}, -1},
        {"T < 273.15 K", {Presion, 1.0}, {Temperatura, 273.14}, -1},
        {"T > 2273.15 K", {Presion, 1.0}, {Temperatura, 2273.16}, -1},
        {"60 MPa y 1200 K", {Presion, 60.0}, {Temperatura, 1200.0}, -1},
        {"estado a mas de 100 MPa", {Temperatura, 754.35}, {Entalpia, 2155.33}, -1},
        {"entalpia bajo el liquido a 273.15 K", {Presion, 1.0}, {Entalpia, -10.0}, -1},
        {"entalpia sobre 2273.15 K", {Presion, 1.0}, {Entalpia, 8000.0}, -1},
        {"mezcla bajo el punto triple por presion", {Presion, 0.0006115}, {Entalpia, 1000.0}, -1},
        {"mezcla bajo el punto triple por temperatura", {Temperatura, 273.155}, {VolumenEspecifico, 1.0}, -1},
        {"mezcla bajo el punto triple por (h,s)", {Entalpia, 1000.0}, {Entropia, 3.7}, -1},
        {"dos entalpias", {Entalpia, 3000.0}, {Entalpia, 3000.0}, -1},
        {"dos presiones", {Presion, 1.0}, {Presion, 1.0}, -1},
        {"dos temperaturas", {Temperatura, 400.0}, {Temperatura, 400.0}, -1},
        {"tipo sin seleccion", {static_cast<Propiedad>(-1), 1.0}, {Presion, 1.0}, -1},
        {"tipo desconocido", {Temperatura, 300.0}, {static_cast<Propiedad>(10), 1.0}, -1},
        {"valor que no es un numero", {Presion, std::nan("")}, {Entalpia, 1000.0}, -1},
        {"calidad sobre 1", {Temperatura, 400.0}, {Calidad, 1.5}, 0},
        {"calidad negativa", {Calidad, -0.1}, {Presion, 1.0}, 0},
        {"dos calidades", {Calidad, 0.2}, {Calidad, 0.7}, 0},
        {"calidad bajo 611.657 Pa", {Presion, 0.0006116}, {Calidad, 0.5}, 0},
        {"calidad a presion nula", {Presion, 0.0}, {Calidad, 0.5}, 0},
        {"calidad sobre 22.064 MPa", {Presion, 22.0641}, {Calidad, 0.5}, 0},
        {"calidad bajo 273.16 K", {Temperatura, 273.155}, {Calidad, 0.5}, 0},
        {"calidad sobre 647.096 K", {Temperatura, 650.0}, {Calidad, 0.5}, 0},
        {"calidad con una entalpia sin mezcla", {Entalpia, 3000.0}, {Calidad, 0.5}, 0},
        {"calidad fuera de rango y T fuera de rango", {Temperatura, 3000.0}, {Calidad, 0.5}, -1},
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(esInicial(CalcularEstado(c.dato1, c.dato2), c.estado)) << c.nombre;
    }
}

// The bounds of the formulation are inside it.
TEST(CalcularEstado, LimitesDelRango)
{
    struct Caso {
        double p, T;
        int estado;
    };
    const Caso casos[] = {{100.0, 273.15, 1}, {100.0, 1073.15, 2}, {50.0, 2273.15, 5}, {50.0, 1073.16, 5},
                          {1e-5, 273.15, 2},  {100.0, 863.0, 3},  {99.0, 1073.15, 2}};
    for (const Caso& c : casos) {
        const EstadoTermodinamico e = CalcularEstado({Presion, c.p}, {Temperatura, c.T});
        EXPECT_EQ(e.estado, c.estado) << c.p << " MPa, " << c.T << " K";
        EXPECT_EQ(e.temperatura, c.T);
    }
}

// Where a pair names two states the one documented comes back: along an isobar the higher temperature, along an
// isotherm the higher pressure. Both give the two values.
TEST(CalcularEstado, ParesConDosEstados)
{
    struct Caso {
        const char* nombre;
        EstadoTermodinamico otro;
        EstadoTermodinamico elegido;
        Propiedad tipo1, tipo2;
    };
    // Liquid water is densest near 277 K: at 0.1 MPa 275 K and about 279 K share one volume.
    const EstadoTermodinamico frio = region1(0.1, 275.0);
    const double mismoVolumen = CalcularEstado({Presion, 0.1}, {VolumenEspecifico, frio.volumenEspecifico}).temperatura;
    // Compressed liquid at 550 K: the enthalpy falls to a minimum near 36 MPa, then rises with the pressure.
    const EstadoTermodinamico bajo = region1(16.0, 550.0);
    const double mismaEntalpia = CalcularEstado({Temperatura, 550.0}, {Entalpia, bajo.entalpia}).presion;
    const Caso casos[] = {
        {"(p,v) cerca de 277 K", frio, region1(0.1, mismoVolumen), Presion, VolumenEspecifico},
        {"(T,h) de liquido a 550 K", bajo, region1(mismaEntalpia, 550.0), Temperatura, Entalpia},
    };
    EXPECT_GT(mismoVolumen, 277.0);
    EXPECT_GT(mismaEntalpia, 36.0);
    for (const Caso& c : casos) {
        const EstadoTermodinamico e =
            CalcularEstado({c.tipo1, valorPropiedad(c.otro, c.tipo1)}, {c.tipo2, valorPropiedad(c.otro, c.tipo2)});
        EXPECT_TRUE(igual(e, c.elegido, 1e-9)) << c.nombre;
        EXPECT_NEAR(valorPropiedad(e, c.tipo2), valorPropiedad(c.otro, c.tipo2), 1e-10 * std::abs(valorPropiedad(c.otro, c.tipo2)))
            << c.nombre;
    }
}

// A quality with v, u, h or s: the mixture whose property has the value, anywhere on the line.
TEST(CalcularEstado, CalidadConOtraPropiedad)
{
    for (Propiedad tipo : {VolumenEspecifico, EnergiaInterna, Entalpia, Entropia}) {
        for (double T : {273.16, 300.0, 400.0, 500.0, 600.0, 620.0, 626.0, 630.0, 640.0, 645.0, 647.0}) {
            for (double x : {0.0, 0.25, 0.5, 1.0}) {
                const EstadoTermodinamico esperado = mezclaSaturada(T, x);
                const double valor = valorPropiedad(esperado, tipo);
                for (bool invertido : {false, true}) {
                    const DatoPropiedad dato{tipo, valor};
                    const DatoPropiedad calidad{Calidad, x};
                    const EstadoTermodinamico e =
                        invertido ? CalcularEstado(calidad, dato) : CalcularEstado(dato, calidad);
                    SCOPED_TRACE(::testing::Message() << nombreTipo(tipo) << " T " << T << " x " << x);
                    ASSERT_EQ(e.estado, 4);
                    EXPECT_EQ(e.calidad, x);
                    EXPECT_LE(diferencia(tipo, valorPropiedad(e, tipo), valor), 1e-10);
                    // The vapour's enthalpy and energy peak near 548 and 580 K: the lower temperature comes back.
                    if (std::abs(e.temperatura - T) > 1e-9 * T) {
                        EXPECT_LT(e.temperatura, T);
                    }
                }
            }
        }
    }
}

// A vapour state given by temperature and volume above the critical temperature, where region 3 takes over at the
// B23 pressure: the region-2 state, not the region-3 equations at that density.
TEST(CalcularEstado, VolumenDeVaporSobreLaTemperaturaCritica)
{
    for (double p : {0.01, 1.0, 10.0, 20.0}) {
        const EstadoTermodinamico ref = region2(p, 680.0);
        EXPECT_TRUE(igual(CalcularEstado({Temperatura, 680.0}, {VolumenEspecifico, ref.volumenEspecifico}), ref, 1e-9))
            << p;
    }
}

// Every state of a cycle in region 2 from pressure and enthalpy: h converges to rounding, not to 1e-8 absolute.
TEST(CalcularEstado, VaporDesdePresionYEntalpia)
{
    const EstadoTermodinamico e = CalcularEstado({Presion, 1.0}, {Entalpia, 3000.0});
    ASSERT_EQ(e.estado, 2);
    EXPECT_EQ(e.presion, 1.0);
    EXPECT_NEAR(e.entalpia, 3000.0, 1e-12 * 3000.0);
    EXPECT_TRUE(igual(e, region2(1.0, e.temperatura), 0.0));
}

// With a quality, a given temperature or pressure comes back bit for bit, also where the two phases come from
// region 3.
TEST(CalcularEstado, CalidadDevuelveLaTemperaturaOPresionDada)
{
    for (double T = 280.0; T <= 646.0; T += 3.7) {
        for (double x : {0.1, 0.37, 0.5, 0.83}) {
            const EstadoTermodinamico porTemperatura = CalcularEstado({Temperatura, T}, {Calidad, x});
            ASSERT_EQ(porTemperatura.estado, 4) << T << " " << x;
            EXPECT_EQ(porTemperatura.temperatura, T) << x;
            const double p = porTemperatura.presion;
            const EstadoTermodinamico porPresion = CalcularEstado({Calidad, x}, {Presion, p});
            ASSERT_EQ(porPresion.estado, 4) << p << " " << x;
            EXPECT_EQ(porPresion.presion, p) << x;
        }
    }
}

TEST(CalcularEstado, MezclaDeCalidadMedia)
{
    const EstadoTermodinamico esperado = mezclaSaturada(400.0, 0.5);
    for (const auto& [d1, d2] : {std::pair<DatoPropiedad, DatoPropiedad>{{Temperatura, 400.0}, {Calidad, 0.5}},
                                 std::pair<DatoPropiedad, DatoPropiedad>{{Calidad, 0.5}, {Temperatura, 400.0}}}) {
        const EstadoTermodinamico e = CalcularEstado(d1, d2);
        EXPECT_TRUE(igual(e, esperado, 0.0));
        EXPECT_EQ(e.presion, presionSaturacion(400.0));
    }
}

} // namespace
