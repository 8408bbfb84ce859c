#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FuncionesPropiedad.h"
#include "Region1.h"
#include "Region2.h"
#include "Region3.h"
#include "Region5.h"

namespace {

constexpr double R = 0.461526;

// The derivative records of a region at (x, T) as the Newton step hands them to the functions.
ArgumentosResiduo registros(int region, double x, double T, double objetivo) {
    switch (region) {
    case 1: {
        const DerivadasAdimensionales d = derivadasRegion1(x, T);
        return {d, d, objetivo};
    }
    case 2: return {derivadasResidualRegion2(x, T), derivadasIdealRegion2(x, T), objetivo};
    case 3: {
        const DerivadasAdimensionales d = derivadasRegion3(x, T);
        return {d, d, objetivo};
    }
    default: return {derivadasResidualRegion5(x, T), derivadasIdealRegion5(x, T), objetivo};
    }
}

EstadoTermodinamico propiedades(int region, const ArgumentosResiduo& a) {
    switch (region) {
    case 1: return propiedadesRegion1(a.derivadas);
    case 2: return propiedadesRegion2(a.derivadas, a.derivadasIdeales);
    case 3: return propiedadesRegion3(a.derivadas);
    default: return propiedadesRegion5(a.derivadas, a.derivadasIdeales);
    }
}

struct Punto {
    int region;
    double x; // p [MPa], or rho [kg/m^3] in region 3
    double T;
};

// Points of the standard's check tables and a few more, away from the critical point.
const std::vector<Punto> puntos = {
    {1, 3.0, 300.0},    {1, 80.0, 300.0},   {1, 3.0, 500.0},    {1, 50.0, 600.0},
    {2, 0.0035, 300.0}, {2, 0.0035, 700.0}, {2, 30.0, 700.0},   {2, 5.0, 900.0},
    {3, 500.0, 650.0},  {3, 200.0, 650.0},  {3, 500.0, 750.0},  {3, 650.0, 700.0},
    {5, 0.5, 1500.0},   {5, 30.0, 1500.0},  {5, 30.0, 2000.0},  {5, 10.0, 1200.0},
};

// The kinds that have residual functions of their own in a region.
std::vector<Propiedad> tiposConResiduo(int region) {
    if (region == 3) {
        return {Presion, EnergiaInterna, Entalpia, Entropia, Cp, Cv, VelocidadSonido};
    }
    return {VolumenEspecifico, EnergiaInterna, Entalpia, Entropia, Cp, Cv, VelocidadSonido};
}

std::string nombre(const Punto& p, Propiedad tipo) {
    return "region " + std::to_string(p.region) + " x=" + std::to_string(p.x) + " T=" + std::to_string(p.T) +
           " tipo " + std::to_string(tipo);
}

TEST(FuncionesPropiedad, ResiduoNuloEnLaPropiedadDeLaRegion) {
    for (const Punto& p : puntos) {
        for (Propiedad tipo : tiposConResiduo(p.region)) {
            const ArgumentosResiduo a = registros(p.region, p.x, p.T, 0.0);
            const double valor = valorPropiedad(propiedades(p.region, a), tipo);
            const FuncionesPropiedad f = seleccionarFuncionesPropiedad(tipo, p.region);
            // The residual with objetivo 0 is the size of the terms that cancel.
            const double escala = std::abs(f.residuo(a));
            const double residuo = f.residuo(registros(p.region, p.x, p.T, valor));
            EXPECT_LE(std::abs(residuo), 1e-13 * escala + 1e-14) << nombre(p, tipo);
        }
    }
}

TEST(FuncionesPropiedad, ResiduoDeEntalpiaConElValorDeLaTabla) {
    const FuncionesPropiedad f = seleccionarFuncionesPropiedad(Entalpia, 1);
    EXPECT_LT(std::abs(f.residuo(registros(1, 3.0, 300.0, 115.331273))), 1e-10);
}

TEST(FuncionesPropiedad, DerivadasIgualesADiferenciasCentrales) {
    for (const Punto& p : puntos) {
        for (Propiedad tipo : tiposConResiduo(p.region)) {
            const FuncionesPropiedad f = seleccionarFuncionesPropiedad(tipo, p.region);
            const double objetivo = valorPropiedad(propiedades(p.region, registros(p.region, p.x, p.T, 0.0)), tipo);
            const ArgumentosResiduo a = registros(p.region, p.x, p.T, objetivo);

            const double hT = 1e-5 * p.T;
            const double porT = (f.residuo(registros(p.region, p.x, p.T + hT, objetivo)) -
                                 f.residuo(registros(p.region, p.x, p.T - hT, objetivo))) /
                                (2.0 * hT);
            const double hx = 1e-5 * p.x;
            const double porX = (f.residuo(registros(p.region, p.x + hx, p.T, objetivo)) -
                                 f.residuo(registros(p.region, p.x - hx, p.T, objetivo))) /
                                (2.0 * hx);

            const double analiticaT = f.derivadaTemperatura(a);
            const double analiticaX = f.derivadaPrimera(a);
            EXPECT_NEAR(analiticaT, porT, 1e-6 * std::abs(analiticaT)) << nombre(p, tipo);
            EXPECT_NEAR(analiticaX, porX, 1e-6 * std::abs(analiticaX)) << nombre(p, tipo);
        }
    }
}

TEST(FuncionesPropiedad, DerivadasNoLeenElObjetivo) {
    for (const Punto& p : puntos) {
        for (Propiedad tipo : tiposConResiduo(p.region)) {
            const FuncionesPropiedad f = seleccionarFuncionesPropiedad(tipo, p.region);
            EXPECT_EQ(f.derivadaTemperatura(registros(p.region, p.x, p.T, 0.0)),
                      f.derivadaTemperatura(registros(p.region, p.x, p.T, 1234.5)))
                << nombre(p, tipo);
            EXPECT_EQ(f.derivadaPrimera(registros(p.region, p.x, p.T, 0.0)),
                      f.derivadaPrimera(registros(p.region, p.x, p.T, 1234.5)))
                << nombre(p, tipo);
        }
    }
}

// The residual's slope in its property is minus its slope in objetivo; for the speed of sound it is
// quadratic: d residuo / d objetivo = -2 t / (1000 R).
TEST(FuncionesPropiedad, PendienteEnElObjetivo) {
    for (const Punto& p : puntos) {
        for (Propiedad tipo : tiposConResiduo(p.region)) {
            const FuncionesPropiedad f = seleccionarFuncionesPropiedad(tipo, p.region);
            const double t = valorPropiedad(propiedades(p.region, registros(p.region, p.x, p.T, 0.0)), tipo);
            const double h = 1e-3 * std::abs(t);
            const double porObjetivo = (f.residuo(registros(p.region, p.x, p.T, t + h)) -
                                        f.residuo(registros(p.region, p.x, p.T, t - h))) /
                                       (2.0 * h);
            EXPECT_NEAR(-porObjetivo, pendienteResiduo(tipo, p.region, t), 1e-9 * std::abs(porObjetivo))
                << nombre(p, tipo);
            if (tipo == VelocidadSonido) {
                EXPECT_NEAR(porObjetivo, -2.0 * t / (1000.0 * R), 1e-9 * std::abs(porObjetivo)) << nombre(p, tipo);
            }
        }
    }
}

TEST(FuncionesPropiedad, FilasConstantes) {
    const ArgumentosResiduo a = registros(2, 1.0, 500.0, 42.0);
    EXPECT_EQ(cero(a), 0.0);
    EXPECT_EQ(uno(a), 1.0);
    struct Fila {
        Propiedad tipo;
        int region;
        double residuo, derivadaTemperatura, derivadaPrimera;
    };
    const Fila filas[] = {
        {Temperatura, 1, 0, 1, 0},       {Temperatura, 2, 0, 1, 0}, {Temperatura, 3, 0, 1, 0},
        {Temperatura, 5, 0, 1, 0},       {Presion, 1, 0, 0, 1},     {Presion, 2, 0, 0, 1},
        {Presion, 5, 0, 0, 1},           {VolumenEspecifico, 3, 0, 0, 1},
    };
    for (const Fila& fila : filas) {
        const FuncionesPropiedad f = seleccionarFuncionesPropiedad(fila.tipo, fila.region);
        for (const Punto& p : puntos) {
            const ArgumentosResiduo b = registros(p.region, p.x, p.T, 17.0);
            EXPECT_EQ(f.residuo(b), fila.residuo);
            EXPECT_EQ(f.derivadaTemperatura(b), fila.derivadaTemperatura);
            EXPECT_EQ(f.derivadaPrimera(b), fila.derivadaPrimera);
        }
    }
}

bool mismasFunciones(const FuncionesPropiedad& a, const FuncionesPropiedad& b) {
    return &a.residuo == &b.residuo && &a.derivadaTemperatura == &b.derivadaTemperatura &&
           &a.derivadaPrimera == &b.derivadaPrimera;
}

TEST(FuncionesPropiedad, CalidadYTiposDesconocidosSeleccionanCp) {
    for (int region : {1, 2, 3, 5}) {
        const FuncionesPropiedad cp = seleccionarFuncionesPropiedad(Cp, region);
        for (int tipo : {6, 7, 12, -1}) {
            EXPECT_TRUE(mismasFunciones(seleccionarFuncionesPropiedad(static_cast<Propiedad>(tipo), region), cp))
                << "region " << region << " tipo " << tipo;
        }
        EXPECT_FALSE(mismasFunciones(seleccionarFuncionesPropiedad(Cv, region), cp));
    }
}

TEST(FuncionesPropiedad, OtrosCodigosDeRegionSeleccionanLaRegion5) {
    for (int tipo = 0; tipo <= 9; ++tipo) {
        const Propiedad propiedad = static_cast<Propiedad>(tipo);
        const FuncionesPropiedad region5 = seleccionarFuncionesPropiedad(propiedad, 5);
        for (int codigo : {0, 4, 6, -1}) {
            EXPECT_TRUE(mismasFunciones(seleccionarFuncionesPropiedad(propiedad, codigo), region5))
                << "tipo " << tipo << " codigo " << codigo;
        }
    }
    // Region 5 has its own tau: its energy functions are not region 2's.
    EXPECT_FALSE(mismasFunciones(seleccionarFuncionesPropiedad(EnergiaInterna, 5),
                                 seleccionarFuncionesPropiedad(EnergiaInterna, 2)));
}

TEST(FuncionesPropiedad, FuncionesCompartidasPorLasRegiones2y5) {
    const FuncionesPropiedad volumen2 = seleccionarFuncionesPropiedad(VolumenEspecifico, 2);
    const FuncionesPropiedad volumen5 = seleccionarFuncionesPropiedad(VolumenEspecifico, 5);
    EXPECT_EQ(&volumen2.residuo, &volumen5.residuo);
    EXPECT_EQ(&volumen2.derivadaPrimera, &volumen5.derivadaPrimera);
    EXPECT_NE(&volumen2.derivadaTemperatura, &volumen5.derivadaTemperatura);
    EXPECT_EQ(&seleccionarFuncionesPropiedad(Entalpia, 2).derivadaPrimera,
              &seleccionarFuncionesPropiedad(Entalpia, 5).derivadaPrimera);
}

// The two worked cases: region 1 volume and region 3 cv.
TEST(FuncionesPropiedad, CasosResueltos) {
    const ArgumentosResiduo a1 = registros(1, 3.0, 300.0, 0.0);
    const FuncionesPropiedad volumen = seleccionarFuncionesPropiedad(VolumenEspecifico, 1);
    const double tau1 = 1386.0 / 300.0;
    EXPECT_DOUBLE_EQ(volumen.derivadaTemperatura(a1), a1.derivadas.gPi - tau1 * a1.derivadas.gPiTau);
    EXPECT_DOUBLE_EQ(volumen.derivadaPrimera(a1), 300.0 * a1.derivadas.gPiPi / 16.53);

    const ArgumentosResiduo a3 = registros(3, 500.0, 650.0, 0.0);
    const FuncionesPropiedad cv = seleccionarFuncionesPropiedad(Cv, 3);
    const double tau3 = 647.096 / 650.0;
    const double f1 = gTauTauTauRegion3(500.0, 650.0);
    const double f2 = gPiTauTauRegion3(500.0, 650.0);
    EXPECT_DOUBLE_EQ(cv.derivadaTemperatura(a3),
                     -(2.0 * tau3 * tau3 * a3.derivadas.gTauTau + tau3 * tau3 * tau3 * f1) / 650.0);
    EXPECT_DOUBLE_EQ(cv.derivadaPrimera(a3), tau3 * tau3 * f2 / 322.0);
}

} // namespace
