// --help and --version.
#include "ProcesoCalc.h"

#include <gtest/gtest.h>

TEST(Ayuda, AyudaYVersion)
{
    const Ejecucion ayuda = ejecutarCalc({"--help"});
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_NE(ayuda.salida.find("estado"), std::string::npos) << ayuda.salida;
    EXPECT_NE(ayuda.salida.find("ciclo"), std::string::npos);

    const Ejecucion version = ejecutarCalc({"--version"});
    EXPECT_EQ(version.codigo, 0);
    EXPECT_EQ(version.salida, std::string("vaporel-calc ") + VAPOREL_VERSION + "\n");

    const Ejecucion ayudaCiclo = ejecutarCalc({"ciclo", "cerrado", "--help"});
    EXPECT_EQ(ayudaCiclo.codigo, 0);
    for (const char* campo : {"--presionCaldera", "--temperaturaCaldera", "--presionDerivacion",
                              "--presionCondensador", "--eficienciaTurbina", "--eficienciaBomba1",
                              "--eficienciaBomba2"}) {
        EXPECT_NE(ayudaCiclo.salida.find(campo), std::string::npos) << campo;
    }

    const Ejecucion ayudaEstado = ejecutarCalc({"estado", "--help"});
    EXPECT_EQ(ayudaEstado.codigo, 0);
    EXPECT_NE(ayudaEstado.salida.find("--lote"), std::string::npos);
}
