#include "Saturacion.h"

#include <gtest/gtest.h>

#include "NueveCifras.h"

#include <cmath>
#include <iomanip>

namespace {

struct Caso {
    double argumento;
    double esperado;
};

}  // namespace

TEST(Saturacion, PresionValoresDeComprobacion)
{
    const Caso casos[] = {
        {300.0, 0.00353658941},
        {500.0, 2.63889776},
        {600.0, 12.3443146},
        {647.096, 22.0640000},
    };
    for (const auto& [temperatura, presion] : casos)
        EXPECT_TRUE(nueveCifras(presionSaturacion(temperatura), presion)) << "T = " << temperatura;
}

TEST(Saturacion, TemperaturaValoresDeComprobacion)
{
    const Caso casos[] = {
        {0.1, 372.755919},
        {1.0, 453.035632},
        {10.0, 584.149488},
    };
    for (const auto& [presion, temperatura] : casos)
        EXPECT_TRUE(nueveCifras(temperaturaSaturacion(presion), temperatura)) << "p = " << presion;
}

TEST(Saturacion, TemperaturaInvierteLaPresion)
{
    constexpr double minima = 273.15;
    constexpr double maxima = 647.096;
    constexpr int pasos = 200000;
    double peor = 0.0;
    for (int k = 0; k <= pasos; ++k) {
        const double temperatura = minima + (maxima - minima) * k / pasos;
        const double vuelta = temperaturaSaturacion(presionSaturacion(temperatura));
        const double error = std::fabs(vuelta - temperatura) / temperatura;
        if (error > peor)
            peor = error;
        ASSERT_LE(error, 1e-13) << "T = " << ::testing::PrintToString(temperatura);
    }
    RecordProperty("peorErrorRelativo", ::testing::PrintToString(peor));
}

TEST(Saturacion, PresionCreceConLaTemperatura)
{
    double anterior = presionSaturacion(273.15);
    for (double temperatura = 274.15; temperatura <= 647.096; temperatura += 1.0) {
        const double presion = presionSaturacion(temperatura);
        EXPECT_GT(presion, anterior) << "T = " << temperatura;
        anterior = presion;
    }
}
