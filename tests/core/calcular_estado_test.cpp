#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CalcularEstado.h"
#include "Region1.h"
#include "Region2.h"
#include "Region3.h"
#include "Region5.h"
#include "Saturacion.h"

namespace {

constexpr double nada = std::numeric_limits<double>::quiet_NaN();

EstadoTermodinamico estadoInicial() {
    EstadoTermodinamico e{};
    e.volumenEspecifico = 0.01;
    return e;
}

EstadoTermodinamico region1(double p, double T) { return propiedadesRegion1(derivadasRegion1(p, T)); }
EstadoTermodinamico region2(double p, double T) {
    return propiedadesRegion2(derivadasResidualRegion2(p, T), derivadasIdealRegion2(p, T));
}
EstadoTermodinamico region3(double rho, double T) { return propiedadesRegion3(derivadasRegion3(rho, T)); }
EstadoTermodinamico region5(double p, double T) {
    return propiedadesRegion5(derivadasResidualRegion5(p, T), derivadasIdealRegion5(p, T));
}

// The mixture of saturated liquid and vapour at T, field by field.
EstadoTermodinamico mezclaSaturada(double T, double x) {
    const double ps = presionSaturacion(T);
    const EstadoTermodinamico l = region1(ps, T);
    const EstadoTermodinamico v = region2(ps, T);
    const auto media = [x](double a, double b) { return (1.0 - x) * a + x * b; };
    return {media(l.presion, v.presion),
            media(l.temperatura, v.temperatura),
            media(l.energiaInterna, v.energiaInterna),
            media(l.volumenEspecifico, v.volumenEspecifico),
            media(l.entalpia, v.entalpia),
            media(l.entropia, v.entropia),
            media(l.cv, v.cv),
            media(l.cp, v.cp),
            media(l.velocidadSonido, v.velocidadSonido),
            x,
            4};
}

const Propiedad camposPropiedad[] = {Presion, Temperatura, EnergiaInterna, VolumenEspecifico, Entalpia,
                                     Entropia, Cv, Cp, VelocidadSonido};

void esperarIguales(const EstadoTermodinamico& a, const EstadoTermodinamico& b, const std::string& caso) {
    for (Propiedad tipo : camposPropiedad) {
        EXPECT_EQ(valorPropiedad(a, tipo), valorPropiedad(b, tipo)) << caso << " tipo " << tipo;
    }
    EXPECT_EQ(a.calidad, b.calidad) << caso;
    EXPECT_EQ(a.estado, b.estado) << caso;
}

// What a case expects beyond `estado`: nothing, the start values, or fields given in the row
// (NaN leaves a field unchecked).
enum class Registro { Campos, Inicial };

struct CasoBorde {
    const char* nombre;
    DatoPropiedad dato1, dato2;
    int estado;
    Registro registro = Registro::Campos;
    double presion = nada, temperatura = nada, calidad = nada, densidad = nada, tolerancia = 0.0;
};

TEST(CalcularEstado, CasosBorde) {
    const CasoBorde casos[] = {
        {"vapor a presion atmosferica", {Presion, 0.101325}, {Temperatura, 373.15}, 2, Registro::Campos, 0.101325,
         373.15, -2.0, nada, 0.0},
        {"liquido a 100 MPa", {Presion, 100.0}, {Temperatura, 300.0}, 1, Registro::Campos, 100.0, 300.0, -1.0, nada,
         0.0},
        {"60 MPa y 1200 K fuera de rango", {Presion, 60.0}, {Temperatura, 1200.0}, -1, Registro::Inicial},
        {"mezcla a 1 MPa", {Presion, 1.0}, {Entalpia, 2000.0}, 4, Registro::Campos, nada,
         temperaturaSaturacion(1.0), 0.6142, nada, 5e-5},
        {"vapor a 1 MPa", {Presion, 1.0}, {Entalpia, 3000.0}, 2, Registro::Campos, 1.0, nada, -2.0, nada, 0.0},
        {"region 3 por volumen", {Temperatura, 700.0}, {VolumenEspecifico, 0.002}, 3, Registro::Campos, nada, 700.0,
         -2.0, 500.0, 1e-9},
        {"region 3 por presion", {Presion, 30.0}, {Temperatura, 650.0}, 3, Registro::Campos, 30.0, 650.0, -2.0, nada,
         1e-8},
        {"presion bajo el minimo con T", {Presion, 0.0003}, {Temperatura, 300.0}, -1},
        {"T con presion bajo el minimo", {Temperatura, 300.0}, {Presion, 1e-5}, -1},
        {"presion bajo el minimo con h", {Presion, 0.0006}, {Entalpia, 3000.0}, -1},
        {"dos entalpias", {Entalpia, 3000.0}, {Entalpia, 3000.0}, -1},
        {"dos presiones", {Presion, 1.0}, {Presion, 1.0}, -1},
        {"dos temperaturas", {Temperatura, 400.0}, {Temperatura, 400.0}, -1},
        {"dos entropias", {Entropia, 6.0}, {Entropia, 6.0}, -1},
        {"calidad a 650 K", {Temperatura, 650.0}, {Calidad, 0.5}, 0, Registro::Inicial},
        {"calidad a 20 MPa", {Presion, 20.0}, {Calidad, 0.5}, 0, Registro::Inicial},
        {"calidad a 0.0005 MPa", {Presion, 0.0005}, {Calidad, 0.5}, 4, Registro::Campos,
         presionSaturacion(273.15), 273.15, 0.5, nada, 0.0},
        {"calidad a presion nula", {Presion, 0.0}, {Calidad, 0.5}, 0, Registro::Inicial},
        {"tipo sin seleccion", {static_cast<Propiedad>(-1), 1.0}, {Presion, 1.0}, -1, Registro::Inicial},
        {"tipo desconocido", {Temperatura, 300.0}, {static_cast<Propiedad>(10), 1.0}, -1, Registro::Inicial},
    };
    for (const CasoBorde& c : casos) {
        const EstadoTermodinamico e = CalcularEstado(c.dato1, c.dato2);
        EXPECT_EQ(e.estado, c.estado) << c.nombre;
        if (c.registro == Registro::Inicial) {
            EstadoTermodinamico inicial = estadoInicial();
            inicial.estado = c.estado;
            esperarIguales(e, inicial, c.nombre);
            continue;
        }
        const auto comprobar = [&](double valor, double esperado, const char* campo) {
            if (!std::isnan(esperado)) {
                EXPECT_NEAR(valor, esperado, c.tolerancia) << c.nombre << ": " << campo;
            }
        };
        comprobar(e.presion, c.presion, "presion");
        comprobar(e.temperatura, c.temperatura, "temperatura");
        comprobar(e.calidad, c.calidad, "calidad");
        comprobar(1.0 / e.volumenEspecifico, c.densidad, "densidad");
    }
}

TEST(CalcularEstado, RegionDosEnLaPrimeraIteracion) {
    EstadoTermodinamico esperado = region2(0.101325, 373.15);
    esperado.estado = 2;
    esperarIguales(CalcularEstado({Presion, 0.101325}, {Temperatura, 373.15}), esperado, "0.101325 MPa, 373.15 K");
    esperado = region1(100.0, 300.0);
    esperado.estado = 1;
    esperarIguales(CalcularEstado({Temperatura, 300.0}, {Presion, 100.0}), esperado, "300 K, 100 MPa");
}

TEST(CalcularEstado, VaporUnPasoMasAllaDeLaTolerancia) {
    const EstadoTermodinamico e = CalcularEstado({Presion, 1.0}, {Entalpia, 3000.0});
    ASSERT_EQ(e.estado, 2);
    EXPECT_EQ(e.presion, 1.0);
    EXPECT_GT(e.temperatura, temperaturaSaturacion(1.0));
    EXPECT_NEAR(e.entalpia, 3000.0, 1e-8);
    esperarIguales(e, [&] {
        EstadoTermodinamico r = region2(1.0, e.temperatura);
        r.estado = 2;
        return r;
    }(), "1 MPa, 3000 kJ/kg");
}

TEST(CalcularEstado, MezclaDeCalidadMedia) {
    const EstadoTermodinamico esperado = mezclaSaturada(400.0, 0.5);
    for (const auto& [d1, d2] : {std::pair<DatoPropiedad, DatoPropiedad>{{Temperatura, 400.0}, {Calidad, 0.5}},
                                 std::pair<DatoPropiedad, DatoPropiedad>{{Calidad, 0.5}, {Temperatura, 400.0}}}) {
        const EstadoTermodinamico e = CalcularEstado(d1, d2);
        esperarIguales(e, esperado, "400 K, x = 0.5");
        EXPECT_EQ(e.presion, presionSaturacion(400.0));
    }
    EXPECT_NEAR(CalcularEstado({Presion, 0.0005}, {Calidad, 0.5}).presion, 0.000611213, 5e-10);
}

// Two qualities: the mixture at 400 K with the second one.
TEST(CalcularEstado, DosCalidades) {
    esperarIguales(CalcularEstado({Calidad, 0.2}, {Calidad, 0.7}), mezclaSaturada(400.0, 0.7), "dos calidades");
}

// Bounds of the range check pass; just beyond them the pair is rejected with the start values.
// (0 MPa and 100 MPa at 1073.15 K pass the check too, but the iteration's clamps then hold the
// pressure at 0.000611153 or 50 MPa and they end with -1 as well, so they cannot be told apart here.)
TEST(CalcularEstado, LimitesDelRango) {
    struct Caso {
        double p, T;
        bool aceptado;
    };
    const Caso casos[] = {
        {100.0, 400.0, true},     {50.0, 2273.15, true},    {50.0, 1073.15, true},     {99.0, 1073.15 - 1e-9, true},
        {1.0, 273.15, true},      {1.0, 2273.15, true},     {-1e-9, 400.0, false},     {100.000001, 400.0, false},
        {50.001, 1073.16, false}, {1.0, 2273.16, false},    {1.0, 273.14, false},
    };
    for (const Caso& c : casos) {
        const EstadoTermodinamico e = CalcularEstado({Presion, c.p}, {Temperatura, c.T});
        if (c.aceptado) {
            EXPECT_NE(e.estado, -1) << c.p << " MPa, " << c.T << " K";
        } else {
            EstadoTermodinamico inicial = estadoInicial();
            inicial.estado = -1;
            esperarIguales(e, inicial, "fuera de rango");
        }
    }
}

// ---- round trips ---------------------------------------------------------------------------

struct EstadoReferencia {
    const char* nombre;
    EstadoTermodinamico estado;
};

EstadoTermodinamico conEstado(EstadoTermodinamico e, int estado) {
    e.estado = estado;
    return e;
}

void esperarCercanos(const EstadoTermodinamico& e, const EstadoTermodinamico& ref, const std::string& caso) {
    ASSERT_EQ(e.estado, ref.estado) << caso;
    for (Propiedad tipo : camposPropiedad) {
        const double esperado = valorPropiedad(ref, tipo);
        EXPECT_NEAR(valorPropiedad(e, tipo), esperado, 1e-7 * std::abs(esperado)) << caso << " tipo " << tipo;
    }
    EXPECT_NEAR(e.calidad, ref.calidad, 1e-7) << caso;
}

// States for which every pair below comes back; the states the algorithm itself cannot return
// from some pair are in the table of FallosDelAlgoritmo instead.
const std::vector<EstadoReferencia>& estadosUnaFase() {
    static const std::vector<EstadoReferencia> estados = {
        {"liquido 3 MPa 300 K", conEstado(region1(3.0, 300.0), 1)},
        {"liquido 80 MPa 300 K", conEstado(region1(80.0, 300.0), 1)},
        {"liquido 10 MPa 500 K", conEstado(region1(10.0, 500.0), 1)},
        {"liquido 50 MPa 600 K", conEstado(region1(50.0, 600.0), 1)},
        {"liquido 1 MPa 350 K", conEstado(region1(1.0, 350.0), 1)},
        {"liquido 20 MPa 450 K", conEstado(region1(20.0, 450.0), 1)},
        {"liquido 100 MPa 620 K", conEstado(region1(100.0, 620.0), 1)},
        {"vapor 0.0035 MPa 700 K", conEstado(region2(0.0035, 700.0), 2)},
        {"vapor 0.005 MPa 350 K", conEstado(region2(0.005, 350.0), 2)},
        {"vapor 5 MPa 900 K", conEstado(region2(5.0, 900.0), 2)},
        {"vapor 1 MPa 500 K", conEstado(region2(1.0, 500.0), 2)},
        {"vapor 20 MPa 700 K", conEstado(region2(20.0, 700.0), 2)},
        {"vapor 80 MPa 900 K", conEstado(region2(80.0, 900.0), 2)},
        {"vapor 1 MPa 680 K", conEstado(region2(1.0, 680.0), 2)},
        {"region 3 750 K 500 kg/m3", conEstado(region3(500.0, 750.0), 3)},
        {"region 3 700 K 650 kg/m3", conEstado(region3(650.0, 700.0), 3)},
        {"region 3 650 K 600 kg/m3", conEstado(region3(600.0, 650.0), 3)},
        {"region 3 800 K 400 kg/m3", conEstado(region3(400.0, 800.0), 3)},
        {"region 3 710 K 340 kg/m3", conEstado(region3(340.0, 710.0), 3)},
        {"region 3 670 K 580 kg/m3", conEstado(region3(580.0, 670.0), 3)},
        {"region 5 0.5 MPa 1500 K", conEstado(region5(0.5, 1500.0), 5)},
        {"region 5 30 MPa 1500 K", conEstado(region5(30.0, 1500.0), 5)},
        {"region 5 30 MPa 2000 K", conEstado(region5(30.0, 2000.0), 5)},
        {"region 5 10 MPa 1200 K", conEstado(region5(10.0, 1200.0), 5)},
        {"region 5 0.01 MPa 2200 K", conEstado(region5(0.01, 2200.0), 5)},
    };
    return estados;
}

const std::vector<EstadoReferencia>& estadosMezcla() {
    static const std::vector<EstadoReferencia> estados = {
        {"mezcla 300 K x 0.5", mezclaSaturada(300.0, 0.5)},   {"mezcla 373.15 K x 0.1", mezclaSaturada(373.15, 0.1)},
        {"mezcla 400 K x 0.9", mezclaSaturada(400.0, 0.9)},   {"mezcla 450 K x 0.25", mezclaSaturada(450.0, 0.25)},
        {"mezcla 500 K x 0.8", mezclaSaturada(500.0, 0.8)},   {"mezcla 550 K x 0.6", mezclaSaturada(550.0, 0.6)},
        {"mezcla 600 K x 0.5", mezclaSaturada(600.0, 0.5)},
    };
    return estados;
}

struct Par {
    Propiedad tipo1, tipo2;
};

std::string texto(const EstadoReferencia& r, Par par) {
    return std::string(r.nombre) + " desde (" + std::to_string(par.tipo1) + "," + std::to_string(par.tipo2) + ")";
}

EstadoTermodinamico resolver(const EstadoTermodinamico& ref, Par par) {
    return CalcularEstado({par.tipo1, valorPropiedad(ref, par.tipo1)}, {par.tipo2, valorPropiedad(ref, par.tipo2)});
}

TEST(CalcularEstado, IdaYVueltaUnaFase) {
    const Par pares[] = {{Presion, Entalpia},    {Presion, Entropia},          {Entalpia, Presion},
                         {Entropia, Presion},    {Temperatura, VolumenEspecifico}, {Temperatura, EnergiaInterna}};
    for (const EstadoReferencia& r : estadosUnaFase()) {
        for (Par par : pares) {
            esperarCercanos(resolver(r.estado, par), r.estado, texto(r, par));
        }
    }
}

TEST(CalcularEstado, IdaYVueltaMezcla) {
    const Par pares[] = {{Presion, Entalpia},    {Presion, Entropia},          {Entalpia, Presion},
                         {Entropia, Presion},    {Temperatura, Calidad},       {Presion, Calidad},
                         {Temperatura, VolumenEspecifico}, {Temperatura, EnergiaInterna}};
    for (const EstadoReferencia& r : estadosMezcla()) {
        for (Par par : pares) {
            esperarCercanos(resolver(r.estado, par), r.estado, texto(r, par));
        }
    }
}

// States that some pair cannot bring back, by the algorithm itself: the outcome is pinned here.
TEST(CalcularEstado, FallosDelAlgoritmo) {
    struct Fallo {
        const char* nombre;
        EstadoTermodinamico estado;
        Par par;
        int estadoObtenido;
    };
    const Fallo fallos[] = {
        // At a given temperature the saturation test starts the iteration on the wrong side of the
        // line for u: x < 0 starts at psat - 0.1 in region 2, x > 1 at psat + 0.1 in region 1. From
        // there the steps alternate between a high pressure and the lowest one (u hardly depends on p).
        {"liquido 3 MPa 500 K", region1(3.0, 500.0), {Temperatura, EnergiaInterna}, -1},
        {"liquido 0.5 MPa 400 K", region1(0.5, 400.0), {Temperatura, EnergiaInterna}, -1},
        {"vapor 0.0035 MPa 300 K", region2(0.0035, 300.0), {Temperatura, EnergiaInterna}, -1},
        {"vapor 3 MPa 520 K", region2(3.0, 520.0), {Temperatura, EnergiaInterna}, -1},
        {"vapor 0.01 MPa 320 K", region2(0.01, 320.0), {Temperatura, EnergiaInterna}, -1},
        // Above 22.064 MPa there is no saturation test: the iteration starts at 400 K in region 1, and
        // the record keeps the region-1 volume extrapolated far beyond that region, which then
        // starts region 3 at a meaningless density.
        {"vapor 30 MPa 700 K", region2(30.0, 700.0), {Presion, Entropia}, -1},
        {"vapor 30 MPa 700 K", region2(30.0, 700.0), {Entropia, Presion}, -1},
        {"region 3 690 K 400 kg/m3", region3(400.0, 690.0), {Presion, Entalpia}, -1},
        {"region 3 690 K 400 kg/m3", region3(400.0, 690.0), {Entalpia, Presion}, -1},
        {"region 3 670 K 340 kg/m3", region3(340.0, 670.0), {Presion, Entropia}, -1},
        // The region-1 step from 400 K overshoots above 1073.15 K, where the clamp replaces the given
        // pressure by 50 MPa; the pressure's constant triple keeps it there.
        {"vapor 80 MPa 1000 K", region2(80.0, 1000.0), {Presion, Entalpia}, -1},
        {"vapor 80 MPa 1000 K", region2(80.0, 1000.0), {Entalpia, Presion}, -1},
        {"vapor 60 MPa 840 K", region2(60.0, 840.0), {Presion, Entropia}, -1},
        // Between 623.15 K and the critical temperature the saturation test leaves the saturated
        // liquid in the record; region 3 then starts from its density, which a given volume never moves.
        {"vapor 1 MPa 640 K", region2(1.0, 640.0), {Temperatura, VolumenEspecifico}, -1},
        {"region 3 630 K 640 kg/m3", region3(640.0, 630.0), {Temperatura, VolumenEspecifico}, -1},
    };
    for (const Fallo& f : fallos) {
        EXPECT_EQ(resolver(f.estado, f.par).estado, f.estadoObtenido) << texto({f.nombre, f.estado}, f.par);
    }
}

// A liquid's volume is about 0.001 m^3/kg, so the absolute tolerance of 1e-8 is 1e-5 of it: from
// (T, v) the pressure comes back to about 1e-7 of its value only.
TEST(CalcularEstado, VolumenDeLiquidoConLaToleranciaAbsoluta) {
    const EstadoTermodinamico ref = region1(3.0, 280.0);
    const EstadoTermodinamico e = resolver(ref, {Temperatura, VolumenEspecifico});
    ASSERT_EQ(e.estado, 1);
    EXPECT_NEAR(e.volumenEspecifico, ref.volumenEspecifico, 1e-8);
    EXPECT_NEAR(e.presion, 3.0, 1e-5);
}

// A vapour state given by temperature and volume above the critical temperature starts in region 3
// (30 MPa is above the B23 pressure there), where the density is the given one at once; it must still
// come back as the region-2 state, not as the region-3 equations at that density.
TEST(CalcularEstado, VolumenDeVaporSobreLaTemperaturaCritica) {
    for (double p : {0.01, 1.0, 10.0, 20.0}) {
        const EstadoTermodinamico ref = conEstado(region2(p, 680.0), 2);
        esperarCercanos(resolver(ref, {Temperatura, VolumenEspecifico}), ref, "vapor a 680 K, " + std::to_string(p));
    }
}

// The quality path with v, u, h or s converges wherever the saturation temperature is at most
// 623.15 K: the result is a mixture whose property is the given one.
TEST(CalcularEstado, CaminoDeCalidadConverge) {
    for (Propiedad tipo : {VolumenEspecifico, EnergiaInterna, Entalpia, Entropia}) {
        for (double T = 273.15; T <= 623.15; T += 7.0) {
            for (double x = 0.0; x <= 1.0 + 1e-12; x += 0.125) {
                const double objetivo = valorPropiedad(mezclaSaturada(T, x), tipo);
                for (bool invertido : {false, true}) {
                    const DatoPropiedad dato{tipo, objetivo};
                    const DatoPropiedad calidad{Calidad, x};
                    const EstadoTermodinamico e =
                        invertido ? CalcularEstado(calidad, dato) : CalcularEstado(dato, calidad);
                    ASSERT_EQ(e.estado, 4) << "tipo " << tipo << " T " << T << " x " << x;
                    EXPECT_EQ(e.calidad, x);
                    EXPECT_NEAR(valorPropiedad(e, tipo), objetivo, 1e-8) << "tipo " << tipo << " T " << T << " x " << x;
                }
            }
        }
    }
}

} // namespace
