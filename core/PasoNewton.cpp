#include "PasoNewton.h"

#include <algorithm>
#include <cmath>

#include "Region1.h"
#include "Region2.h"
#include "Region3.h"
#include "Region5.h"
#include "Saturacion.h"

namespace {

ArgumentosResiduo derivadas1(double presion, double temperatura) {
    const DerivadasAdimensionales d = derivadasRegion1(presion, temperatura);
    return {d, d, 0.0};
}

ArgumentosResiduo derivadas2(double presion, double temperatura) {
    return {derivadasResidualRegion2(presion, temperatura), derivadasIdealRegion2(presion, temperatura), 0.0};
}

ArgumentosResiduo derivadas3(double densidad, double temperatura) {
    const DerivadasAdimensionales d = derivadasRegion3(densidad, temperatura);
    return {d, d, 0.0};
}

ArgumentosResiduo derivadas5(double presion, double temperatura) {
    return {derivadasResidualRegion5(presion, temperatura), derivadasIdealRegion5(presion, temperatura), 0.0};
}

EstadoTermodinamico propiedades1(const ArgumentosResiduo& a) { return propiedadesRegion1(a.derivadas); }
EstadoTermodinamico propiedades2(const ArgumentosResiduo& a) { return propiedadesRegion2(a.derivadas, a.derivadasIdeales); }
EstadoTermodinamico propiedades3(const ArgumentosResiduo& a) { return propiedadesRegion3(a.derivadas); }
EstadoTermodinamico propiedades5(const ArgumentosResiduo& a) { return propiedadesRegion5(a.derivadas, a.derivadasIdeales); }

ArgumentosResiduo conObjetivo(ArgumentosResiduo a, double objetivo) {
    a.objetivo = objetivo;
    return a;
}

// Slope at constant pressure and slope at constant temperature of the property `tipo` of one
// saturated phase, from the residual derivatives of its region (1 liquid, 2 vapour).
double derivadaTotalFase(Propiedad tipo, int region, const ArgumentosResiduo& registros, double valor,
                         double pendientePresion) {
    const double pendiente = pendienteResiduo(tipo, region, valor);
    if (pendiente == 0.0) {
        return 0.0;
    }
    const FuncionesPropiedad funciones = seleccionarFuncionesPropiedad(tipo, region);
    const double porTemperatura = funciones.derivadaTemperatura(registros);
    const double porPresion = funciones.derivadaPrimera(registros);
    return (porTemperatura + porPresion * pendientePresion) / pendiente;
}

} // namespace

RutinasRegion rutinasRegion(int region) {
    switch (region) {
    case 1: return {1, derivadas1, propiedades1};
    case 2: return {2, derivadas2, propiedades2};
    case 3: return {3, derivadas3, propiedades3};
    default: return {5, derivadas5, propiedades5};
    }
}

PuntoIteracion pasoNewton(const RutinasRegion& region, const FuncionesPropiedad& funciones1,
                          const FuncionesPropiedad& funciones2, PuntoIteracion punto) {
    const double a = punto.primeraVariable;
    const double T = punto.temperatura;
    const ArgumentosResiduo registros = region.derivadas(a, T);
    const EstadoTermodinamico estado = region.propiedades(registros);

    const double r1 = funciones1.residuo(conObjetivo(registros, punto.dato1.valor));
    const double r2 = funciones2.residuo(conObjetivo(registros, punto.dato2.valor));
    const double d1T = funciones1.derivadaTemperatura(registros);
    const double d2T = funciones2.derivadaTemperatura(registros);
    const double d1a = funciones1.derivadaPrimera(registros);
    const double d2a = funciones2.derivadaPrimera(registros);

    const double det = d1a * d2T - d2a * d1T;
    const double deltaA = (r1 * d2T - r2 * d1T) / det;
    const double deltaT = (d1a * r2 - d2a * r1) / det;

    punto.primeraVariable = a - deltaA;
    punto.temperatura = T - deltaT;
    punto.error = std::max(std::abs(punto.dato1.valor - valorPropiedad(estado, punto.dato1.tipo)),
                           std::abs(punto.dato2.valor - valorPropiedad(estado, punto.dato2.tipo)));
    return punto;
}

double derivadaLineaSaturacion(Propiedad tipo, double calidad, const ArgumentosResiduo& liquido,
                               const EstadoTermodinamico& estadoLiquido, const ArgumentosResiduo& vapor,
                               const EstadoTermodinamico& estadoVapor) {
    const double pendientePresion = derivadaPresionSaturacion(liquido.derivadas.temperatura);
    const double liquidoT =
        derivadaTotalFase(tipo, 1, liquido, valorPropiedad(estadoLiquido, tipo), pendientePresion);
    const double vaporT = derivadaTotalFase(tipo, 2, vapor, valorPropiedad(estadoVapor, tipo), pendientePresion);
    return (1.0 - calidad) * liquidoT + calidad * vaporT;
}
