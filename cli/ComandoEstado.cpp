#include "ComandoEstado.h"

#include "CalcularEstado.h"
#include "CodigosSalida.h"
#include "Fase.h"
#include "Lote.h"
#include "Numeros.h"
#include "SalidaEstado.h"
#include "TiposPropiedad.h"

#include <ostream>

void registrarEstado(CLI::App& aplicacion, OpcionesEstado& opciones)
{
    opciones.comando = aplicacion.add_subcommand(
        "estado",
        "Estado del agua a partir de dos propiedades: estado K1 V1 K2 V2.\n"
        "K: 0-9 o T p v u h s x cp cv w; V en K, MPa, m^3/kg, kJ/kg, kJ/(kg K), fracción, m/s.");
    opciones.comando->add_flag("--json", opciones.json, "Un objeto JSON en una línea en lugar del texto");
    opciones.comando->add_flag("--lote", opciones.lote,
                               "Lee líneas \"K1 V1 K2 V2\" de la entrada estándar y escribe una línea por cada una");
    // The four data are taken from the leftovers rather than as positionals:
    // values such as -inf or -.5 would otherwise be taken for options.
    opciones.comando->allow_extras();
}

int ejecutarEstado(const OpcionesEstado& opciones, std::istream& entrada, std::ostream& salida,
                   std::ostream& errores)
{
    const std::vector<std::string> argumentos = opciones.comando->remaining();
    for (const std::string& argumento : argumentos) {
        if (argumento.starts_with("--")) {
            return errorDeUso(errores, "opción desconocida: " + argumento);
        }
    }

    if (opciones.lote) {
        if (!argumentos.empty()) {
            return errorDeUso(errores, "--lote lee los datos de la entrada estándar, no de la línea de órdenes");
        }
        const bool todasLeidas =
            procesarLote(entrada, salida, opciones.json ? FormatoLote::Json : FormatoLote::Csv);
        return todasLeidas ? salidaCorrecta : salidaErrorUso;
    }

    if (argumentos.size() != 4) {
        return errorDeUso(errores, "se esperan cuatro argumentos K1 V1 K2 V2 y hay " +
                                       std::to_string(argumentos.size()));
    }
    for (const std::string& tipo : {argumentos[0], argumentos[2]}) {
        if (!leerTipoPropiedad(tipo)) {
            return errorDeUso(errores, "tipo de propiedad desconocido: \"" + tipo +
                                           "\" (0-9 o T p v u h s x cp cv w)");
        }
    }
    const Propiedad tipo1 = *leerTipoPropiedad(argumentos[0]);
    const Propiedad tipo2 = *leerTipoPropiedad(argumentos[2]);
    for (const std::string& valor : {argumentos[1], argumentos[3]}) {
        if (!leerNumero(valor)) {
            return errorDeUso(errores, "el valor \"" + valor + "\" no es un número");
        }
    }

    const EstadoTermodinamico estado =
        CalcularEstado({tipo1, *leerNumero(argumentos[1])}, {tipo2, *leerNumero(argumentos[3])});
    if (opciones.json) {
        std::string linea;
        agregarJsonEstado(linea, estado);
        salida << linea << '\n';
    } else {
        salida << textoEstado(estado);
    }
    salida.flush();
    return estadoResuelto(estado) ? salidaCorrecta : salidaFallida;
}
