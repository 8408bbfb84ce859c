#include "Ciclos.h"

#include "Bomba.h"
#include "Caldera.h"
#include "Condensador.h"
#include "Numeros.h"
#include "PuntoCalculado.h"
#include "Turbina.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr double ceroCelsius = 273.15;

bool algunaVacia(std::initializer_list<const std::string*> textos)
{
    for (const std::string* texto : textos) {
        if (texto->empty()) {
            return true;
        }
    }
    return false;
}

double leerTemperatura(const std::string& texto)
{
    return leerValor(texto) + ceroCelsius;
}

double leerEficiencia(const std::string& texto)
{
    return leerValor(texto) / 100;
}

// Names the equipment, hands it to the plant and keeps a typed handle for the
// steps that still read it.
template <class T>
T& agregar(PlantaTermica& planta, std::unique_ptr<T> equipo, const char* nombre)
{
    T& referencia = *equipo;
    referencia.asignarNombre(nombre);
    planta.agregar(std::move(equipo));
    return referencia;
}

// A boiler, reheater or condenser is fed by the given outlet pair of the
// equipment before it.
std::unique_ptr<Caldera> calderaTras(const Punto& anterior, double presion, double temperatura)
{
    return std::make_unique<Caldera>(anterior.tipo1, anterior.valor1, anterior.tipo2, anterior.valor2, presion,
                                     temperatura);
}

std::unique_ptr<Condensador> condensadorTras(const Punto& anterior, double presion)
{
    return std::make_unique<Condensador>(anterior.tipo1, anterior.valor1, anterior.tipo2, anterior.valor2,
                                         presion, 0.0);
}

bool estadoValido(std::int32_t estado)
{
    return estado > 0;
}

bool plantaValida(const PlantaTermica& planta)
{
    for (const auto& equipo : planta.equipos) {
        if (!estadoValido(equipo->entrada.estado) || !estadoValido(equipo->salida.estado)) {
            return false;
        }
        if (const auto* turbina = dynamic_cast<const Turbina*>(equipo.get());
            turbina != nullptr && !turbina->derivaciones.empty() &&
            !estadoValido(turbina->derivaciones.front().punto.estado)) {
            return false;
        }
    }
    return std::isfinite(planta.eficiencia);
}

bool fraccionValida(double y)
{
    return std::isfinite(y) && y >= 0.0 && y <= 1.0;
}

// A bleed or reheat above the turbine inlet, or a condenser above the boiler,
// has no physical meaning.
bool presionesOrdenadas(double condensador, double intermedia, double caldera)
{
    return condensador <= intermedia && intermedia <= caldera;
}

ResultadoCiclo entregar(PlantaTermica&& calculada, bool sana, PlantaTermica& planta)
{
    if (!sana) {
        return ResultadoCiclo::FueraDeRango;
    }
    planta = std::move(calculada);
    return ResultadoCiclo::Calculado;
}

// Both regenerative dialogs ask for the same seven texts.
struct ValoresRegenerativo {
    double presionCaldera;
    double temperaturaCaldera;
    double presionDerivacion;
    double presionCondensador;
    double eficienciaTurbina;
    double eficienciaBomba1;
    double eficienciaBomba2;
};

template <class Datos>
bool algunaVaciaRegenerativo(const Datos& datos)
{
    return algunaVacia({&datos.presionCaldera, &datos.temperaturaCaldera, &datos.presionDerivacion,
                        &datos.presionCondensador, &datos.eficienciaTurbina, &datos.eficienciaBomba1,
                        &datos.eficienciaBomba2});
}

template <class Datos>
ValoresRegenerativo leerRegenerativo(const Datos& datos)
{
    return {leerValor(datos.presionCaldera),         leerTemperatura(datos.temperaturaCaldera),
            leerValor(datos.presionDerivacion),      leerValor(datos.presionCondensador),
            leerEficiencia(datos.eficienciaTurbina), leerEficiencia(datos.eficienciaBomba1),
            leerEficiencia(datos.eficienciaBomba2)};
}

// The turbine gets its bleed before it joins the plant.
Turbina& agregarTurbinaConDerivacion(PlantaTermica& planta, const ValoresRegenerativo& v)
{
    auto turbina = std::make_unique<Turbina>(Presion, Temperatura, v.presionCaldera, v.temperaturaCaldera,
                                             v.presionCondensador, v.eficienciaTurbina);
    turbina->agregarDerivacion(v.presionDerivacion);
    return agregar(planta, std::move(turbina), "Turbina");
}

struct BalanceCalentador {
    double y;
    bool estadosValidos;
};

