#include "Comandos.h"

#include <utility>

DestinoComandos::~DestinoComandos() = default;

bool DestinoComandos::ejecutarComando(int id)
{
    const auto encontrado = manejadores.find(id);
    if (encontrado == manejadores.end())
        return false;
    // A copy: the handler may replace the table or destroy this target.
    const auto manejador = encontrado->second;
    manejador();
    return true;
}

bool DestinoComandos::tieneComando(int id) const
{
    return manejadores.contains(id);
}

bool DestinoComandos::actualizarComando(int id, EstadoComando& estado)
{
    const auto encontrado = actualizadores.find(id);
    if (encontrado == actualizadores.end())
        return false;
    encontrado->second(estado);
    return true;
}

void DestinoComandos::alComando(int id, std::function<void()> manejador)
{
    manejadores[id] = std::move(manejador);
}

void DestinoComandos::alActualizar(int id, std::function<void(EstadoComando&)> actualizador)
{
    actualizadores[id] = std::move(actualizador);
}

bool enrutarComando(const CadenaComandos& cadena, int id)
{
    for (DestinoComandos* destino : cadena) {
        if (destino && destino->tieneComando(id))
            return destino->ejecutarComando(id);
    }
    return false;
}

EstadoComando estadoComando(const CadenaComandos& cadena, int id)
{
    EstadoComando estado;
    for (DestinoComandos* destino : cadena) {
        if (destino && destino->actualizarComando(id, estado))
            return estado;
    }
    estado.habilitado = false;
    for (DestinoComandos* destino : cadena) {
        if (destino && destino->tieneComando(id)) {
            estado.habilitado = true;
            break;
        }
    }
    return estado;
}
