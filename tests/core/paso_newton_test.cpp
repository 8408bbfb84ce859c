#include <gtest/gtest.h>

#include <cmath>

#include "PasoNewton.h"
#include "Region1.h"
#include "Region2.h"
#include "Region3.h"
#include "Region5.h"
#include "Saturacion.h"

namespace {

PuntoIteracion paso(int region, double x, double T, DatoPropiedad dato1, DatoPropiedad dato2) {
    return pasoNewton(rutinasRegion(region), seleccionarFuncionesPropiedad(dato1.tipo, region),
                      seleccionarFuncionesPropiedad(dato2.tipo, region), {x, T, dato1, dato2, -1.0});
}

TEST(RutinasRegion, CadaRegionConSusEcuaciones) {
    const EstadoTermodinamico e1 = rutinasRegion(1).propiedades(rutinasRegion(1).derivadas(3.0, 300.0));
    EXPECT_EQ(e1.volumenEspecifico, propiedadesRegion1(derivadasRegion1(3.0, 300.0)).volumenEspecifico);
    const EstadoTermodinamico e2 = rutinasRegion(2).propiedades(rutinasRegion(2).derivadas(30.0, 700.0));
    EXPECT_EQ(e2.entalpia,
              propiedadesRegion2(derivadasResidualRegion2(30.0, 700.0), derivadasIdealRegion2(30.0, 700.0)).entalpia);
    const EstadoTermodinamico e3 = rutinasRegion(3).propiedades(rutinasRegion(3).derivadas(500.0, 650.0));
    EXPECT_EQ(e3.presion, propiedadesRegion3(derivadasRegion3(500.0, 650.0)).presion);
    for (int codigo : {5, 0, 4}) {
        const RutinasRegion rutinas = rutinasRegion(codigo);
        EXPECT_EQ(rutinas.numero, 5);
        const EstadoTermodinamico e5 = rutinas.propiedades(rutinas.derivadas(30.0, 1500.0));
        EXPECT_EQ(e5.cp,
                  propiedadesRegion5(derivadasResidualRegion5(30.0, 1500.0), derivadasIdealRegion5(30.0, 1500.0)).cp);
    }
}

// A given temperature and pressure are the region's own variables: the step does not move them.
TEST(PasoNewton, TemperaturaYPresionNoSeMueven) {
    struct Caso {
        int region;
        double p, T;
    };
    for (const Caso& c : {Caso{1, 3.0, 300.0}, Caso{2, 0.0035, 700.0}, Caso{5, 30.0, 1500.0}}) {
        for (bool invertido : {false, true}) {
            const DatoPropiedad t{Temperatura, c.T};
            const DatoPropiedad p{Presion, c.p};
            const PuntoIteracion r = invertido ? paso(c.region, c.p, c.T, p, t) : paso(c.region, c.p, c.T, t, p);
            EXPECT_EQ(r.primeraVariable, c.p);
            EXPECT_EQ(r.temperatura, c.T);
            EXPECT_EQ(r.error, 0.0);
            EXPECT_EQ(r.dato1.tipo, invertido ? Presion : Temperatura);
            EXPECT_EQ(r.dato2.valor, invertido ? c.T : c.p);
        }
    }
    // Region 3: temperature and specific volume, at the density of that volume.
    const PuntoIteracion r = paso(3, 500.0, 650.0, {Temperatura, 650.0}, {VolumenEspecifico, 0.002});
    EXPECT_EQ(r.primeraVariable, 500.0);
    EXPECT_EQ(r.temperatura, 650.0);
    EXPECT_LT(r.error, 1e-15);
}

TEST(PasoNewton, PresionYEntalpiaEnRegion2MuevenSoloLaTemperatura) {
    const double p = 1.0, T0 = 500.0;
    const double hObjetivo = 3000.0;
    const double hInicial =
        propiedadesRegion2(derivadasResidualRegion2(p, T0), derivadasIdealRegion2(p, T0)).entalpia;
    const PuntoIteracion r = paso(2, p, T0, {Presion, p}, {Entalpia, hObjetivo});
    EXPECT_EQ(r.primeraVariable, p);
    EXPECT_NE(r.temperatura, T0);
    EXPECT_DOUBLE_EQ(r.error, std::abs(hObjetivo - hInicial));
    // One Newton step on h(T) at constant p: T - (h - t) / cp.
    const double cp = propiedadesRegion2(derivadasResidualRegion2(p, T0), derivadasIdealRegion2(p, T0)).cp;
    EXPECT_NEAR(r.temperatura, T0 - (hInicial - hObjetivo) / cp, 1e-9);
}

// The error belongs to the point before the move: a converged step still moves the point.
TEST(PasoNewton, ErrorDelPuntoAnterior) {
    const double p = 3.0, T0 = 300.0;
    const double h = propiedadesRegion1(derivadasRegion1(p, T0)).entalpia + 5e-9;
    const PuntoIteracion r = paso(1, p, T0, {Presion, p}, {Entalpia, h});
    EXPECT_LT(r.error, 1e-8);
    EXPECT_GT(r.error, 0.0);
    EXPECT_NE(r.temperatura, T0);
    EXPECT_GT(r.temperatura, T0);
}

// Repeated steps on two derived properties converge quadratically to the state that gave them.
TEST(PasoNewton, ConvergeEnCadaRegion) {
    struct Caso {
        int region;
        double x, T;
        Propiedad tipo1, tipo2;
        double x0, T0;
    };
    const Caso casos[] = {
        {1, 3.0, 300.0, Entalpia, Entropia, 5.0, 310.0},
        {2, 30.0, 700.0, VolumenEspecifico, EnergiaInterna, 28.0, 720.0},
        {3, 500.0, 650.0, Presion, Entalpia, 480.0, 655.0},
        {3, 650.0, 700.0, Entropia, VelocidadSonido, 640.0, 690.0},
        {5, 30.0, 1500.0, Entalpia, VolumenEspecifico, 25.0, 1400.0},
    };
    for (const Caso& c : casos) {
        const RutinasRegion rutinas = rutinasRegion(c.region);
        const EstadoTermodinamico objetivo = rutinas.propiedades(rutinas.derivadas(c.x, c.T));
        PuntoIteracion punto{c.x0, c.T0, {c.tipo1, valorPropiedad(objetivo, c.tipo1)},
                             {c.tipo2, valorPropiedad(objetivo, c.tipo2)}, 0.0};
        for (int i = 0; i < 8; ++i) {
            punto = pasoNewton(rutinas, seleccionarFuncionesPropiedad(c.tipo1, c.region),
                               seleccionarFuncionesPropiedad(c.tipo2, c.region), punto);
        }
        EXPECT_NEAR(punto.primeraVariable, c.x, 1e-10 * c.x) << "region " << c.region;
        EXPECT_NEAR(punto.temperatura, c.T, 1e-10 * c.T) << "region " << c.region;
        EXPECT_LT(punto.error, 1e-8) << "region " << c.region;
    }
}

// Two data of the same kind make the system singular: the new point is not finite.
TEST(PasoNewton, DeterminanteNulo) {
    const PuntoIteracion r = paso(2, 1.0, 500.0, {Entalpia, 3000.0}, {Entalpia, 3100.0});
    EXPECT_FALSE(std::isfinite(r.primeraVariable) && std::isfinite(r.temperatura));
}

TEST(LineaSaturacion, PendienteDePresionIgualADiferenciasCentrales) {
    for (double T = 273.15; T <= 645.0; T += 12.5) {
        const double h = 1e-3;
        const double diferencias = (presionSaturacion(T + h) - presionSaturacion(T - h)) / (2.0 * h);
        EXPECT_NEAR(derivadaPresionSaturacion(T), diferencias, 1e-7 * diferencias) << T;
    }
}

double funcionLinea(Propiedad tipo, double x, double T) {
    const double ps = presionSaturacion(T);
    const EstadoTermodinamico l = propiedadesRegion1(derivadasRegion1(ps, T));
    const EstadoTermodinamico v = propiedadesRegion2(derivadasResidualRegion2(ps, T), derivadasIdealRegion2(ps, T));
    return (1.0 - x) * valorPropiedad(l, tipo) + x * valorPropiedad(v, tipo);
}

TEST(LineaSaturacion, DerivadaTotalIgualADiferenciasCentrales) {
    for (Propiedad tipo : {VolumenEspecifico, EnergiaInterna, Entalpia, Entropia, Cp, Cv, VelocidadSonido}) {
        for (double x : {0.0, 0.3, 1.0}) {
            for (double T : {280.0, 373.15, 450.0, 550.0, 620.0}) {
                const double ps = presionSaturacion(T);
                const ArgumentosResiduo liquido = rutinasRegion(1).derivadas(ps, T);
                const ArgumentosResiduo vapor = rutinasRegion(2).derivadas(ps, T);
                const double analitica =
                    derivadaLineaSaturacion(tipo, x, liquido, rutinasRegion(1).propiedades(liquido), vapor,
                                            rutinasRegion(2).propiedades(vapor));
                const double h = 1e-3;
                const double diferencias = (funcionLinea(tipo, x, T + h) - funcionLinea(tipo, x, T - h)) / (2.0 * h);
                EXPECT_NEAR(analitica, diferencias, 1e-6 * std::abs(diferencias))
                    << "tipo " << tipo << " x " << x << " T " << T;
            }
        }
    }
}

TEST(LineaSaturacion, LaCalidadNoDependeDeLaTemperatura) {
    const double T = 400.0, ps = presionSaturacion(T);
    const ArgumentosResiduo liquido = rutinasRegion(1).derivadas(ps, T);
    const ArgumentosResiduo vapor = rutinasRegion(2).derivadas(ps, T);
    EXPECT_EQ(derivadaLineaSaturacion(Calidad, 0.5, liquido, rutinasRegion(1).propiedades(liquido), vapor,
                                      rutinasRegion(2).propiedades(vapor)),
              0.0);
}

} // namespace
