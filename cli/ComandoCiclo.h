#pragma once

#include "Ciclos.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

struct OpcionesCiclo {
    DatosCicloSimple simple;
    DatosCicloRecalentamiento recalentamiento;
    DatosRegenerativoAbierto abierto;
    DatosRegenerativoCerrado cerrado;
    bool json = false;
    std::string reporte;
    CLI::App* comando = nullptr;
    CLI::App* comandoSimple = nullptr;
    CLI::App* comandoRecalentamiento = nullptr;
    CLI::App* comandoAbierto = nullptr;
    CLI::App* comandoCerrado = nullptr;
    CLI::Option* opcionReporte = nullptr;
};

// Adds "ciclo TIPO --CAMPO VALOR ... [--json] [--reporte FICHERO]", one nested
// subcommand per cycle, each taking only the texts of its own dialog.
void registrarCiclo(CLI::App& aplicacion, OpcionesCiclo& opciones);

// Runs the chosen cycle through the same calculation as the GUI; returns the exit status.
int ejecutarCiclo(const OpcionesCiclo& opciones, std::ostream& salida, std::ostream& errores);
