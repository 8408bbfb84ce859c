#include "EstadoTermodinamico.h"
#include "Region1.h"
#include "Region2.h"
#include "Region3.h"
#include "Region5.h"

#include <gtest/gtest.h>

namespace {

// Every field different, so a kind that reads the wrong field shows.
EstadoTermodinamico estadoDePrueba()
{
    EstadoTermodinamico estado{};
    estado.presion = 1.5;
    estado.temperatura = 450.0;
    estado.energiaInterna = 2500.0;
    estado.volumenEspecifico = 0.125;
    estado.entalpia = 2700.0;
    estado.entropia = 6.5;
    estado.cv = 1.7;
    estado.cp = 2.3;
    estado.velocidadSonido = 480.0;
    estado.calidad = 0.75;
    estado.estado = 4;
    return estado;
}

}  // namespace

TEST(Estado, ValorPropiedadPorTipo)
{
    struct Caso {
        int tipo;
        double esperado;
    };
    const Caso casos[] = {
        {0, 450.0},   {1, 1.5},  {2, 0.125}, {3, 2500.0}, {4, 2700.0}, {5, 6.5},
        {6, 0.75},    {7, 2.3},  {8, 1.7},   {9, 480.0},  {-1, 0.75},  {10, 0.75},
        {12, 0.75},   {-7, 0.75},
    };
    const EstadoTermodinamico estado = estadoDePrueba();
    for (const Caso& caso : casos)
        EXPECT_EQ(valorPropiedad(estado, static_cast<Propiedad>(caso.tipo)), caso.esperado) << "kind " << caso.tipo;
}

TEST(Estado, CalidadMarcaLaRegion)
{
    EXPECT_EQ(valorPropiedad(propiedadesRegion1(derivadasRegion1(3.0, 300.0)), Calidad), -1.0);
    EXPECT_EQ(valorPropiedad(propiedadesRegion2(derivadasResidualRegion2(0.0035, 300.0),
                                                derivadasIdealRegion2(0.0035, 300.0)),
                             Calidad),
              -2.0);
    EXPECT_EQ(valorPropiedad(propiedadesRegion3(derivadasRegion3(500.0, 650.0)), Calidad), -2.0);
    EXPECT_EQ(valorPropiedad(propiedadesRegion5(derivadasResidualRegion5(0.5, 1500.0),
                                                derivadasIdealRegion5(0.5, 1500.0)),
                             Calidad),
              -2.0);
}