// Open heater: A leaves the condenser pump, X is the bleed, C is saturated
// liquid at the heater pressure.
BalanceCalentador balanceAbierto(Bomba& bomba1, Turbina& turbina, const Bomba& bomba2, Condensador& condensador)
{
    Derivacion& derivacion = turbina.derivaciones.front();
    PuntoCalculado a(bomba1.salida);
    a.calcular();
    PuntoCalculado x(derivacion.punto);
    x.calcular();
    PuntoCalculado c(bomba2.entrada);
    c.calcular();

    const double hA = a.resultado.entalpia;
    const double hX = x.resultado.entalpia;
    const double hC = c.resultado.entalpia;
    const double y = (hC - hA) / (hX - hA);

    derivacion.fraccion = y;
    bomba1.fraccionMasa = 1 - y;
    condensador.fraccionMasa = 1 - y;

    const bool validos = estadoValido(a.resultado.estado) && estadoValido(x.resultado.estado) &&
                         estadoValido(c.resultado.estado);
    return {y, validos};
}

struct BalanceCerrado {
    double y;
    double entalpiaMezcla;
    bool estadosValidos;
};

// Closed heater with the drain pumped forward: the feedwater leaves at the
// drain's saturation temperature (F) and mixes with the pumped drain (D).
BalanceCerrado balanceCerrado(Bomba& bomba1, Turbina& turbina, Bomba& bomba2, Condensador& condensador,
                              double presionCaldera)
{
    Derivacion& derivacion = turbina.derivaciones.front();
    PuntoCalculado a(bomba1.salida);
    a.calcular();
    PuntoCalculado x(derivacion.punto);
    x.calcular();
    PuntoCalculado c(bomba2.entrada);
    c.calcular();
    PuntoCalculado d(bomba2.salida);
    d.calcular();
    PuntoCalculado f(Temperatura, c.resultado.temperatura, Presion, presionCaldera);
    f.calcular();

    const double hA = a.resultado.entalpia;
    const double hX = x.resultado.entalpia;
    const double hC = c.resultado.entalpia;
    const double hD = d.resultado.entalpia;
    const double hF = f.resultado.entalpia;
    const double y = (hF - hA) / (((hF + hX) - hA) - hC);

    derivacion.fraccion = y;
    bomba1.fraccionMasa = 1 - y;
    condensador.fraccionMasa = 1 - y;
    bomba2.fraccionMasa = y;

    const bool validos = estadoValido(a.resultado.estado) && estadoValido(x.resultado.estado) &&
                         estadoValido(c.resultado.estado) && estadoValido(d.resultado.estado) &&
                         estadoValido(f.resultado.estado);
    return {y, y * hD + (1 - y) * hF, validos};
}

}  // namespace

ResultadoCiclo calcularCicloSimple(const DatosCicloSimple& datos, PlantaTermica& planta)
{
    if (algunaVacia({&datos.presionCaldera, &datos.temperaturaCaldera, &datos.presionCondensador,
                     &datos.eficienciaTurbina, &datos.eficienciaBomba})) {
        return ResultadoCiclo::CasillasVacias;
    }
    const double presionCaldera = leerValor(datos.presionCaldera);
    const double temperaturaCaldera = leerTemperatura(datos.temperaturaCaldera);
    const double presionCondensador = leerValor(datos.presionCondensador);
    const double eficienciaTurbina = leerEficiencia(datos.eficienciaTurbina);
    const double eficienciaBomba = leerEficiencia(datos.eficienciaBomba);

    PlantaTermica nueva;
    const Bomba& bomba = agregar(nueva,
                                 std::make_unique<Bomba>(presionCondensador, 0.0, presionCaldera, eficienciaBomba),
                                 "Bomba 1");
    const Turbina& turbina = agregar(nueva,
                                     std::make_unique<Turbina>(Presion, Temperatura, presionCaldera,
                                                               temperaturaCaldera, presionCondensador,
                                                               eficienciaTurbina),
                                     "Turbina 1");
    agregar(nueva, calderaTras(bomba.salida, presionCaldera, temperaturaCaldera), "Caldera 1");
    agregar(nueva, condensadorTras(turbina.salida, presionCondensador), "Condensador 1");
    nueva.calcularEficiencia();
    nueva.tipoCiclo = 0;

    const bool sana = presionesOrdenadas(presionCondensador, presionCondensador, presionCaldera) &&
                      plantaValida(nueva);
    return entregar(std::move(nueva), sana, planta);
}

