#include "ComandoCiclo.h"

#include "CodigosSalida.h"
#include "Reporte.h"
#include "SalidaCiclo.h"

#include <ostream>

namespace {

void agregarCampo(CLI::App& comando, const char* nombre, std::string& texto, const char* descripcion)
{
    comando.add_option(std::string("--") + nombre, texto, descripcion);
}

CLI::App* agregarTipo(CLI::App& ciclo, const char* nombre, const char* descripcion)
{
    CLI::App* comando = ciclo.add_subcommand(nombre, descripcion);
    // --json and --reporte belong to "ciclo" and may follow the fields.
    comando->fallthrough();
    return comando;
}

ResultadoCiclo calcular(const OpcionesCiclo& opciones, PlantaTermica& planta)
{
    if (opciones.comandoSimple->parsed()) {
        return calcularCicloSimple(opciones.simple, planta);
    }
    if (opciones.comandoRecalentamiento->parsed()) {
        return calcularCicloRecalentamiento(opciones.recalentamiento, planta);
    }
    if (opciones.comandoAbierto->parsed()) {
        return calcularRegenerativoAbierto(opciones.abierto, planta);
    }
    return calcularRegenerativoCerrado(opciones.cerrado, planta);
}

}  // namespace

void registrarCiclo(CLI::App& aplicacion, OpcionesCiclo& opciones)
{
    CLI::App* ciclo = aplicacion.add_subcommand(
        "ciclo", "Calcula un ciclo: ciclo TIPO --CAMPO VALOR ... (presiones en MPa, temperaturas en °C, "
                 "eficiencias en %)");
    opciones.comando = ciclo;
    ciclo->require_subcommand(1);
    ciclo->add_flag("--json", opciones.json, "Un objeto JSON en una línea en lugar del texto de resultados");
    opciones.opcionReporte =
        ciclo->add_option("--reporte", opciones.reporte, "Escribe además el reporte en FICHERO")
            ->type_name("FICHERO");

    CLI::App* simple = agregarTipo(*ciclo, "simple", "Ciclo simple");
    agregarCampo(*simple, "presionCaldera", opciones.simple.presionCaldera, "Presión de la caldera [MPa]");
    agregarCampo(*simple, "temperaturaCaldera", opciones.simple.temperaturaCaldera,
                 "Temperatura de la caldera [°C]");
    agregarCampo(*simple, "presionCondensador", opciones.simple.presionCondensador,
                 "Presión del condensador [MPa]");
    agregarCampo(*simple, "eficienciaTurbina", opciones.simple.eficienciaTurbina,
                 "Eficiencia de la turbina [%]");
    agregarCampo(*simple, "eficienciaBomba", opciones.simple.eficienciaBomba, "Eficiencia de la bomba [%]");
    opciones.comandoSimple = simple;

    CLI::App* recalentamiento = agregarTipo(*ciclo, "recalentamiento", "Ciclo con recalentamiento");
    auto& r = opciones.recalentamiento;
    agregarCampo(*recalentamiento, "presionCaldera", r.presionCaldera, "Presión de la caldera [MPa]");
    agregarCampo(*recalentamiento, "temperaturaCaldera", r.temperaturaCaldera, "Temperatura de la caldera [°C]");
    agregarCampo(*recalentamiento, "presionRecalentamiento", r.presionRecalentamiento,
                 "Presión de recalentamiento [MPa]");
    agregarCampo(*recalentamiento, "temperaturaRecalentamiento", r.temperaturaRecalentamiento,
                 "Temperatura de recalentamiento [°C]");
    agregarCampo(*recalentamiento, "eficienciaBomba", r.eficienciaBomba, "Eficiencia de la bomba [%]");
    agregarCampo(*recalentamiento, "eficienciaTurbinaAlta", r.eficienciaTurbinaAlta,
                 "Eficiencia de la turbina de alta [%]");
    agregarCampo(*recalentamiento, "eficienciaTurbinaBaja", r.eficienciaTurbinaBaja,
                 "Eficiencia de la turbina de baja [%]");
    agregarCampo(*recalentamiento, "presionCondensador", r.presionCondensador, "Presión del condensador [MPa]");
    opciones.comandoRecalentamiento = recalentamiento;

    CLI::App* abierto = agregarTipo(*ciclo, "abierto", "Ciclo regenerativo con calentador abierto");
    CLI::App* cerrado = agregarTipo(*ciclo, "cerrado", "Ciclo regenerativo con calentador cerrado");
    // Both regenerative dialogs ask for the same seven texts.
    auto regenerativo = [](CLI::App& comando, auto& datos) {
        agregarCampo(comando, "presionCaldera", datos.presionCaldera, "Presión de la caldera [MPa]");
        agregarCampo(comando, "temperaturaCaldera", datos.temperaturaCaldera, "Temperatura de la caldera [°C]");
        agregarCampo(comando, "presionDerivacion", datos.presionDerivacion, "Presión de derivación [MPa]");
        agregarCampo(comando, "presionCondensador", datos.presionCondensador, "Presión del condensador [MPa]");
        agregarCampo(comando, "eficienciaTurbina", datos.eficienciaTurbina, "Eficiencia de la turbina [%]");
        agregarCampo(comando, "eficienciaBomba1", datos.eficienciaBomba1, "Eficiencia de la bomba 1 [%]");
        agregarCampo(comando, "eficienciaBomba2", datos.eficienciaBomba2, "Eficiencia de la bomba 2 [%]");
    };
    regenerativo(*abierto, opciones.abierto);
    regenerativo(*cerrado, opciones.cerrado);
    opciones.comandoAbierto = abierto;
    opciones.comandoCerrado = cerrado;
}

int ejecutarCiclo(const OpcionesCiclo& opciones, std::ostream& salida, std::ostream& errores)
{
    PlantaTermica planta;
    switch (calcular(opciones, planta)) {
    case ResultadoCiclo::CasillasVacias:
        errores << mensajeCasillasVacias << '\n';
        return salidaErrorUso;
    case ResultadoCiclo::FueraDeRango:
        errores << mensajeFueraDeRango << '\n';
        return salidaFallida;
    case ResultadoCiclo::Calculado:
        break;
    }

    if (opciones.json) {
        salida << jsonPlanta(planta).dump() << '\n';
    } else {
        salida << textoCiclo(planta);
    }
    salida.flush();

    if (opciones.opcionReporte->count() > 0 && !escribirReporte(planta, opciones.reporte)) {
        errores << "vaporel-calc: no se pudo escribir el reporte en \"" << opciones.reporte << "\"\n";
        return salidaFallida;
    }
    return salidaCorrecta;
}
