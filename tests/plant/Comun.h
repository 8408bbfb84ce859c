#pragma once

#include "Ciclos.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A figure quoted to three significant digits: the computed value must round to it.
inline void esperarTresCifras(double calculado, double citado, const char* que)
{
    const double paso = std::pow(10.0, std::floor(std::log10(std::fabs(citado))) - 2);
    EXPECT_NEAR(calculado, citado, 0.5 * paso) << que;
}

// The design values shared by the worked examples: 8 MPa, 480 °C, 0.008 MPa,
// bleed or reheat at 0.7 MPa, every efficiency 100 %.
inline DatosCicloSimple ejemploSimple()
{
    return {"8", "480", "0.008", "100", "100"};
}

inline DatosCicloRecalentamiento ejemploRecalentamiento()
{
    DatosCicloRecalentamiento datos;
    datos.presionCaldera = "8";
    datos.temperaturaCaldera = "480";
    datos.presionRecalentamiento = "0.7";
    datos.temperaturaRecalentamiento = "440";
    datos.eficienciaBomba = "100";
    datos.eficienciaTurbinaAlta = "100";
    datos.eficienciaTurbinaBaja = "100";
    datos.presionCondensador = "0.008";
    return datos;
}

inline DatosRegenerativoAbierto ejemploAbierto()
{
    return {"8", "480", "0.7", "0.008", "100", "100", "100"};
}

inline DatosRegenerativoCerrado ejemploCerrado()
{
    return {"8", "480", "0.7", "0.008", "100", "100", "100"};
}

inline std::string leerArchivo(const std::filesystem::path& ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path rutaFixture(const char* nombre)
{
    return std::filesystem::path(VAPOREL_FIXTURES) / nombre;
}

// A temporary folder of its own for each test, removed afterwards.
class CarpetaTemporal {
public:
    CarpetaTemporal()
    {
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        ruta = std::filesystem::temp_directory_path() /
               ("vaporel_plant_" + std::string(prueba->test_suite_name()) + "_" + prueba->name());
        std::filesystem::remove_all(ruta);
        std::filesystem::create_directories(ruta);
    }
    ~CarpetaTemporal() { std::filesystem::remove_all(ruta); }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    std::filesystem::path ruta;
};

// Puts the process under a comma-decimal locale for the life of the object.
class LocaleConComa {
public:
    LocaleConComa() { activo = std::setlocale(LC_ALL, "es_ES.UTF-8") != nullptr; }
    ~LocaleConComa() { std::setlocale(LC_ALL, "C"); }
    LocaleConComa(const LocaleConComa&) = delete;
    LocaleConComa& operator=(const LocaleConComa&) = delete;

    bool activo = false;
};