ResultadoCiclo calcularCicloRecalentamiento(const DatosCicloRecalentamiento& datos, PlantaTermica& planta)
{
    if (algunaVacia({&datos.presionCaldera, &datos.temperaturaCaldera, &datos.presionRecalentamiento,
                     &datos.temperaturaRecalentamiento, &datos.eficienciaBomba, &datos.eficienciaTurbinaAlta,
                     &datos.eficienciaTurbinaBaja, &datos.presionCondensador})) {
        return ResultadoCiclo::CasillasVacias;
    }
    const double presionCaldera = leerValor(datos.presionCaldera);
    const double temperaturaCaldera = leerTemperatura(datos.temperaturaCaldera);
    const double presionRecalentamiento = leerValor(datos.presionRecalentamiento);
    const double temperaturaRecalentamiento = leerTemperatura(datos.temperaturaRecalentamiento);
    const double eficienciaBomba = leerEficiencia(datos.eficienciaBomba);
    const double eficienciaTurbinaAlta = leerEficiencia(datos.eficienciaTurbinaAlta);
    const double eficienciaTurbinaBaja = leerEficiencia(datos.eficienciaTurbinaBaja);
    const double presionCondensador = leerValor(datos.presionCondensador);

    PlantaTermica nueva;
    const Bomba& bomba = agregar(nueva,
                                 std::make_unique<Bomba>(presionCondensador, 0.0, presionCaldera, eficienciaBomba),
                                 "Bomba 1");
    const Turbina& alta = agregar(nueva,
                                  std::make_unique<Turbina>(Presion, Temperatura, presionCaldera, temperaturaCaldera,
                                                            presionRecalentamiento, eficienciaTurbinaAlta),
                                  "Turbina de Alta");
    const Caldera& recalentador =
        agregar(nueva, calderaTras(alta.salida, presionRecalentamiento, temperaturaRecalentamiento), "Recalentador");
    const Turbina& baja = agregar(nueva,
                                  std::make_unique<Turbina>(recalentador.salida.tipo1, recalentador.salida.tipo2,
                                                            recalentador.salida.valor1, recalentador.salida.valor2,
                                                            presionCondensador, eficienciaTurbinaBaja),
                                  "Turbina de Baja");
    agregar(nueva, calderaTras(bomba.salida, presionCaldera, temperaturaCaldera), "Caldera");
    agregar(nueva, condensadorTras(baja.salida, presionCondensador), "Condensador");
    nueva.calcularEficiencia();
    nueva.tipoCiclo = 1;

    const bool sana = presionesOrdenadas(presionCondensador, presionRecalentamiento, presionCaldera) &&
                      plantaValida(nueva);
    return entregar(std::move(nueva), sana, planta);
}

ResultadoCiclo calcularRegenerativoAbierto(const DatosRegenerativoAbierto& datos, PlantaTermica& planta)
{
    if (algunaVaciaRegenerativo(datos)) {
        return ResultadoCiclo::CasillasVacias;
    }
    const ValoresRegenerativo v = leerRegenerativo(datos);

    PlantaTermica nueva;
    Turbina& turbina = agregarTurbinaConDerivacion(nueva, v);
    Bomba& bomba1 = agregar(nueva,
                            std::make_unique<Bomba>(v.presionCondensador, 0.0, v.presionDerivacion, v.eficienciaBomba1),
                            "Bomba 1");
    const Bomba& bomba2 =
        agregar(nueva, std::make_unique<Bomba>(v.presionDerivacion, 0.0, v.presionCaldera, v.eficienciaBomba2),
                "Bomba 2");
    agregar(nueva, calderaTras(bomba2.salida, v.presionCaldera, v.temperaturaCaldera), "Caldera");
    Condensador& condensador = agregar(nueva, condensadorTras(turbina.salida, v.presionCondensador), "Condensador");
    const BalanceCalentador balance = balanceAbierto(bomba1, turbina, bomba2, condensador);
    nueva.calcularEficiencia();
    nueva.tipoCiclo = 2;

    const bool sana = presionesOrdenadas(v.presionCondensador, v.presionDerivacion, v.presionCaldera) &&
                      balance.estadosValidos && fraccionValida(balance.y) && plantaValida(nueva);
    return entregar(std::move(nueva), sana, planta);
}

ResultadoCiclo calcularRegenerativoCerrado(const DatosRegenerativoCerrado& datos, PlantaTermica& planta)
{
    if (algunaVaciaRegenerativo(datos)) {
        return ResultadoCiclo::CasillasVacias;
    }
    const ValoresRegenerativo v = leerRegenerativo(datos);

    PlantaTermica nueva;
    Turbina& turbina = agregarTurbinaConDerivacion(nueva, v);
    Bomba& bomba1 = agregar(nueva,
                            std::make_unique<Bomba>(v.presionCondensador, 0.0, v.presionCaldera, v.eficienciaBomba1),
                            "Bomba 1");
    Bomba& bomba2 = agregar(nueva,
                            std::make_unique<Bomba>(v.presionDerivacion, 0.0, v.presionCaldera, v.eficienciaBomba2),
                            "Bomba 2");
    Condensador& condensador = agregar(nueva, condensadorTras(turbina.salida, v.presionCondensador), "Condensador");
    // The heater balance and the boiler take the boiler pressure afresh from its text.
    const double presionMezcla = leerValor(datos.presionCaldera);
    const BalanceCerrado balance = balanceCerrado(bomba1, turbina, bomba2, condensador, presionMezcla);
    agregar(nueva,
            std::make_unique<Caldera>(Entalpia, balance.entalpiaMezcla, Presion, presionMezcla, presionMezcla,
                                      v.temperaturaCaldera),
            "Caldera");
    nueva.calcularEficiencia();
    nueva.tipoCiclo = 3;

    const bool sana = presionesOrdenadas(v.presionCondensador, v.presionDerivacion, v.presionCaldera) &&
                      balance.estadosValidos && fraccionValida(balance.y) && plantaValida(nueva);
    return entregar(std::move(nueva), sana, planta);
}
