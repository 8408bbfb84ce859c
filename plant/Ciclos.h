#pragma once

#include "PlantaTermica.h"

#include <string>

// The texts of each cycle dialog, exactly as typed, named as the dialog's members.
struct DatosCicloSimple {
    std::string presionCaldera;
    std::string temperaturaCaldera;
    std::string presionCondensador;
    std::string eficienciaTurbina;
    std::string eficienciaBomba;
};

struct DatosCicloRecalentamiento {
    std::string presionCaldera;
    std::string temperaturaCaldera;
    std::string presionRecalentamiento;
    std::string temperaturaRecalentamiento;
    std::string eficienciaBomba;
    std::string eficienciaTurbinaAlta;
    std::string eficienciaTurbinaBaja;
    std::string presionCondensador;
};

struct DatosRegenerativoAbierto {
    std::string presionCaldera;
    std::string temperaturaCaldera;
    std::string presionDerivacion;
    std::string presionCondensador;
    std::string eficienciaTurbina;
    std::string eficienciaBomba1;
    std::string eficienciaBomba2;
};

struct DatosRegenerativoCerrado {
    std::string presionCaldera;
    std::string temperaturaCaldera;
    std::string presionDerivacion;
    std::string presionCondensador;
    std::string eficienciaTurbina;
    std::string eficienciaBomba1;
    std::string eficienciaBomba2;
};

enum class ResultadoCiclo {
    Calculado,       // `planta` now holds the balanced cycle and its tipoCiclo
    CasillasVacias,  // a text was empty; `planta` untouched
    FueraDeRango,    // a state failed or the result is unsound; `planta` untouched
};

inline constexpr const char* mensajeCasillasVacias = "Es necesario llenar todas las casillas";
inline constexpr const char* mensajeFueraDeRango = "!DATOS DE ENTRADA FUERA DE RANGO";

// Each builds the cycle into a fresh plant and moves it into `planta` only
// when the calculation is sound.
ResultadoCiclo calcularCicloSimple(const DatosCicloSimple& datos, PlantaTermica& planta);
ResultadoCiclo calcularCicloRecalentamiento(const DatosCicloRecalentamiento& datos, PlantaTermica& planta);
ResultadoCiclo calcularRegenerativoAbierto(const DatosRegenerativoAbierto& datos, PlantaTermica& planta);
ResultadoCiclo calcularRegenerativoCerrado(const DatosRegenerativoCerrado& datos, PlantaTermica& planta);
